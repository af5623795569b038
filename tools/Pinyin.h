#pragma once
// Pinyin as teachers write it (tone marks, ü) and as the speech synthesiser
// reads it (tone numbers, v for ü: tiān -> tian1, lǜ -> lv4, men -> men5), and
// how a Chinese text is read aloud.

#include <QHash>
#include <QString>
#include <QStringList>

class PinyinDictionary;

// One syllable with at most one tone mark, to the tone-number form; empty when
// the syllable is not written in lower-case pinyin letters.
QString ToneNumberSyllable(const QString &syllable);

// A reading of one or more syllables separated by blanks; empty when any
// syllable is not valid pinyin.
QString ToneNumberReading(const QString &reading);

// A character or word whose reading could not be settled.
struct GuessedReading
{
    QString text;     // the character or word
    QString spoken;   // what the synthesiser is given for it
    QStringList known; // the readings it could have had (tone numbers)
};

struct SpokenText
{
    QString speech; // for the synthesiser: tone-number pinyin, "," for pauses
    QList<GuessedReading> guessed;
    // Lesson characters that the text reads through a word or a given
    // reading: character -> readings met.
    QHash<QString, QStringList> characterReadings;
    // Polyphonic characters (the dictionary gives them more than one reading)
    // that the text reads as a dictionary word of theirs has it, or as most of
    // their words have it, rather than as a line of the book says: what a
    // teacher checks. `word` is empty for the second.
    struct DictionaryChoice
    {
        QString character;
        QString word;
        QString syllable; // tone numbers
    };
    QList<DictionaryChoice> dictionaryChoices;
};

// The readings of one book, in the order they win:
// 1. words of two or more characters, longest first: the book's given
//    readings (读音 lines), spoken exactly as written, then the dictionary's;
// 2. a single character: the first reading of its entry in the lesson being
//    read, its given reading, the one reading the book's entries give it, the
//    dictionary's only reading; the particles 的 了 着 吗 呢 吧 啊 are neutral;
//    a character whose readings differ only by a neutral tone takes the full
//    tone, and one that is no particle the reading of nearly all its words;
// anything else is a guess. Then 一 and 不 change tone by rule: 一 is yí before
// a fourth (or neutral) tone, yì before the others, and keeps yī at a word's
// end, in counting and after 第; 不 is bú before a fourth tone; both are
// neutral between a repeated syllable (看一看, 好不好).
class ReadingTable
{
public:
    void setDictionary(const PinyinDictionary *dictionary) { m_dictionary = dictionary; }
    // A given reading (tone-number form) of a word or character.
    void addWord(const QString &word, const QString &toneNumbers);
    // A character met as a lesson entry; one listed with different readings
    // is left to the other rules.
    void addCharacter(const QString &character, const QString &toneNumbers);

    // `lesson`: character -> first reading of the lesson's entries.
    SpokenText read(const QString &text, const QHash<QString, QString> &lesson = {}) const;

    QString speechText(const QString &text) const { return read(text).speech; }
    bool knowsAll(const QString &text) const { return read(text).guessed.isEmpty(); }

private:
    struct Token;
    bool wordAt(const QString &text, qsizetype at, Token &token) const;
    Token characterToken(const QString &character, const QHash<QString, QString> &lesson) const;

    bool polyphonic(const QString &character) const;

    const PinyinDictionary *m_dictionary = nullptr;
    QHash<QString, QString> m_words;
    QHash<QString, QString> m_characters; // empty value: ambiguous
    qsizetype m_longestWord = 1;
};

// The characters of a text as strings (a character outside the BMP is one).
QStringList SplitCharacters(const QString &text);
bool IsHanCharacter(const QString &character);
