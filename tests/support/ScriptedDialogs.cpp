#include "ScriptedDialogs.h"

void ScriptedDialogs::message(QWidget *, const QString &caption, const QString &text, Icon icon)
{
    shown.append(Shown{caption, text, icon, false});
}

Dialogs::Answer ScriptedDialogs::question(QWidget *, const QString &caption, const QString &text, Icon icon,
                                          Buttons buttons)
{
    shown.append(Shown{caption, text, icon, true});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

QColor ScriptedDialogs::chooseColor(QWidget *, const QColor &)
{
    return colours.isEmpty() ? QColor() : colours.takeFirst();
}

QString ScriptedDialogs::saveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
}
