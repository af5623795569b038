#pragma once
// Quick memorisation (字词速记, `zcsj`): the lesson's characters flash one after
// another, each dropping in from above the screen. This is its arithmetic: the
// order of the characters, the three speeds of `Timer11` and the drop that
// `Timer21` animates in 16 ms steps. The layer that shows it is
// words/ui/QuickMemorisation.

#include <QString>
#include <QStringList>

enum class MemoSpeed { Slow, Normal, Fast }; // rb_easy 慢, rb_normal 中, rb_hard 快

// Interval of `Timer11` while a speed is chosen: 8000, 4000 or 2000 ms.
int MemoSpeedInterval(MemoSpeed speed);

namespace Memo {
// `Timer11` waits this long before the first character of an entry.
inline constexpr int FirstInterval = 400;
// Where every drop starts, and how far the labels move on each tick.
inline constexpr int DropStart = -151;
inline constexpr int DropStep = 30;
// The pinyin label stays this far above the character label.
inline constexpr int PinyinGap = 15;
} // namespace Memo

// The interval `Timer11` takes on a tick: the first tick (still at 400 ms)
// switches to the chosen speed, later ticks keep what is set.
int MemoNextInterval(int currentInterval, MemoSpeed speed);

// Where the character label sits when the mode is entered (before anything
// drops) and where a drop aims; H is the layer's height, h the label's.
int MemoEntryTop(int layerHeight, int labelHeight);
int MemoDropTarget(int layerHeight, int labelHeight);
int MemoPinyinTop(int wordTop, int pinyinHeight);

// One tick of the drop: moves `top` down one step while it is above
// `target` and returns true; returns false (the timer stops) once it is not.
// The label thus comes to rest up to 29 pixels below the target.
bool MemoDropTick(int &top, int target);

// The status line under the characters; `position` counts from 1.
QString MemoStatusText(const QString &lessonCaption, int position, int total);

// What a tick of `Timer11` does with the lesson's characters.
struct MemoStep
{
    enum class Kind { Show, Finished };
    Kind kind = Kind::Finished;
    int position = 0; // 0-based, for Show
    QString character;
    QString pinyin; // also the name of the character's sound file
};

class MemorisationSequence
{
public:
    void setLesson(const QStringList &characters, const QStringList &pinyin);
    int count() const { return int(m_characters.size()); }

    // `memoIndex` is the position of the next character (the system keeps it
    // as the tag of `Timer11`). Past the last character the step is Finished
    // and the index goes back to 0; otherwise it moves on by one.
    MemoStep next(int &memoIndex) const;

private:
    QStringList m_characters;
    QStringList m_pinyin;
};
