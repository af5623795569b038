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

// Whether some record of the range may serve as a distractor of `word`'s record.
bool hasDistractor(const QList<WordPair> &table, TopicRange range, int record)
{
    for (int i = range.lo; i <= range.hi; ++i) {
        if (i != record && table.at(i).word != table.at(record).word)
            return true;
    }
    return false;
}

} // namespace

QList<PairQuestion> DrawPairQuestions(const QList<WordPair> &table, TopicRange range, int count,
                                      QRandomGenerator &random)
{
    QList<PairQuestion> questions;
    if (range.lo < 0 || range.size() == 0 || range.hi >= table.size())
        return questions;
    count = std::min(count, range.size());
    QSet<int> used;
    while (questions.size() < count) {
        PairQuestion question;
        int x = drawFrom(range, random);
        while (used.contains(x))
            x = drawFrom(range, random);
        used.insert(x);
        // The rejection draw below would never end for such a word.
        if (!hasDistractor(table, range, x))
            break;
        question.record = x;
        question.word = table.at(x).word;
        for (int d = 0; d < 3; ++d) {
            int p = drawFrom(range, random);
            while (p == x || table.at(p).word == question.word)
                p = drawFrom(range, random);
            question.distractors.append(p);
        }
        question.correct = int(random.bounded(4u));
        for (int p : std::as_const(question.distractors))
            question.options.append(table.at(p).partner);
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
