/*
 * Starts or stops the shared handwriting pad from a window's button, and tells the child in a
 * message box over the main window when the pad fails to start.
 */
#include "platform/ui/PadToggle.h"

#include "handwriting/HandwritingPad.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"

using namespace Qt::StringLiterals;

void ShowPadStartFailure(Dialogs &dialogs, QWidget *parent)
{
    dialogs.information(parent, u"手写板启动失败！"_s,
                        u"没有找到软件中的手写板！\r\r可能是软件安装不完整或手写板被删除的原因"_s);
}

void TogglePad(ShellServices &services)
{
    HandwritingPad &pad = services.pad;
    if (pad.isRunning())
        pad.close();
    else if (!pad.start())
        ShowPadStartFailure(services.dialogs, services.shell.window());
}
