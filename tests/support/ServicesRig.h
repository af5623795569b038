#pragma once
// The shell services without the main window: what a window of any subsystem
// is handed, over a data directory, with a plain widget standing for the main
// window and a shell that notes what was asked of it.

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "content/XmlDocuments.h"
#include "handwriting/HandwritingPad.h"
#include "media/EffectSounds.h"
#include "media/Recorder.h"
#include "media/SoundChannel.h"
#include "record/ChildRecord.h"
#include "platform/ui/ShellServices.h"

#include "ScriptedDialogs.h"

#include <QWidget>

class StandInShell final : public ShellRequests
{
public:
    QWidget mainWindow;
    QString timeText; // empty while hidden
    QString statusLine;
    QList<QWidget *> studyWindows;

    QWidget *window() override { return &mainWindow; }
    void showTimeText(const QString &text) override { timeText = text; }
    void hideTimeText() override { timeText.clear(); }
    void setStatusLine(const QString &text) override { statusLine = text; }
    void showFullWindowStudy(QWidget *window) override { studyWindows.append(window); }
};

struct ServicesRig
{
    explicit ServicesRig(const QString &root)
        : paths(root)
    {
        shell.mainWindow.resize(1200, 800);
    }

    DataPaths paths;
    ScriptedDialogs dialogs;
    ProgramState state;
    DocumentCache documents;
    SoundChannel wordSound;
    SoundChannel lessonSound;
    EffectSounds effects;
    Recorder recorder;
    HandwritingPad pad{QString(), {}};
    StandInShell shell;
    ChildRecord childRecord{state};
    ShellServices services{paths,  dialogs, state, documents, wordSound, lessonSound, effects,
                           recorder, pad,     shell, childRecord};
};
