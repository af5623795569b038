#pragma once
// Writing on a widget with the mouse, a pen or a finger: press, move and
// release become strokes, lists of points in the widget's coordinates. The
// left mouse button and a pen's tip write; other buttons do nothing. The
// first finger of a touch writes; a second finger starts no stroke of its
// own. A pen or a finger taken here makes no mouse events, so nothing is
// written twice. The widget itself gets none of these events.

#include <QList>
#include <QObject>
#include <QPointF>

class QWidget;

class StrokeInput final : public QObject
{
    Q_OBJECT

public:
    // Watches `widget` (which owns it) and lets it take touches.
    explicit StrokeInput(QWidget *widget);

    bool isWriting() const { return m_writing; }
    // The stroke being written so far.
    QList<QPointF> stroke() const { return m_stroke; }

Q_SIGNALS:
    // `msecs` is the event's time stamp (any clock), for the pen's speed.
    void strokeBegun(QPointF at, qint64 msecs);
    void strokeMoved(QPointF at, qint64 msecs);
    void strokeEnded(const QList<QPointF> &stroke);
    // The system took a touch back: the stroke is dropped.
    void strokeCancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void begin(QPointF at, qint64 msecs);
    void move(QPointF at, qint64 msecs);
    void end();
    void cancel();

    bool m_writing = false;
    QList<QPointF> m_stroke;
};
