#include "Pinyin.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

struct ToneVowel
{
    char16_t marked;
    char16_t plain; // 'v' stands for ü
    int tone;
};

constexpr ToneVowel kToneVowels[] = {
    {u'ā', u'a', 1}, {u'á', u'a', 2}, {u'ǎ', u'a', 3}, {u'à', u'a', 4},
    {u'ē', u'e', 1}, {u'é', u'e', 2}, {u'ě', u'e', 3}, {u'è', u'e', 4},
    {u'ī', u'i', 1}, {u'í', u'i', 2}, {u'ǐ', u'i', 3}, {u'ì', u'i', 4},
    {u'ō', u'o', 1}, {u'ó', u'o', 2}, {u'ǒ', u'o', 3}, {u'ò', u'o', 4},
    {u'ū', u'u', 1}, {u'ú', u'u', 2}, {u'ǔ', u'u', 3}, {u'ù', u'u', 4},
    {u'ǖ', u'v', 1}, {u'ǘ', u'v', 2}, {u'ǚ', u'v', 3}, {u'ǜ', u'v', 4},
};

bool isPause(QChar ch)
{
    static const QString pauses = QStringLiteral("，。！？；：、,.!?;:…—");
    return pauses.contains(ch);
}

} // namespace

QString ToneNumberSyllable(const QString &syllable)
{
    QString plain;
    int tone = 0;
    for (const QChar ch : syllable) {
        const char16_t c = ch.unicode();
        if (c >= u'a' && c <= u'z' && c != u'v') {
            plain.append(ch);
            continue;
        }
        if (c == u'ü') {
            plain.append(u'v');
            continue;
        }
        bool found = false;
        for (const ToneVowel &vowel : kToneVowels) {
            if (vowel.marked == c) {
                if (tone != 0)
                    return {};
                tone = vowel.tone;
                plain.append(QChar(vowel.plain));
                found = true;
                break;
            }
        }
        if (!found)
            return {};
    }
    if (plain.isEmpty() || plain.size() > 6)
        return {};
    return plain + QString::number(tone == 0 ? 5 : tone);
}

QString ToneNumberReading(const QString &reading)
{
    const QStringList syllables = reading.split(u' ', Qt::SkipEmptyParts);
    if (syllables.isEmpty())
        return {};
    QStringList converted;
    for (const QString &syllable : syllables) {
        const QString numbered = ToneNumberSyllable(syllable);
        if (numbered.isEmpty())
            return {};
        converted.append(numbered);
    }
    return converted.join(u' ');
}

QStringList SplitCharacters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            result.append(text.mid(i, 2));
            ++i;
        } else {
            result.append(text.mid(i, 1));
        }
    }
    return result;
}

bool IsHanCharacter(const QString &character)
{
    const QList<uint> codes = character.toUcs4();
    if (codes.size() != 1)
        return false;
    const uint c = codes.first();
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF)
        || c == 0x3007;
}

void ReadingTable::addWord(const QString &word, const QString &toneNumbers)
{
    m_words.insert(word, toneNumbers);
    m_longestWord = std::max(m_longestWord, word.size());
}

void ReadingTable::addCharacter(const QString &character, const QString &toneNumbers)
{
    const auto it = m_characters.constFind(character);
    if (it == m_characters.constEnd())
        m_characters.insert(character, toneNumbers);
    else if (*it != toneNumbers)
        m_characters.insert(character, QString());
}

QString ReadingTable::speechText(const QString &text) const
{
    QStringList parts;
    qsizetype i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (qsizetype length = std::min(m_longestWord, text.size() - i); length >= 1; --length) {
            const auto it = m_words.constFind(text.mid(i, length));
            if (it != m_words.constEnd()) {
                parts.append(*it);
                i += length;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, width);
        i += width;
        const QString known = m_characters.value(character);
        if (!known.isEmpty())
            parts.append(known);
        else if (isPause(character.at(0)))
            parts.append(QStringLiteral(","));
        else if (IsHanCharacter(character))
            parts.append(character);
    }
    // Pauses stick to the syllable before them: "chuang2 qian2, ming2".
    return parts.join(u' ').replace(QStringLiteral(" ,"), QStringLiteral(",")).trimmed();
}

bool ReadingTable::knowsAll(const QString &text) const
{
    return !speechText(text).contains(QRegularExpression(QStringLiteral("[^a-z0-9, ]")));
}
