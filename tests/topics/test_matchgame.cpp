/*
 * Exercises the match game through QTest: board size and screen area per book and difficulty, cell
 * geometry, the seeded placement of pairs, clicks on a small board, and the best-time rule and its
 * texts. Placement runs through PlaceMatchPairs with a fixed-seed QRandomGenerator and
 * numberedRecord supplying the records, so every run sees the same layouts. Click tests build a
 * MatchGame from a hand-set layout and feed it cell indices one at a time, because each outcome
 * depends on the selection the previous click left behind. Each test makes its own game, so no
 * state passes from one test to the next.
 */
#include "topics/MatchGame.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering MatchBoardSize and MatchGame::Outcome lets them travel through QTest data columns
// and QFETCH; the QList<Outcome> column in clicks_data relies on the latter.
Q_DECLARE_METATYPE(MatchBoardSize)
Q_DECLARE_METATYPE(MatchGame::Outcome)

namespace {

// Record x of a made-up table: "词x" and its partner "伴x".
std::pair<QString, QString> numberedRecord(int x)
{
    // The texts differ for every x, and a word never equals a partner, so a caption on the board
    // points back to exactly one record and one side; x = 7 gives 词7 and 伴7.
    return {u"词"_s + QString::number(x), u"伴"_s + QString::number(x)};
}

// A board of two pairs, placed by hand: cells 0 and 1 are 上/下, 2 and 3 大/小.
MatchGame twoPairs()
{
    MatchLayout layout;
    layout.pairs = 2;
    const QStringList words = {u"上"_s, u"下"_s, u"大"_s, u"小"_s};
    for (int k = 0; k < 4; ++k)
        layout.cells.append({words[k], words[k ^ 1], k / 2, k % 2, true, false});
    return MatchGame(layout);
}

} // namespace

// The match game's board: sizes and areas, the symmetric placement and
// shuffle, clicks with their penalties, and the record rule.
class TestMatchGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boardSizesAndAreas_data()
    {
        // Each row holds the book number, the difficulty from 1 to 3, the expected board as {rows,
        // columns, pairs} and the area for an 1100 × 650 window.
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<MatchBoardSize>("size");
        QTest::addColumn<QRect>("area");
        // A 1100 × 650 window: A(t) = (161, 100 + t, 800 × 450),
        // B(t) = (111, 75 + t, 900 × 500), C = (61, 80, 1000 × 550).
        QTest::addRow("book 1 简单") << 1 << 1 << MatchBoardSize{4, 3, 6} << QRect(161, 120, 800, 450);
        // This row uses the same book and window as the row above, yet A's top moves from 120 to
        // 126. Across these rows t is 20 for 简单, 26 for 一般 and 30 for 稍难, so B(30) puts book 1 稍难
        // at y = 105.
        QTest::addRow("book 1 一般") << 1 << 2 << MatchBoardSize{5, 4, 10} << QRect(161, 126, 800, 450);
        QTest::addRow("book 1 稍难") << 1 << 3 << MatchBoardSize{6, 5, 15} << QRect(111, 105, 900, 500);
        QTest::addRow("book 2 简单") << 2 << 1 << MatchBoardSize{5, 4, 10} << QRect(161, 120, 800, 450);
        QTest::addRow("book 7 一般") << 7 << 2 << MatchBoardSize{6, 5, 15} << QRect(111, 101, 900, 500);
        // Book 12 稍难 is the largest board here, 7 × 6 for 21 pairs, and it takes area C, which has
        // no t term.
        QTest::addRow("book 12 稍难") << 12 << 3 << MatchBoardSize{7, 6, 21} << QRect(61, 80, 1000, 550);
    }
    void boardSizesAndAreas()
    {
        QFETCH(int, book);
        QFETCH(int, difficulty);
        QFETCH(MatchBoardSize, size);
        QFETCH(QRect, area);
        // In every row the pair count is rows × columns / 2, e.g. 6 × 5 / 2 = 15.
        QCOMPARE(MatchBoardSizeFor(book, difficulty), size);
        QCOMPARE(MatchBoardArea(book, difficulty, QSize(1100, 650)), area);
    }

    void areasUseIntegerDivision()
    {
        // 1000 × 700: W × 3 / 22 = 136 (not 136.4), H × 2 / 13 = 107 (not 107.7).
        QCOMPARE(MatchBoardArea(1, 1, QSize(1000, 700)), QRect(147, 127, 727, 484));
        // Book 5 稍难 in the same window gets 909 × 592, which is 1000 × 10 / 11 by 700 × 11 / 13
        // rounded down. These are the proportions that give C's 1000 × 550 in 1100 × 650, while
        // the first check's 727 × 484 follows A's 8 / 11 and 9 / 13.
        QCOMPARE(MatchBoardArea(5, 3, QSize(1000, 700)), QRect(56, 83, 909, 592));
    }

    void cellsOverlapByOnePixel()
    {
        const MatchBoardSize board{4, 3, 6};
        const QRect area(161, 120, 800, 450);
        // 800 div 3 − 5 = 261, 450 div 4 − 5 = 107.
        QCOMPARE(MatchCellSize(board, area), QSize(261, 107));
        QCOMPARE(MatchCellRect(board, area, 0, 0), QRect(161, 120, 261, 107));
        // Columns step by 260, one less than the 261 cell width, so neighbouring cells share one
        // pixel column; rows likewise step by 106 for a height of 107.
        QCOMPARE(MatchCellRect(board, area, 0, 1), QRect(161 + 260, 120, 261, 107));
        QCOMPARE(MatchCellRect(board, area, 3, 2), QRect(161 + 520, 120 + 3 * 106, 261, 107));
        // The reward rectangle is 3 × 259 by 4 × 105, two pixels less than the cell per column and
        // per row. That makes 777 × 420, which stays inside the 781 × 425 the cells cover.
        QCOMPARE(MatchRewardRect(board, area), QRect(161, 120, 3 * 259, 4 * 105));
    }

    void placementIsSymmetricAndComplete_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("difficulty");
        // lo and hi bound the drawn record indices inclusively, as the check on usedIndices shows.
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addRow("book 1 简单, synonyms 0–24") << 1 << 1 << 0 << 24;
        // Book 1 稍难 is a 6 × 5 board, an even row count, so no cell's mirror lies in its own row;
        // 15 of the 25 records get drawn.
        QTest::addRow("book 1 稍难, even rows") << 1 << 3 << 0 << 24;
        QTest::addRow("book 3 一般") << 3 << 2 << 163 << 238;
        // The range 935 to 955 holds 21 records, exactly the 21 pairs of a 7 × 6 board. With seven
        // rows, the middle row 3 mirrors onto itself with its columns reversed.
        QTest::addRow("book 12 稍难, odd rows, range just large enough") << 12 << 3 << 935 << 955;
    }
    void placementIsSymmetricAndComplete()
    {
        QFETCH(int, book);
        QFETCH(int, difficulty);
        QFETCH(int, lo);
        QFETCH(int, hi);
        const MatchBoardSize board = MatchBoardSizeFor(book, difficulty);
        // Forty fixed seeds give forty different but repeatable layouts, so any failure can be
        // replayed from its seed.
        for (quint32 seed = 1; seed <= 40; ++seed) {
            QRandomGenerator random(seed);
            const MatchLayout layout = PlaceMatchPairs(board, lo, hi, numberedRecord, random);
            QCOMPARE(layout.pairs, board.pairs);
            QCOMPARE(layout.cells.size(), board.rows * board.columns);
            // usedIndices holds as many distinct indices as there are pairs, so no record is
            // placed twice.
            QCOMPARE(QSet<int>(layout.usedIndices.cbegin(), layout.usedIndices.cend()).size(), board.pairs);
            // Before the shuffle, the word at (i, j) faces its partner at (R−1−i, C−1−j).
            for (int k = 0; k < layout.cells.size(); ++k) {
                // k is the cell's position in the list, which here is the placement order. On a 4
                // × 3 board, k = 1 is (0, 1), its mirror is (3, 1), and that mirror's index is 3 ×
                // 3 + 1 = 10.
                const int mirror = (board.rows - 1 - k / board.columns) * board.columns
                                   + (board.columns - 1 - k % board.columns);
                QCOMPARE(layout.cells[k].caption, layout.cells[mirror].hint);
            }
            // Every drawn word and its partner lie on exactly one cell each,
            // and the shuffle leaves one cell per place.
            QSet<std::pair<int, int>> places;
            QStringList captions;
            for (const MatchCell &cell : layout.cells) {
                QVERIFY(cell.visible);
                places.insert({cell.row, cell.column});
                captions.append(cell.caption);
            }
            // A set of (row, column) places as large as the cell list means no two cells share a
            // place after the shuffle.
            QCOMPARE(places.size(), layout.cells.size());
            for (int x : layout.usedIndices) {
                QVERIFY(x >= lo && x <= hi);
                const auto [word, partner] = numberedRecord(x);
                // Expecting exactly one occurrence of each text works only because
                // numberedRecord's texts are unique per index.
                QCOMPARE(captions.count(word), 1);
                QCOMPARE(captions.count(partner), 1);
            }
        }
    }

    void shuffleMovesCells()
    {
        QRandomGenerator random(7);
        const MatchLayout layout = PlaceMatchPairs(MatchBoardSizeFor(2, 3), 0, 100, numberedRecord, random);
        int moved = 0;
        for (int k = 0; k < layout.cells.size(); ++k)
            moved += layout.cells[k].row * 6 + layout.cells[k].column != k;
        // More than half the cells must have moved; on failure, the message shows the count.
        QVERIFY2(moved > layout.cells.size() / 2, qPrintable(QString::number(moved)));
    }

    void smallRangeFillsWhatItHolds()
    {
        // Three records for a board of six pairs: three pairs, the rest hidden.
        QRandomGenerator random(3);
        // Indices 5 to 7 inclusive are three records, short of the six pairs a 4 × 3 board takes.
        const MatchLayout layout = PlaceMatchPairs(MatchBoardSizeFor(1, 1), 5, 7, numberedRecord, random);
        QCOMPARE(layout.pairs, 3);
        // Three pairs fill six of the twelve cells; the other six are the hidden ones.
        QCOMPARE(std::count_if(layout.cells.cbegin(), layout.cells.cend(), [](const MatchCell &c) { return c.visible; }),
                 6);
    }

    void clicks_data()
    {
        // clicks lists the cell indices in order, and outcomes the expected result of each.
        // penalty is the summed seconds, selected is the selected cell afterwards (−1 for none),
        // and matched counts the pairs cleared.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<MatchGame::Outcome>>("outcomes");
        QTest::addColumn<int>("penalty");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("matched");
        using O = MatchGame::Outcome;
        QTest::addRow("first pick selects") << QList<int>{0} << QList<O>{O::Selected} << 0 << 0 << 0;
        QTest::addRow("partner matches") << QList<int>{0, 1} << QList<O>{O::Selected, O::Matched} << 0 << -1 << 1;
        QTest::addRow("partner first works too") << QList<int>{1, 0} << QList<O>{O::Selected, O::Matched} << 0 << -1
                                                 << 1;
        // 上 and 大 are not partners, so this click costs 10 s and the selection moves to the cell
        // just clicked.
        QTest::addRow("wrong partner costs 10 s, second stays selected")
            << QList<int>{0, 2} << QList<O>{O::Selected, O::Mismatched} << 10 << 2 << 0;
        QTest::addRow("the selected word again does nothing")
            << QList<int>{0, 0} << QList<O>{O::Selected, O::Ignored} << 0 << 0 << 0;
        // After clicks on 0 then 2, the selection is 2 (大). Cell 1 (下) is not its partner either,
        // so a second 10 s is charged and cell 1 ends up selected.
        QTest::addRow("two wrong picks cost 20 s") << QList<int>{0, 2, 1} << QList<O>{O::Selected, O::Mismatched,
                                                                                       O::Mismatched}
                                                   << 20 << 1 << 0;
        // Once 0 and 1 are matched, clicking either again is Ignored and no cell stays selected.
        QTest::addRow("a matched cell is gone") << QList<int>{0, 1, 1, 0} << QList<O>{O::Selected, O::Matched,
                                                                                       O::Ignored, O::Ignored}
                                                << 0 << -1 << 1;
        // Index 4 lies past the four cells and −1 before them; both are Ignored, with no penalty
        // and nothing selected.
        QTest::addRow("no cell there") << QList<int>{4, -1} << QList<O>{O::Ignored, O::Ignored} << 0 << -1 << 0;
    }
    void clicks()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<MatchGame::Outcome>, outcomes);
        QFETCH(int, penalty);
        QFETCH(int, selected);
        QFETCH(int, matched);
        MatchGame game = twoPairs();
        int seconds = 0;
        for (int i = 0; i < clicks.size(); ++i) {
            const MatchGame::Click click = game.click(clicks[i]);
            QCOMPARE(click.outcome, outcomes[i]);
            seconds += click.penaltySeconds;
            // No row clears both pairs, so no click here may report a win.
            QVERIFY(!click.won);
        }
        QCOMPARE(seconds, penalty);
        QCOMPARE(game.selectedCell(), selected);
        QCOMPARE(game.matched(), matched);
    }

    void lastPairWins()
    {
        MatchGame game = twoPairs();
        // Clicking 3 then 2 picks the partner before the word and clears 大/小; one of the two pairs
        // is left, so there is no win yet.
        game.click(3);
        QVERIFY(!game.click(2).won);
        game.click(0);
        // Clearing 上/下 empties the board, and only this click reports won.
        const MatchGame::Click last = game.click(1);
        QCOMPARE(last.outcome, MatchGame::Outcome::Matched);
        QVERIFY(last.won);
        // After the win, cell 0 is gone, so the click is Ignored.
        QCOMPARE(game.click(0).outcome, MatchGame::Outcome::Ignored);
    }

    void sameTextMatchesEitherRecord()
    {
        // 来/去 and 去/来 both on the board: 来 of the first record takes the
        // 去 of either, because matching compares texts.
        MatchLayout layout;
        layout.pairs = 2;
        layout.cells = {{u"来"_s, u"去"_s, 0, 0, true, false}, {u"去"_s, u"来"_s, 0, 1, true, false},
                        {u"去"_s, u"来"_s, 1, 0, true, false}, {u"来"_s, u"去"_s, 1, 1, true, false}};
        MatchGame game(layout);
        game.click(0);
        // Cell 2 belongs to the second record, yet it matches cell 0's 来 because its text is 去,
        // the text that 来's hint names.
        QCOMPARE(game.click(2).outcome, MatchGame::Outcome::Matched);
        game.click(3);
        // The cells left, 来 at 3 and 去 at 1, form the second pair and win the game.
        QVERIFY(game.click(1).won);
    }

    void recordRule_data()
    {
        // seconds is the finishing time, best is the stored record text, and newRecord says
        // whether the time beats it.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("best");
        QTest::addColumn<bool>("newRecord");
        QTest::addRow("95 s beaten by 94 s") << 94 << u"95"_s << true;
        // Only a strictly smaller time beats a record; an equal time does not.
        QTest::addRow("95 s not beaten by 95 s") << 95 << u"95"_s << false;
        QTest::addRow("95 s not beaten by 96 s") << 96 << u"95"_s << false;
        // Missing, empty, non-numeric, zero and negative records all count as none, so any time
        // sets a record.
        QTest::addRow("first win, no record") << 800 << QString() << true;
        QTest::addRow("first win, slow as can be") << 899 << u""_s << true;
        QTest::addRow("not a number counts as none") << 500 << u"abc"_s << true;
        QTest::addRow("0 counts as none") << 500 << u"0"_s << true;
        QTest::addRow("negative counts as none") << 500 << u"-3"_s << true;
        // Blanks around the number are tolerated: " 61 " reads as 61, which 60 beats.
        QTest::addRow("blanks around a number") << 60 << u" 61 "_s << true;
    }
    void recordRule()
    {
        QFETCH(int, seconds);
        QFETCH(QString, best);
        QFETCH(bool, newRecord);
        QCOMPARE(IsNewMatchRecord(seconds, best), newRecord);
    }

    void recordNamesAndText()
    {
        // The section is the topic name with 对对碰 appended.
        QCOMPARE(MatchRecordSection(u"近义词"_s), u"近义词对对碰"_s);
        QCOMPARE(MatchRecordSection(u"反义词"_s), u"反义词对对碰"_s);
        // The key joins book and difficulty as book<book>_<difficulty>.
        QCOMPARE(MatchRecordKey(3, 2), u"book3_2"_s);
        QCOMPARE(MatchRecordKey(12, 1), u"book12_1"_s);
        // 125 s splits into 2 min 5 s, each part padded to two digits; 899 s gives 14 and 59.
        QCOMPARE(MatchBestTimeText(u"125"_s), u"本难度最快记录:02分05秒"_s);
        QCOMPARE(MatchBestTimeText(u"899"_s), u"本难度最快记录:14分59秒"_s);
        // No record, or one that does not parse, gives the new-record cheer instead of a time.
        QCOMPARE(MatchBestTimeText(QString()), u"创造新记录，我行！"_s);
        QCOMPARE(MatchBestTimeText(u"x1"_s), u"创造新记录，我行！"_s);
    }
};

// The app-less main runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestMatchGame)
#include "test_matchgame.moc"
