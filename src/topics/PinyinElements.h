#pragma once
// The 63 elements of Hanyu Pinyin that the pinyin animation window lists, in
// the order the textbook teaches them: the single finals, the initials, the
// compound, special and nasal finals, and the whole syllables. Each comes
// with what its animation shows and says: an example syllable, a picture word
// and the text the content compiler gives the speech synthesiser.
//
// The textbook writes a and g as ɑ (U+0251) and ɡ (U+0261); the element names
// keep them, as the movie file names do.

#include <QList>
#include <QString>
#include <QStringList>

enum class PinyinElementKind {
    SingleFinal,   // 单韵母
    Initial,       // 声母
    CompoundFinal, // 复韵母
    SpecialFinal,  // 特殊韵母 (er)
    FrontNasal,    // 前鼻韵母
    BackNasal,     // 后鼻韵母
    WholeSyllable, // 整体认读音节
};

struct PinyinElement
{
    QString name;         // as listed and as the movie is named: "ɑ", "zh", "yuɑn"
    PinyinElementKind kind;
    QString reading;      // how an initial is read out ("bō"); empty for the others
    QString exampleSyllable; // the element inside a syllable of the picture word
    QString word;         // the picture word
    QString wordReading;  // its pinyin, tone marks, syllables separated by blanks
    QString picture;      // an emoji that draws the word
    QString spoken;       // the element as the synthesiser reads it (tone numbers)
};

const QList<PinyinElement> &PinyinElements();
QStringList PinyinElementNames();

// "单韵母", "声母", …
QString PinyinElementKindName(PinyinElementKind kind);

// Whether the animation shows the element in its four tones.
bool ShowsFourTones(PinyinElementKind kind);

// The element (or any syllable) with tone 1 to 4 marked on the vowel that
// carries it (a, then o or e, the second of iu and ui, else the only vowel),
// written with a plain a and g so that the marked letters exist.
QString WithToneMark(const QString &syllable, int tone);
