/*
 * Drives the quick memorisation mode through the main-window fixture. Each test enters the mode
 * from the toolbar, advances Timer11 one tick at a time with shell.tick, and reads the character,
 * pinyin, status line, sound source and timers. Scripted dialog answers decide how the
 * end-of-round question goes, and Watch turns a round into timestamped entries so that whole
 * timelines at each speed can be compared. Other tests cover the fall driven by Timer21, the
 * pinyin box, replay by click, the pause caused by the new-character table, lesson changes and
 * layout on resize.
 */
#include "MainWindowProbe.h"
#include "MemoFixture.h"

#include "app/Fonts.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The end-of-round question must match exactly, both the caption and the text, including its two
// \r line breaks.
const QString kQuestionCaption = u"字词速记学习完毕！"_s;
const QString kQuestionText =
    u"本课中的字词已经全部学习完毕，您是否要重新进行字词速记学习呢？\r\r点击确定，将重新开始字词速记的学习，"
    u"点击取消，将停止字词速记学习。"_s;

// What the child sees over time: "<ms> <character>" for each character and
// "<ms> ?" for the end question, on a clock that advances by Timer11's
// interval from one tick to the next.
struct Watch
{
    MemoShell &shell;
    int clock = 0;
    QStringList seen;

    bool step()
    {
        // The clock moves by the interval that was pending before this tick, so a speed change
        // counts from the next step onward, not from the step already taken.
        clock += shell.memo->Timer11.interval();
        // A tick that ends the round shows the question through the scripted dialogs; a rise in
        // their count marks the question as asked.
        const qsizetype questions = shell.dialogs.shown.size();
        shell.tick();
        const bool asked = shell.dialogs.shown.size() > questions;
        seen.append(QString::number(clock) + u' ' + (asked ? u"?"_s : shell.memo->lblword->text()));
        // Returns false once the question is asked, so runRound stops on it.
        return !asked;
    }
    void runRound()
    {
        // Stops when the timer is off, after 20 entries or at the question; the cap ends the loop
        // even if the timer never stops.
        while (shell.memo->Timer11.isActive() && seen.size() < 20 && step()) {
        }
    }
};

} // namespace

class TestQuickMemorisation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }

    void timings_data()
    {
        QTest::addColumn<QString>("speed"); // the button clicked, or none
        QTest::addColumn<bool>("beforeFirstTick");
        QTest::addColumn<QStringList>("seen");
        QTest::addRow("中 at start") << QString() << false
                                   << QStringList{u"400 天"_s, u"4400 地"_s, u"8400 人"_s, u"12400 ?"_s};
        QTest::addRow("慢") << u"rb_easy"_s << false
                           << QStringList{u"400 天"_s, u"8400 地"_s, u"16400 人"_s, u"24400 ?"_s};
        QTest::addRow("快") << u"rb_hard"_s << false
                           << QStringList{u"400 天"_s, u"2400 地"_s, u"4400 人"_s, u"6400 ?"_s};
        // A speed chosen before the first character replaces the 400 ms wait.
        QTest::addRow("快 before the first") << u"rb_hard"_s << true
                                            << QStringList{u"2000 天"_s, u"4000 地"_s, u"6000 人"_s, u"8000 ?"_s};
        // 慢 clicked before the first tick makes the first entry 8000 ms, and each later entry adds
        // another 8000.
        QTest::addRow("慢 before the first") << u"rb_easy"_s << true
                                            << QStringList{u"8000 天"_s, u"16000 地"_s, u"24000 人"_s, u"32000 ?"_s};
    }
    void timings()
    {
        QFETCH(QString, speed);
        QFETCH(bool, beforeFirstTick);
        QFETCH(QStringList, seen);
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        QVERIFY(shell.memo);
        // With no speed named, no button is clicked and the default speed stays.
        auto *button = speed.isEmpty() ? nullptr : ui(w).pnlmain->findChild<QRadioButton *>(speed);
        QVERIFY(!shell.memo->Timer11.isActive());
        w.tb_zcsjClick();
        QVERIFY(ui(w).pnlmain->isVisible());
        QVERIFY(ui(w).tb_zcsj->isChecked());
        QVERIFY(shell.memo->Timer11.isActive());
        // Entering shows no character until the first tick, yet the status line already reads
        // position 1 of 3.
        QCOMPARE(shell.memo->lblword->text(), QString());
        QCOMPARE(shell.memo->lblstate->text(), u"学习内容：【一年级上册→【天地人】】，当前是第1个，字词总量：3"_s);
        // Cancel ends the round at the question, so runRound sees the timer stop.
        shell.dialogs.answers = {Dialogs::Answer::Cancel};
        Watch watch{shell, 0, {}};
        if (button && beforeFirstTick)
            QTest::mouseClick(button, Qt::LeftButton);
        // This first step comes before any after-tick click, so rows that click afterwards keep
        // their 400 ms first entry.
        watch.step();
        if (button && !beforeFirstTick)
            QTest::mouseClick(button, Qt::LeftButton); // restarts the countdown at once
        watch.runRound();
        QCOMPARE(watch.seen, seen);
        QVERIFY(!shell.memo->Timer11.isActive());
        const ScriptedDialogs::Shown &question = shell.dialogs.shown.last();
        QCOMPARE(question.caption, kQuestionCaption);
        QCOMPARE(question.text, kQuestionText);
        QCOMPARE(question.icon, Dialogs::Icon::Question);
        QVERIFY(question.isQuestion);
    }

    // Each character shows with its pinyin, its status line and its sound.
    void eachCharacter()
    {
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        const QStringList readings{u"tiān"_s, u"dì"_s, u"rén"_s};
        for (int i = 0; i < 3; ++i) {
            shell.tick();
            QCOMPARE(shell.memo->lblword->text(), w.state().lessonChars[i]);
            QCOMPARE(shell.memo->lblpinyin->text(), readings[i]);
            QCOMPARE(shell.memo->lblwordHint, readings[i]);
            QVERIFY(shell.memo->lblpinyin->isVisible());
            QCOMPARE(shell.memo->lblstate->text(),
                     u"学习内容：【一年级上册→【天地人】】，当前是第"_s + QString::number(i + 1) + u"个，字词总量：3"_s);
            // The sound path is checked by its ending, the reading's file under rj/sound.
            QVERIFY(w.services()->wordSound.currentSource().endsWith(u"/rj/sound/"_s + readings[i] + u".mp3"_s));
            // Timer11Tag counts the characters shown so far: 1, 2, then 3.
            QCOMPARE(shell.memo->Timer11Tag, i + 1);
        }
    }

    void endQuestion_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addRow("OK starts again") << true;
        QTest::addRow("Cancel stops") << false;
    }
    void endQuestion()
    {
        QFETCH(bool, ok);
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        // 快 sets 2000 ms, which the OK case checks as the interval the round restarts with.
        QTest::mouseClick(ui(w).pnlmain->findChild<QRadioButton *>(u"rb_hard"_s), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            shell.tick();
        shell.dialogs.answers = {ok ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        // Three ticks showed the three characters; this fourth one asks the question and takes the
        // scripted answer.
        shell.tick();
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, kQuestionCaption);
        // The tag goes back to 0 whichever answer is given.
        QCOMPARE(shell.memo->Timer11Tag, 0);
        QCOMPARE(shell.memo->lblword->text(), u"人"_s); // the last character stays
        QCOMPARE(shell.memo->Timer11.isActive(), ok);
        if (!ok) {
            // A speed clicked now does not start anything.
            QTest::mouseClick(ui(w).pnlmain->findChild<QRadioButton *>(u"rb_easy"_s), Qt::LeftButton);
            QVERIFY(!shell.memo->Timer11.isActive());
            return;
        }
        // The first character comes one interval later, at the chosen speed.
        QCOMPARE(shell.memo->Timer11.interval(), 2000);
        shell.tick();
        QCOMPARE(shell.memo->lblword->text(), u"天"_s);
        QCOMPARE(shell.memo->lblstate->text(), u"学习内容：【一年级上册→【天地人】】，当前是第1个，字词总量：3"_s);
    }

    void speedChangeRestartsTheCountdown()
    {
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        shell.tick();
        // After the first tick the default speed gives 4000 ms.
        QCOMPARE(shell.memo->Timer11.interval(), 4000);
        QTest::mouseClick(ui(w).pnlmain->findChild<QRadioButton *>(u"rb_easy"_s), Qt::LeftButton);
        QCOMPARE(shell.memo->Timer11.interval(), 8000);
        QVERIFY(shell.memo->Timer11.isActive());
        QVERIFY(shell.memo->Timer11.remainingTime() > 7000); // counted from the click
        // The caption beside a button chooses it too.
        QLabel *fast = nullptr;
        // The last label whose text is 快 is taken as the caption beside rb_hard.
        for (QLabel *label : ui(w).pnlmain->findChildren<QLabel *>())
            if (label->text() == u"快")
                fast = label;
        QVERIFY(fast);
        QTest::mouseClick(fast, Qt::LeftButton);
        QVERIFY(ui(w).pnlmain->findChild<QRadioButton *>(u"rb_hard"_s)->isChecked());
        QCOMPARE(shell.memo->Timer11.interval(), 2000);
    }

    void drop_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addRow("wide") << QSize(1200, 800);
        QTest::addRow("small") << QSize(700, 500);
    }
    void drop()
    {
        QFETCH(QSize, windowSize);
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.resize(windowSize);
        w.tb_zcsjClick();
        const int layerHeight = ui(w).pnlmain->height();
        QLabel *word = shell.memo->lblword;
        QLabel *pinyin = shell.memo->lblpinyin;
        // Before the first tick the word rests at half the layer height minus half its 149-px
        // height, plus 10; the pinyin sits 70 + 15 = 85 px above it.
        QCOMPARE(word->y(), layerHeight / 2 - 149 / 2 + 10);
        QCOMPARE(word->height(), 149);
        QCOMPARE(pinyin->y(), word->y() - 70 - 15);
        shell.tick();
        QVERIFY(shell.memo->Timer21.isActive());
        // A tick moves the word above the layer to -151, with the pinyin 85 px higher at -236.
        QCOMPARE(word->y(), -151);
        QCOMPARE(pinyin->y(), -236);
        shell.memo->Timer21Timer();
        shell.memo->Timer21Timer();
        // Each Timer21 step moves the word down 30 px: -151 + 2 × 30 = -91.
        QCOMPARE(word->y(), -91);
        // A new character starts its drop from the top, the old one unfinished.
        shell.tick();
        QCOMPARE(word->y(), -151);
        const int moves = shell.finishDrop();
        const int target = layerHeight / 2 - 149 / 2 + 5;
        // The fall stops at a target 5 px above the resting place. moves is the distance from -151
        // rounded up to 30-px steps: a target of 300 needs (300 + 151 + 29) / 30 = 16 moves and
        // ends at 329, inside the 30-px window checked next.
        QCOMPARE(moves, (target + 151 + 29) / 30);
        QVERIFY(word->y() >= target && word->y() < target + 30);
        QCOMPARE(pinyin->y(), word->y() - 85);
        // The word label spans the whole layer width.
        QCOMPARE(word->width(), ui(w).pnlmain->width());
    }

    void pinyinBox()
    {
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        shell.tick();
        auto *box = ui(w).pnlmain->findChild<QCheckBox *>(u"chkpinyin"_s);
        // Unchecking the box hides the pinyin of the character already shown, not only from the
        // next character on.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QVERIFY(!shell.memo->lblpinyin->isVisible()); // at once
        shell.tick();
        QVERIFY(!shell.memo->lblpinyin->isVisible()); // and for the next
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(shell.memo->lblpinyin->isVisible());
        shell.tick();
        QVERIFY(shell.memo->lblpinyin->isVisible());
    }

    void replayByClick()
    {
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        // Before the first character nothing plays.
        w.services()->wordSound.open(u"/nonexistent/before.mp3"_s);
        QTest::mouseClick(shell.memo->lblword, Qt::LeftButton);
        QCOMPARE(w.services()->wordSound.currentSource(), u"/nonexistent/before.mp3"_s);
        shell.tick();
        shell.tick();
        // Two ticks put 地 on show, and finishDrop lets it land before the clicks.
        shell.finishDrop();
        // Both the character and its pinyin replay the current reading.
        for (QLabel *label : {shell.memo->lblword, shell.memo->lblpinyin}) {
            w.services()->wordSound.open(u"/nonexistent/other.mp3"_s);
            QTest::mouseClick(label, Qt::LeftButton);
            QVERIFY2(w.services()->wordSound.currentSource().endsWith(u"/sound/dì.mp3"_s),
                     qPrintable(w.services()->wordSound.currentSource()));
        }
    }

    void pauseByTheNewCharacterTable()
    {
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        shell.tick();
        shell.tick();
        QCOMPARE(shell.memo->lblword->text(), u"地"_s);
        // Opening the table pauses the mode: both timers stop and the tag holds 100.
        w.TB_SzbClick();
        QVERIFY(!shell.memo->Timer11.isActive());
        QVERIFY(!shell.memo->Timer21.isActive());
        QCOMPARE(shell.memo->Timer11Tag, 100);
        Tfrm_shengzi *table = shell.table();
        QVERIFY(table && table->isVisible());
        table->close();
        QVERIFY(!table->isVisible());
        // Closing resumes with the tag back at 0, so the next tick starts the lesson again from
        // its first character.
        QVERIFY(shell.memo->Timer11.isActive());
        QCOMPARE(shell.memo->Timer11Tag, 0);
        shell.tick();
        QCOMPARE(shell.memo->lblword->text(), u"天"_s); // from the first again

        // Opened while the round had ended: closing starts nothing.
        shell.tick();
        shell.tick();
        shell.dialogs.answers = {Dialogs::Answer::Cancel};
        // After 地 and 人, this tick asks the question, and Cancel stops the round.
        shell.tick();
        QVERIFY(!shell.memo->Timer11.isActive());
        // The book menu opens the table on book 1; with the round stopped the tag is not set to
        // 100, so closing has nothing to resume.
        w.MenuItem12Click(ui(w).popshengzi->actions().at(0));
        QCOMPARE(shell.memo->Timer11Tag, 0);
        table->close();
        QVERIFY(!shell.memo->Timer11.isActive());
    }

    // Paused by the table, then left for another mode: closing the table
    // brings back neither characters nor sounds.
    void tableClosedAfterLeaving()
    {
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        shell.tick();
        // The table pauses the mode, then the lesson toolbar leaves the mode while the table is
        // still open.
        w.TB_SzbClick();
        w.TBlessonClick();
        QVERIFY(!ui(w).pnlmain->isVisible());
        shell.table()->close();
        w.services()->wordSound.open(u"/nonexistent/lesson.mp3"_s);
        // Had closing restarted the timer, this tick would show a character and play its sound,
        // and the checks below would catch it.
        if (shell.memo->Timer11.isActive())
            shell.tick();
        QVERIFY(!shell.memo->Timer11.isActive());
        QCOMPARE(w.services()->wordSound.currentSource(), u"/nonexistent/lesson.mp3"_s);
        // 天 stays on the label, since nothing replaced it.
        QCOMPARE(shell.memo->lblword->text(), u"天"_s);
    }

    void otherLessonStartsOver()
    {
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        shell.tick();
        shell.tick();
        // Another lesson resets the mode: the tag returns to 0, the first wait to 400 ms, the
        // label empties, and the status counts a single character.
        shell.selectLesson(1, 1); // 一: one character
        QCOMPARE(shell.memo->Timer11Tag, 0);
        QCOMPARE(shell.memo->Timer11.interval(), 400);
        QCOMPARE(shell.memo->lblword->text(), QString());
        QCOMPARE(shell.memo->lblstate->text(), u"学习内容：【一年级上册→【一】】，当前是第1个，字词总量：1"_s);
        shell.tick();
        QCOMPARE(shell.memo->lblword->text(), u"一"_s);
        shell.dialogs.answers = {Dialogs::Answer::Cancel};
        // With one character, the second tick already asks the question.
        shell.tick();
        QCOMPARE(shell.dialogs.shown.size(), 1);
    }

    void relayoutOnResize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("wider") << QSize(1400, 900);
        QTest::addRow("narrow") << QSize(640, 480);
    }
    void relayoutOnResize()
    {
        QFETCH(QSize, size);
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        shell.tick();
        shell.finishDrop();
        const int top = shell.memo->lblword->y();
        w.resize(size);
        // The layer takes pnl_rszc's size after the resize.
        QCOMPARE(ui(w).pnlmain->size(), ui(w).pnl_rszc->size());
        const int width = ui(w).pnlmain->width();
        // The word keeps the height it landed at; only its width follows the layer.
        QCOMPARE(shell.memo->lblword->geometry(), QRect(0, top, width, 149));
        QCOMPARE(shell.memo->lblpinyin->width(), width);
        // The speed panel, 320 wide, keeps a 3 px gap from the right edge (width - 323) and 8 px
        // from the top, and the status line fills the bottom 44 px.
        QCOMPARE(shell.memo->pnl_nandu->geometry(), QRect(width - 323, 8, 320, 38));
        QCOMPARE(shell.memo->lblstate->geometry(), QRect(0, ui(w).pnlmain->height() - 44, width, 44));
    }
};

QTEST_MAIN(TestQuickMemorisation)
#include "test_quickmemorisation.moc"
