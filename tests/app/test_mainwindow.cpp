/*
 * Tests of the main window Tfrm_Main, each built through the Shell fixture with scripted dialogs,
 * a data directory and settings text, then inspected through helpers such as ui(), startSequence()
 * and wordModes() that reach its inner parts. Most tests check timers, visibility, status bar
 * panes, menus and the sources the sound services load after a command or a click. The start
 * sequence's Timer3 opens the grade chooser in its own modal loop, so a test that shows the window
 * first calls stopStart, picks a grade with chooseGrade, or answers the chooser from a timer
 * running inside that loop.
 */
#include "MainWindowProbe.h"
#include "app/ShellGeometry.h"
#include "app/ShellIcons.h"
#include "app/ShellStyle.h"
#include "app/Tfrm_Main.h"
#include "catalogue/ui/Tfrmjcsz.h"
#include "content/DataPaths.h"
#include "media/Recorder.h"
#include "media/SoundChannel.h"
#include "media/SoundDiagnosis.h"
#include "media/SoundModule.h"
#include "media/ui/MovieHost.h"
#include "words/ui/Dictation.h"
#include "words/ui/Drills.h"
#include "words/ui/QuickMemorisation.h"

#include "ScriptedDialogs.h"
#include "ShellFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Gathers the texts of the visible, non-separator actions in their order, so a menu can be
// compared with a plain QStringList; items hidden by the window drop out, and no actions give an
// empty list.
QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

// The grade chooser's modal loop stays away from a test that waits on events.
void stopStart(Tfrm_Main &w)
{
    // Both timers are running straight after construction, as creationState checks, so this has to
    // come before show() and before any wait on events.
    startSequence(w).Timer3.stop();
    startSequence(w).tim_hand.stop();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test-only locations, so what the window stores never
    // mixes with the user's own; it is set once before any Shell is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void settingsFailureEndsTheStart()
    {
        // Built from empty settings text with false as its second argument, the window must abort
        // its start and show exactly one dialog, an information box whose text begins with the
        // reinstall notice.
        Shell shell({}, false);
        QVERIFY(shell.window->startAborted());
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"程序错误！"_s);
        QVERIFY(shell.dialogs.shown[0].text.startsWith(u"无法载入软件所需资源！\r\r请重新安装软件，或联系客服"_s));
        QCOMPARE(shell.dialogs.shown[0].icon, Dialogs::Icon::Information);
    }

    void creationState()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        QVERIFY(!w.startAborted());
        QVERIFY(shell.dialogs.shown.isEmpty());
        QCOMPARE(w.windowTitle(), u"晨读乐园"_s);
        QVERIFY(startSequence(w).Timer3.isActive());
        QCOMPARE(startSequence(w).Timer3.interval(), 500);
        QVERIFY(startSequence(w).tim_hand.isActive());
        // Shown below without the grade chooser: on a loaded machine Timer3
        // could fire while the window is waited for and open the chooser's
        // modal loop, which no one answers here.
        stopStart(w);
        // The word modes are held as base pointers; the casts reach the concrete classes so their
        // timers and movie players can be checked.
        auto &dictation = *dynamic_cast<Dictation *>(wordModes(w)->dictation);
        auto &drills = *dynamic_cast<Drills *>(wordModes(w)->drills);
        auto &memorisation = *dynamic_cast<QuickMemorisation *>(wordModes(w)->memorisation);
        // None of these timers may run before the child picks anything; the objectName passed to
        // QVERIFY2 names the one that fails.
        for (const QTimer *timer : {&startSequence(w).tim_menu, &drills.Timer1, &drills.Timer2, &memorisation.Timer11,
                                    &memorisation.Timer21, &dictation.tim_tx, &dictation.Timer4})
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        // The intervals are fixed here: dictation 8000 and 2700 ms, drills 1200 ms, quick
        // memorisation 4000 ms, next to Timer3's 500 ms above.
        QCOMPARE(dictation.tim_tx.interval(), 8000);
        QCOMPARE(dictation.Timer4.interval(), 2700);
        QCOMPARE(drills.Timer1.interval(), 1200);
        QCOMPARE(memorisation.Timer11.interval(), 4000);
        QVERIFY(startSequence(w).FirstCatalogueLoad);
        QVERIFY(ui(w).flashbg->moviePath().endsWith(u"Data/systxt/main.dat"_s));
        QVERIFY(dictation.flash_laba->moviePath().endsWith(u"laba.swf"_s));
        for (MovieHost *player : std::as_const(drills.flashRight))
            QVERIFY(player->moviePath().endsWith(u"lose.txt"_s));
        // Pane 1 of the status bar names the textbook edition, and the test look starts at heading
        // 20 and button 18 pixels.
        QCOMPARE(w.statusText(1), u"教材版本：《人民教育出版社》"_s);
        QCOMPARE(w.state().testLook.headingFontSize, 20);
        QCOMPARE(w.state().testLook.buttonFontSize, 18);
        // Without addresses the vendor's two menu items are hidden.
        QVERIFY(!ui(w).mnu_site->isVisible());
        QVERIFY(!ui(w).mnu_shop->isVisible());
        QVERIFY(!ui(w).TB_Szb->menu());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Until a grade is chosen, the catalogue tree stays hidden and the start panel shows, with
        // the choose-a-lesson line in pane 2.
        QVERIFY(!ui(w).tv_mulu->isVisible());
        QVERIFY(ui(w).pnlrszc->isVisible());
        QVERIFY(!ui(w).pnl_info->isVisible());
        QCOMPARE(w.statusText(2), u"请选择相应的课文，进行每课内容的学习或练习！"_s);
    }

    void deferredStartBuildsTheRestOnceRunning()
    {
        // The program's own start: what the first screen does not show (word
        // modes, info windows, the menus' look) and the question to the sound
        // server come once the event loop runs.
        Shell shell;
        // The fixture's window is dropped so that only this one, built with true as its last
        // argument, exists; at first neither info window nor word mode is there, and QTRY_VERIFY
        // spins the event loop until both info windows appear.
        shell.window.reset();
        Tfrm_Main w(shell.paths, shell.dialogs, shell.store, nullptr, true);
        QVERIFY(!w.startAborted());
        QVERIFY(!w.lessonInfoWindow());
        QVERIFY(!wordModes(w));
        QTRY_VERIFY(w.lessonInfoWindow() && w.unitInfoWindow());
        QVERIFY(wordModes(w));
        // The window's recordingAvailable flag must mirror what the recorder service reports once
        // the deferred part has run.
        QCOMPARE(w.state().recordingAvailable, w.services()->recorder.available());
        // The menus and the hidden tree have their look by then, as at once in
        // the other start.
        for (QMenu *menu : {ui(w).popset, ui(w).popzclx, ui(w).popshengzi}) {
            menu->ensurePolished();
            QCOMPARE(menu->font().pixelSize(), 18);
        }
        ui(w).tv_mulu->ensurePolished();
        QCOMPARE(ui(w).tv_mulu->font().pixelSize(), 19);
    }

    void firstScreenIconsAreTheirPicturesDrawnAhead_data()
    {
        // Each row gives an icon name, the SVG it comes from and its size in logical pixels: 32
        // for toolbar icons, 16 for the chevron, 64 for the window icon.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("size");
        const QString icons = QStringLiteral(CHENDU_SOURCE_DIR "/src/app/icons/");
        QTest::newRow("toolbar") << u"zcxx"_s << icons + u"zcxx.svg"_s << 32;
        QTest::newRow("last toolbar icon") << u"home"_s << icons + u"home.svg"_s << 32;
        QTest::newRow("chevron") << u"more_v"_s << icons + u"more_v.svg"_s << 16;
        QTest::newRow("window") << u"chendu"_s
                                << QStringLiteral(CHENDU_SOURCE_DIR "/packaging/example.chendu.Chendu.svg") << 64;
    }

    void firstScreenIconsAreTheirPicturesDrawnAhead()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QFETCH(int, size);
        // With 2 as its second argument the icon holds pictures drawn ahead for both scales; at
        // scale 1 and 2 each must equal a fresh render of the SVG, so the chevron gives 16×16 and
        // 32×32 images with device pixel ratios 1 and 2.
        const QIcon icon = shellIcon(name, 2);
        QSvgRenderer renderer(picture);
        QVERIFY(renderer.isValid());
        // At one and two times its size, pixel for pixel what the picture draws.
        for (const int scale : {1, 2}) {
            // The render target has size times scale pixels; setting its device pixel ratio
            // afterwards makes it describe the same logical size as the icon's pixmap.
            QImage drawn(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
            painter.end();
            drawn.setDevicePixelRatio(scale);
            const QPixmap kept = icon.pixmap(QSize(size, size), qreal(scale));
            QCOMPARE(kept.devicePixelRatio(), qreal(scale));
            QCOMPARE(kept.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
        }
        // On screens of one pixel to a point only the picture at its size is taken.
        const QPixmap sharp = shellIcon(name).pixmap(QSize(size, size), 2.0);
        // Without the second argument, a request at ratio 2 still yields the single 1× picture at
        // the logical size, and an unknown name gives a null icon.
        QCOMPARE(sharp.devicePixelRatio(), 1.0);
        QCOMPARE(sharp.size(), QSize(size, size));
        QVERIFY(shellIcon(u"nothing"_s).isNull());
    }

    void toolbarOverflowButtonHasTheProgramsChevron()
    {
        // The style's own chevron is a PNG, which loads every image format
        // plugin; the program's style draws its own instead.
        auto *style = new ShellStyle;
        QApplication::setStyle(style); // the application owns it from here
        // The opaque pixels of an icon drawn at the button's size.
        const auto ink = [](const QIcon &icon) {
            const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            QList<QPoint> points;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) > 128)
                        points.append(QPoint(x, y));
                }
            }
            return points;
        };
        const QList<QPoint> horizontal = ink(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
        const QList<QPoint> vertical = ink(style->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton));
        // More than ten inked pixels shows that something is drawn, and unequal lists show the
        // horizontal and vertical chevrons differ.
        QVERIFY(horizontal.size() > 10);
        QVERIFY(vertical.size() > 10);
        QVERIFY(horizontal != vertical);
        // A toolbar made under the style carries the chevron on its overflow button.
        QToolBar bar;
        // qt_toolbar_ext_button is the object name of the overflow button that QToolBar creates as
        // its child.
        const auto *more = bar.findChild<QToolButton *>(u"qt_toolbar_ext_button"_s);
        QVERIFY(more);
        QCOMPARE(ink(more->icon()), horizontal);
        // Fusion is set back so later tests in this run are not drawn with ShellStyle.
        QApplication::setStyle(u"Fusion"_s);
    }

    void settingsShapeTheMenus()
    {
        // Settings are lines split by \r\n; GBegin=0 gives the characters button its pop-up menu,
        // and the two addresses make the site and shop items visible, the site address also
        // showing in pane 0.
        Shell shell("GBegin=0\r\nOfficialSite=https://example.org/\r\nShopUrl=https://shop.example.org/\r\n");
        QCOMPARE(ui(*shell.window).TB_Szb->menu(), ui(*shell.window).popshengzi);
        QVERIFY(ui(*shell.window).mnu_site->isVisible());
        QVERIFY(ui(*shell.window).mnu_shop->isVisible());
        QCOMPARE(shell.window->statusText(0), u"https://example.org/"_s);
    }

    void gradeChooserOpensAfterStart()
    {
        Shell shell;
        // Only tim_hand is stopped: Timer3 must still fire and open the chooser.
        startSequence(*shell.window).tim_hand.stop();
        shell.window->show();
        // The chooser runs its own modal loop once Timer3 fires: answer it from
        // inside that loop as soon as it shows, whatever the machine's load.
        bool chooserSeen = false;
        QString title, statusLine;
        int grades = 0;
        QTimer answer;
        answer.setInterval(20);
        // Every 20 ms the slot looks for a visible chooser; timers keep firing inside the
        // chooser's modal loop, so the answer comes from within it, and stopping the timer first
        // makes it answer once.
        connect(&answer, &QTimer::timeout, shell.window.get(), [&] {
            Tfrmjcsz *chooser = shell.window->gradeChooser();
            if (!chooser || !chooser->isVisible())
                return;
            answer.stop();
            chooserSeen = true;
            title = chooser->windowTitle();
            statusLine = shell.window->statusText(2);
            grades = chooser->cmb_grade->count();
            // The chooser offers four grades; index 3 with the next button must leave book 7 as
            // the current book.
            chooser->cmb_grade->setCurrentIndex(3);
            QTest::mouseClick(chooser->btnnext, Qt::LeftButton);
        });
        answer.start();
        // The tree shows only after the chooser closes and the catalogue loads; the long timeout
        // allows for a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(ui(*shell.window).tv_mulu->isVisible(), 20000);
        QVERIFY(chooserSeen);
        QCOMPARE(title, u"年级设置——设置好后，请点击开始学习"_s);
        QCOMPARE(statusLine, u"精心制作，无任何广告，纯净平台！"_s);
        QCOMPARE(grades, 4);
        QCOMPARE(shell.window->state().currentBook, 7);
        // FirstCatalogueLoad is set at construction, as creationState shows, and cleared once the
        // first catalogue load is done.
        QVERIFY(!startSequence(*shell.window).FirstCatalogueLoad);
    }

    void firstGradeBuildsTheTreeAndSelectsTheFirstLesson()
    {
        Shell shell;
        shell.window->show();
        shell.chooseGrade(1);
        Tfrm_Main &w = *shell.window;
        QVERIFY(ui(w).tv_mulu->isVisible());
        QCOMPARE(ui(w).tv_mulu->currentIndex().data().toString(), u"a o e"_s);
        // Rows 1 and 2 under the first book are expanded, and the first lesson's key is lesson101.
        QVERIFY(ui(w).tv_mulu->isExpanded(w.catalogue().index(1, 0, w.catalogue().index(0, 0))));
        QVERIFY(ui(w).tv_mulu->isExpanded(w.catalogue().index(2, 0, w.catalogue().index(0, 0))));
        QCOMPARE(w.state().lessonKey, u"lesson101"_s);
        // The pinyin lesson has no characters: the notice once, then lesson mode.
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"晨读乐园说明！"_s);
        QVERIFY(ui(w).TBlesson->isChecked());
        QVERIFY(ui(w).pnlrszc->isVisible());
        QVERIFY(!ui(w).pnl_info->isVisible());
        QCOMPARE(ui(w).flashbg->variable(u"LessonTitle"_s), u"a o e"_s);
        // The menu timer, idle right after construction, runs once a lesson is chosen.
        QVERIFY(startSequence(w).tim_menu.isActive());
        QCOMPARE(w.statusText(2), u"当前课文：一年级上册→【a o e】"_s);

        // Book 1 lists its own papers directly, not the twelve book items.
        startSequence(w).buildPaperMenu();
        QCOMPARE(captions(ui(w).pop_ceshi->actions()), (QStringList{u"期中测试"_s, u"期末测试"_s}));
        // Building the paper menu for book 1 also sets the page height to 1116.
        QCOMPARE(w.state().pageHeight, 1116);
    }

    void gradesFourToSix()
    {
        Shell shell;
        shell.window->show();
        shell.chooseGrade(7);
        Tfrm_Main &w = *shell.window;
        QCOMPARE(ui(w).TB_Szb->menu(), ui(w).popshengzi);
        QVERIFY(!ui(w).tb_zxxx->menu());
        QVERIFY(ui(w).pnl_lessonInfo->isVisible());
        QVERIFY(ui(w).flashbg->moviePath().endsWith(u"lesson/book7/070101.swf"_s));
        QVERIFY(w.services()->lessonSound.currentSource().endsWith(u"lesson/book7/070101.mp3"_s));
        QVERIFY(w.state().lessonWords.isEmpty());
        startSequence(w).buildPaperMenu();
        QCOMPARE(captions(ui(w).pop_ceshi->actions()),
                 (QStringList{u"四年级上册"_s, u"四年级下册"_s, u"五年级上册"_s, u"五年级下册"_s, u"六年级上册"_s,
                              u"六年级下册"_s}));
        // Item n of the paper menu belongs to book n+1, so index 8 is book 9; the six visible
        // captions belong to the later books and the earlier items are hidden.
        QAction *book9 = ui(w).pop_ceshi->actions().at(8);
        QVERIFY(book9->menu());
        QCOMPARE(captions(book9->menu()->actions()), QStringList{u"五上期末"_s});
        // Book 8 has no papers here, so its item gets no submenu.
        QVERIFY(!ui(w).pop_ceshi->actions().at(7)->menu());

        // paperChosen carries the book number and the paper's caption, here 9 and the caption of
        // book 9's only paper.
        QSignalSpy chosen(&w, &Tfrm_Main::paperChosen);
        book9->menu()->actions().first()->trigger();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toInt(), 9);
        QCOMPARE(chosen[0][1].toString(), u"五上期末"_s);
    }

    void movieCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("loaded");
        // lesson_play takes start,end: 100,500 plays from 100 for 400; an end of 0 means to the
        // end, length 0; unreadable numbers become 0 and 0; an end before the start leaves the
        // lesson sound unloaded.
        QTest::addRow("range") << u"lesson_play"_s << u"100,500"_s << qint64(100) << qint64(400) << true;
        QTest::addRow("to the end") << u"lesson_play"_s << u"7,0"_s << qint64(7) << qint64(0) << true;
        QTest::addRow("unreadable numbers") << u"lesson_play"_s << u"abc,x"_s << qint64(0) << qint64(0) << true;
        QTest::addRow("ends before it starts") << u"lesson_play"_s << u"500,100"_s << qint64(0) << qint64(0) << false;
        QTest::addRow("read aloud") << u"read_lx"_s << u"true"_s << qint64(0) << qint64(0) << true;
    }
    void movieCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, args);
        QFETCH(qint64, offset);
        QFETCH(qint64, length);
        QFETCH(bool, loaded);
        Shell shell;
        shell.chooseGrade(7);
        Tfrm_Main &w = *shell.window;
        // The lesson sound is first moved to another file, so loaded shows whether the command put
        // the lesson's own sound back, and the movie is set playing so the check afterwards shows
        // which commands stop it.
        w.services()->lessonSound.open(u"/nowhere/other.mp3"_s);
        ui(w).flashbg->Play();
        w.flashbgFSCommand(command, args);
        QCOMPARE(w.services()->lessonSound.currentSource().endsWith(u"book7/070101.mp3"_s), loaded);
        if (loaded) {
            QCOMPARE(w.services()->lessonSound.currentOffset(), offset);
            QCOMPARE(w.services()->lessonSound.currentLength(), length);
        }
        // Only read_lx leaves the background movie playing; with the argument true it also reloads
        // the lesson sound.
        QCOMPARE(ui(w).flashbg->isPlaying(), command == u"read_lx");
        QVERIFY(shell.dialogs.shown.isEmpty());
    }

    void otherMovieCommands()
    {
        Shell shell;
        shell.chooseGrade(1);
        Tfrm_Main &w = *shell.window;
        shell.dialogs.shown.clear();

        w.state().currentCharSound = u"tiān"_s;
        // btnhanzi plays the current character sound from Data/rj/sound under its name with .mp3.
        w.flashbgFSCommand(u"btnhanzi"_s, QString());
        QVERIFY(w.services()->wordSound.currentSource().endsWith(u"Data/rj/sound/tiān.mp3"_s));

        w.flashbgFSCommand(u"btnnospeak"_s, QString());
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"发音说明！"_s);
        QCOMPARE(shell.dialogs.shown[0].text, u"组词、例句，只在1～3年级有发音！\r\r四年级及以上的词语和句子没有发音。"_s);

        ui(w).flashbg->Play();
        // read_lx with false and lesson_page both stop the background movie.
        w.flashbgFSCommand(u"read_lx"_s, u"false"_s);
        QVERIFY(!ui(w).flashbg->isPlaying());

        ui(w).flashbg->Play();
        w.flashbgFSCommand(u"lesson_page"_s, QString());
        QVERIFY(!ui(w).flashbg->isPlaying());

        // A character sound name that is a path never reaches the file system.
        w.services()->wordSound.free();
        w.state().currentCharSound = u"../../secret"_s;
        const QString before = w.services()->wordSound.currentSource();
        w.flashbgFSCommand(u"btnhanzi"_s, QString());
        QCOMPARE(w.services()->wordSound.currentSource(), before);

        // An unknown command opens no dialog: the count stays at the one notice above.
        w.flashbgFSCommand(u"no_such_command"_s, u"x"_s);
        QCOMPARE(shell.dialogs.shown.size(), 1);
    }

    void fontSizeMenu()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        // Five size items exist with the third checked at first; picking the first one unchecks
        // the third and sets heading 32 and answer 31.
        QCOMPARE(ui(w).fontSizeItems.size(), 5);
        QVERIFY(ui(w).fontSizeItems[2]->isChecked());
        ui(w).fontSizeItems[0]->trigger();
        QVERIFY(ui(w).fontSizeItems[0]->isChecked());
        QVERIFY(!ui(w).fontSizeItems[2]->isChecked());
        QCOMPARE(w.state().testLook.headingFontSize, 32);
        QCOMPARE(w.state().testLook.answerFontSize, 31);
        QVERIFY(shell.dialogs.shown.isEmpty());

        // While the per-lesson test is pressed, the child is asked first.
        ui(w).tbtest->setChecked(true);
        // The scripted Cancel answers the question, so the text size stays at 16.
        shell.dialogs.answers = {Dialogs::Answer::Cancel};
        ui(w).fontSizeItems[4]->trigger();
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"是否立即应用所选的试卷字体？"_s);
        QVERIFY(shell.dialogs.shown[0].isQuestion);
        QCOMPARE(w.state().testLook.textFontSize, 16);
    }

    void rightClicksNeverArrive()
    {
        Shell shell;
        shell.chooseGrade(1);
        Tfrm_Main &w = *shell.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A custom context menu policy makes any right click that reached the tree emit
        // customContextMenuRequested, so zero signals and an unchanged current index mean the
        // click was stopped before the view.
        ui(w).tv_mulu->setContextMenuPolicy(Qt::CustomContextMenu);
        QSignalSpy menus(ui(w).tv_mulu, &QWidget::customContextMenuRequested);
        const QModelIndex before = ui(w).tv_mulu->currentIndex();
        // The first lesson under the second row of the first book; a left click there selects
        // lesson201.
        const QRect lesson = ui(w).tv_mulu->visualRect(w.catalogue().index(0, 0, w.catalogue().index(1, 0, w.catalogue().index(0, 0))));
        QTest::mouseClick(ui(w).tv_mulu->viewport(), Qt::RightButton, {}, lesson.center());
        QCOMPARE(menus.size(), 0);
        QCOMPARE(ui(w).tv_mulu->currentIndex(), before);
        // A left click still works.
        QTest::mouseClick(ui(w).tv_mulu->viewport(), Qt::LeftButton, {}, lesson.center());
        QCOMPARE(w.state().lessonKey, u"lesson201"_s);
    }

    void leftPressOnTheStrokePlayerReplays()
    {
        Shell shell;
        shell.chooseGrade(1);
        Tfrm_Main &w = *shell.window;
        w.show();
        ui(w).FlashPlay_Main->show();
        ui(w).FlashPlay_Main->setGeometry(10, 10, 100, 100);
        // The stroke player gets a movie and is stopped, and the word sound is freed, so the click
        // alone must load the sound of dì and restart the movie from frame 0.
        ui(w).FlashPlay_Main->PutMovie(shell.dir.path() + u"/Data/systxt/lose.txt"_s);
        ui(w).FlashPlay_Main->Stop();
        w.state().currentCharSound = u"dì"_s;
        w.services()->wordSound.free();
        QTest::mouseClick(ui(w).FlashPlay_Main, Qt::LeftButton);
        QVERIFY(w.services()->wordSound.currentSource().endsWith(u"sound/dì.mp3"_s));
        QVERIFY(ui(w).FlashPlay_Main->isPlaying());
        QCOMPARE(ui(w).FlashPlay_Main->currentFrame(), 0);
    }

    void closing()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        stopStart(w);
        w.show();
        // A child shown in the paper panel must be hidden along with the panel when the frame's
        // close is refused.
        auto *paper = new QWidget(ui(w).pnl_shijuan);
        paper->show();
        ui(w).pnl_shijuan->show();
        QVERIFY(!w.close()); // the frame's close only closes the paper
        QVERIFY(w.isVisible());
        QVERIFY(!ui(w).pnl_shijuan->isVisible());
        QVERIFY(!paper->isVisible());

        ui(w).pnl_shijuan->show();
        // ToolButton1 asks the program to exit, which the probe sees, and hides the window.
        QTest::mouseClick(ui(w).ToolButton1, Qt::LeftButton);
        QVERIFY(MainWindowProbe::exitRequested(w));
        QVERIFY(!w.isVisible());
    }

    void fullWindowStudyHidesTheMainWindow()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        stopStart(w);
        w.show();
        auto study = std::make_unique<QWidget>();
        // While a study window shows, the main window hides; closing that window shows it again
        // and clears fullWindowStudy().
        w.showFullWindowStudy(study.get());
        QVERIFY(!w.isVisible());
        QVERIFY(study->isVisible());
        study->close();
        QVERIFY(w.isVisible());
        QVERIFY(!w.fullWindowStudy());

        // A study window that is destroyed brings the main window back too.
        auto *other = new QWidget;
        w.showFullWindowStudy(other);
        QVERIFY(!w.isVisible());
        delete other;
        QVERIFY(w.isVisible());
    }

    void fullWindowStudyReplacedMinimisedOrOutlived()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        stopStart(w);
        w.show();
        // Study window A is replaced by B while A still exists: A going away
        // later must not bring the main window over B.
        auto *first = new QWidget;
        auto second = std::make_unique<QWidget>();
        w.showFullWindowStudy(first);
        w.showFullWindowStudy(second.get());
        first->close();
        delete first;
        // Only the latest study window counts: A closing and being deleted leaves the main window
        // hidden and B remembered.
        QVERIFY(!w.isVisible());
        QCOMPARE(w.fullWindowStudy(), second.get());

        // Minimised, B is still open: the main window stays away and B is remembered.
        second->showMinimized();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.fullWindowStudy(), second.get());
        second->showNormal();
        second->close();
        QVERIFY(w.isVisible());

        // A study window that outlives the main window, or is its child, must
        // not reach it while it is being destroyed (the sanitizers watch this).
        auto *child = new QWidget(&w, Qt::Window);
        w.showFullWindowStudy(child);
        auto outliving = std::make_unique<QWidget>();
        w.showFullWindowStudy(outliving.get());
        shell.window.reset();
        outliving.reset();
    }

    void soundTroubleIsSaidInTheStatusBar_data()
    {
        // Each row sets whether sound output exists, MP3 bytes to decode, whether the sound module
        // file exists, and the word the notice must contain.
        QTest::addColumn<bool>("outputs");
        QTest::addColumn<QByteArray>("mp3");
        QTest::addColumn<bool>("module"); // false: the program's sound module is missing
        QTest::addColumn<QString>("package"); // named in the notice; empty: no notice
        QTest::addRow("no sound output") << false << QByteArray() << true << u"pulseaudio"_s;
        QTest::addRow("MP3 does not decode") << true << QByteArray("no MP3 frames in here") << true
                                             << u"gstreamer1.0"_s;
        QTest::addRow("sound module missing") << true << QByteArray() << false << u"重新安装"_s;
        QTest::addRow("all is well") << true << QByteArray() << true << QString();
    }
    void soundTroubleIsSaidInTheStatusBar()
    {
        QFETCH(bool, outputs);
        QFETCH(QByteArray, mp3);
        QFETCH(bool, module);
        QFETCH(QString, package);
        Shell shell;
        Tfrm_Main &w = *shell.window;
        shell.chooseGrade(1); // no grade chooser waiting in its own loop
        w.show();
        SoundDiagnosis::Probes probes;
        // The output probe returns the row's value, and the MP3 probe is set only when the row
        // gives bytes, written to a file in the data directory.
        probes.hasOutput = [outputs] { return outputs; };
        if (!mp3.isEmpty())
            probes.mp3 = writeFile(shell.dir.path(), u"broken.mp3"_s, mp3);
        // The guard resets the module file when the test returns, even from a failed check, so
        // later rows find the real module.
        const auto restoreModule = qScopeGuard([] { SoundModule::setFileForTesting({}); });
        if (!module) {
            const QString missing = shell.dir.path() + u"/libchendu-sound.so"_s;
            SoundModule::setFileForTesting(missing);
            // Loading the missing module warns with its path; the expected warning is kept out of
            // the test output.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(missing)));
        }
        w.startSoundDiagnosis(probes);
        auto *diagnosis = w.findChild<SoundDiagnosis *>();
        QVERIFY(diagnosis);
        // The diagnosis is a child of the window and works asynchronously, so the loop runs until
        // it is done, up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(diagnosis->isDone(), 20000);
        // The notice shows exactly when a package word is expected, and then must contain it.
        QCOMPARE(w.soundNotice()->isVisible(), !package.isEmpty());
        if (!package.isEmpty()) {
            QLabel *notice = w.soundNotice();
            QVERIFY2(notice->text().contains(package), qPrintable(notice->text()));
            // Every line of it shows: the status bar grows to hold it.
            QTRY_VERIFY(notice->height() >= notice->heightForWidth(notice->width()));
            QTRY_VERIFY(notice->geometry().bottom() <= w.statusBar()->rect().bottom());
        }
    }

    void popupMenusAreReadable()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        // Straight after construction every pop-up menu, the font size menu included, uses an 18
        // pixel font.
        for (QMenu *menu : {ui(w).popset, ui(w).pop_ceshi, ui(w).popzclx, ui(w).pmzhuanxiang, ui(w).popshengzi, ui(w).mnu_fontsize}) {
            menu->ensurePolished();
            QCOMPARE(menu->font().pixelSize(), 18);
        }
    }

    void modeButtonsAnswerScreenReaders()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        w.show();
        shell.chooseGrade(1);
        const QModelIndex book = w.catalogue().index(0, 0);
        // A lesson is selected first so the mode button has a lesson to act on.
        ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(0, 0, w.catalogue().index(1, 0, book)));
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(ui(w).tb_zcsj);
        QVERIFY(button && button->actionInterface());
        QCOMPARE(button->text(QAccessible::Name), u"字词速记"_s);
        QVERIFY(!button->state().checked);
        // The accessible toggle action must act as a click: it checks the button, shows the main
        // panel and is reported back as checked.
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(ui(w).tb_zcsj->isChecked());
        QVERIFY(ui(w).pnlmain->isVisible());
        QVERIFY(button->state().checked);
    }

    void backgroundMovieCutsSeventeenRows()
    {
        // The rect starts 17 rows above the panel and is 17 rows taller, less the second argument:
        // 600+17 gives 617, and with 90 it gives 527; the width stays 800.
        QCOMPARE(BackgroundMovieRect(QSize(800, 600), 0), QRect(0, -17, 800, 617));
        QCOMPARE(BackgroundMovieRect(QSize(800, 600), 90), QRect(0, -17, 800, 527));
        Shell shell;
        shell.window->show();
        const QSize panel = ui(*shell.window).pnl_rszc->size();
        QCOMPARE(ui(*shell.window).flashbg->geometry(), QRect(0, -17, panel.width(), panel.height() + 17));
        shell.window->resize(900, 700);
        // The movie follows a resize through layout, which happens later, hence QTRY_COMPARE.
        QTRY_COMPARE(ui(*shell.window).flashbg->width(), ui(*shell.window).pnl_rszc->width());
    }
};

// QTEST_MAIN creates the application and runs the private slots in order; the moc include is
// needed because the QObject class is declared in this file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
