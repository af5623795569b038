#pragma once
// The handwriting pad of the shell services as a window's pad button
// ("手写板") switches it, and what the child is told when it cannot start.

class Dialogs;
class QWidget;
struct ShellServices;

// "手写板启动失败！": the pad could not be started.
void ShowPadStartFailure(Dialogs &dialogs, QWidget *parent);
// The test windows' pad button ("手写板"): closes the pad when it runs, else
// starts it, and says so when it cannot start.
void TogglePad(ShellServices &services);
