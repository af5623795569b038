#pragma once
// No context menu anywhere in the program: the right button does nothing,
// except on a widget that has a menu of its own and says so with the
// property "acceptsRightClick" (the lesson reader's page picture). Installed
// on the application by the main window, which owns it.

#include <QObject>

class RightClickGuard final : public QObject
{
    Q_OBJECT

public:
    explicit RightClickGuard(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
