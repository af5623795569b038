/*
 * Tests the new-character table window opened from the main window. A fixture adds a 95-character
 * book 3, opens it through the book menu and checks the unit buttons, the ten-column grid, its
 * status line, sizing on show and on resize, reopening, switching books, and the message for a
 * missing or unreadable book file. Separate tests paint the practice sheet straight to a PDF and
 * to an image and compare page counts and grey pixels with PracticeSheetLayout. The print button
 * is driven into its preview dialog, which a queued call inspects and closes.
 */
#include "MainWindowProbe.h"
#include "MemoFixture.h"
#include "words/ui/Drills.h"

#include "app/Fonts.h"
#include "words/PracticeSheetLayout.h"
#include "words/ui/PracticeSheet.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// 95 distinct characters: unit 1 has 30 (three lessons), unit 2 has 25 (two
// lessons, one of them lesson212), unit 3 has 40.
QStringList ninetyFive()
{
    // Code points go up from U+4E00 in steps of 37, so the 95 values are distinct; the last is
    // U+4E00 + 37 × 94 = U+4E00 + 3478.
    QStringList characters;
    for (int i = 0; i < 95; ++i)
        characters.append(QString(QChar(char16_t(0x4E00 + 37 * i))));
    return characters;
}

QByteArray bookOf95()
{
    const QStringList characters = ninetyFive();
    QByteArray xml = "<hanzi>";
    for (int i = 0; i < characters.size(); ++i) {
        // Indices 0–29 go to lessons 101 to 103, 30–39 to lesson201, 40–54 to lesson212 and 55–94
        // to lesson301, which is the split the unit tests below expect.
        const char *key = i < 10 ? "lesson101" : i < 20 ? "lesson102" : i < 30 ? "lesson103"
                        : i < 40 ? "lesson201" : i < 55 ? "lesson212" : "lesson301";
        xml += encodedEntry(key, characters[i], u"zi"_s);
    }
    return xml + "</hanzi>";
}

// Reads row by row and skips empty cells, so a partly filled last row adds only its filled cells
// and the order matches the input list.
QStringList gridCharacters(const QTableWidget *grid)
{
    QStringList characters;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (const QTableWidgetItem *cell = grid->item(row, column))
                characters.append(cell->text());
    return characters;
}

QList<QRadioButton *> unitButtons(const Tfrm_shengzi *table)
{
    // The indexes used below follow the children's order: item 0 is the whole book and items 1 to
    // 8 are the units.
    return table->Rb_danyuan->findChildren<QRadioButton *>();
}

// A click on the circle of a unit's button, as a child would.
void clickUnit(const Tfrm_shengzi *table, int item)
{
    QRadioButton *button = unitButtons(table).at(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

struct TableShell : MemoShell
{
    // Adds book 3 to the fixture's data tree at construction, before any table opens.
    TableShell() { writeFile(dir.path(), u"Data/rj/xml/hanzi3.xml"_s, bookOf95()); }

    // Book numbers start at 1 while the menu's actions start at 0, so book 3 is action 2; returns
    // whichever table the shell holds afterwards.
    Tfrm_shengzi *openBook(int book)
    {
        window->MenuItem12Click(ui(*window).popshengzi->actions().at(book - 1));
        return table();
    }
};

bool isGrey(QRgb pixel)
{
    // The channels must be within 12 of each other and red strictly between 100 and 225: light and
    // mid grey pass, while white paper and dark ink do not.
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return std::abs(r - g) < 12 && std::abs(g - b) < 12 && r > 100 && r < 225;
}

int greyPixels(const QImage &image, const QRectF &box)
{
    // The inside of a box, away from its border and the dashed cross.
    int count = 0;
    // Each side is trimmed by 8%, and pixels within 3 px of a centre line are skipped, which
    // leaves a 7-px band out in each direction; in a 100-px box the counted area starts 8 px in.
    const QRect inner = box.adjusted(box.width() * 0.08, box.height() * 0.08, -box.width() * 0.08,
                                     -box.height() * 0.08).toRect();
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (std::abs(x - box.center().x()) > 3 && std::abs(y - box.center().y()) > 3
                && isGrey(image.pixel(x, y)))
                ++count;
    return count;
}

} // namespace

class TestNewCharacterTableWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }

    void wholeBookOf95()
    {
        TableShell shell;
        Tfrm_shengzi *table = shell.openBook(3);
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->windowTitle(), u"生字表"_s);
        QCOMPARE(table->size(), shell.window->size()); // first creation takes the main window's size
        QCOMPARE(table->TableBook, u"3"_s);
        const QList<QRadioButton *> units = unitButtons(table);
        // Nine buttons: the whole book plus eight units, with the first one checked on opening.
        QCOMPARE(units.size(), 9);
        QCOMPARE(units[0]->text(), u"二年级上册"_s);
        QCOMPARE(units[8]->text(), u"第八单元"_s);
        QVERIFY(units[0]->isChecked());
        // At the first creation every unit button is visible.
        for (const QRadioButton *unit : units)
            QVERIFY(unit->isVisible());
        QTableWidget *grid = table->GridChar;
        QCOMPARE(grid->columnCount(), 10);
        QCOMPARE(grid->rowCount(), 10);
        QCOMPARE(gridCharacters(grid), ninetyFive());
        // 95 cells fill nine rows and five cells of the tenth, so (9,4) holds a character and
        // (9,5) is empty.
        QVERIFY(grid->item(9, 4));
        QVERIFY(!grid->item(9, 5));
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->currentColumn(), 0);
        QCOMPARE(table->statusText(), u"当前所选的内容中，共有生字数为：95 个"_s);
        // A good book raises no message.
        QCOMPARE(shell.dialogs.shown.size(), 0);

        // Sizes on show: square cells of (grid width - 40) / 10, type at half of it.
        QCOMPARE(table->pnlmain->width(), (table->width() - 768) / 5 + 190);
        // For a window width W, the side panel takes (W - 768) / 5 + 190; at W = 1000 that is 232
        // / 5 + 190 = 236, the value checked after the resize.
        const int column = (grid->width() - 40) / 10;
        QCOMPARE(grid->columnWidth(9), column);
        QCOMPARE(grid->rowHeight(9), column);
        QCOMPARE(grid->font().pointSize(), column / 2);
        // Every cell fits beside the scroll bar.
        QVERIFY(10 * column <= grid->viewport()->width());

        // After a resize the type is 14/25 of the column.
        table->resize(1000, 600);
        QCOMPARE(table->pnlmain->width(), 236);
        const int resized = (grid->width() - 40) / 10;
        // Worked through at 1000 wide: the grid is 764, a column (764 - 40) / 10 = 72, and the
        // type 72 × 14 / 25 = 40.
        QCOMPARE(grid->width(), 1000 - 236);
        QCOMPARE(grid->columnWidth(0), resized);
        QCOMPARE(grid->rowHeight(0), resized);
        QCOMPARE(grid->rowCount(), 10);
        QCOMPARE(grid->font().pointSize(), resized * 14 / 25);
    }

    void unitSelection_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addRow("第一单元") << 1 << 0 << 30;
        // lesson212 is expected to count in unit 2, together with lesson201: indices 30 to 54.
        QTest::addRow("第二单元, lessons 201 and 212") << 2 << 30 << 25;
        QTest::addRow("第三单元, 40 in 4 rows") << 3 << 55 << 40;
        // Unit 8 has no lessons in the file, so the grid is empty and printing is disabled.
        QTest::addRow("第八单元, none") << 8 << 0 << 0;
        QTest::addRow("back to the whole book") << 0 << 0 << 95;
    }
    void unitSelection()
    {
        QFETCH(int, item);
        QFETCH(int, first);
        QFETCH(int, count);
        TableShell shell;
        Tfrm_shengzi *table = shell.openBook(3);
        // The whole book is already checked on opening, so another unit is chosen first; the click
        // on item 0 then really changes the selection.
        if (item == 0)
            clickUnit(table, 2);
        clickUnit(table, item);
        QCOMPARE(table->selectedItem(), item);
        // The grid holds the slice of the 95 that the unit covers, in file order.
        QCOMPARE(gridCharacters(table->GridChar), ninetyFive().mid(first, count));
        // The rows are the count rounded up to tens: 40 gives 4, 25 gives 3 and 0 gives 0.
        QCOMPARE(table->GridChar->rowCount(), (count + 9) / 10);
        QCOMPARE(table->statusText(), u"当前所选的内容中，共有生字数为："_s + QString::number(count) + u" 个"_s);
        // Printing is enabled only when the selection holds characters.
        QCOMPARE(table->btn_print->isEnabled(), count > 0);
    }

    void entries()
    {
        TableShell shell;
        Tfrm_Main &w = *shell.window;
        w.TB_SzbClick(); // the current book, 1
        Tfrm_shengzi *table = shell.table();
        QVERIFY(table && table->isVisible());
        // The fixture's book 1 is expected to show this caption on its third button and to hold
        // these five characters in file order.
        QCOMPARE(unitButtons(table)[2]->text(), u"汉语拼音(一)"_s);
        QCOMPARE(gridCharacters(table->GridChar), (QStringList{u"天"_s, u"地"_s, u"人"_s, u"一"_s, u"秋"_s}));

        // Another book while the table is open: it starts over on that book.
        clickUnit(table, 2);
        // A unit is chosen first, so switching books must reset the selection to the whole book
        // rather than keep it.
        shell.openBook(3);
        // The open window is reused; no second table is made.
        QCOMPARE(shell.table(), table);
        QCOMPARE(table->TableBook, u"3"_s);
        QVERIFY(unitButtons(table)[0]->isChecked());
        QVERIFY(unitButtons(table)[0]->isVisible());
        QCOMPARE(unitButtons(table).size(), 9);
        // After the switch the table holds all 95 characters of book 3.
        QCOMPARE(table->charactersOnShow().size(), 95);

        // Closing hides it; the next entry shows the same window again.
        table->close();
        QVERIFY(!table->isVisible());
        w.TB_SzbClick();
        QCOMPARE(shell.table(), table);
        QVERIFY(table->isVisible());
        // Reopening from the toolbar goes back to the current book 1, not to the last book shown.
        QCOMPARE(table->TableBook, u"1"_s);
    }

    void gradesFourToSixButton()
    {
        TableShell shell;
        Tfrm_Main &w = *shell.window;
        // With grade 7 chosen, the toolbar button opens no table.
        shell.chooseGrade(7);
        w.TB_SzbClick();
        QVERIFY(!shell.table());
    }

    // Opening the table while a drill waits for its next question stops
    // that wait for good.
    void drillPendingStep()
    {
        TableShell shell;
        Tfrm_Main &w = *shell.window;
        // Timer1 is started by hand to stand for a drill waiting between questions.
        dynamic_cast<Drills *>(wordModes(w)->drills)->Timer1.start();
        w.TB_SzbClick();
        QVERIFY(!dynamic_cast<Drills *>(wordModes(w)->drills)->Timer1.isActive());
        shell.table()->close();
        // Closing the table must not bring back the wait it stopped.
        QVERIFY(!dynamic_cast<Drills *>(wordModes(w)->drills)->Timer1.isActive());
    }

    void missingOrBrokenFile_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        // The fixture writes no file for book 12; the broken row leaves an element unclosed before
        // the closing root tag, and the last row is not XML at all.
        QTest::addRow("missing") << 12 << QByteArray();
        QTest::addRow("broken") << 5 << QByteArray("<hanzi><lesson101 Chinese=\"5aSp\"></hanzi>");
        QTest::addRow("not XML") << 5 << QByteArray("\xff\xfe garbage");
    }
    void missingOrBrokenFile()
    {
        QFETCH(int, book);
        QFETCH(QByteArray, content);
        TableShell shell;
        const QString name = u"hanzi"_s + QString::number(book) + u".xml"_s;
        // Empty content leaves the file absent rather than writing an empty one.
        if (!content.isEmpty())
            writeFile(shell.dir.path(), u"Data/rj/xml/"_s + name, content);
        Tfrm_shengzi *table = shell.openBook(book);
        QVERIFY(table && table->isVisible());
        QCOMPARE(shell.dialogs.shown.size(), 1);
        const ScriptedDialogs::Shown &shown = shell.dialogs.shown[0];
        QCOMPARE(shown.caption, u"生字表说明！"_s);
        QCOMPARE(shown.icon, Dialogs::Icon::Information);
        // The message names the file with native separators, so on Windows the expected path uses
        // backslashes.
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(u"rj/xml/"_s + name)), qPrintable(shown.text));
        QVERIFY(shown.text.startsWith(u"没有找到本册的生字表文件"));
        QCOMPARE(table->GridChar->rowCount(), 0);
        QCOMPARE(table->statusText(), u"当前所选的内容中，共有生字数为：0 个"_s);
        QVERIFY(!table->btn_print->isEnabled());
        // The units stay usable and say nothing more.
        clickUnit(table, 1);
        // Unit clicks on a failed book raise no second message and keep the grid empty.
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(table->GridChar->rowCount(), 0);
        // A good book afterwards fills the grid.
        shell.openBook(3);
        // Loading book 3 afterwards reuses the same table and fills 10 rows, still with only the
        // first message.
        QCOMPARE(table->GridChar->rowCount(), 10);
        QCOMPARE(shell.dialogs.shown.size(), 1);
    }

    void practiceSheetToPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + u"/sheet.pdf"_s;
        // The layout below is built from this printer's page size, the same device that
        // PaintPracticeSheet painted on.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&printer);
        const int pages = PaintPracticeSheet(painter, printer, ninetyFive(), u"二年级上册　生字练习"_s);
        QVERIFY(painter.end());
        const PracticeSheetLayout layout(QSizeF(printer.width(), printer.height()));
        // The painted page count must match the layout's count for 95 characters, and more than
        // one page shows that page breaks occur.
        QCOMPARE(pages, layout.pageCount(95));
        QVERIFY(pages > 1);
        const QByteArray pdf = readFile(path);
        QVERIFY(pdf.startsWith("%PDF"));
        // Each page object appears as "/Type /Page" followed by a space or a line end; requiring
        // that next character keeps "/Type /Pages" out of the count.
        QCOMPARE(int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) + int(pdf.count("/Type /Page ")),
                 pages);
    }

    void practicePagePixels()
    {
        // 840 by 1188 is close to A4's 1 : √2 proportion, at about 100 pixels per inch.
        QImage page(840, 1188, QImage::Format_RGB32);
        page.fill(Qt::white);
        const QStringList characters{u"天"_s, u"地"_s, u"人"_s};
        {
            QPainter painter(&page);
            PaintPracticePage(painter, page.size(), characters, u"一年级上册"_s, 0);
        }
        const PracticeSheetLayout layout(page.size());
        for (int row = 0; row < 3; ++row) {
            // Column 0 holds the grey character to trace over; the next box and the last box must
            // be blank inside.
            QVERIFY2(greyPixels(page, layout.boxRect(row, 0)) > 200, "the character to trace over");
            QCOMPARE(greyPixels(page, layout.boxRect(row, 1)), 0);
            QCOMPARE(greyPixels(page, layout.boxRect(row, layout.boxesPerRow() - 1)), 0);
            // The boxes are drawn: the border's middle is not white.
            const QRectF box = layout.boxRect(row, 1);
            // The sample lies 5 px right of the centre, clear of the dashed vertical line, and 1
            // px below the top, on the border.
            QVERIFY(page.pixel(int(box.center().x()) + 5, int(box.top() + 1)) != qRgb(255, 255, 255));
        }
        // No rows past the last character.
        const QRect empty = layout.boxRect(3, 0).united(layout.boxRect(3, layout.boxesPerRow() - 1)).toRect();
        // Row 3 is sampled every 3 px across its span, and every sample must be white.
        for (int y = empty.top(); y < empty.bottom(); y += 3)
            for (int x = empty.left(); x < empty.right(); x += 3)
                QCOMPARE(page.pixel(x, y), qRgb(255, 255, 255));
    }

    void printButtonOpensThePreview()
    {
        TableShell shell;
        Tfrm_shengzi *table = shell.openBook(3);
        clickUnit(table, 3); // 40 characters
        int previewPages = -1;
        QString title;
        // mouseClick returns only after the modal dialog's loop ends, so the checks run from a
        // queued call inside that loop; QTRY_VERIFY waits until the dialog is active, and reject
        // ends the loop so the click returns.
        QTimer::singleShot(0, qApp, [&] {
            QTRY_VERIFY(qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            title = dialog->windowTitle();
            if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
                previewPages = preview->pageCount();
            dialog->reject();
        });
        QTest::mouseClick(table->btn_print, Qt::LeftButton);
        QCOMPARE(title, u"打印生字练习"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The preview must hold as many pages as the layout gives for the 40 characters of unit 3
        // on an A4 page at high resolution.
        QCOMPARE(previewPages, PracticeSheetLayout(QSizeF(printer.width(), printer.height())).pageCount(40));
        // The heading is made of the book, the chosen unit and a fixed ending, joined by
        // full-width spaces.
        QCOMPARE(table->sheetHeading(), u"二年级上册　第三单元　生字练习"_s);
    }
};

QTEST_MAIN(TestNewCharacterTableWindow)
#include "test_newcharactertablewindow.moc"
