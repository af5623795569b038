// Where the reader is after a run of moves in a book from page 2 to 11
// (grid 目录 2-3 4-5 6-7 / 8-9 10-11 and two empty cells; lessons start on
// 2-3, 6-7 and 10-11): the spread, its cell and lessons, what the last move
// did, and which lesson's reading a sentence on either page plays.
#include "lesson/ReaderNavigation.h"

#include <QPoint>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ReaderNavigation::Outcome)

class TestReaderNavigation : public QObject
{
    Q_OBJECT

    using Outcome = ReaderNavigation::Outcome;

    static ReaderNavigation book()
    {
        ReaderNavigation navigation;
        navigation.openBook(2, 11, {{u"2-3"_s, u"L1"_s}, {u"6-7"_s, u"L2"_s}, {u"10-11"_s, u"L3"_s}});
        return navigation;
    }

private Q_SLOTS:
    void beforeABook()
    {
        const ReaderNavigation navigation;
        QVERIFY(navigation.pageKey().isEmpty());
        QVERIFY(navigation.lessonId().isEmpty());
        QVERIFY(navigation.onContentsCell());
    }

    void moves_data()
    {
        // Moves, separated by blanks: next, previous, contents, drop (the
        // earlier lesson placed nothing), cell:R,C and goto:KEY.
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QPoint>("cell"); // row, column
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<Outcome>("outcome"); // of the last move that moves
        QTest::addColumn<QString>("leftReading");
        QTest::addColumn<QString>("rightReading");
        QTest::addRow("opens on the contents") << QString() << u"目录"_s << QPoint(0, 0) << u"目录"_s << QString()
                                               << Outcome::Unchanged << u"目录"_s << u"目录"_s;
        QTest::addRow("next from the contents") << u"next"_s << u"2-3"_s << QPoint(0, 1) << u"L1"_s << QString()
                                                << Outcome::Shown << u"L1"_s << u"L1"_s;
        QTest::addRow("a spread between two starts") << u"cell:0,2"_s << u"4-5"_s << QPoint(0, 2) << u"L1"_s
                                                     << QString() << Outcome::Shown << u"L1"_s << u"L1"_s;
        QTest::addRow("a start spread shared with the lesson before")
            << u"cell:0,3"_s << u"6-7"_s << QPoint(0, 3) << u"L2"_s << u"L1"_s << Outcome::Shown << u"L1"_s << u"L2"_s;
        QTest::addRow("the earlier lesson dropped") << u"cell:0,3 drop"_s << u"6-7"_s << QPoint(0, 3) << u"L2"_s
                                                    << QString() << Outcome::Shown << u"L2"_s << u"L2"_s;
        QTest::addRow("next from the last column: the next row")
            << u"cell:0,3 next"_s << u"8-9"_s << QPoint(1, 0) << u"L2"_s << QString() << Outcome::Shown << u"L2"_s
            << u"L2"_s;
        QTest::addRow("previous from the first column: the row above")
            << u"cell:1,0 previous"_s << u"6-7"_s << QPoint(0, 3) << u"L2"_s << u"L1"_s << Outcome::Shown << u"L1"_s
            << u"L2"_s;
        QTest::addRow("previous on the contents") << u"previous"_s << u"目录"_s << QPoint(0, 0) << u"目录"_s
                                                  << QString() << Outcome::ContentsMessage << u"目录"_s << u"目录"_s;
        QTest::addRow("next from the last spread: the message, no move")
            << u"cell:1,1 next"_s << u"10-11"_s << QPoint(1, 1) << u"L3"_s << u"L2"_s << Outcome::LastPageMessage
            << u"L2"_s << u"L3"_s;
        QTest::addRow("an empty cell far from the end: nothing")
            << u"next cell:1,3"_s << u"2-3"_s << QPoint(0, 1) << u"L1"_s << QString() << Outcome::Unchanged << u"L1"_s
            << u"L1"_s;
        QTest::addRow("an empty cell near the end: the message")
            << u"cell:1,0 cell:1,2"_s << u"8-9"_s << QPoint(1, 0) << u"L2"_s << QString() << Outcome::LastPageMessage
            << u"L2"_s << u"L2"_s;
        QTest::addRow("a cell outside the grid") << u"cell:5,0"_s << u"目录"_s << QPoint(0, 0) << u"目录"_s
                                                 << QString() << Outcome::Unchanged << u"目录"_s << u"目录"_s;
        QTest::addRow("a contents entry") << u"goto:6-7"_s << u"6-7"_s << QPoint(0, 3) << u"L2"_s << u"L1"_s
                                          << Outcome::Shown << u"L1"_s << u"L2"_s;
        QTest::addRow("a contents entry the grid does not have")
            << u"next goto:20-21"_s << u"2-3"_s << QPoint(0, 1) << u"L1"_s << QString() << Outcome::Unchanged
            << u"L1"_s << u"L1"_s;
        QTest::addRow("back to the contents") << u"cell:0,3 contents"_s << u"目录"_s << QPoint(0, 0) << u"目录"_s
                                              << QString() << Outcome::Shown << u"目录"_s << u"目录"_s;
        QTest::addRow("the contents cell chosen") << u"goto:10-11 cell:0,0"_s << u"目录"_s << QPoint(0, 0)
                                                  << u"目录"_s << QString() << Outcome::Shown << u"目录"_s << u"目录"_s;
    }
    void moves()
    {
        QFETCH(QString, moves);
        ReaderNavigation navigation = book();
        Outcome outcome = Outcome::Unchanged;
        for (const QString &move : moves.split(u' ', Qt::SkipEmptyParts)) {
            if (move == u"next") {
                outcome = navigation.next();
            } else if (move == u"previous") {
                outcome = navigation.previous();
            } else if (move == u"contents") {
                navigation.goToContents();
                outcome = Outcome::Shown;
            } else if (move == u"drop") {
                navigation.dropPreviousLesson();
            } else if (move.startsWith(u"cell:")) {
                const QStringList at = move.mid(5).split(u',');
                outcome = navigation.choose({at.at(0).toInt(), at.at(1).toInt()});
            } else {
                QVERIFY2(move.startsWith(u"goto:"), qPrintable(move));
                outcome = navigation.goTo(move.mid(5));
            }
        }
        QTEST(navigation.pageKey(), "key");
        QTEST(QPoint(navigation.cell().row, navigation.cell().column), "cell");
        QTEST(navigation.lessonId(), "lesson");
        QTEST(navigation.previousLessonId(), "previous");
        QTEST(outcome, "outcome");
        QTEST(navigation.readingLesson(true), "leftReading");
        QTEST(navigation.readingLesson(false), "rightReading");
        QFETCH(QPoint, cell);
        QCOMPARE(navigation.onContentsCell(), cell.isNull());
    }
};

QTEST_MAIN(TestReaderNavigation)
#include "test_readernavigation.moc"
