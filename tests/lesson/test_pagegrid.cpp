// The reader's page grid: rows, the cells' texts, the single last page, and
// moving with "下一页", "上一页" and clicks.
#include "lesson/PageGrid.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PageGrid::Choice)
Q_DECLARE_METATYPE(GridCell)

namespace QTest {
template<>
char *toString(const GridCell &cell)
{
    return qstrdup(QByteArray(QByteArray::number(cell.row) + ',' + QByteArray::number(cell.column)).constData());
}
} // namespace QTest

class TestPageGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("rows");
        QTest::addRow("2 to 11") << 2 << 11 << 2;
        QTest::addRow("2 to 9") << 2 << 9 << 2;
        QTest::addRow("2 to 7") << 2 << 7 << 1;
        QTest::addRow("2 to 16") << 2 << 16 << 3;
        QTest::addRow("2 to 112") << 2 << 112 << 15;
        QTest::addRow("4 to 60") << 4 << 60 << 8;
    }
    void rows()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QTEST(PageGrid(first, last).rows(), "rows");
    }

    void cells_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addRow("contents") << 2 << 11 << 0 << 0 << u"目录"_s;
        QTest::addRow("first spread") << 2 << 11 << 0 << 1 << u"2-3"_s;
        QTest::addRow("end of the first row") << 2 << 11 << 0 << 3 << u"6-7"_s;
        QTest::addRow("start of the second row") << 2 << 11 << 1 << 0 << u"8-9"_s;
        QTest::addRow("last spread") << 2 << 11 << 1 << 1 << u"10-11"_s;
        QTest::addRow("past the last page") << 2 << 11 << 1 << 2 << QString();
        QTest::addRow("last page alone") << 2 << 10 << 1 << 1 << u"10"_s;
        QTest::addRow("odd first page") << 3 << 10 << 0 << 1 << u"3-4"_s;
        QTest::addRow("outside the grid") << 2 << 11 << 2 << 0 << QString();
        QTest::addRow("negative column") << 2 << 11 << 0 << -1 << QString();
    }
    void cells()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, row);
        QFETCH(int, column);
        QTEST(PageGrid(first, last).cellText({row, column}), "text");
    }

    void cellOf()
    {
        const PageGrid grid(2, 11);
        const GridCell none{-1, -1};
        QCOMPARE(grid.cellOf(u"目录"_s).value_or(none), (GridCell{0, 0}));
        QCOMPARE(grid.cellOf(u"8-9"_s).value_or(none), (GridCell{1, 0}));
        QVERIFY(!grid.cellOf(u"9-10"_s));
        QVERIFY(!grid.cellOf(QString()));
    }

    void choose_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<GridCell>("current");
        QTest::addColumn<GridCell>("chosen");
        QTest::addColumn<PageGrid::Choice>("choice");
        QTest::addRow("a spread") << 11 << GridCell{0, 0} << GridCell{1, 1} << PageGrid::Choice::Show;
        QTest::addRow("from the last spread to the empty cell")
            << 11 << GridCell{1, 1} << GridCell{1, 2} << PageGrid::Choice::LastPageMessage;
        QTest::addRow("empty cell far from the end") << 11 << GridCell{0, 1} << GridCell{1, 3} << PageGrid::Choice::Refuse;
        QTest::addRow("from the last spread to a full cell")
            << 11 << GridCell{1, 1} << GridCell{0, 2} << PageGrid::Choice::Show;
        QTest::addRow("from the single last page") << 10 << GridCell{1, 1} << GridCell{1, 2}
                                                   << PageGrid::Choice::LastPageMessage;
    }
    void choose()
    {
        QFETCH(int, last);
        QFETCH(GridCell, current);
        QFETCH(GridCell, chosen);
        QTEST(PageGrid(2, last).choose(current, chosen), "choice");
    }

    void moves_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<GridCell>("current");
        QTest::addColumn<int>("kind");
        QTest::addColumn<GridCell>("cell");
        // Grid of pages 2 to 16: three rows.
        QTest::addRow("next in a row") << true << GridCell{0, 1} << int(PageGrid::Move::Select) << GridCell{0, 2};
        QTest::addRow("next from column 3") << true << GridCell{0, 3} << int(PageGrid::Move::Select) << GridCell{1, 0};
        QTest::addRow("next in the last row's column 3")
            << true << GridCell{2, 3} << int(PageGrid::Move::LastPageMessage) << GridCell{2, 3};
        QTest::addRow("next towards an empty cell") << true << GridCell{2, 0} << int(PageGrid::Move::Select)
                                                    << GridCell{2, 1};
        QTest::addRow("previous in a row") << false << GridCell{1, 2} << int(PageGrid::Move::Select) << GridCell{1, 1};
        QTest::addRow("previous from column 0") << false << GridCell{1, 0} << int(PageGrid::Move::Select)
                                                << GridCell{0, 3};
        QTest::addRow("previous on the contents") << false << GridCell{0, 0} << int(PageGrid::Move::ContentsMessage)
                                                  << GridCell{0, 0};
    }
    void moves()
    {
        QFETCH(bool, forward);
        QFETCH(GridCell, current);
        const PageGrid grid(2, 16);
        const PageGrid::Move move = forward ? grid.next(current) : grid.previous(current);
        QTEST(int(move.kind), "kind");
        QTEST(move.cell, "cell");
    }

    void captions()
    {
        QCOMPARE(BookDirName(1), u"一年级上册"_s);
        QCOMPARE(BookDirName(3), u"二年级上册"_s);
        QCOMPARE(BookDirName(5), u"三年级上册"_s);
        QVERIFY(BookDirName(2).isEmpty());
        QVERIFY(BookDirName(7).isEmpty());
        QCOMPARE(BookCaption(4), u"《二年级下册》▼"_s);
        QCOMPARE(BookCaption(12), u"《六年级下册》▼"_s);
    }
};

QTEST_GUILESS_MAIN(TestPageGrid)
#include "test_pagegrid.moc"
