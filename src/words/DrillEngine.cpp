#include "words/DrillEngine.h"

#include "content/ContentReaders.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

namespace {

// The different texts of the list other than `except`, in list order.
QStringList otherDistinctTexts(const QStringList &texts, const QString &except)
{
    QStringList others;
    QSet<QString> seen{except};
    for (const QString &text : texts) {
        if (!seen.contains(text)) {
            seen.insert(text);
            others.append(text);
        }
    }
    return others;
}

// Removes and returns a random entry of `pool`.
QString takeRandom(QStringList &pool, const DrillRandom &random)
{
    return pool.takeAt(random(int(pool.size())));
}

bool pairwiseDifferent(const QStringList &captions)
{
    for (qsizetype i = 0; i < captions.size(); ++i) {
        for (qsizetype j = i + 1; j < captions.size(); ++j) {
            if (captions[i] == captions[j])
                return false;
        }
    }
    return true;
}

// Fewer different texts than buttons: the right answer in a random place
// among all the other different texts, in random order.
DrillAnswers answersFromDistinct(const QString &right, QStringList others, const DrillRandom &random)
{
    DrillAnswers answers;
    const int shown = int(others.size()) + 1;
    answers.rightSlot = random(shown);
    for (int slot = 0; slot < shown; ++slot)
        answers.captions.append(slot == answers.rightSlot ? right : takeRandom(others, random));
    return answers;
}

DrillAnswers fourAnswers(const QStringList &texts, int asked, const DrillRandom &random)
{
    const QString &right = texts[asked];
    QStringList others = otherDistinctTexts(texts, right);
    if (others.size() < 3)
        return answersFromDistinct(right, others, random);

    DrillAnswers answers;
    answers.rightSlot = random(4);
    answers.captions = QStringList(4, QString());
    answers.captions[answers.rightSlot] = right;
    // The other buttons are filled in this order for each place of the right one.
    static constexpr int fillOrder[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 2, 0}};
    const int n = int(texts.size());
    // Redrawing all three until they differ ends quickly unless a few texts
    // fill nearly the whole lesson; then the draw is made among the different
    // texts directly, so it always ends.
    constexpr int maxRedraws = 1000;
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        for (const int button : fillOrder[answers.rightSlot])
            answers.captions[button] = texts[random(n)];
        if (pairwiseDifferent(answers.captions))
            return answers;
    }
    for (const int button : fillOrder[answers.rightSlot])
        answers.captions[button] = takeRandom(others, random);
    return answers;
}

DrillAnswers twoAnswers(const QStringList &texts, int asked, const DrillRandom &random)
{
    const QString &right = texts[asked];
    const int n = int(texts.size());
    DrillAnswers answers;
    const QString first = texts[random(n)];
    // When the first button draws the asked entry, the second takes a random
    // earlier entry, or the last one when the first entry is asked.
    QString second = right;
    if (first == right)
        second = asked > 0 ? texts[random(asked)] : texts[n - 1];
    if (first != second) {
        answers.captions = {first, second};
        answers.rightSlot = first == right ? 0 : 1;
        return answers;
    }
    // Only a lesson with repeated texts gets here.
    return answersFromDistinct(right, otherDistinctTexts(texts, right), random);
}

} // namespace

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

DrillAnswers BuildDrillAnswers(const QStringList &texts, int asked, const DrillRandom &random)
{
    if (asked < 0 || asked >= texts.size())
        return {};
    if (texts.size() >= 4)
        return fourAnswers(texts, asked, random);
    if (texts.size() >= 2)
        return twoAnswers(texts, asked, random);
    return {{texts[asked]}, 0};
}

QString DrillReading(const pugi::xml_document *characters, const QString &lessonKey, const QString &character)
{
    if (!characters)
        return {};
    // A failed lookup gives a single space, which trims to empty.
    return TrimBlanks(SelectAttribute(*characters, CharacterEntryXPath(lessonKey, character), QStringLiteral("PinYin1")));
}

QStringList DrillReadings(const pugi::xml_document *characters, const QString &lessonKey,
                          const QStringList &lessonChars)
{
    QStringList readings;
    readings.reserve(lessonChars.size());
    for (const QString &character : lessonChars)
        readings.append(DrillReading(characters, lessonKey, character));
    return readings;
}

void DrillSequence::start(int count, bool continuous, const DrillRandom &random)
{
    m_count = count;
    m_continuous = continuous;
    m_progress = 1;
    m_index = continuous && count > 0 ? random(count) : 0;
}

bool DrillSequence::advance(const DrillRandom &random)
{
    if (m_continuous) {
        m_index = m_count > 0 ? random(m_count) : 0;
        return true;
    }
    ++m_index;
    ++m_progress;
    return m_index != m_count;
}

void DrillSequence::restart()
{
    m_index = 0;
    m_progress = 1;
}

void DrillSequence::setContinuous(bool on)
{
    m_continuous = on;
    if (!on)
        restart();
}

void ClockRandom::reseed()
{
    m_generator.seed(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
}

int ClockRandom::operator()(int bound)
{
    return std::uniform_int_distribution<int>(0, std::max(bound, 1) - 1)(m_generator);
}
