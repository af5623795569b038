// The four drills and dictation on the sample content, as a child sees them,
// in one main window: each drill is drawn into <build>/screenshots/drill_*.png
// and checked for what must be seen (the prompt, the answers in their colours,
// the feedback); then the dictation's start screen, a running dictation and
// the word list, drawn into <build>/screenshots/dictation_*.png.

#include "MainWindowProbe.h"
#include "DictationFixture.h"

#include "app/Tfrm_Main.h"
#include "media/ui/MovieHost.h"
#include "words/ui/Dictation.h"
#include "words/ui/Drills.h"
#include "words/ui/Tfrm_wnnx_list.h"

#include "SampleWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class TestWordScreens : public QObject
{
    Q_OBJECT

    SampleWindow m_sample;
    // Points into m_sample.window; null until initTestCase and dangling after cleanupTestCase
    // resets the window.
    Tfrm_Main *m_window = nullptr;
    // Bound to the sample's dialogs so a test can check that nothing popped up.
    ScriptedDialogs &m_dialogs = m_sample.dialogs;

    Drills &drills() { return *dynamic_cast<Drills *>(wordModes(*m_window)->drills); }
    Dictation &dictation() { return *dynamic_cast<Dictation *>(wordModes(*m_window)->dictation); }
    // Builds screenshotFolder()/dictation_<name>.png.
    static QString dictationShot(const QString &name)
    {
        return screenshotFolder() + u"/dictation_"_s + name + u".png"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Redirects QStandardPaths locations to test folders before the sample window reads any of
        // them.
        QStandardPaths::setTestModeEnabled(true);
        if (!SampleWindow::available())
            QSKIP("the sample content is not built (target sample_data)");
        QVERIFY(m_sample.open());
        m_window = m_sample.window.get();
    }

    void cleanupTestCase() { m_sample.window.reset(); }

    // variant indexes both drillItems and DrillKind; name becomes the screenshot suffix.
    void drill_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("name");
        QTest::addRow("听发音认汉字") << 0 << u"tyrz"_s;
        QTest::addRow("看拼音认汉字") << 1 << u"kyrz"_s;
        QTest::addRow("听发音认拼音") << 2 << u"tyby"_s;
        QTest::addRow("看汉字认拼音") << 3 << u"kzry"_s;
    }

    void drill()
    {
        QFETCH(int, variant);
        QFETCH(QString, name);
        const auto kind = DrillKind(variant);
        m_window->N18Click(ui(*m_window).drillItems[variant]);
        // Timer2's slot is called by hand until the timer stops, instead of waiting for it.
        while (drills().Timer2.isActive())
            drills().Timer2Timer();
        // Second question, so that the picture shows a question reached by playing.
        QPushButton *right = nullptr;
        // Reading drills want the current reading; the others want the lesson character at
        // drillIndex.
        const QString answer = AnswersAreReadings(kind) ? drills().drillReading()
                                                        : m_window->state().lessonChars.value(m_window->state().drillIndex);
        for (QPushButton *button : drills().answerButtons(kind)) {
            // The right button is a visible one whose text equals the answer; if several match,
            // the last one is kept.
            if (!button->isHidden() && button->text() == answer)
                right = button;
        }
        QVERIFY(right);
        QTest::mouseClick(right, Qt::LeftButton);
        MovieHost *player = drills().feedbackPlayer(kind);
        // The feedback movie's clock is moved on 700 ms so the badge is drawn before the grab.
        player->advanceClock(700);
        const QImage feedback = m_window->grab().toImage();
        feedback.save(screenshotFolder() + u"/drill_"_s + name + u"_right.png"_s);
        QVERIFY(pixelsNear(player->grab().toImage(), QColor(0xff, 0xb3, 0x00)) > 500); // the badge

        // Timer1's slot is called by hand, then Timer2 is drained as at the start.
        drills().Timer1Timer();
        while (drills().Timer2.isActive())
            drills().Timer2Timer();
        const QImage shot = m_window->grab().toImage();
        QVERIFY(shot.save(screenshotFolder() + u"/drill_"_s + name + u".png"_s));

        int shown = 0;
        for (QPushButton *button : drills().answerButtons(kind)) {
            if (button->isHidden())
                continue;
            ++shown;
            // Each visible answer must show more than 100 green pixels; the failure message names
            // the button's text.
            QVERIFY2(pixelsNear(button->grab().toImage(), QColor(0, 128, 0)) > 100, qPrintable(button->text()));
        }
        QCOMPARE(shown, 4);
        // Only the kyrz and kzry drills have a text prompt label; the two listening drills skip
        // this check.
        if (QLabel *prompt = kind == DrillKind::kyrz ? drills().lbl_kyrz_pinyin
                : kind == DrillKind::kzry            ? drills().lbl_kzry_zi
                                                     : nullptr) {
            QCOMPARE(prompt->y(), 0);
            QVERIFY(pixelsNear(prompt->grab().toImage(), QColor(Qt::yellow)) > 300);
        }
    }

    // Slots run in declaration order on the same window, so this test and the two after it each
    // continue from the state the one before left.
    void dictationStart()
    {
        m_dialogs.shown.clear();
        // The handler is called directly, not through a click, so the button's checked state is
        // set first.
        ui(*m_window).TB_listenAndWrite->setChecked(true);
        m_window->TB_listenAndWriteClick();
        QVERIFY(m_dialogs.shown.isEmpty());
        Dictation &d = dictation();
        QApplication::processEvents();
        const QImage shot = m_window->grab().toImage();
        QVERIFY(shot.save(dictationShot(u"start"_s)));
        const QRect layer = ui(*m_window).pnl_wnnx->rect();
        // Geometries are relative to pnl_wnnx, which is why its own rect at the origin is the
        // bounds checked.
        const QList<QWidget *> controls{d.btn_wnnx1, d.btn_wnnx2, d.btn_wnnx3, d.cmb_timer, d.lbl_wnnx_interval};
        for (QWidget *control : controls) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            QVERIFY2(layer.contains(control->geometry()), qPrintable(control->objectName()));
        }
        // The yellow invitation stands above the buttons, not behind them.
        const QImage ready = d.lbl_wnnx_ready->grab().toImage();
        // Only the strip of the label above btn_wnnx1's top is counted.
        QVERIFY(pixelsNear(ready.copy(0, 0, ready.width(), d.btn_wnnx1->y()), QColor(Qt::yellow)) > 1000);
        QVERIFY(pixelsNear(d.btn_wnnx1->grab().toImage(), QColor(0, 128, 0)) > 100);
        QVERIFY(pixelsNear(d.btn_wnnx3->grab().toImage(), QColor(255, 0, 0)) > 100);
    }

    void dictationRunning()
    {
        Dictation &d = dictation();
        QTest::mouseClick(d.btn_wnnx1, Qt::LeftButton);
        // Waits until the speaker movie's "playing" variable turns "1" after the start click.
        QTRY_COMPARE(dictation().flash_laba->variable(u"playing"_s), u"1"_s);
        dictation().flash_laba->advanceClock(400);
        // Sending btnnext by hand moves on to the second word.
        d.flash_labaHandleFSCommand(u"btnnext"_s, {});
        dictation().flash_laba->advanceClock(300);
        QApplication::processEvents();
        const QImage shot = m_window->grab().toImage();
        QVERIFY(shot.save(dictationShot(u"running"_s)));
        QVERIFY(d.pnl_wnnx_main->isVisible());
        // Integer percentage of words heard; e.g. with 5 lesson characters, 2 * 100 / 5 = 40.
        QCOMPARE(d.prog_In->value(), 2 * 100 / m_window->state().lessonChars.size());
        QVERIFY(d.lbl_wnnx_state->text().startsWith(u"已经听写【2】词"_s));
        // The speaker stays clear of the state line.
        QVERIFY(dictation().flash_laba->geometry().bottom() < d.lbl_wnnx_state->y());
        QVERIFY(pixelsNear(d.lbl_wnnx_state->grab().toImage(), QColor(Qt::yellow)) > 50);
    }

    void dictationWordList()
    {
        Dictation &d = dictation();
        Tfrm_wnnx_list &list = *d.wnnxList();
        QImage shot;
        ListWatcher watcher(list, [&](Tfrm_wnnx_list &shown) {
            QVERIFY(QTest::qWaitForWindowExposed(&shown));
            shot = shown.grab().toImage();
        });
        d.cmb_timer->setCurrentIndex(7);
        // btnnext is sent until the main panel hides, which brings up the word list.
        while (d.pnl_wnnx_main->isVisible())
            d.flash_labaHandleFSCommand(u"btnnext"_s, {});
        // The list is shown exactly once at the end.
        QCOMPARE(watcher.shows, 1);
        QVERIFY(shot.save(dictationShot(u"list"_s)));
        const QRect grid = list.GridChar->geometry();
        QVERIFY(list.rect().contains(grid));
        // The grid's centre is within 2 px of the list's centre.
        QVERIFY((grid.center() - list.rect().center()).manhattanLength() <= 2);
        // The first cell holds the first lesson character.
        QCOMPARE(list.GridChar->item(0, 0)->text(), m_window->state().lessonChars.first());
        QVERIFY(pixelsNear(shot.copy(grid), QColor(128, 0, 0)) > 500); // maroon characters
    }
};

QTEST_MAIN(TestWordScreens)
#include "test_wordscreens.moc"
