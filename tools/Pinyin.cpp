#include "Pinyin.h"

#include "Dictionary.h"

#include <algorithm>
#include <optional>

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

// Standing alone, these are particles and take the neutral tone.
const QHash<QString, QString> &particles()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("的"), QStringLiteral("de5")}, {QStringLiteral("了"), QStringLiteral("le5")},
        {QStringLiteral("着"), QStringLiteral("zhe5")}, {QStringLiteral("吗"), QStringLiteral("ma5")},
        {QStringLiteral("呢"), QStringLiteral("ne5")},  {QStringLiteral("吧"), QStringLiteral("ba5")},
        {QStringLiteral("啊"), QStringLiteral("a5")},
    };
    return table;
}

int toneOf(const QString &syllable)
{
    if (syllable.isEmpty() || !syllable.back().isDigit())
        return 0;
    return syllable.back().digitValue();
}

QString withTone(const QString &syllable, int tone)
{
    return syllable.left(syllable.size() - 1) + QString::number(tone);
}

// "zi3" and "zi5" are one syllable; the full tone when that is all that differs.
QString fullToneOnly(const QStringList &readings)
{
    QString full;
    for (const QString &reading : readings) {
        if (reading.contains(u' ') || withTone(reading, 5) != withTone(readings.first(), 5))
            return {};
        if (toneOf(reading) != 5) {
            if (!full.isEmpty())
                return {};
            full = reading;
        }
    }
    return full;
}

bool isCountingNumeral(const QString &character)
{
    return character.size() == 1 && QStringLiteral("〇零一二三四五六七八九十").contains(character.at(0));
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

struct ReadingTable::Token
{
    enum class Source { Given, Dictionary, Lesson, Rule, Guess, Pause };
    Source source = Source::Guess;
    QStringList characters;
    QStringList syllables; // tone numbers; a guess gives the text itself
    QStringList known;     // a guess: the readings it might have
    bool properNoun = false;
    bool usual = false; // a character read as most of its words read it
};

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

bool ReadingTable::wordAt(const QString &text, qsizetype at, Token &token) const
{
    const qsizetype longest = std::max(m_longestWord, m_dictionary ? m_dictionary->longestWord() : 1);
    for (qsizetype length = std::min(longest, text.size() - at); length >= 2; --length) {
        const QString word = text.mid(at, length);
        const auto given = m_words.constFind(word);
        if (given != m_words.constEnd()) {
            token.source = Token::Source::Given;
            token.characters = SplitCharacters(word);
            token.syllables = given->split(u' ');
            return true;
        }
        const DictionaryEntry *entry = m_dictionary ? m_dictionary->find(word) : nullptr;
        if (!entry)
            continue;
        token.characters = SplitCharacters(word);
        if (entry->readings.size() == 1) {
            token.source = Token::Source::Dictionary;
            token.syllables = entry->readings.first().split(u' ');
            token.properNoun = entry->properNoun;
        } else {
            token.source = Token::Source::Guess;
            token.syllables = QStringList{word};
            token.known = entry->readings;
        }
        return true;
    }
    return false;
}

ReadingTable::Token ReadingTable::characterToken(const QString &character,
                                                 const QHash<QString, QString> &lesson) const
{
    Token token;
    token.characters = QStringList{character};
    const auto reading = [&](Token::Source source, const QString &syllable) {
        token.source = source;
        token.syllables = QStringList{syllable};
        return token;
    };
    if (const QString first = lesson.value(character); !first.isEmpty())
        return reading(Token::Source::Lesson, first);
    if (const QString given = m_words.value(character); !given.isEmpty())
        return reading(Token::Source::Given, given);
    if (const QString only = m_characters.value(character); !only.isEmpty())
        return reading(Token::Source::Lesson, only);
    if (const QString particle = particles().value(character); !particle.isEmpty())
        return reading(Token::Source::Rule, particle);
    const DictionaryEntry *entry = m_dictionary ? m_dictionary->find(character) : nullptr;
    if (!entry)
        return reading(Token::Source::Guess, character);
    if (entry->readings.size() == 1)
        return reading(Token::Source::Dictionary, entry->readings.first());
    if (const QString full = fullToneOnly(entry->readings); !full.isEmpty())
        return reading(Token::Source::Rule, full);
    // A neutral reading of its own (地 de, 得 de, 过 guo) says it is often a
    // particle; the words it forms do not tell when it stands alone.
    const bool particleToo = std::any_of(entry->readings.cbegin(), entry->readings.cend(),
                                         [](const QString &r) { return toneOf(r) == 5; });
    if (const QString usual = m_dictionary->usualReading(character); !usual.isEmpty() && !particleToo) {
        token.usual = true;
        return reading(Token::Source::Rule, usual);
    }
    token.known = entry->readings;
    return reading(Token::Source::Guess, character);
}

bool ReadingTable::polyphonic(const QString &character) const
{
    const DictionaryEntry *entry = m_dictionary ? m_dictionary->find(character) : nullptr;
    return entry && entry->readings.size() > 1 && fullToneOnly(entry->readings).isEmpty();
}

SpokenText ReadingTable::read(const QString &text, const QHash<QString, QString> &lesson) const
{
    QList<Token> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        Token token;
        if (wordAt(text, i, token)) {
            i += token.characters.join(QString()).size();
            tokens.append(token);
            continue;
        }
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, width);
        i += width;
        if (isPause(character.at(0))) {
            Token pause;
            pause.source = Token::Source::Pause;
            tokens.append(pause);
        } else if (IsHanCharacter(character)) {
            tokens.append(characterToken(character, lesson));
        }
    }

    SpokenText result;
    // Syllables in reading order; a pause breaks the chain.
    struct Place
    {
        qsizetype token;
        qsizetype index;
    };
    QList<std::optional<Place>> chain;
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        const Token &token = tokens.at(t);
        if (token.source == Token::Source::Pause) {
            chain.append(std::nullopt);
            continue;
        }
        if (token.source == Token::Source::Guess)
            result.guessed.append({token.characters.join(QString()), token.syllables.join(u' '), token.known});
        const bool fromDictionaryWord =
            token.source == Token::Source::Dictionary && token.characters.size() > 1;
        if ((fromDictionaryWord || token.usual) && token.syllables.size() == token.characters.size()) {
            for (qsizetype s = 0; s < token.characters.size(); ++s) {
                if (polyphonic(token.characters.at(s)))
                    result.dictionaryChoices.append({token.characters.at(s),
                                                     token.usual ? QString() : token.characters.join(QString()),
                                                     token.syllables.at(s)});
            }
        }
        for (qsizetype s = 0; s < token.syllables.size(); ++s) {
            chain.append(Place{t, s});
            const bool fromWord = token.source == Token::Source::Given || token.source == Token::Source::Dictionary;
            if (fromWord && token.syllables.size() == token.characters.size()
                && lesson.contains(token.characters.at(s)))
                result.characterReadings[token.characters.at(s)].append(token.syllables.at(s));
        }
    }

    // The tone changes of 一 and 不, worked out on the readings before any change.
    QList<Token> changed = tokens;
    const auto syllableAt = [&](qsizetype c) -> QString {
        if (c < 0 || c >= chain.size() || !chain.at(c))
            return {};
        return tokens.at(chain.at(c)->token).syllables.at(chain.at(c)->index);
    };
    const auto characterAt = [&](qsizetype c) -> QString {
        if (c < 0 || c >= chain.size() || !chain.at(c))
            return {};
        const Token &token = tokens.at(chain.at(c)->token);
        return token.characters.value(chain.at(c)->index);
    };
    for (qsizetype c = 0; c < chain.size(); ++c) {
        if (!chain.at(c))
            continue;
        const auto [t, s] = *chain.at(c);
        const Token &token = tokens.at(t);
        if (token.source == Token::Source::Given || token.source == Token::Source::Guess || token.properNoun)
            continue;
        const QString character = token.characters.value(s);
        const QString syllable = token.syllables.at(s);
        const bool one = character == u"一" && syllable == u"yi1";
        const bool no = character == u"不" && syllable == u"bu4";
        if (!one && !no)
            continue;
        const QString before = syllableAt(c - 1);
        const QString after = syllableAt(c + 1);
        const bool wordEnd = token.syllables.size() > 1 && s == token.syllables.size() - 1;
        const int nextTone = toneOf(after);
        int tone = 0;
        if (after.isEmpty() || wordEnd || nextTone == 0)
            tone = 0;
        else if (!before.isEmpty() && before == after)
            tone = 5;
        else if (one && (characterAt(c - 1) == u"第" || isCountingNumeral(characterAt(c + 1))
                         || isCountingNumeral(characterAt(c - 1))))
            tone = 0;
        else if (one)
            tone = nextTone == 4 || nextTone == 5 ? 2 : 4;
        else if (nextTone == 4)
            tone = 2;
        if (tone != 0)
            changed[t].syllables[s] = withTone(syllable, tone);
    }

    QStringList parts;
    for (const Token &token : std::as_const(changed))
        parts.append(token.source == Token::Source::Pause ? QStringLiteral(",") : token.syllables.join(u' '));
    // Pauses stick to the syllable before them: "chuang2 qian2, ming2".
    result.speech = parts.join(u' ').replace(QStringLiteral(" ,"), QStringLiteral(",")).trimmed();
    return result;
}
