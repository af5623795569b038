#pragma once
// 我念你写 (wnnx, "I read, you write"): dictation read aloud by the program.
// The child writes on paper while the lesson's characters or words are read
// one after another, each twice (the second reading 2.7 s after the first).
// This is the order of a dictation and its messages; the dictation layer of
// the main window (words/ui/Dictation) runs the timers and plays the sounds.

#include <QString>
#include <QStringList>

class DataPaths;
struct ProgramState;

// The three kinds of dictation, chosen on the start screen.
enum class DictationKind : int {
    AllCharacters = 0,      // LessonChars, those only to be recognised included
    RequiredCharacters = 1, // RequiredChars, the ones the child must master
    Words = 2,              // LessonWords, the words built from them
};

// What a kind dictates: the items counted and shown, and the sound name of each
// (the character's first reading, or the word itself).
struct DictationList
{
    QStringList items;
    QStringList soundNames;

    int size() const { return int(items.size()); }
    // Empty for an item outside the list or without a reading.
    QString soundName(int item) const;
};

DictationList DictationListOf(const ProgramState &state, DictationKind kind);
// A kind number outside 0..2 counts as kind 0.
DictationKind DictationKindOf(int number);

// A message box of the dictation: caption and text.
struct DictationMessage
{
    QString caption;
    QString text;

    bool isEmpty() const { return text.isEmpty(); }
};

// Why a kind cannot start (its list is empty); empty when it can.
DictationMessage DictationStartRefusal(const ProgramState &state, DictationKind kind);
// What the child is told when a dictation of the kind has been read to the end.
DictationMessage DictationEndMessage(DictationKind kind);

// The interval box cmb_timer: its items and the reading interval of each in
// milliseconds (0 = "手动", read the next item only on demand).
QStringList DictationIntervalNames();
int DictationInterval(int boxIndex);
inline constexpr int DictationDefaultIntervalIndex = 1; // "8秒"

// One reading step (tingxie).
struct DictationReading
{
    int playItem = -1;            // the item to read now; -1 on the step past the last
    int repeatItem = 0;           // RepeatIndex: what the pending second reading plays
    bool startSecondReading = false; // no second reading was pending: start its countdown
    bool hasProgress = false;     // progress and stateText are set (an item was read)
    int progress = 0;             // prog_In, 0..100
    QString stateText;            // lbl_wnnx_state
    bool finished = false;        // the step after the last item: the dictation ends
};

class DictationSequence
{
public:
    // `drillIndex` is DrillIndex of the program state, which the drills share.
    explicit DictationSequence(int &drillIndex)
        : m_drillIndex(drillIndex)
    {
    }

    // A new dictation of `kind` over `list`, from its first item. A second
    // reading still pending from before stays pending (it then plays the item
    // read by the new dictation).
    void start(DictationKind kind, DictationList list);

    // Reads the item at DrillIndex and advances. On the step that follows the
    // last item nothing is read and the dictation ends: DrillIndex goes back
    // to 0 and the kind and list stay, for the word-list window.
    DictationReading tingxie(const QString &lessonCaption);

    // The second reading came due: the item it plays (-1: none, after the
    // last item). Nothing is pending afterwards.
    int secondReading();

    // "btnread": the item read last, -1 when there is none (before a start or
    // after the end).
    int lastReadItem() const;

    DictationKind kind() const { return m_kind; }
    const DictationList &list() const { return m_list; }
    int drillIndex() const { return m_drillIndex; }
    int repeatIndex() const { return m_repeatIndex; }
    bool secondReadingPending() const { return m_secondReadingPending; }

private:
    int &m_drillIndex;
    DictationKind m_kind = DictationKind::AllCharacters;
    DictationList m_list;
    int m_repeatIndex = 0;
    bool m_secondReadingPending = false;
};
