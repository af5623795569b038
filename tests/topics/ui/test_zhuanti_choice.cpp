// The topic chooser on the sample content: showing for the current book, the
// tiles' places, hover highlight and click sound, the word list (book 1's 25
// synonyms), the book menu, the exercise opened and returned from, the clocks
// in the time panel and the game's time limit; the main window's special-study
// entries open it in the content panel.
#include "MainWindowProbe.h"
#include "ShellFixture.h"
#include "ServicesRig.h"
#include "TestHelpers.h"

#include "app/Fonts.h"
#include "topics/TopicList.h"
#include "topics/WordPairTables.h"
#include "topics/ui/TfrmDDP.h"
#include "topics/ui/Tfrm_jinfanci_study.h"
#include "topics/ui/Tfrm_zhuanti_choice.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Chooser
{
    explicit Chooser(int book, QSize size = {1000, 700})
        : rig(sampleDataRoot())
    {
        rig.state.currentBook = book;
        panel = new QWidget(&rig.shell.mainWindow);
        panel->setGeometry(QRect(QPoint(0, 0), size));
        rig.shell.mainWindow.resize(size);
        rig.shell.mainWindow.show();
        rig.shell.timeText = u"from before"_s;
        window = new Tfrm_zhuanti_choice(rig.services, panel);
        window->show();
    }
    ~Chooser() { delete window; }

    ServicesRig rig;
    QWidget *panel = nullptr;
    QPointer<Tfrm_zhuanti_choice> window;
};

} // namespace

class TestZhuantiChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFileInfo::exists(sampleDataRoot() + u"/Data/sndsoft/click1.mp3"_s), "build the sample_data target first");
        installFontSubstitutions();
    }

    void showsForTheCurrentBook()
    {
        Chooser c(3);
        Tfrm_zhuanti_choice &w = *c.window;
        QCOMPARE(w.windowTitle(), u"选择学习类型"_s);
        QCOMPARE(w.geometry(), c.panel->rect());
        QCOMPARE(w.topic().TopicBook, 3);
        QCOMPARE(w.lbltopic1->text(), u"二年级上 ▼"_s);
        QCOMPARE(w.lbltopic1->toolTip(), u"点击我，可以更改年级"_s);
        QCOMPARE(w.topic().TopicTitle, u"二年级上册·"_s);
        QVERIFY(w.topic().TopicKind.isEmpty());
        QVERIFY(c.rig.shell.timeText.isEmpty()); // the time panel is hidden
        QVERIFY(!w.Timer1.isActive());
        QVERIFY(!w.Timer2.isActive());
        QCOMPARE(w.lbltopic1->geometry().right() + 1, 1000 - 30);
        QCOMPARE(w.img1_1->toolTip(), u"反义词"_s);
        QCOMPARE(w.img2_3->toolTip(), u"近义词"_s);
        QCOMPARE(w.captions.at(0)->text(), u"反义词列表"_s);
        QCOMPARE(w.captions.at(3)->text(), u"近义词列表"_s);
        QCOMPARE(w.captions.at(4)->text(), u"综合训练"_s);
        QCOMPARE(w.captions.at(5)->text(), u"对对碰"_s);
    }

    void tilesAreCentredInTheirHalves_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("first");
        QTest::addRow("wide") << QSize(1000, 700) << (1000 - 160 - 450) / 2;
        QTest::addRow("narrow") << QSize(540, 600) << 2;
    }
    void tilesAreCentredInTheirHalves()
    {
        QFETCH(QSize, size);
        QFETCH(int, first);
        Chooser c(1, size);
        Tfrm_zhuanti_choice &w = *c.window;
        const int half = size.height() / 2;
        const int offset = (half - w.captions.at(0)->height() - w.img1_1->height()) / 2;
        const QList<QLabel *> tiles{w.img1_1, w.img1_2, w.img1_3, w.img2_1, w.img2_2, w.img2_3};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tiles.at(i)->pos(), QPoint(first + (i % 3) * 225, (i < 3 ? 0 : half) + offset));
            QCOMPARE(w.captions.at(i)->pos(), tiles.at(i)->geometry().bottomLeft() + QPoint(0, 1));
        }
        QCOMPARE(w.lbl_synonyms->y(), half);
        QCOMPARE(w.shp_line1->width(), size.width());
    }

    void hoverAndClickSound()
    {
        Chooser c(1);
        Tfrm_zhuanti_choice &w = *c.window;
        QVERIFY(!w.img_focus->isVisible());
        for (QWidget *target : {static_cast<QWidget *>(w.img1_2), static_cast<QWidget *>(w.captions.at(1))}) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(target, &enter);
            QVERIFY(w.img_focus->isVisible());
            QVERIFY(w.img_focus->geometry().contains(w.img1_2->geometry()));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(target, &leave);
            QVERIFY(!w.img_focus->isVisible());
        }
        QTest::mousePress(w.img2_1, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(c.rig.lessonSound.currentSource(), sampleDataRoot() + u"/Data/sndsoft/click1.mp3"_s);
        QTest::mouseRelease(w.img2_1, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(w.pnl_list->isVisible());
    }

    void listOfBookOneSynonyms()
    {
        Chooser c(1);
        Tfrm_zhuanti_choice &w = *c.window;
        QTest::mouseClick(w.img2_1, Qt::LeftButton);
        QVERIFY(w.pnl_list->isVisible());
        QCOMPARE(w.pnl_list->geometry(), w.rect());
        QCOMPARE(w.topic().TopicKind, u"近义词"_s);
        QCOMPARE(w.lbl_listtitle->text(), u"一年级上册·近义词"_s);
        const QList<QList<QLabel *>> rows = w.listRows();
        QCOMPARE(rows.size(), 9);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(rows.at(i).size(), 6);
        QCOMPARE(rows.at(8).size(), 2);
        const WordPair &last = SynonymTable().at(24);
        QCOMPARE(rows.at(8).at(0)->text(), TopicListWordText(last.word));
        QCOMPARE(rows.at(8).at(1)->text(), last.partner);
        QCOMPARE(rows.at(0).at(2)->text(), TopicListWordText(SynonymTable().at(1).word));
        // Cells: word 160 wide, partner 120, 20 between records, rows the
        // cell height + 30 apart; centred in a list wider than 903.
        const int width = w.pnl_list->viewport()->width();
        const int left = width < 903 ? 2 : (width - 900) / 2;
        QCOMPARE(rows.at(0).at(0)->geometry(), QRect(left, rows.at(0).at(0)->y(), 160, rows.at(0).at(0)->height()));
        QCOMPARE(rows.at(0).at(1)->x(), left + 160);
        QCOMPARE(rows.at(0).at(1)->width(), 120);
        QCOMPARE(rows.at(0).at(2)->x(), left + 300);
        QCOMPARE(rows.at(0).at(4)->x(), left + 600);
        QCOMPARE(rows.at(1).at(0)->y(), rows.at(0).at(0)->y() + rows.at(0).at(0)->height() + 30);
        QVERIFY(rows.at(0).at(0)->y() >= w.lbl_listtitle->geometry().bottom());
        QVERIFY(rows.at(0).at(0)->alignment() & Qt::AlignRight);
        QCOMPARE(w.img_return->geometry().right() + 1, width - 60);
        QVERIFY(!w.img_print->isVisible());

        // The antonym list replaces the rows; "返回" hides it.
        QTest::mouseClick(w.img_return, Qt::LeftButton);
        QVERIFY(!w.pnl_list->isVisible());
        w.img2_1Click(u"反义词"_s);
        QCOMPARE(w.listRows().size(), 15); // 43 antonyms: 14 full rows and one
        QCOMPARE(w.listRows().last().size(), 2);
        QCOMPARE(w.listRows().last().at(0)->text(), TopicListWordText(AntonymTable().at(42).word));
    }

    void bookMenu()
    {
        Chooser c(1);
        Tfrm_zhuanti_choice &w = *c.window;
        QTest::mouseClick(w.lbltopic1, Qt::LeftButton);
        QVERIFY(!w.pop_book->isVisible()); // "GBegin" is not "0"

        w.setBookMenus(true);
        QTest::mouseClick(w.lbltopic1, Qt::LeftButton);
        QTRY_VERIFY(w.pop_book->isVisible());
        const QList<QAction *> items = w.pop_book->actions();
        QCOMPARE(items.size(), 12);
        QCOMPARE(items.at(0)->text(), u"一年级上"_s);
        QCOMPARE(items.at(11)->text(), u"六年级下"_s);
        QCOMPARE(items.at(11)->data().toInt(), 12);
        w.pop_book->hide();
        items.at(3)->trigger();
        QCOMPARE(w.topic().TopicBook, 4);
        QCOMPARE(w.lbltopic1->text(), u"二年级下 ▼"_s);
        // The book stays through an exercise and back.
        QTest::mouseClick(w.img1_2, Qt::LeftButton);
        QCOMPARE(w.topic().range, (TopicRange{239, 331}));
        QVERIFY(w.study());
        QCOMPARE(w.study()->lblbiaoti->text(), u"【二年级下册·反义词练习】"_s);
        w.study()->btnexitClick();
        QVERIFY(w.isVisible());
        QCOMPARE(w.lbltopic1->text(), u"二年级下 ▼"_s);
    }

    void exerciseOpensAndReturns()
    {
        Chooser c(1);
        Tfrm_zhuanti_choice &w = *c.window;
        QTest::mouseClick(w.img1_2, Qt::LeftButton);
        QPointer<Tfrm_jinfanci_study> study = w.study();
        QVERIFY(study);
        QVERIFY(study->isVisible());
        QCOMPARE(study->parentWidget(), c.panel);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.topic().TopicKind, u"反义词"_s);
        QCOMPARE(w.topic().range, (TopicRange{0, 42}));
        QCOMPARE(c.rig.shell.timeText, u"计时开始"_s);
        QVERIFY(w.Timer2.isActive());
        w.Timer2.tick();
        QCOMPARE(c.rig.shell.timeText, u"用时：00分01秒"_s);

        QTest::mouseClick(study->btnkey, Qt::LeftButton);
        QVERIFY(!w.Timer2.isActive());
        QTest::mouseClick(study->btnexit, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QVERIFY(c.rig.shell.timeText.isEmpty());
        QTRY_VERIFY(!study);

        // A second exercise replaces a first one still open, and the chooser
        // takes an open exercise with it when it goes.
        w.img2_2Click(u"近义词"_s);
        QPointer<Tfrm_jinfanci_study> first = w.study();
        w.show();
        w.img2_2Click(u"近义词"_s);
        QVERIFY(!first);
        QPointer<Tfrm_jinfanci_study> second = w.study();
        delete c.window;
        QVERIFY(!second);
    }

    void gameOpensOverTheChooser()
    {
        Chooser c(2);
        Tfrm_zhuanti_choice &w = *c.window;
        QTest::mouseClick(w.img2_3, Qt::LeftButton);
        QPointer<TfrmDDP> game = qobject_cast<TfrmDDP *>(w.game());
        QVERIFY(game);
        QVERIFY(game->isVisible());
        QCOMPARE(game->parentWidget(), c.panel);
        QVERIFY(w.isVisible()); // the game lies over the chooser
        QCOMPARE(game->lbltopic->text(), u"近义词·对对碰"_s);
        QCOMPARE(w.topic().TopicKind, u"近义词"_s);
        QCOMPARE(w.topic().range, (TopicRange{34, 110}));
        // Another click replaces it; the chooser takes the game with it.
        w.img2_3Click(u"反义词"_s);
        QVERIFY(!game);
        QPointer<TfrmDDP> second = qobject_cast<TfrmDDP *>(w.game());
        QCOMPARE(second->lbltopic->text(), u"反义词·对对碰"_s);
        delete c.window;
        QVERIFY(!second);
    }

    void gameTimeLimit_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("penalty");
        QTest::addColumn<int>("ticksToStop");
        QTest::addColumn<QString>("text");
        QTest::addRow("reaches 900") << 897 << 0 << 3 << u"用时：15分00秒"_s;
        QTest::addRow("a penalty jumps past it") << 893 << 10 << 1 << u"用时：15分04秒"_s;
        QTest::addRow("from the start") << 0 << 0 << 900 << u"用时：15分00秒"_s;
    }
    void gameTimeLimit()
    {
        QFETCH(int, start);
        QFETCH(int, penalty);
        QFETCH(int, ticksToStop);
        QFETCH(QString, text);
        Chooser c(1);
        Tfrm_zhuanti_choice &w = *c.window;
        w.Timer1.reset();
        w.Timer1.addSeconds(start);
        w.Timer1.start();
        w.Timer1.addSeconds(penalty);
        for (int i = 1; i < ticksToStop; ++i)
            w.Timer1.tick();
        QVERIFY(w.Timer1.isActive());
        QVERIFY(c.rig.dialogs.shown.isEmpty());
        w.Timer1.tick();
        QVERIFY(!w.Timer1.isActive());
        QCOMPARE(c.rig.shell.timeText, text);
        QCOMPARE(c.rig.dialogs.shown.size(), 1);
        QCOMPARE(c.rig.dialogs.shown.at(0).caption, u"游戏时间到！"_s);
        QCOMPARE(c.rig.dialogs.shown.at(0).text,
                 u"本次对对碰的时间已经到了!\r\r小朋友，要加油噢！点击“开始”按钮可再试一次！"_s);
        QCOMPARE(c.rig.dialogs.shown.at(0).icon, Dialogs::Icon::Question);
    }

    void mainWindowOpensTheChooser()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        w.show();
        shell.chooseGrade(1);
        w.N23Click();
        auto *chooser = ui(w).pnl_rszc->findChild<Tfrm_zhuanti_choice *>();
        QVERIFY(chooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->geometry(), ui(w).pnl_rszc->rect());
        QCOMPARE(chooser->topic().TopicBook, 1);
        QPointer<Tfrm_zhuanti_choice> first = chooser;
        // Opening it again makes a new one; another mode closes it.
        w.N23Click();
        QTRY_VERIFY(!first);
        QPointer<Tfrm_zhuanti_choice> second = ui(w).pnl_rszc->findChild<Tfrm_zhuanti_choice *>();
        QVERIFY(second);
        second->img2_2Click(u"近义词"_s);
        QPointer<Tfrm_jinfanci_study> study = second->study();
        QVERIFY(study && study->isVisible());
        w.TBlessonClick();
        QTRY_VERIFY(!second);
        QVERIFY(!study);
        QVERIFY(!ui(w).pnltime->isVisible());
    }
};

QTEST_MAIN(TestZhuantiChoice)
#include "test_zhuanti_choice.moc"
