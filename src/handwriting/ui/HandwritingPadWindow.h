#pragma once
// The program's own handwriting pad "手写输入", for where no pad program is
// installed: the child writes a character with the mouse or a finger in a
// 田字格, picks it from a row of candidates, and it is typed into the answer
// box that has the keyboard focus. The pad itself never takes the focus.

#include "handwriting/HandwritingPad.h"
#include "handwriting/HandwritingRecognizer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <memory>

class QPushButton;
struct ShellServices;

// The square writing area: a 田字格 and the strokes written so far, in ink
// that is wider where the pen moved slowly, as a brush is.
class WritingArea final : public QWidget
{
    Q_OBJECT

public:
    explicit WritingArea(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {260, 260}; }

    // The strokes, in units of the square's side (0 to 1, y down).
    QList<PenStroke> strokes() const;
    bool isEmpty() const { return m_strokes.isEmpty(); }
    void clear();
    void removeLastStroke();

    // The pen, in widget pixels at `msecs` (any clock, for the ink width).
    void beginStroke(QPointF at, qint64 msecs);
    void extendStroke(QPointF at, qint64 msecs);
    void endStroke();
    // The system took the finger back: the stroke on its way is dropped.
    void cancelStroke();

    // The writing square inside the widget.
    QRectF square() const;

Q_SIGNALS:
    // A stroke was finished, undone or all were cleared.
    void strokesChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct InkPoint
    {
        QPointF at;   // in units of the side
        qreal width; // in units of the side
    };
    using InkStroke = QList<InkPoint>;

    void drawStroke(QPainter &painter, const InkStroke &stroke) const;

    QList<InkStroke> m_strokes;
    InkStroke m_current;
    bool m_writing = false;
    qint64 m_lastMsecs = 0;
};

class HandwritingPadWindow final : public QWidget, public BuiltInPad
{
    Q_OBJECT

public:
    // The pad is placed where it was last time, else at the bottom right of
    // the screen the main window is on.
    explicit HandwritingPadWindow(ShellServices &services,
                                  const QString &modelPath = HandwritingRecognizer::defaultModelPath());
    ~HandwritingPadWindow() override;

    bool openPad() override;
    void closePad() override;
    bool isPadOpen() const override;

    // Types `text` into the widget that has (or last had) the focus outside
    // the pad, as an input method would, and clears the pad.
    void commitCandidate(const QString &text);

    // The file the pad's place and size are kept in.
    static QString placeFile();

    WritingArea *writingArea = nullptr;
    QPushButton *btn_clear = nullptr; // 重写
    QPushButton *btn_undo = nullptr;  // 退一笔
    QList<QPushButton *> candidateButtons;

    QStringList candidates() const { return m_candidates; }

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createLayout();
    void recognize();
    void showCandidates();
    void restorePlace();
    void savePlace();

    ShellServices &m_services;
    HandwritingRecognizer m_recognizer;
    QStringList m_candidates;
    QPointer<QWidget> m_target;
    bool m_placed = false;
};
