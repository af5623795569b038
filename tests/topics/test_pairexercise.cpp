// The synonym and antonym study's questions and the chooser's word list:
// what every drawn exercise keeps to over many seeds, the cap at the range's
// size, words without a possible distractor, the answer key, and the rows of
// the list.
#include "topics/PairExercise.h"
#include "topics/TopicList.h"
#include "topics/WordPairTables.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A table of `size` records whose words repeat every `distinct` records
// ("词0"…) so that distractors with the asked word must be drawn again.
QList<WordPair> table(int size, int distinct)
{
    QList<WordPair> records;
    for (int i = 0; i < size; ++i)
        records.append({u"1"_s, u"词"_s + QString::number(i % distinct), u"伴"_s + QString::number(i)});
    return records;
}

} // namespace

// Both types must be registered to serve as QTest data columns and with QFETCH.
Q_DECLARE_METATYPE(TopicRange)
Q_DECLARE_METATYPE(WordPair)

class TestPairExercise : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsKeepTheRules_data()
    {
        // records is the whole table and range the inclusive index span to draw from. count is the
        // number of questions asked for, and expected the number returned.
        QTest::addColumn<QList<WordPair>>("records");
        QTest::addColumn<TopicRange>("range");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::addRow("book 1 synonyms, 10") << SynonymTable() << TopicRange{0, 24} << 10 << 10;
        // The range 0 to 24 holds 25 records, and each record is asked at most once, so asking for
        // 30 yields 25.
        QTest::addRow("book 1 synonyms, 30 capped at 25") << SynonymTable() << TopicRange{0, 24} << 30 << 25;
        // The range 935 to 955 is only 21 records, so 30 is cut to 21.
        QTest::addRow("book 12 antonyms, 30") << AntonymTable() << TopicRange{935, 955} << 30 << 21;
        QTest::addRow("book 7 antonyms, 20") << AntonymTable() << TopicRange{497, 603} << 20 << 20;
        // Range 2 to 9 spreads eight records over three words, so each asked word has one or two
        // other records in range that must never serve as its distractors.
        QTest::addRow("repeated words") << table(12, 3) << TopicRange{2, 9} << 8 << 8;
    }
    void drawsKeepTheRules()
    {
        QFETCH(QList<WordPair>, records);
        QFETCH(TopicRange, range);
        QFETCH(int, count);
        QFETCH(int, expected);
        QSet<int> positions;
        // positions gathers the right answer's place across all 300 seeds for the check at the
        // end.
        for (quint32 seed = 1; seed <= 300; ++seed) {
            QRandomGenerator random(seed);
            const QList<PairQuestion> questions = DrawPairQuestions(records, range, count, random);
            QCOMPARE(questions.size(), expected);
            QSet<int> asked;
            for (const PairQuestion &q : questions) {
                QVERIFY(range.contains(q.record));
                // Within one draw, a record is asked only once.
                QVERIFY2(!asked.contains(q.record), "a record asked twice");
                asked.insert(q.record);
                QCOMPARE(q.word, records.at(q.record).word);
                QCOMPARE(q.options.size(), 4);
                QVERIFY(q.correct >= 0 && q.correct <= 3);
                positions.insert(q.correct);
                // The right option is the asked record's partner.
                QCOMPARE(q.options.at(q.correct), records.at(q.record).partner);
                QCOMPARE(q.distractors.size(), 3);
                // The distractors' partners fill the other places in their order.
                int d = 0;
                // Walking the four places and skipping the right one ties distractors 0 to 2 to
                // the remaining places in order.
                for (int i = 0; i < 4; ++i) {
                    if (i == q.correct)
                        continue;
                    const int p = q.distractors.at(d++);
                    QVERIFY(range.contains(p));
                    QVERIFY(p != q.record);
                    // A distractor never has the asked word, even where records repeat words.
                    QVERIFY(records.at(p).word != q.word);
                    QCOMPARE(q.options.at(i), records.at(p).partner);
                }
            }
        }
        QCOMPARE(positions.size(), 4); // every place A to D holds the right answer sometimes
    }

    // Two generators with the same seed give identical records and options, so a draw can be
    // reproduced from its seed.
    void sameSeedSameExercise()
    {
        QRandomGenerator first(7);
        QRandomGenerator second(7);
        const QList<PairQuestion> a = DrawPairQuestions(SynonymTable(), {270, 367}, 30, first);
        const QList<PairQuestion> b = DrawPairQuestions(SynonymTable(), {270, 367}, 30, second);
        QCOMPARE(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(a.at(i).record, b.at(i).record);
            QCOMPARE(a.at(i).options, b.at(i).options);
        }
    }

    void distractorsMayRepeat()
    {
        // Distractors are not compared with each other: over many seeds a
        // question with the same distractor twice turns up.
        bool repeated = false;
        // The loop stops at the first repeat. table(6, 6) with range 0 to 5 leaves five candidates
        // per question for three distractor draws, so repeats come quickly.
        for (quint32 seed = 1; seed <= 200 && !repeated; ++seed) {
            QRandomGenerator random(seed);
            for (const PairQuestion &q : DrawPairQuestions(table(6, 6), {0, 5}, 6, random)) {
                const QList<int> &d = q.distractors;
                repeated = repeated || d.at(0) == d.at(1) || d.at(1) == d.at(2) || d.at(0) == d.at(2);
            }
        }
        QVERIFY(repeated);
    }

    void nothingToDraw_data()
    {
        // Every row uses table(size, 1), whose records all share the word 词0, and expects an empty
        // result.
        QTest::addColumn<TopicRange>("range");
        QTest::addColumn<int>("size");
        QTest::addRow("one record, no distractor") << TopicRange{0, 0} << 5;
        QTest::addRow("all records the same word") << TopicRange{0, 3} << 4;
        // This range runs past the end of a five-record table.
        QTest::addRow("range past the table") << TopicRange{2, 9} << 5;
        // lo above hi makes an empty range.
        QTest::addRow("empty range") << TopicRange{4, 3} << 5;
        QTest::addRow("negative start") << TopicRange{-1, 2} << 5;
    }
    void nothingToDraw()
    {
        QFETCH(TopicRange, range);
        QFETCH(int, size);
        QRandomGenerator random(1);
        QVERIFY(DrawPairQuestions(table(size, 1), range, 10, random).isEmpty());
    }

    void answerKeyLines()
    {
        // The place 0 to 3 becomes the letter A to D after the question number, so 2 gives C.
        QCOMPARE(PairAnswerKeyLine(3, 2), u"第3题：C"_s);
        QCOMPARE(PairAnswerKeyLine(10, 0), u"第10题：A"_s);
        QCOMPARE(PairAnswerKeyLine(25, 3), u"第25题：D"_s);
    }

    void listRows_data()
    {
        QTest::addColumn<TopicRange>("range");
        QTest::addColumn<int>("rows");
        // rows is the expected row count, and last holds the indices in the final row.
        QTest::addColumn<QList<int>>("last");
        // The range 0 to 24 is 25 records: eight full rows, then 24 alone.
        QTest::addRow("book 1 synonyms: 25") << TopicRange{0, 24} << 9 << QList<int>{24};
        // The range 34 to 110 is 77 records: 25 full rows of three and a last row of two.
        QTest::addRow("two left over") << TopicRange{34, 110} << 26 << QList<int>{109, 110};
        // The range 111 to 176 is 66 records, exactly 22 full rows.
        QTest::addRow("full rows only") << TopicRange{111, 176} << 22 << QList<int>{174, 175, 176};
        QTest::addRow("one record") << TopicRange{0, 0} << 1 << QList<int>{0};
        // The range 935 to 955 is 21 records, seven full rows.
        QTest::addRow("book 12 antonyms, clamped") << TopicRange{935, 955} << 7 << QList<int>{953, 954, 955};
    }
    void listRows()
    {
        QFETCH(TopicRange, range);
        QFETCH(int, rows);
        QFETCH(QList<int>, last);
        const QList<QList<int>> listed = TopicListRows(range);
        QCOMPARE(listed.size(), rows);
        QCOMPARE(listed.last(), last);
        // Every record once, in order, three to a full row.
        QList<int> all;
        for (qsizetype i = 0; i < listed.size(); ++i) {
            // Every row but the last must hold three indices.
            if (i + 1 < listed.size())
                QCOMPARE(listed.at(i).size(), 3);
            all += listed.at(i);
        }
        // Joined together, the rows give each index from lo to hi once and in order.
        QCOMPARE(all.size(), range.size());
        for (qsizetype i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i), range.lo + int(i));
    }

    void listWordText_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        // The list text appends —— to the word.
        QTest::addRow("one character") << u"上"_s << u"上——"_s;
        QTest::addRow("four characters whole") << u"斩钉截铁"_s << u"斩钉截铁——"_s;
        // A five-character word drops its first character and keeps the last four before the dash.
        QTest::addRow("five lose the first") << u"一五一十地"_s << u"五一十地——"_s;
    }
    void listWordText()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QCOMPARE(TopicListWordText(word), text);
    }
};

// QTEST_MAIN creates an application object before running the tests, unlike the app-less main used
// for the match game and pinyin tests.
QTEST_MAIN(TestPairExercise)
#include "test_pairexercise.moc"
