#pragma once
// What every window of the program is handed when it is made: the platform
// services below the windows, and the few things a window may ask of the
// shell. Windows never reach the main window itself.

class ChildRecord;
class DataPaths;
class Dialogs;
class DocumentCache;
class EffectSounds;
class HandwritingPad;
class QString;
class QWidget;
class Recorder;
class SoundChannel;
struct ProgramState;

// The shell's side: what a window may ask of the main window.
class ShellRequests
{
public:
    virtual ~ShellRequests() = default;

    // The main window, as the owner of message boxes and the size and place
    // that windows covering it take. Not for reaching into.
    virtual QWidget *window() = 0;
    // The time text over the status bar (the test and game clocks).
    virtual void showTimeText(const QString &text) = 0;
    virtual void hideTimeText() = 0;
    // The status line: the status bar's last panel.
    virtual void setStatusLine(const QString &text) = 0;
    // A full-window study window: the main window hides while it is open and
    // comes back when it closes, hides or is minimised.
    virtual void showFullWindowStudy(QWidget *window) = 0;
};

struct ShellServices
{
    const DataPaths &paths;
    Dialogs &dialogs;
    ProgramState &state;
    DocumentCache &documents;
    SoundChannel &wordSound;   // WordSoundStream
    SoundChannel &lessonSound; // LessonSoundStream
    EffectSounds &effects;
    Recorder &recorder;
    HandwritingPad &pad;
    ShellRequests &shell;
    ChildRecord &childRecord; // the learning child's answers go here
};

// A character's or word's own sound ("Data\<edition>\sound\<name>.mp3") on
// `channel` (none: the word channel), cutting off what it played; a missing
// sound is silent. True when the sound plays.
bool playCharacterSound(ShellServices &services, const QString &name, SoundChannel *channel = nullptr);
