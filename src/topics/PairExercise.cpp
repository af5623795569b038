#include "topics/PairExercise.h"

#include "topics/WordPairTables.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

int drawFrom(TopicRange range, QRandomGenerator &random)
{
    return range.lo + int(random.bounded(quint32(range.size())));
}

// A record that may give a wrong option of the question on `record`, beside
// the options already `offered`.
bool mayDistract(const QList<WordPair> &table, int record, int candidate, const QStringList &offered,
                 const SecondAnswerRule &secondAnswer)
{
    const WordPair &asked = table.at(record);
    const WordPair &other = table.at(candidate);
    if (candidate == record || other.word == asked.word)
        return false;
    return !secondAnswer
        || (!secondAnswer(asked.word, asked.partner, other.partner) && !offered.contains(other.partner));
}

// Whether the range holds enough records to fill the wrong options of the
// question on `record`: one when only the record and its word are kept out
// (the draw may repeat a record), three different partners with the rule.
bool hasDistractors(const QList<WordPair> &table, TopicRange range, int record, const SecondAnswerRule &secondAnswer)
{
    QStringList partners;
    for (int i = range.lo; i <= range.hi; ++i) {
        if (!mayDistract(table, record, i, partners, secondAnswer))
            continue;
        partners.append(table.at(i).partner);
        if (!secondAnswer || partners.size() == 3)
            return true;
    }
    return false;
}

} // namespace

QList<PairQuestion> DrawPairQuestions(const QList<WordPair> &table, TopicRange range, int count,
                                      QRandomGenerator &random, const SecondAnswerRule &secondAnswer)
{
    QList<PairQuestion> questions;
    if (range.lo < 0 || range.size() == 0 || range.hi >= table.size())
        return questions;
    count = std::min(count, range.size());
    QSet<int> used;
    while (questions.size() < count && used.size() < range.size()) {
        PairQuestion question;
        int x = drawFrom(range, random);
        while (used.contains(x))
            x = drawFrom(range, random);
        used.insert(x);
        // The rejection draw below would never end for such a word.
        if (!hasDistractors(table, range, x, secondAnswer)) {
            if (!secondAnswer)
                break;
            continue;
        }
        question.record = x;
        question.word = table.at(x).word;
        for (int d = 0; d < 3; ++d) {
            int p = drawFrom(range, random);
            while (!mayDistract(table, x, p, question.options, secondAnswer))
                p = drawFrom(range, random);
            question.distractors.append(p);
            question.options.append(table.at(p).partner);
        }
        question.correct = int(random.bounded(4u));
        question.options.insert(question.correct, table.at(x).partner);
        questions.append(question);
    }
    return questions;
}

QChar OptionLetter(int position)
{
    return QChar(u'A' + position);
}

QString PairAnswerKeyLine(int number, int correct)
{
    return u"第"_s + QString::number(number) + u"题："_s + OptionLetter(correct);
}
