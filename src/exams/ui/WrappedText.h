#pragma once
// A question text of a family-B paper: wrapped at its width as a label wraps
// it, its line breaks kept, lines one line spacing apart. It also measures
// itself for the blank boxes, so that a box sits over the marker where the
// text draws it.

#include "exams/MeasuredLayout.h"

#include <QTextLayout>
#include <QWidget>

class QTextBrowser;

// A read-only passage without frame or scroll bars on the ground it stands
// on, as high as its text is at `width`; the marked ranges (start, length)
// underlined, and navy with `navy`.
QTextBrowser *CreatePassageBox(QWidget *parent, const QString &text, const QFont &font, int width,
                               const QList<QPair<qsizetype, qsizetype>> &marked = {}, bool navy = false);

class WrappedText final : public QWidget, public TextMeasure
{
public:
    // `text` a display text (line breaks as "\n").
    WrappedText(const QString &text, const QFont &font, int width, QWidget *parent = nullptr);

    // The wrapped text's size at its width: the width given, one line
    // spacing a line.
    QSize textSize() const;
    int lineCount() const { return m_layout.lineCount(); }
    // Where the last line ends, from the widget's top-left.
    QPoint lastLineEnd() const;

    QPoint endOf(qsizetype position) const override;
    int width(const QString &text) const override;
    int lineHeight() const override { return m_pitch; }
    using QWidget::width;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTextLayout m_layout;
    int m_width;
    int m_pitch;
};
