#include "MainWindowProbe.h"
#include "DictationFixture.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString kEndCaption = u"听写练习说明！"_s;

// Lets the monotonic clock move on by a few milliseconds without running the
// event loop, so that a restarted countdown can be told from a kept one.
void letClockMove(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
    }
}

QStringList expectedSounds(int kind, int m)
{
    if (m == 45) {
        QStringList names;
        for (int i = 0; i < 45; ++i)
            names.append(longLessonSound(i));
        return names;
    }
    if (kind == 1)
        return {u"tiān"_s, u"rén"_s};
    if (kind == 2)
        return {u"天地"_s, u"大人"_s, u" 人们 "_s}; // read as it stands in the content
    return {u"tiān"_s, u"dì"_s, u"rén"_s};
}

QPushButton *startButton(Dictation &d, int kind)
{
    return QList<QPushButton *>{d.btn_wnnx1, d.btn_wnnx2, d.btn_wnnx3}.at(kind);
}

} // namespace

class TestDictation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startScreen_data()
    {
        QTest::addColumn<int>("book");
        QTest::addRow("book 1: three kinds") << 1;
        QTest::addRow("grades 4 to 6: no word dictation") << 7;
    }
    void startScreen()
    {
        QFETCH(int, book);
        DictationShell shell(book);
        Tfrm_Main &w = shell.w();
        Dictation &d = shell.d();
        if (book == 7) {
            const QModelIndex first = w.catalogue().index(0, 0, w.catalogue().index(0, 0, w.catalogue().index(0, 0)));
            ui(w).tv_mulu->setCurrentIndex(first);
            w.TB_listenAndWriteClick();
        } else {
            shell.enter(DictationShell::TianDiRen);
        }
        QVERIFY(shell.dialogs.shown.isEmpty());
        QVERIFY(ui(w).pnl_wnnx->isVisible());
        QVERIFY(!ui(w).pnlrszc->isVisible());
        QVERIFY(!d.pnl_wnnx_main->isVisible());
        QCOMPARE(d.lbl_wnnx_ready->text(), u"小朋友，请准备好纸和笔！\n  \n  "_s);
        QCOMPARE(d.btn_wnnx1->text(), u"听写本课所有生字【含认读字】"_s);
        QCOMPARE(d.btn_wnnx2->text(), u"听写本课【必需掌握】的生字　"_s);
        QCOMPARE(d.btn_wnnx3->text(), u"听写词语（本课会写字的扩展）"_s);
        QVERIFY(d.btn_wnnx1->isVisible());
        QVERIFY(d.btn_wnnx2->isVisible());
        QCOMPARE(d.btn_wnnx3->isVisible(), book != 7);
        QCOMPARE(d.lbl_wnnx_interval->text(), u"每词间隔"_s);
        QCOMPARE(d.cmb_timer->count(), 8);
        QCOMPARE(d.cmb_timer->currentText(), u"8秒"_s);
        QCOMPARE(shell.d().tim_tx.interval(), 8000);

        // The layout follows the layer through a resize of the main window.
        for (const QSize size : {QSize(1200, 800), QSize(900, 640)}) {
            w.resize(size);
            QApplication::processEvents();
            const int lw = ui(w).pnl_wnnx->width();
            const int lh = ui(w).pnl_wnnx->height();
            QCOMPARE(ui(w).pnl_wnnx->size(), ui(w).pnl_rszc->size());
            QCOMPARE(d.btn_wnnx1->geometry(), QRect(lw / 2 - 449 / 2, lh / 2 - 48 / 2 + 40, 449, 48));
            QCOMPARE(d.btn_wnnx2->geometry(), d.btn_wnnx1->geometry().translated(0, 88));
            QCOMPARE(d.btn_wnnx3->geometry(), d.btn_wnnx1->geometry().translated(0, 176));
            QCOMPARE(d.cmb_timer->pos(), QPoint(lw - 67 - 5, 12));
            QCOMPARE(d.lbl_wnnx_interval->x() + d.lbl_wnnx_interval->width(), d.cmb_timer->x() + 3);
            QCOMPARE(d.lbl_wnnx_interval->y(), 16);
            QCOMPARE(d.lbl_wnnx_ready->geometry(), QRect(0, 0, lw, lh));
        }
    }

    void runningPanelLayout()
    {
        DictationShell shell;
        Tfrm_Main &w = shell.w();
        Dictation &d = shell.d();
        shell.enter(DictationShell::TianDiRen);
        QTest::mouseClick(d.btn_wnnx1, Qt::LeftButton);
        for (const QSize size : {QSize(1200, 800), QSize(760, 560)}) {
            w.resize(size);
            QApplication::processEvents();
            const int lw = ui(w).pnl_wnnx->width();
            const int lh = ui(w).pnl_wnnx->height();
            QVERIFY(d.pnl_wnnx_main->isVisible());
            QCOMPARE(d.pnl_wnnx_main->geometry(), QRect(0, 0, lw, lh));
            QCOMPARE(shell.d().flash_laba->parentWidget(), d.pnl_wnnx_main);
            QVERIFY(shell.d().flash_laba->isVisible());
            QCOMPARE(shell.d().flash_laba->geometry(), QRect((lw - 250) / 2, (lh - 44 - 30 - 250) / 2, 250, 250));
            QCOMPARE(d.prog_In->geometry(), QRect(0, lh - 30, lw, 30));
            QCOMPARE(d.lbl_wnnx_state->geometry(), QRect(0, lh - 74, lw, 44));
        }
    }

    void readsEveryItemThenShowsTheList_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("items");
        QTest::addRow("all characters") << int(DictationShell::TianDiRen) << 0
                                        << QStringList{u"天"_s, u"地"_s, u"人"_s};
        QTest::addRow("required characters") << int(DictationShell::TianDiRen) << 1
                                             << QStringList{u"天"_s, u"人"_s};
        QTest::addRow("words") << int(DictationShell::TianDiRen) << 2
                               << QStringList{u"天地"_s, u"大人"_s, u" 人们 "_s};
        QStringList long45;
        for (int i = 0; i < 45; ++i)
            long45.append(longLessonChar(i));
        QTest::addRow("45 characters") << int(DictationShell::QiuTian) << 0 << long45;
    }
    void readsEveryItemThenShowsTheList()
    {
        QFETCH(int, lesson);
        QFETCH(int, kind);
        QFETCH(QStringList, items);
        DictationShell shell;
        Tfrm_Main &w = shell.w();
        Dictation &d = shell.d();
        shell.enter(DictationShell::Lesson(lesson));
        ListWatcher watcher(shell.list());
        const int m = items.size();
        const QStringList sounds = expectedSounds(kind, m);

        QTest::mouseClick(startButton(d, kind), Qt::LeftButton);
        QVERIFY(d.pnl_wnnx_main->isVisible());
        QVERIFY(shell.d().tim_tx.isActive());
        QCOMPARE(shell.d().tim_tx.interval(), 8000);
        for (int i = 0; i < m; ++i) {
            if (i > 0) {
                shell.markSound();
                shell.fire(shell.d().tim_tx);
            }
            QCOMPARE(shell.played(), shell.soundPath(sounds[i]));
            QCOMPARE(d.prog_In->value(), (i + 1) * 100 / m);
            QCOMPARE(d.lbl_wnnx_state->text(), u"已经听写【"_s + QString::number(i + 1) + u"】词，共【"_s
                                                   + QString::number(m) + u"】词_______当前课程："_s
                                                   + w.state().lessonCaption);
            QCOMPARE(shell.d().Timer4Tag, i);
            QVERIFY(shell.dialogs.shown.isEmpty());
        }
        QCOMPARE(d.prog_In->value(), 100);
        QCOMPARE(watcher.shows, 0);

        // The step after the last item reads nothing and ends the dictation.
        shell.markSound();
        shell.fire(shell.d().tim_tx);
        QCOMPARE(shell.played(), QString());
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, kEndCaption);
        QCOMPARE(shell.dialogs.shown[0].text, DictationEndMessage(DictationKindOf(kind)).text);
        QCOMPARE(shell.dialogs.shown[0].icon, Dialogs::Icon::Information);
        QCOMPARE(watcher.shows, 1);
        QVERIFY(watcher.wasModal);
        const int columns = kind == 2 ? 5 : 6;
        QCOMPARE(watcher.columns, columns);
        QCOMPARE(watcher.cells.size(), 7 * columns);
        const int shown = std::min<int>(m, 7 * columns);
        QCOMPARE(watcher.cells.mid(0, shown), items.mid(0, shown));
        for (int i = shown; i < watcher.cells.size(); ++i)
            QVERIFY(watcher.cells[i].isEmpty());

        // Back on the start screen, nothing left running.
        QVERIFY(!d.pnl_wnnx_main->isVisible());
        QVERIFY(ui(w).pnl_wnnx->isVisible());
        QVERIFY(d.btn_wnnx1->isVisible());
        QVERIFY(!shell.d().tim_tx.isActive());
        QCOMPARE(w.state().drillIndex, 0);
        QCOMPARE(shell.list().geometry(), w.geometry());
        shell.markSound();
        shell.fire(shell.d().Timer4);
        QCOMPARE(shell.played(), QString());
        shell.speaker(u"btnread"_s);
        QCOMPARE(shell.played(), QString());
    }

    void manualReading()
    {
        DictationShell shell;
        Dictation &d = shell.d();
        shell.enter(DictationShell::TianDiRen);
        ListWatcher watcher(shell.list());
        d.cmb_timer->setCurrentIndex(7);
        QCOMPARE(d.cmb_timer->currentText(), u"手动"_s);
        QTest::mouseClick(d.btn_wnnx1, Qt::LeftButton);
        QCOMPARE(shell.played(), shell.soundPath(u"tiān"_s));
        QVERIFY(!shell.d().tim_tx.isActive());
        // A timed choice after a manual start does not start automatic reading.
        d.cmb_timer->setCurrentIndex(0);
        QVERIFY(!shell.d().tim_tx.isActive());

        shell.speaker(u"btnnext"_s);
        QCOMPARE(shell.played(), shell.soundPath(u"dì"_s));
        QVERIFY(!shell.d().tim_tx.isActive());
        shell.speaker(u"btnnext"_s);
        QCOMPARE(shell.played(), shell.soundPath(u"rén"_s));
        QVERIFY(shell.dialogs.shown.isEmpty());
        shell.speaker(u"btnnext"_s);
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, kEndCaption);
        QCOMPARE(watcher.shows, 1);
        QVERIFY(!shell.d().tim_tx.isActive());
    }

    void intervalChanges_data()
    {
        QTest::addColumn<QList<int>>("choices"); // box items chosen one after another during a run
        QTest::addColumn<bool>("readingOn");
        QTest::addColumn<int>("interval");
        QTest::addRow("a timed choice restarts the countdown") << QList<int>{3} << true << 15000;
        QTest::addRow("manual stops automatic reading") << QList<int>{7} << false << 8000;
        QTest::addRow("and a timed choice resumes it") << QList<int>{7, 6} << true << 60000;
    }
    void intervalChanges()
    {
        QFETCH(QList<int>, choices);
        QFETCH(bool, readingOn);
        QFETCH(int, interval);
        DictationShell shell;
        Dictation &d = shell.d();
        shell.enter(DictationShell::TianDiRen);
        QTest::mouseClick(d.btn_wnnx1, Qt::LeftButton);
        letClockMove(20);
        QElapsedTimer action;
        action.start();
        for (int choice : std::as_const(choices))
            d.cmb_timer->setCurrentIndex(choice);
        QCOMPARE(shell.d().tim_tx.isActive(), readingOn);
        QCOMPARE(shell.d().tim_tx.interval(), interval);
        // Restarted by the choice: at most the time the choice took has run
        // off (a kept countdown would have lost the 20 ms before it as well).
        if (readingOn)
            QVERIFY(shell.d().tim_tx.remainingTime() >= interval - action.elapsed() - 2);
    }

    void nextTwiceWithinTheSecondReading()
    {
        DictationShell shell;
        Tfrm_Main &w = shell.w();
        Dictation &d = shell.d();
        shell.enter(DictationShell::QiuTian);
        QTest::mouseClick(d.btn_wnnx1, Qt::LeftButton);
        QVERIFY(shell.d().Timer4.isActive());
        shell.fire(shell.d().Timer4);
        QCOMPARE(shell.played(), shell.soundPath(longLessonSound(0)));
        QVERIFY(!shell.d().Timer4.isActive());

        // "下一个" restarts the automatic reading a full interval later.
        letClockMove(20);
        QElapsedTimer action;
        action.start();
        shell.speaker(u"btnnext"_s);
        QCOMPARE(shell.played(), shell.soundPath(longLessonSound(1)));
        QVERIFY(shell.d().tim_tx.isActive());
        QVERIFY(shell.d().tim_tx.remainingTime() >= 8000 - action.elapsed() - 2);
        QVERIFY(shell.d().Timer4.isActive());

        letClockMove(20);
        shell.speaker(u"btnnext"_s);
        QCOMPARE(shell.played(), shell.soundPath(longLessonSound(2)));
        // The pending second reading keeps the countdown it started with ...
        QVERIFY(shell.d().Timer4.isActive());
        QVERIFY(shell.d().Timer4.remainingTime() <= 2700 - 15);
        QCOMPARE(shell.d().Timer4Tag, 2);
        // ... and then reads the newest item, once.
        shell.markSound();
        shell.fire(shell.d().Timer4);
        QCOMPARE(shell.played(), shell.soundPath(longLessonSound(2)));
        QVERIFY(!shell.d().Timer4.isActive());

        // "再听一次" reads the item read last.
        shell.markSound();
        shell.speaker(u"btnread"_s);
        QCOMPARE(shell.played(), shell.soundPath(longLessonSound(2)));
        QCOMPARE(w.state().drillIndex, 3);
    }

    void secondReadingIsSilentOutsideTheRun()
    {
        DictationShell shell;
        Tfrm_Main &w = shell.w();
        Dictation &d = shell.d();
        shell.enter(DictationShell::TianDiRen);
        QTest::mouseClick(d.btn_wnnx2, Qt::LeftButton);
        QVERIFY(shell.d().Timer4.isActive());
        // Another mode: the reading stops, the pending second reading stays silent.
        ui(w).TBlesson->setChecked(true);
        w.TBlessonClick();
        QVERIFY(!shell.d().tim_tx.isActive());
        shell.markSound();
        shell.fire(shell.d().Timer4);
        QCOMPARE(shell.played(), QString());
        QVERIFY(!shell.d().Timer4.isActive());

        // Back in dictation, a tick of a stray reading timer reads nothing on the start screen.
        shell.enter(DictationShell::TianDiRen);
        QVERIFY(!d.pnl_wnnx_main->isVisible());
        const int drillIndex = w.state().drillIndex;
        shell.fire(shell.d().tim_tx);
        QCOMPARE(shell.played(), QString());
        QCOMPARE(w.state().drillIndex, drillIndex);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addRow("book node") << u"book"_s << u"晨读乐园说明！"_s
                                   << u"您选择的不是具体的课文！\r请选择具体的课文进行学习。"_s;
        QTest::addRow("pinyin unit")
            << u"pinyin"_s << u"晨读乐园练习说明！"_s
            << u"汉语拼音，不包括在本练习中，请选择“同步学课文”进入汉语拼音的学习！\r也可以选择课文（非汉语拼音）进行练习"_s;
        QTest::addRow("no lesson chosen yet") << u"nolesson"_s << u"晨读乐园说明！"_s
                                              << u"请通过左侧目录，先选择用于学习的具体课程！"_s;
        QTest::addRow("one character") << u"one"_s << u"晨读乐园生字练习说明！"_s
                                       << u"本课程中用于听写练习的字词数量少于2个！\r请选择其它课文进行相关字词的练习！"_s;
        QTest::addRow("no required characters")
            << u"kind1"_s << u"晨读乐园生字练习说明！"_s
            << u"本课没有“必需掌握”的生字！\r可以进行“全部生字”的默写试一下你的水平吧！"_s;
        QTest::addRow("no words") << u"kind2"_s << u"晨读乐园生字练习说明！"_s
                                  << u"本课没有要听写的词语！\r\r可以进行“全部生字”的默写试一下你的水平吧！"_s;
    }
    void refusals()
    {
        QFETCH(QString, situation);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        DictationShell shell;
        Tfrm_Main &w = shell.w();
        Dictation &d = shell.d();
        ui(w).tv_mulu->setCurrentIndex(shell.lesson(DictationShell::TianDiRen));
        const QString movieBefore = ui(w).flashbg->moviePath();
        shell.markSound();
        const bool atStart = situation.startsWith(u"kind");
        if (situation == u"book") {
            ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(0, 0));
        } else if (situation == u"pinyin") {
            ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(0, 0, w.catalogue().index(0, 0, w.catalogue().index(0, 0))));
        } else if (situation == u"nolesson") {
            w.state().lessonCaption.clear();
        } else if (situation == u"one") {
            ui(w).tv_mulu->setCurrentIndex(shell.lesson(DictationShell::Yi));
        } else {
            ui(w).tv_mulu->setCurrentIndex(shell.lesson(DictationShell::Chuan));
        }
        shell.dialogs.shown.clear();
        w.TB_listenAndWriteClick();
        if (atStart) {
            QVERIFY(shell.dialogs.shown.isEmpty());
            QTest::mouseClick(situation == u"kind1" ? d.btn_wnnx2 : d.btn_wnnx3, Qt::LeftButton);
        }
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, caption);
        QCOMPARE(shell.dialogs.shown[0].text, text);
        QCOMPARE(shell.dialogs.shown[0].icon, Dialogs::Icon::Information);
        QVERIFY(!d.pnl_wnnx_main->isVisible());
        QVERIFY(!shell.d().tim_tx.isActive());
        QCOMPARE(shell.played(), QString());
        QCOMPARE(ui(w).TB_listenAndWrite->isChecked(), atStart);
        QCOMPARE(ui(w).pnl_wnnx->isVisible(), atStart);
        if (situation == u"book" || situation == u"pinyin")
            QCOMPARE(ui(w).flashbg->moviePath(), movieBefore); // refused before anything changed
    }

    void wordListWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sound"); // empty: nothing plays
        QTest::addRow("a character") << 0 << 1 << 0 << u"dì"_s;
        QTest::addRow("a required character") << 1 << 1 << 0 << u"rén"_s;
        QTest::addRow("a word, its name trimmed") << 2 << 2 << 0 << u"人们"_s;
        QTest::addRow("an empty cell") << 2 << 4 << 0 << QString();
        QTest::addRow("a cell of the second row") << 0 << 0 << 1 << QString();
    }
    void wordListWindow()
    {
        QFETCH(int, kind);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, sound);
        DictationShell shell;
        shell.enter(DictationShell::TianDiRen);
        Tfrm_wnnx_list &list = shell.list();
        QCOMPARE(list.windowTitle(), u"我念你写－－字词列表"_s);
        list.setKind(DictationKindOf(kind));
        shell.d().tim_tx.start();
        QString playedInside;
        bool clicked = false;
        ListWatcher watcher(list, [&](Tfrm_wnnx_list &shown) {
            QTableWidget *grid = shown.GridChar;
            QCOMPARE(grid->rowCount(), 7);
            for (int r = 0; r < 7; ++r)
                QVERIFY(grid->rowHeight(r) >= 80 && grid->rowHeight(r) <= 81);
            QVERIFY(grid->columnWidth(0) >= (kind == 2 ? 150 : 80));
            QVERIFY(shown.rect().contains(grid->geometry()));
            QCOMPARE(grid->geometry().center(), shown.pnl_main->rect().center());
            shell.markSound();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row, column)).center());
            playedInside = shell.played();
            clicked = true;
        });
        list.resize(1000, 700);
        list.exec();
        QVERIFY(clicked);
        QCOMPARE(playedInside, sound.isEmpty() ? QString() : shell.soundPath(sound));
        // Closing the list stops the reading timer.
        QVERIFY(!shell.d().tim_tx.isActive());
    }

    void speakerPulsesWhileTheItemPlays()
    {
        DictationShell shell;
        writeFile(shell.dir.path(), u"Data/rj/sound/tiān.mp3"_s, "ID3 not really a sound");
        shell.enter(DictationShell::TianDiRen);
        QTest::mouseClick(shell.d().btn_wnnx1, Qt::LeftButton);
        QCOMPARE(shell.d().flash_laba->variable(u"playing"_s), u"1"_s);
        shell.speaker(u"btnnext"_s); // dì.mp3 is missing
        QCOMPARE(shell.d().flash_laba->variable(u"playing"_s), u"0"_s);
        QCOMPARE(shell.d().flash_laba->movieKind(), MovieKind::Speaker);
    }
};

QTEST_MAIN(TestDictation)
#include "test_dictation.moc"
