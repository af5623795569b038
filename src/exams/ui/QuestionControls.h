#pragma once
// The small controls a PaperView puts on its paper: clickable labels and
// headings, question text at the blank boxes' pitch, the linking panel, the
// answer box, the wrapped radio button of a media choice and the loudspeaker.

#include "exams/AnswerSheet.h"
#include "platform/ui/Look.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

#include <functional>

class QComboBox;

// In a namespace of their own: other windows have controls of these names.
namespace PaperControls {

inline const QColor kGreen(0, 128, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kNavy(0, 0, 128);

// A paper's texts take their colour in every role, typed answers included.
inline void setTextColour(QWidget *widget, const QColor &colour)
{
    Look::setTextColour(widget, colour, Look::TextRoles::All);
}


inline int bottomOf(const QRect &rect)
{
    return rect.y() + rect.height();
}

// A small loudspeaker for the dictation box and the listening buttons.
QPixmap speakerPicture(int size);

// The "×"/"√" drop-down box of a true-or-false blank, nothing chosen yet.
QComboBox *trueFalseBox(const QFont &font, QWidget *parent);

// A radio button whose caption wraps inside its width, clickable all over:
// a long text option of a media choice.
class WrappedRadioButton final : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

    // Where the caption starts, right of the round indicator.
    int textLeft() const;
    // The height the caption needs in `width`, at least `least`.
    int heightFor(int width, int least) const;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *event) override;
};

// A label that answers a left click.
class ClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// A heading: red while the mouse is over it, green again when it leaves.
class HeadingLabel final : public ClickLabel
{
public:
    using ClickLabel::ClickLabel;
    bool hover = false;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// A question text drawn line by line at a fixed pitch, the pitch the blank
// boxes are placed by, so that a box on the second line sits on it.
class QuestionText final : public QWidget
{
public:
    QuestionText(const QString &text, const QFont &font, QWidget *parent);

    int linePitch() const { return m_pitch; }
    QSize naturalSize() const;
    // Where the text's last line ends, from the widget's top-left.
    QPoint lastLineEnd() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_lines;
    int m_pitch;
};

// The linking panel and its drawing surface: a line of width 3 from the
// middle of the right edge of each left label to the middle of the left
// edge of the right label it is linked with.
class LinkingPanel final : public QWidget
{
public:
    LinkingPanel(int labelCount, QWidget *parent);

    LinkingBoard board;
    QList<ClickLabel *> labels;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// An answer box: red text, centred, over an underline, on the paper itself.
class AnswerBox final : public QLineEdit
{
public:
    AnswerBox(const QFont &font, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace PaperControls
