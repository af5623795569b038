#pragma once
// The questions of the synonym and antonym study (jinfanci = 近反词): words
// drawn at random from the book's range of a word-pair table, each offered
// with four partners A to D of which one is its own.

#include "topics/PairRelations.h"
#include "topics/TopicState.h"

#include <QList>
#include <QString>
#include <QStringList>

class QRandomGenerator;

struct PairQuestion
{
    int record = -1;     // the word's record index, asked once per exercise
    QString word;
    QStringList options; // A to D
    int correct = 0;     // 0 (A) to 3 (D)
    QList<int> distractors; // the records whose partners fill the other options, in order
};

// Draws `count` questions from the records of `range` in `table`:
// - the word: uniform over the range, drawn again while already asked;
// - three distractors one after the other: uniform over the range, each drawn
//   again while it is the word's record or has the same word; they are not
//   compared with each other nor with the correct partner;
// - the correct position: uniform over A to D; the distractors' partners fill
//   the other positions in their order.
// The exercise ends early when no record is left to ask (a range smaller than
// the count) or a word has no record to take distractors from. A range
// outside the table draws nothing.
// With `secondAnswer` (the program always gives it) a distractor is also drawn
// again while its partner would be a second right answer or is already among
// the options; a word without three such partners in the range is not asked.
QList<PairQuestion> DrawPairQuestions(const QList<WordPair> &table, TopicRange range, int count,
                                      QRandomGenerator &random, const SecondAnswerRule &secondAnswer = {});

// The option letter of a position: 'A' … 'D'.
QChar OptionLetter(int position);

// The answer key's line of a question: "第3题：C".
QString PairAnswerKeyLine(int number, int correct);
