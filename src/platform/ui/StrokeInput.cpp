/*
 * Filters its parent widget's mouse, tablet and touch events and turns them into stroke signals. A
 * press begins a stroke, moves add points and a release ends it, while a touch cancel drops the
 * stroke. Each handled event is consumed, so the widget never receives it. begin() always resets
 * the point list; move() and end() act only while a stroke is open, and end() hands out the whole
 * list and leaves it empty.
 */
#include "platform/ui/StrokeInput.h"

#include <QEvent>
#include <QTouchEvent>
#include <QWidget>

#include <utility>

StrokeInput::StrokeInput(QWidget *widget)
    : QObject(widget)
{
    // Without this attribute Qt delivers no TouchBegin, TouchUpdate or TouchEnd to the widget.
    widget->setAttribute(Qt::WA_AcceptTouchEvents);
    widget->installEventFilter(this);
}

bool StrokeInput::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any other object pass through unchanged.
    if (watched != parent())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TabletPress: {
        // Mouse and tablet events both derive from QSinglePointEvent, so one cast serves both
        // kinds.
        const auto *pointer = static_cast<QSinglePointEvent *>(event);
        if (pointer->button() == Qt::LeftButton)
            begin(pointer->position(), qint64(pointer->timestamp()));
        break;
    }
    case QEvent::MouseMove:
    case QEvent::TabletMove: {
        const auto *pointer = static_cast<QSinglePointEvent *>(event);
        // Moves are taken whatever button is held; move() ignores them when no stroke is open, so
        // hovering writes nothing.
        move(pointer->position(), qint64(pointer->timestamp()));
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TabletRelease: {
        const auto *pointer = static_cast<QSinglePointEvent *>(event);
        if (pointer->button() == Qt::LeftButton) {
            // The release point is appended before ending, so the stroke reaches where the button
            // came up.
            move(pointer->position(), qint64(pointer->timestamp()));
            end();
        }
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        // An event without points is swallowed and leaves the stroke as it was.
        if (touch->points().isEmpty())
            return true;
        // Only the first point writes; any further fingers in the same event are ignored.
        const QEventPoint &point = touch->points().constFirst();
        const qint64 msecs = qint64(touch->timestamp());
        // A TouchEnd first appends its point through move() and then ends the stroke.
        if (event->type() == QEvent::TouchBegin)
            begin(point.position(), msecs);
        else
            move(point.position(), msecs);
        if (event->type() == QEvent::TouchEnd)
            end();
        break;
    }
    case QEvent::TouchCancel:
        cancel();
        return true;
    default:
        return false;
    }
    // Only the handled cases reach here; accepting and returning true keeps the event from the
    // widget.
    event->accept();
    return true;
}

void StrokeInput::begin(QPointF at, qint64 msecs)
{
    // A new press starts afresh, whatever was being written.
    m_writing = true;
    // Any unfinished stroke is replaced by one holding just the press point, and no strokeEnded or
    // strokeCancelled is sent for it.
    m_stroke = {at};
    Q_EMIT strokeBegun(at, msecs);
}

void StrokeInput::move(QPointF at, qint64 msecs)
{
    if (!m_writing)
        return;
    m_stroke.append(at);
    Q_EMIT strokeMoved(at, msecs);
}

void StrokeInput::end()
{
    if (!m_writing)
        return;
    m_writing = false;
    // std::exchange passes the points to the signal and leaves m_stroke empty in one step.
    Q_EMIT strokeEnded(std::exchange(m_stroke, {}));
}

void StrokeInput::cancel()
{
    // The flag is read and cleared together, so a cancel with no open stroke emits nothing.
    const bool writing = std::exchange(m_writing, false);
    m_stroke.clear();
    if (writing)
        Q_EMIT strokeCancelled();
}
