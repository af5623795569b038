/*
 * Checks the lookups and sizes behind the new-character table. It covers which unit labels a
 * textbook number offers, which data file and element key an item maps to, and how an item's key
 * picks entries out of an XML characters file. It also checks how the character grid and the unit
 * list are sized from a width, and how PracticeSheetLayout places writing boxes on a printed page.
 * The XML case builds its document in memory with EncodeField and parses it with pugixml, so it
 * needs no file.
 */
#include "content/ContentReaders.h"
#include "content/EncodedField.h"
#include "words/NewCharacterTable.h"
#include "words/PracticeSheetLayout.h"

#include <QTest>

#include <pugixml.hpp>

using namespace Qt::StringLiterals;

class TestNewCharacterTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Books are named by decimal strings from "1" to "12"; "0", "13", a Chinese numeral and an
    // empty string give no units. count includes item 0, which in the rows that check it is the
    // whole-book label.
    void units_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("label");
        QTest::addRow("book 1, whole book") << u"1"_s << 9 << 0 << u"一年级上册"_s;
        QTest::addRow("book 1, pinyin") << u"1"_s << 9 << 2 << u"汉语拼音(一)"_s;
        QTest::addRow("book 2, last") << u"2"_s << 9 << 8 << u"课文(六)"_s;
        QTest::addRow("book 3, unit 2") << u"3"_s << 9 << 2 << u"第二单元"_s;
        QTest::addRow("book 7, group 8") << u"7"_s << 9 << 8 << u"第八组"_s;
        // Item 5 of book 9 is labelled with the sixth group and selects lesson5.
        QTest::addRow("book 9, a group skipped") << u"9"_s << 8 << 5 << u"第六组"_s;
        QTest::addRow("book 10, a group skipped") << u"10"_s << 8 << 6 << u"第七组"_s;
        QTest::addRow("book 11") << u"11"_s << 8 << 0 << u"六年级上册"_s;
        QTest::addRow("book 12, five groups") << u"12"_s << 6 << 5 << u"第五组"_s;
        QTest::addRow("book 0") << u"0"_s << 0 << 0 << QString();
        QTest::addRow("book 13") << u"13"_s << 0 << 0 << QString();
        QTest::addRow("not a number") << u"一"_s << 0 << 0 << QString();
        QTest::addRow("empty") << QString() << 0 << 0 << QString();
    }
    void units()
    {
        QFETCH(QString, book);
        QFETCH(int, count);
        QFETCH(int, item);
        QFETCH(QString, label);
        const QStringList units = TableUnits(book);
        QCOMPARE(units.size(), count);
        // QStringList::value returns an empty string out of range, so the invalid books compare
        // against an empty label without indexing past the end.
        QCOMPARE(units.value(item), label);
    }

    void fileAndKeys()
    {
        // The book number follows "hanzi" in a backslash-separated relative path under the folder
        // named by the first argument.
        QCOMPARE(TableFile(u"rj"_s, u"3"_s), u"Data\\rj\\xml\\hanzi3.xml"_s);
        // Item 0 keys the bare prefix, and any other item appends its number to it.
        QCOMPARE(TableKey(0), u"lesson"_s);
        QCOMPARE(TableKey(5), u"lesson5"_s);
    }

    // What an item's key selects from a characters file.
    void keysSelectUnits_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("characters");
        QTest::addRow("whole book") << 0 << u"天地人一秋月船"_s;
        QTest::addRow("unit 1") << 1 << u"天地人"_s;
        QTest::addRow("unit 2") << 2 << u"一秋"_s;
        QTest::addRow("unit 3") << 3 << u"月船"_s;
        QTest::addRow("no such unit") << 8 << QString();
    }
    void keysSelectUnits()
    {
        QFETCH(int, item);
        QFETCH(QString, characters);
        // There are seven entries whose element names start lesson1, lesson2 or lesson3, plus one
        // notes element. The expectations show that a key selects every element whose name starts
        // with it: "lesson" picks all seven characters but not the note, and "lesson2" picks both
        // lesson201 and lesson212.
        QByteArray xml = "<hanzi>";
        const std::pair<const char *, const char16_t *> entries[] = {
            {"lesson101", u"天"}, {"lesson101", u"地"}, {"lesson102", u"人"}, {"lesson201", u"一"},
            {"lesson212", u"秋"}, {"lesson301", u"月"}, {"lesson302", u"船"}};
        for (const auto &[key, text] : entries)
            xml += "<" + QByteArray(key) + " Chinese=\"" + EncodeField(QString::fromUtf16(text)).toLatin1() + "\"/>";
        xml += "<notes Chinese=\"" + EncodeField(u"注"_s).toLatin1() + "\"/></hanzi>";
        pugi::xml_document document;
        QVERIFY(document.load_buffer(xml.constData(), size_t(xml.size())));
        const std::optional<QStringList> found = ListChildAttribute(document, TableKey(item), u"Chinese"_s);
        // Even when no element matches, the result is an engaged optional holding an empty list.
        // Its join is the empty string the no-such-unit row expects.
        QVERIFY(found);
        QCOMPARE(found->join(QString()), characters);
    }

    void gridSizes_data()
    {
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("showPoints");
        QTest::addColumn<int>("resizePoints");
        // The expectations fit ten columns sharing the width less 40, rounded down and at least 1.
        // So (940 − 40) / 10 = 90, (619 − 40) / 10 = 57.9 becomes 57, and 30 − 40 goes to 1. Rows
        // are count / 10 rounded up: 95 gives 10, 11 gives 2 and 0 gives 0.
        QTest::addRow("95 characters") << 940 << 95 << 90 << 10 << 45 << 50;
        QTest::addRow("exactly ten") << 940 << 10 << 90 << 1 << 45 << 50;
        QTest::addRow("eleven") << 940 << 11 << 90 << 2 << 45 << 50;
        QTest::addRow("none") << 940 << 0 << 90 << 0 << 45 << 50;
        QTest::addRow("width rounds down") << 619 << 5 << 57 << 1 << 28 << 31;
        QTest::addRow("narrower than the margin") << 30 << 3 << 1 << 1 << 1 << 1;
    }
    void gridSizes()
    {
        QFETCH(int, gridWidth);
        QFETCH(int, count);
        QFETCH(int, columnWidth);
        QFETCH(int, rows);
        QFETCH(int, showPoints);
        QFETCH(int, resizePoints);
        // Both sizings give the same columns and rows. Only the font size differs, and the resize
        // size is never the smaller one: 50 against 45 for a 90-wide column.
        const TableGridSize shown = TableSizeOnShow(gridWidth, count);
        const TableGridSize resized = TableSizeOnResize(gridWidth, count);
        QCOMPARE(shown.columnWidth, columnWidth);
        QCOMPARE(resized.columnWidth, columnWidth);
        QCOMPARE(shown.rowCount, rows);
        QCOMPARE(resized.rowCount, rows);
        QCOMPARE(shown.fontPoints, showPoints);
        QCOMPARE(resized.fontPoints, resizePoints);
    }

    void unitListWidthAndStatus()
    {
        // The width is 190 at 768 plus a fifth of the extra width. For 1200 that is 190 + 432 / 5
        // = 190 + 86 = 276.
        QCOMPARE(TableUnitListWidth(768), 190);
        QCOMPARE(TableUnitListWidth(1000), 236); // 232 / 5 rounds toward zero
        QCOMPARE(TableUnitListWidth(1200), 276);
        QCOMPARE(TableStatusText(95), u"当前所选的内容中，共有生字数为：95 个"_s);
    }

    // Pages are given in arbitrary units, so the same sheet is checked in millimetres and in 1200
    // dpi pixels. The strip may hold only one row, which is why the multi-row checks below are
    // guarded.
    void practiceSheet_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<int>("boxes");
        QTest::addRow("A4 in millimetres") << QSizeF(210, 297) << 8;
        QTest::addRow("A4 at 1200 dpi") << QSizeF(9921, 14031) << 8;
        QTest::addRow("landscape") << QSizeF(297, 210) << 10;
        QTest::addRow("a strip") << QSizeF(300, 60) << 8;
    }
    void practiceSheet()
    {
        QFETCH(QSizeF, page);
        QFETCH(int, boxes);
        // The second argument is the number of boxes in each row. The last box's right edge must
        // stay within the page width, allowing 1e-6 for rounding.
        const PracticeSheetLayout layout(page, boxes);
        const int rows = layout.rowsPerPage();
        QVERIFY(rows >= 1);
        const QRectF first = layout.boxRect(0, 0);
        QCOMPARE(first.width(), first.height());
        QVERIFY(first.top() >= layout.headingRect().bottom());
        QVERIFY(first.left() >= 0);
        QVERIFY(layout.boxRect(0, boxes - 1).right() <= page.width() + 1e-6);
        // Boxes of a row touch; rows do not overlap.
        QCOMPARE(layout.boxRect(0, 1).left(), first.right());
        if (rows > 1) {
            QVERIFY(layout.boxRect(1, 0).top() > first.bottom());
            // Every row fits above the footer, and one more would not.
            QVERIFY(layout.boxRect(rows - 1, 0).bottom() <= layout.footerRect().top());
            QVERIFY(layout.boxRect(rows, 0).bottom() > layout.footerRect().top());
        }
        // pageOf and rowOf are zero-based, and an empty sheet still takes one page. With R rows
        // per page, row R is row 0 of page 1, and R + 1 rows need two pages.
        QCOMPARE(layout.pageCount(0), 1);
        QCOMPARE(layout.pageCount(rows), 1);
        QCOMPARE(layout.pageCount(rows + 1), 2);
        QCOMPARE(layout.pageOf(rows), 1);
        QCOMPARE(layout.rowOf(rows), 0);
        QCOMPARE(layout.rowOf(rows - 1), rows - 1);
    }
};

QTEST_GUILESS_MAIN(TestNewCharacterTable)
#include "test_newcharactertable.moc"
