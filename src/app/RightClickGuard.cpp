#include "app/RightClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A widget that has a menu of its own on the right button (the lesson
// reader's page picture) says so with the property "acceptsRightClick".
// A press reaches the window first, then the widget under it.
static bool AcceptsRightClick(QObject *watched, const QMouseEvent *mouse = nullptr)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget && mouse && watched->isWindowType())
        widget = QApplication::widgetAt(mouse->globalPosition().toPoint());
    for (; widget; widget = widget->parentWidget()) {
        if (widget->property("acceptsRightClick").toBool())
            return true;
    }
    return false;
}

RightClickGuard::RightClickGuard(QObject *parent)
    : QObject(parent)
{
}

bool RightClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        return mouse->button() == Qt::RightButton && !AcceptsRightClick(watched, mouse);
    }
    case QEvent::ContextMenu:
        return !AcceptsRightClick(watched);
    default:
        return false;
    }
}
