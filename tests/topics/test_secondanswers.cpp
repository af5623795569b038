// No question of the synonym and antonym study and no board of the match game
// offers a second right answer: over every book's range of both built-in
// tables, no wrong option and no word on a board is paired by a table with the
// prompt (or the board's word) in the asked relation, or is a synonym of the
// right answer, and no word stands twice among a question's options or on a
// board. The relations are looked up here straight in the tables.
#include "topics/MatchGame.h"
#include "topics/PairExercise.h"
#include "topics/PairRelations.h"
#include "topics/TopicState.h"
#include "topics/WordPairTables.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The pairs of a table, both ways round, as "a<TAB>b".
QSet<QString> pairsOf(const QList<WordPair> &table)
{
    QSet<QString> pairs;
    for (const WordPair &pair : table) {
        pairs.insert(pair.word + u'\t' + pair.partner);
        pairs.insert(pair.partner + u'\t' + pair.word);
    }
    return pairs;
}

// What the child could rightly pick beside `answer` for `word`.
bool alsoRight(bool synonyms, const QString &word, const QString &answer, const QString &other)
{
    static const QSet<QString> synonymPairs = pairsOf(SynonymTable());
    static const QSet<QString> antonymPairs = pairsOf(AntonymTable());
    return (synonyms ? synonymPairs : antonymPairs).contains(word + u'\t' + other)
        || synonymPairs.contains(answer + u'\t' + other);
}

struct Topic
{
    int book;
    QString kind;
};

} // namespace

Q_DECLARE_METATYPE(Topic)

class TestSecondAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rule itself on a small pair of tables: 全神贯注 asks for an antonym;
    // 心不在焉 is its partner, 漫不经心 means the same as 心不在焉.
    void rule_data()
    {
        QTest::addColumn<bool>("synonym");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("refused");
        QTest::addRow("a synonym of the answer") << false << u"全神贯注"_s << u"心不在焉"_s << u"漫不经心"_s << true;
        QTest::addRow("the answer again") << false << u"全神贯注"_s << u"心不在焉"_s << u"心不在焉"_s << true;
        QTest::addRow("the prompt itself") << true << u"美丽"_s << u"漂亮"_s << u"美丽"_s << true;
        QTest::addRow("paired the other way round") << true << u"美丽"_s << u"漂亮"_s << u"秀丽"_s << true;
        QTest::addRow("a word of another pair") << false << u"小"_s << u"大"_s << u"多"_s << false;
        QTest::addRow("antonym of the prompt's synonym") << false << u"专心致志"_s << u"三心二意"_s << u"心不在焉"_s
                                                       << true;
        QTest::addRow("an unrelated word") << false << u"全神贯注"_s << u"心不在焉"_s << u"高兴"_s << false;
    }
    void rule()
    {
        QFETCH(bool, synonym);
        QFETCH(QString, word);
        QFETCH(QString, answer);
        QFETCH(QString, other);
        QFETCH(bool, refused);
        const QList<WordPair> synonyms{{u"1"_s, u"心不在焉"_s, u"漫不经心"_s}, {u"1"_s, u"美丽"_s, u"漂亮"_s},
                                       {u"1"_s, u"秀丽"_s, u"美丽"_s}, {u"1"_s, u"专心致志"_s, u"全神贯注"_s}};
        const QList<WordPair> antonyms{{u"1"_s, u"全神贯注"_s, u"心不在焉"_s}, {u"1"_s, u"专心致志"_s, u"三心二意"_s},
                                       {u"1"_s, u"多"_s, u"少"_s}};
        const PairRelations relations(synonyms, antonyms);
        const auto relation = synonym ? PairRelations::Relation::Synonym : PairRelations::Relation::Antonym;
        QCOMPARE(relations.isSecondAnswer(relation, word, answer, other), refused);
    }

    void everyRange_data()
    {
        QTest::addColumn<Topic>("topic");
        for (int book = 1; book <= 12; ++book) {
            for (const QString &kind : {u"近义词"_s, u"反义词"_s})
                QTest::addRow("book %d %s", book, qPrintable(kind)) << Topic{book, kind};
        }
    }

    // Thirty questions and a board of each difficulty, over several seeds.
    void everyRange()
    {
        QFETCH(Topic, topic);
        TopicState state;
        state.TopicBook = topic.book;
        TopicBookSetup(state, topic.kind);
        const bool synonyms = topic.kind == u"近义词";
        const QList<WordPair> &table = TopicTable(state);
        const SecondAnswerRule rule = PairRelations::builtIn().rule(TopicRelation(topic.kind));
        int asked = 0;
        for (quint32 seed = 1; seed <= 8; ++seed) {
            QRandomGenerator random(seed);
            const QList<PairQuestion> questions = DrawPairQuestions(table, state.range, 30, random, rule);
            for (const PairQuestion &question : questions) {
                const QString answer = question.options.at(question.correct);
                QCOMPARE(answer, table.at(question.record).partner);
                QCOMPARE(QSet<QString>(question.options.cbegin(), question.options.cend()).size(), 4);
                for (int k = 0; k < 4; ++k) {
                    if (k != question.correct && alsoRight(synonyms, question.word, answer, question.options.at(k)))
                        QFAIL(qPrintable(u"%1：%2 offered beside %3"_s.arg(question.word, question.options.at(k),
                                                                             answer)));
                }
            }
            asked += int(questions.size());

            const MatchRecord record = [&table](int x) { return std::pair{table[x].word, table[x].partner}; };
            for (int difficulty = 1; difficulty <= 3; ++difficulty) {
                const MatchLayout layout = PlaceMatchPairs(MatchBoardSizeFor(topic.book, difficulty), state.range.lo,
                                                           state.range.hi, record, random, rule);
                QVERIFY(layout.pairs > 0);
                QStringList words;
                for (const MatchCell &cell : layout.cells) {
                    if (cell.visible)
                        words.append(cell.caption);
                }
                QCOMPARE(QSet<QString>(words.cbegin(), words.cend()).size(), words.size());
                for (const MatchCell &cell : layout.cells) {
                    if (!cell.visible)
                        continue;
                    for (const QString &other : std::as_const(words)) {
                        if (other != cell.caption && other != cell.hint
                            && alsoRight(synonyms, cell.caption, cell.hint, other))
                            QFAIL(qPrintable(u"%1 and %2 on one board beside %3"_s.arg(cell.caption, other,
                                                                                        cell.hint)));
                    }
                }
            }
        }
        // Most words of a range can still be asked.
        QVERIFY2(asked >= 8 * std::min(30, state.range.size()) / 2, qPrintable(QString::number(asked)));
    }
};

QTEST_APPLESS_MAIN(TestSecondAnswers)
#include "test_secondanswers.moc"
