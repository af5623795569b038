#pragma once
// Pinyin as teachers write it (tone marks, ü) and as the speech synthesiser
// reads it (tone numbers, v for ü: tiān -> tian1, lǜ -> lv4, men -> men5).

#include <QHash>
#include <QString>
#include <QStringList>

// One syllable with at most one tone mark, to the tone-number form; empty when
// the syllable is not written in lower-case pinyin letters.
QString ToneNumberSyllable(const QString &syllable);

// A reading of one or more syllables separated by blanks; empty when any
// syllable is not valid pinyin.
QString ToneNumberReading(const QString &reading);

// What the synthesiser is given for a Chinese text: words and characters whose
// readings are known become tone-number pinyin, punctuation becomes pauses,
// anything else is passed on for the synthesiser to guess.
class ReadingTable
{
public:
    // A word or character with a given reading (tone-number form).
    void addWord(const QString &word, const QString &toneNumbers);
    // A character met as a lesson entry; a character listed with different
    // readings is not guessed.
    void addCharacter(const QString &character, const QString &toneNumbers);

    QString speechText(const QString &text) const;
    // True when every Chinese character of `text` has a known reading.
    bool knowsAll(const QString &text) const;

private:
    QHash<QString, QString> m_words;
    QHash<QString, QString> m_characters; // empty value: ambiguous
    qsizetype m_longestWord = 1;
};

// The characters of a text as strings (a character outside the BMP is one).
QStringList SplitCharacters(const QString &text);
bool IsHanCharacter(const QString &character);
