#pragma once
// The logic of the four recognition drills: which character of the lesson is
// asked next (in order with a progress count, or at random in continuous mode)
// and which answers a question offers. The drills are named by their pinyin
// initials: tyrz 听发音认汉字, kyrz 看拼音认汉字, tyby 听发音认拼音, kzry 看汉字认拼音.

#include "content/XmlDocuments.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <random>

// A uniform integer in [0, bound); bound is at least 1.
using DrillRandom = std::function<int(int bound)>;

// In the order of the " 字词练习 " menu.
enum class DrillKind { tyrz = 0, kyrz = 1, tyby = 2, kzry = 3 };

// The drill's system name (tyrz …), as the child's record names its mode.
inline QString DrillModeName(DrillKind kind)
{
    static const char *const names[] = {"tyrz", "kyrz", "tyby", "kzry"};
    return QString::fromLatin1(names[int(kind)]);
}

// The reading drills answer with readings, the others with characters.
constexpr bool AnswersAreReadings(DrillKind kind)
{
    return kind == DrillKind::tyby || kind == DrillKind::kzry;
}

// The answers of one question: one caption per visible button, button 1 first.
struct DrillAnswers
{
    QStringList captions;
    int rightSlot = -1; // the caption that is the right answer
};

// Builds the answers for entry `asked` of `texts` (the lesson's characters, or
// the readings of its characters, one per entry). Four answers when the lesson
// has four or more entries, two for two or three; the right answer is always
// there and the captions are pairwise different. Where fewer different texts
// exist than buttons, only as many answers as there are different texts.
DrillAnswers BuildDrillAnswers(const QStringList &texts, int asked, const DrillRandom &random);

// Without the characters up to the space (control characters included) at
// either end, as readings and sound names are trimmed.
QString TrimBlanks(const QString &text);

// The trimmed "PinYin1" of a character of the lesson `lessonKey` in the
// characters file; empty when the character has no entry there.
QString DrillReading(const pugi::xml_document *characters, const QString &lessonKey, const QString &character);
QStringList DrillReadings(const pugi::xml_document *characters, const QString &lessonKey,
                          const QStringList &lessonChars);

// The character being asked (`DrillIndex`) and the progress count.
class DrillSequence
{
public:
    // Sequential: the first character, progress 1. Continuous: a random one.
    void start(int count, bool continuous, const DrillRandom &random);
    // After a right answer. Continuous: a random character (it may repeat at
    // once). Sequential: the next one, progress + 1; false when that ran past
    // the last character, the end of the list.
    bool advance(const DrillRandom &random);
    // Back to the first character with progress 1 ("练习完毕！" answered OK).
    void restart();
    // Switching continuous mode off also goes back to the first character.
    void setContinuous(bool on);

    int index() const { return m_index; }
    int progress() const { return m_progress; }
    int count() const { return m_count; }
    bool continuous() const { return m_continuous; }
    // False after the end of the list until the sequence moves again.
    bool hasQuestion() const { return m_index >= 0 && m_index < m_count; }

private:
    int m_count = 0;
    int m_index = 0;
    int m_progress = 1;
    bool m_continuous = false;
};

// The production random source: a generator seeded from the clock, re-seeded
// at each entry and before each next question.
class ClockRandom
{
public:
    ClockRandom() { reseed(); }
    void reseed();
    int operator()(int bound);

private:
    std::mt19937 m_generator;
};
