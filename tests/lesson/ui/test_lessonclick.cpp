// The lesson page reader as a child uses it: the contents page and its
// entries, the page grid and the bottom bar, the two lessons of a shared
// spread, hovering and clicking zones, the study-note box, zoom, tooltip font
// and speed, the control strip and full screen, and what it does without a
// book, a picture or a zone file. The offscreen screen is 800 × 800: the page
// area is 501 × 800 and a 1530 × 1116 page fits it at 32 %, 6 pixels in.

#include "lesson/ui/ReadAloudPanel.h"
#include "lesson/ui/ReaderWidgets.h"

#include "ReaderFixture.h"
#include "Tones.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

class TestLessonClick : public QObject
{
    Q_OBJECT

    static void hover(QWidget *widget)
    {
        const QPointF at(1, 1);
        QEnterEvent enter(at, widget->mapTo(widget->window(), at), widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &enter);
    }
    static void leave(QWidget *widget)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
    static QStringList texts(const ScriptedDialogs &dialogs)
    {
        QStringList out;
        for (const auto &shown : dialogs.shown)
            out.append(shown.caption + u'|' + shown.text);
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void opensOnTheContents()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QCOMPARE(reader->windowTitle(), u"晨读乐园——课文学习"_s);
        QCOMPARE(reader->currentPageKey(), u"目录"_s);
        QCOMPARE(reader->currentLessonId(), u"目录"_s);
        QCOMPARE(reader->currentCell(), (GridCell{0, 0}));
        QCOMPARE(reader->lbl_book->text(), u"《一年级上册》▼"_s);
        QCOMPARE(reader->btnfull->text(), u"退出全屏"_s);
        QCOMPARE(reader->geometry(), QRect(0, 0, 800, 800));
        QCOMPARE(reader->GridChar->rowCount(), 1);
        const QStringList cells{u"目录"_s, u"2-3"_s, u"4-5"_s, u"6-7"_s};
        for (int column = 0; column < 4; ++column)
            QCOMPARE(reader->GridChar->item(0, column)->text(), cells.at(column));
        QCOMPARE(reader->zoomPercent(), 32);
        QCOMPARE(reader->pictureRect(), QRect(6, 0, 489, 357));
        QVERIFY(!reader->pictureMissing());
        // Three contents entries; the first at (100, 100), 600 × 60 at 32 %.
        QCOMPARE(reader->zones().size(), 3);
        QVERIFY(reader->zone(1)->isVisible());
        QCOMPARE(reader->zone(1)->geometry(), QRect(38, 32, 192, 19));
        QVERIFY(!reader->zone(4)->isVisible());
        QVERIFY(fixture.rig->dialogs.shown.isEmpty());
    }

    void contentsEntries_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<GridCell>("cell");
        QTest::addRow("first lesson") << 1 << u"2-3"_s << u"lesson101"_s << QString() << GridCell{0, 1};
        QTest::addRow("second lesson, on a shared spread") << 2 << u"4-5"_s << u"lesson102"_s << u"lesson101"_s
                                                           << GridCell{0, 2};
        QTest::addRow("a page the grid does not have") << 3 << u"目录"_s << u"目录"_s << QString() << GridCell{0, 0};
    }
    void contentsEntries()
    {
        QFETCH(int, tag);
        ReaderFixture fixture;
        auto reader = fixture.open();
        QTest::mouseClick(reader->zone(tag), Qt::LeftButton);
        QTEST(reader->currentPageKey(), "key");
        QTEST(reader->currentLessonId(), "lesson");
        QTEST(reader->previousLessonId(), "previous");
        QTEST(reader->currentCell(), "cell");
        QFETCH(GridCell, cell);
        QCOMPARE(reader->GridChar->currentRow(), cell.row);
        QCOMPARE(reader->GridChar->currentColumn(), cell.column);
    }

    void sharedSpreadNumbersTheEarlierLessonFirst()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 2));
        const QList<ZoneSetup> &zones = reader->zones();
        QCOMPARE(zones.size(), 3);
        QCOMPARE(zones.at(0).note, u"左页的句子"_s);
        QVERIFY(zones.at(0).previousLesson);
        QCOMPARE(zones.at(1).note, u"右页的句子"_s);
        QCOMPARE(zones.at(2).hint, u"地"_s);
        // A sentence on the left half plays the earlier lesson's reading.
        fixture.write(ReaderFixture::lessonFolder() + u"lesson101.mp3"_s, "not a sound");
        fixture.write(ReaderFixture::lessonFolder() + u"lesson102.mp3"_s, "not a sound");
        QTest::mouseClick(reader->zone(1), Qt::LeftButton);
        QVERIFY(reader->readingSound().currentSource().endsWith(u"/lesson101.mp3"_s));
        QTest::mouseClick(reader->zone(2), Qt::LeftButton);
        QVERIFY(reader->readingSound().currentSource().endsWith(u"/lesson102.mp3"_s));
    }

    void earlierLessonWithoutZonesDropped()
    {
        ReaderFixture fixture;
        // lesson101 has nothing on 4-5 any more.
        fixture.write(ReaderFixture::lessonFolder() + u"lesson101.lrc"_s,
                      ReaderFixture::zoneFile({u"｛2-3,100,100,500,60,2｝[0:00,0:01]"_s}));
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 2));
        QCOMPARE(reader->currentLessonId(), u"lesson102"_s);
        QVERIFY(reader->previousLessonId().isEmpty());
        QCOMPARE(reader->zones().size(), 2);
        QCOMPARE(reader->zones().at(0).note, u"右页的句子"_s);
    }

    void bottomBarMoves()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        const ScriptedDialogs &dialogs = fixture.rig->dialogs;
        const QStringList keys{u"2-3"_s, u"4-5"_s, u"6-7"_s};
        for (const QString &key : keys) {
            QTest::mouseClick(reader->btnnext, Qt::LeftButton);
            QCOMPARE(reader->currentPageKey(), key);
        }
        QVERIFY(dialogs.shown.isEmpty());
        QTest::mouseClick(reader->btnnext, Qt::LeftButton);
        QCOMPARE(texts(dialogs), QStringList{u"浏览说明！|已经到最后一页了！\r\r\r请点击其它页进行学习！"_s});
        QCOMPARE(reader->currentPageKey(), u"6-7"_s);
        QTest::mouseClick(reader->btnpre, Qt::LeftButton);
        QCOMPARE(reader->currentPageKey(), u"4-5"_s);
        QTest::mouseClick(reader->btnmulu, Qt::LeftButton);
        QCOMPARE(reader->currentPageKey(), u"目录"_s);
        QCOMPARE(reader->currentCell(), (GridCell{0, 0}));
        QCOMPARE(reader->zones().size(), 3);
        QTest::mouseClick(reader->btnpre, Qt::LeftButton);
        QCOMPARE(texts(dialogs).value(1), u"浏览说明！|已经是目录了！\r\r\r目录前面没有内容了！"_s);
        QCOMPARE(reader->currentPageKey(), u"目录"_s);
    }

    void gridRows()
    {
        ReaderFixture fixture;
        QList<BookPages> pages = ReaderFixture::bookPages();
        pages[0] = BookPages{9, 2}; // 目录 2-3 4-5 6-7 / 8-9 and three empty cells
        Tfrm_LessonClick reader(fixture.rig->services, pages, false);
        reader.show();
        QCOMPARE(reader.GridChar->rowCount(), 2);
        // An empty cell chosen far from the end: nothing, silently.
        QVERIFY(reader.GridCharSelectCell(0, 1));
        reader.GridChar->setCurrentCell(1, 2);
        QCOMPARE(reader.currentCell(), (GridCell{0, 1}));
        QCOMPARE(reader.GridChar->currentColumn(), 1);
        QVERIFY(fixture.rig->dialogs.shown.isEmpty());
        // From column 3 "下一页" goes to the next row.
        QVERIFY(reader.GridCharSelectCell(0, 3));
        QTest::mouseClick(reader.btnnext, Qt::LeftButton);
        QCOMPARE(reader.currentPageKey(), u"8-9"_s);
        QCOMPARE(reader.currentCell(), (GridCell{1, 0}));
        // Next from the last spread is the empty cell: the last-page message.
        QTest::mouseClick(reader.btnnext, Qt::LeftButton);
        QCOMPARE(reader.currentCell(), (GridCell{1, 0}));
        QCOMPARE(texts(fixture.rig->dialogs), QStringList{u"浏览说明！|已经到最后一页了！\r\r\r请点击其它页进行学习！"_s});
        // "上一页" from column 0 goes to column 3 of the row above.
        QTest::mouseClick(reader.btnpre, Qt::LeftButton);
        QCOMPARE(reader.currentPageKey(), u"6-7"_s);
    }

    void missingPictureAndZoneFile()
    {
        ReaderFixture fixture;
        QFile::remove(fixture.dir.filePath(ReaderFixture::lessonFolder() + u"lesson101.lrc"_s));
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 1));
        QCOMPARE(reader->currentLessonId(), u"lesson101"_s);
        QVERIFY(reader->zones().isEmpty());
        QVERIFY(!reader->pictureMissing());
        // No picture for 6-7: a plain page, its zones still there.
        QVERIFY(reader->GridCharSelectCell(0, 3));
        QVERIFY(reader->pictureMissing());
        QCOMPARE(reader->zones().size(), 2);
        QCOMPARE(reader->imgpage->pixmap().size(), QSize(1530, 1116));
        QVERIFY(fixture.rig->dialogs.shown.isEmpty());
    }

    void bookWithoutPages_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<bool>("writeBook");
        QTest::addColumn<QString>("text");
        QTest::addRow("book 2") << 2 << true
                                << u"《一年级下册》没有课文页面。\r\r课文学习只有一年级上册、二年级上册和三年级上册的课文。"_s;
        QTest::addRow("grades 4 to 6") << 7 << true
                                       << u"《四年级上册》没有课文页面。\r\r课文学习只有一年级上册、二年级上册和三年级上册的课文。"_s;
        QTest::addRow("book 1 without its folder") << 1 << false << u"找不到《一年级上册》的课文页面："_s;
    }
    void bookWithoutPages()
    {
        QFETCH(int, book);
        QFETCH(bool, writeBook);
        QFETCH(QString, text);
        ReaderFixture fixture(writeBook);
        fixture.rig->state.currentBook = book;
        auto reader = fixture.open();
        QCOMPARE(fixture.rig->dialogs.shown.size(), 1);
        QCOMPARE(fixture.rig->dialogs.shown.at(0).caption, u"课文学习说明！"_s);
        QVERIFY2(fixture.rig->dialogs.shown.at(0).text.startsWith(text), qPrintable(fixture.rig->dialogs.shown.at(0).text));
        QTRY_VERIFY(!reader->isVisible());
    }

    void hoverSentence()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 1));
        ZoneLabel *sentence = reader->zone(1);
        QCOMPARE(sentence->geometry(), QRect(38, 32, 160, 19));
        hover(sentence);
        QVERIFY(reader->shpshow->isVisible());
        QCOMPARE(reader->shpshow->geometry(), sentence->geometry());
        QCOMPARE(reader->shpshow->pen().width(), 3);
        QCOMPARE(reader->shpshow->pen().style(), Qt::SolidLine);
        // The note (7 characters) 300 wide, 42 above the zone.
        QVERIFY(reader->shpTrans->isVisible());
        QCOMPARE(reader->shpTrans->geometry(), QRect(38, -10, 300, 40));
        QCOMPARE(reader->lblTrans_chinese->text(), u"天在上，地在下"_s);
        leave(sentence);
        QVERIFY(!reader->shpshow->isVisible());
        QVERIFY(!reader->shpTrans->isVisible());
        // A word: the frame only.
        hover(reader->zone(2));
        QVERIFY(reader->shpshow->isVisible());
        QVERIFY(!reader->shpTrans->isVisible());
    }

    void hoverTranslation()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 1));
        ZoneLabel *translated = reader->zone(4);
        const QRect zone = translated->geometry();
        QCOMPARE(zone, QRect(294, 32, 128, 19));
        hover(translated);
        QCOMPARE(reader->shpshow->pen().style(), Qt::DotLine);
        QCOMPARE(reader->shpshow->pen().width(), 1);
        QCOMPARE(reader->shpshow->pen().color(), QColor(Qt::red));
        QVERIFY(reader->shpTrans->isVisible());
        QCOMPARE(reader->shpTrans->fill(), QColor(191, 0, 0));
        QCOMPARE(reader->lblTrans_chinese->text(), u"一句的解释"_s);
        // No room above: beside the zone, 5 above its top, clear of it.
        const QRect box = reader->shpTrans->geometry();
        QCOMPARE(box.top(), zone.top() - 5);
        QVERIFY(box.right() < zone.left() || box.left() > zone.right());
    }

    void studyNoteBox()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 1));
        ZoneLabel *note = reader->zone(3);
        QCOMPARE(note->geometry(), QRect(294, 288, 19, 19));
        hover(note);
        QCOMPARE(reader->lblTrans_chinese->text(), u"点击查看解读"_s);
        QCOMPARE(reader->shpTrans->geometry(), QRect(294, 246, 180, 40));
        QTest::mouseClick(note, Qt::LeftButton);
        QVERIFY(reader->pnlinfo->isVisible());
        QCOMPARE(reader->txtinfo->toPlainText(), u"　　“天”是象形字。"_s);
        QVERIFY(reader->txtinfo->isReadOnly());
        // No room on the left, none below on a page 357 high: above the zone.
        QCOMPARE(reader->pnlinfo->geometry(), QRect(294, 28, 448, 260));
        // Dragged by its title bar.
        QTest::mousePress(reader->Panel8, Qt::LeftButton, {}, QPoint(100, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(130, 30), reader->Panel8->mapToGlobal(QPointF(130, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(reader->Panel8, &move);
        QTest::mouseRelease(reader->Panel8, Qt::LeftButton, {}, QPoint(130, 30));
        QCOMPARE(reader->pnlinfo->pos(), QPoint(324, 48));
        // Clicking again keeps the place.
        QTest::mouseClick(note, Qt::LeftButton);
        QCOMPARE(reader->pnlinfo->pos(), QPoint(324, 48));
        // "×" turns red under the mouse, and closes.
        hover(reader->Label2);
        QVERIFY(reader->Label2->styleSheet().contains(u"red"_s));
        leave(reader->Label2);
        QVERIFY(reader->Label2->styleSheet().contains(u"white"_s));
        QTest::mouseClick(reader->Label2, Qt::LeftButton);
        QVERIFY(!reader->pnlinfo->isVisible());
        // Every layout hides it.
        QTest::mouseClick(note, Qt::LeftButton);
        QVERIFY(reader->pnlinfo->isVisible());
        reader->ShowPage();
        QVERIFY(!reader->pnlinfo->isVisible());
    }

    void wordZonePlaysItsSound()
    {
        ReaderFixture fixture;
        fixture.write(u"Data/rj/sound/天.mp3"_s, "not a sound");
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 1));
        QTest::mouseClick(reader->zone(2), Qt::LeftButton);
        QCOMPARE(reader->readingSound().currentSource(), fixture.dir.filePath(u"Data/rj/sound/天.mp3"_s));
    }

    void zoomMenu()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        reader->N101->trigger();
        QCOMPARE(reader->zoomPercent(), 35);
        // 535 wide: wider than the area, so at its left edge.
        QCOMPARE(reader->pictureRect(), QRect(0, 0, 535, 390));
        QCOMPARE(reader->zone(1)->geometry(), QRect(35, 35, 210, 21));
        reader->N102->trigger();
        QCOMPARE(reader->zoomPercent(), 31);
        reader->N2->trigger();
        QCOMPARE(reader->zoomPercent(), 32);
        QCOMPARE(reader->zone(1)->geometry(), QRect(38, 32, 192, 19));
    }

    void tooltipFontLimits()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QCOMPARE(reader->defaultTooltipSize(), 12);
        QCOMPARE(reader->tooltipSize(), 12);
        for (int i = 0; i < 48; ++i)
            reader->N14->trigger();
        QCOMPARE(reader->tooltipSize(), 60);
        QVERIFY(fixture.rig->dialogs.shown.isEmpty());
        reader->N14->trigger();
        QCOMPARE(reader->tooltipSize(), 60);
        QCOMPARE(texts(fixture.rig->dialogs),
                 QStringList{u"字体大小说明！|您调的字体大小已经非常大了。\r\r不能再大了噢！"_s});
        reader->N15->trigger();
        QCOMPARE(reader->tooltipSize(), 12);
        for (int i = 0; i < 6; ++i)
            reader->N1->trigger();
        QCOMPARE(reader->tooltipSize(), 6);
        QCOMPARE(fixture.rig->dialogs.shown.size(), 1);
        reader->N1->trigger();
        QCOMPARE(reader->tooltipSize(), 6);
        QCOMPARE(texts(fixture.rig->dialogs).value(1),
                 u"字体大小说明！|当前提示的字体大小已经非常小了。\r\r不能再小了噢！"_s);
    }

    void speedFactor()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QCOMPARE(reader->speedFactor(), 1.0);
        for (int i = 0; i < 3; ++i)
            reader->N19->trigger();
        QVERIFY(qAbs(reader->speedFactor() - 1.331) < 1e-9);
        reader->N20->trigger();
        QVERIFY(qAbs(reader->speedFactor() - 1.1979) < 1e-9);
        reader->N21->trigger();
        QCOMPARE(reader->speedFactor(), 1.0);
    }

    void controlStrip()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QCOMPARE(reader->pnlcontrol->text(), u">"_s);
        QCOMPARE(reader->ScrollBox1->width(), 501);
        QCOMPARE(reader->pnlbottom->geometry(), QRect(0, 732, 730, 63));
        QCOMPARE(reader->btnexit->geometry(), QRect(611, 11, 110, 41));
        QTest::mouseClick(reader->pnlcontrol, Qt::LeftButton);
        QVERIFY(!reader->pnlright->isVisible());
        QCOMPARE(reader->pnlcontrol->text(), u"<"_s);
        QCOMPARE(reader->ScrollBox1->width(), 763);
        // 763 × 800: the width decides.
        QCOMPARE(reader->zoomPercent(), 49);
        // The bottom bar (730 wide on a screen this narrow) stays centred
        // over the page, 5 above its foot.
        QCOMPARE(reader->pnlbottom->geometry(), QRect(16, 732, 730, 63));
        QTest::mouseClick(reader->pnlcontrol, Qt::LeftButton);
        QVERIFY(reader->pnlright->isVisible());
        QCOMPARE(reader->pnlcontrol->text(), u">"_s);
        QCOMPARE(reader->zoomPercent(), 32);
    }

    void fullScreenToggle()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 1));
        QTest::mouseClick(reader->btnfull, Qt::LeftButton);
        QCOMPARE(reader->btnfull->text(), u"全屏显示"_s);
        QTRY_COMPARE(reader->size(), QSize(640, 720));
        QCOMPARE(reader->currentPageKey(), u"2-3"_s);
        QTest::mouseClick(reader->btnfull, Qt::LeftButton);
        QCOMPARE(reader->btnfull->text(), u"退出全屏"_s);
        QTRY_COMPARE(reader->size(), QSize(800, 800));
    }

    void pictureMenuOnTheRightButton()
    {
        ReaderFixture fixture;
        auto reader = fixture.open();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(50, 50), reader->pnlpage->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(reader->zone(1), &menu);
        QTRY_VERIFY(reader->pmpoplist->isVisible());
        const QStringList items{u"图片放大10%"_s, u"图片缩小10%"_s, u"默认图片大小"_s, u"提示字号变大"_s, u"提示字号变小"_s,
                                u"默认提示字号"_s, u"语速变快10%"_s, u"语速变慢10%"_s, u"正常语速"_s};
        QStringList shown;
        for (QAction *action : reader->pmpoplist->actions()) {
            if (!action->isSeparator())
                shown.append(action->text());
        }
        QCOMPARE(shown, items);
        reader->pmpoplist->close();
    }

    void bookCaptionMenu_data()
    {
        QTest::addColumn<bool>("bookMenus");
        QTest::addRow("GBegin 0") << true;
        QTest::addRow("GBegin 1") << false;
    }
    void bookCaptionMenu()
    {
        QFETCH(bool, bookMenus);
        ReaderFixture fixture;
        auto reader = fixture.open(bookMenus);
        QCOMPARE(reader->lbl_book->toolTip(), u"点击此处，可以选择课本！"_s);
        QTest::mouseClick(reader->lbl_book, Qt::LeftButton);
        QCOMPARE(reader->pmbook->isVisible(), bookMenus);
        QCOMPARE(reader->pmbook->actions().size(), 12);
        QCOMPARE(reader->pmbook->actions().at(4)->text(), u"三年级上册"_s);
        QCOMPARE(reader->pmbook->actions().at(4)->toolTip(), u"5"_s);
        reader->pmbook->close();
    }

    void recordingPanelHiddenWithoutRecording()
    {
        ReaderFixture fixture;
        fixture.rig->state.recordingAvailable = false;
        auto reader = fixture.open();
        QVERIFY(!reader->pnlrec->isVisible());
    }

    void closingStopsTheReading()
    {
        ReaderFixture fixture;
        fixture.write(ReaderFixture::lessonFolder() + u"lesson101.mp3"_s, SoundProbe::wav(0, 3.0));
        auto reader = fixture.open();
        QVERIFY(reader->GridCharSelectCell(0, 1));
        QTest::mouseClick(reader->zone(1), Qt::LeftButton); // 0:00.9 to 0:01.5
        QVERIFY(reader->readingSound().currentSource().endsWith(u"/lesson101.mp3"_s));
        QVERIFY(reader->readingSound().isActive());
        QVERIFY(reader->stopTimerActive());
        QTest::mouseClick(reader->btnexit, Qt::LeftButton);
        QVERIFY(!reader->isVisible());
        QVERIFY(!reader->readingSound().isActive());
        QVERIFY(!reader->readingSound().isLoaded());
        QVERIFY(!reader->stopTimerActive());
    }
};

QTEST_MAIN(TestLessonClick)
#include "test_lessonclick.moc"
