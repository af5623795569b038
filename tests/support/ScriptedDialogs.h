#pragma once
// The dialogs service of the window tests: records every dialog (caption, text,
// icon) and answers from a queue (OK when the queue is empty).
// File dialogs answer from their own queues (cancelled when empty).

#include "platform/ui/Dialogs.h"

#include <QList>

class ScriptedDialogs final : public Dialogs
{
public:
    struct Shown
    {
        QString caption;
        QString text;
        Icon icon = Icon::None;
        bool isQuestion = false;
    };

    void message(QWidget *parent, const QString &caption, const QString &text, Icon icon) override;
    Answer question(QWidget *parent, const QString &caption, const QString &text, Icon icon,
                    Buttons buttons) override;
    QColor chooseColor(QWidget *parent, const QColor &initial) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;

    QList<Shown> shown;
    QList<Answer> answers;
    QList<QColor> colours;
    QList<QString> savePaths;
    QList<QString> openPaths;
};
