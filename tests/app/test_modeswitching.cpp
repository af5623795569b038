#include "MainWindowProbe.h"
#include "app/Tfrm_Main.h"
#include "words/ui/QuickMemorisation.h"
#include "words/ui/Tfrm_shengzi.h"
#include "exams/ui/LessonTestWindow.h"
#include "handwriting/HandwritingPad.h"
#include "lesson/ui/InfoWindow.h"
#include "media/ui/MovieHost.h"
#include "topics/ui/Tfrmpinyin.h"

#include "ShellFixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the per-lesson test window until that window exists.
class StandInTest final : public LessonTestWindow
{
public:
    using LessonTestWindow::LessonTestWindow;
    bool running = true;
    bool isTestRunning() const override { return running; }
};

// Lessons of the fixture's book 1 by unit and lesson (0-based rows).
QModelIndex lessonNode(Tfrm_Main &w, int unit, int lesson = -1)
{
    const QModelIndex book = w.catalogue().index(0, 0);
    if (unit < 0)
        return book;
    const QModelIndex unitIndex = w.catalogue().index(unit, 0, book);
    return lesson < 0 ? unitIndex : w.catalogue().index(lesson, 0, unitIndex);
}

void select(Tfrm_Main &w, const QModelIndex &index)
{
    ui(w).tv_mulu->setCurrentIndex(index);
}

// Shows the window, chooses the first grade and selects a lesson of book 1.
void openFirstGrade(Shell &shell, int unit, int lesson)
{
    Tfrm_Main &w = *shell.window;
    w.show();
    shell.chooseGrade(1);
    select(w, lessonNode(w, unit, lesson));
}

// Closes the next modal window once it shows, by `answer` (a button's text) or
// by rejecting it; returns what it saw through `seen`. It looks every 10 ms
// from whatever event loop runs, and acts only once a modal dialog is up:
// an event loop spun before the dialog opens does not use it up, and a slow
// machine only makes it wait longer. A test's pending answer ends with it.
void answerNextModal(const QString &buttonText, QString *seenTitle = nullptr, QString *seenText = nullptr)
{
    auto *poll = new QTimer(qApp);
    poll->setObjectName(u"answerNextModal"_s);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->setObjectName(QString()); // answered: no longer pending
        poll->deleteLater();
        if (seenTitle)
            *seenTitle = dialog->windowTitle();
        if (seenText) {
            if (auto *edit = dialog->findChild<QPlainTextEdit *>())
                *seenText = edit->toPlainText();
        }
        if (buttonText.isEmpty()) {
            dialog->reject();
            return;
        }
        const auto buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        dialog->reject();
        QFAIL("no such button");
    });
    poll->start();
}

QString writePadScript(const QString &dir)
{
    const QString path = dir + u"/pad.sh"_s;
    writeFile(dir, u"pad.sh"_s, "#!/bin/sh\nexec sleep 60\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestModeSwitching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup()
    {
        const auto pending = qApp->findChildren<QTimer *>(u"answerNextModal"_s, Qt::FindDirectChildrenOnly);
        qDeleteAll(pending);
        QVERIFY2(pending.isEmpty(), "a modal window the test waited for never came");
    }

    void preconditionMessages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("unit"); // -1: the book node
        QTest::addColumn<int>("lesson"); // -1: the unit node
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        const QString notLesson = u"您选择的不是具体的课文！\r请选择具体的课文进行学习。"_s;
        const QString noChars = u"您当前选择的课文，对应的课本中不包含相应的生字内容！\r\r\r请选择其它课文进行相关生字的学习与训练！"_s;
        const QString fewer = u"本课程中用于听写练习的字词数量少于2个！\r请选择其它课文进行相关字词的练习！"_s;
        QTest::addRow("word learning, book") << u"zcxx"_s << -1 << -1 << u"字词学习说明！"_s << notLesson;
        QTest::addRow("word learning, unit") << u"zcxx"_s << 1 << -1 << u"字词学习说明！"_s
                                             << u"您选择的不是具体的课文！\r请通过左侧目录，选择用于学习的具体课程！"_s;
        QTest::addRow("word learning, no characters") << u"zcxx"_s << 2 << 1 << u"晨读乐园说明！"_s << noChars;
        QTest::addRow("word learning, one character") << u"zcxx"_s << 1 << 1 << QString() << QString();
        QTest::addRow("memorisation, book") << u"zcsj"_s << -1 << -1 << u"字词速记说明！"_s << notLesson;
        QTest::addRow("memorisation, no characters") << u"zcsj"_s << 2 << 1 << u"晨读乐园说明！"_s << noChars;
        QTest::addRow("memorisation, one character") << u"zcsj"_s << 1 << 1 << QString() << QString();
        QTest::addRow("drill, book") << u"drill"_s << -1 << -1 << u"晨读乐园练习说明！"_s << notLesson;
        QTest::addRow("drill, no characters") << u"drill"_s << 2 << 1 << u"晨读乐园说明！"_s << noChars;
        QTest::addRow("drill, one character") << u"drill"_s << 1 << 1 << u"晨读乐园生字练习说明！"_s << fewer;
        QTest::addRow("drill, three characters") << u"drill"_s << 1 << 0 << QString() << QString();
        QTest::addRow("dictation, book") << u"wnnx"_s << -1 << -1 << u"晨读乐园说明！"_s << notLesson;
        QTest::addRow("dictation, pinyin unit")
            << u"wnnx"_s << 0 << 0 << u"晨读乐园练习说明！"_s
            << u"汉语拼音，不包括在本练习中，请选择“同步学课文”进入汉语拼音的学习！\r也可以选择课文（非汉语拼音）进行练习"_s;
        QTest::addRow("dictation, one character") << u"wnnx"_s << 1 << 1 << u"晨读乐园生字练习说明！"_s << fewer;
        QTest::addRow("dictation, three characters") << u"wnnx"_s << 1 << 0 << QString() << QString();
        QTest::addRow("lesson test, unit") << u"mkcy"_s << 1 << -1 << u"每课测验说明！"_s
                                           << u"请通过左侧目录，选择进行每课测验的具体课程！"_s;
    }
    void preconditionMessages()
    {
        QFETCH(QString, entry);
        QFETCH(int, unit);
        QFETCH(int, lesson);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        Shell shell;
        Tfrm_Main &w = *shell.window;
        w.show();
        shell.chooseGrade(1);
        select(w, lessonNode(w, 1, 0)); // a lesson with characters first
        select(w, lessonNode(w, unit, lesson));
        shell.dialogs.shown.clear();
        QSignalSpy tests(&w, &Tfrm_Main::lessonTestRequested);
        QSignalSpy topics(&w, &Tfrm_Main::topicsRequested);

        QToolButton *button = nullptr;
        QWidget *layer = nullptr;
        if (entry == u"zcxx") {
            button = ui(w).tb_zcxx;
            layer = ui(w).pnlrszc;
            w.tb_zcxxClick();
        } else if (entry == u"zcsj") {
            button = ui(w).tb_zcsj;
            layer = ui(w).pnlmain;
            w.tb_zcsjClick();
        } else if (entry == u"drill") {
            button = ui(w).TB_zclx;
            layer = ui(w).pnl_kyrz;
            w.N18Click(ui(w).drillItems[1]);
        } else if (entry == u"wnnx") {
            button = ui(w).TB_listenAndWrite;
            layer = ui(w).pnl_wnnx;
            w.TB_listenAndWriteClick();
        } else {
            button = ui(w).tbtest;
            w.tbtestClick();
        }
        if (caption.isEmpty()) {
            QVERIFY(shell.dialogs.shown.isEmpty());
            QVERIFY(button->isChecked());
            QVERIFY(layer->isVisible());
            return;
        }
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, caption);
        QCOMPARE(shell.dialogs.shown[0].text, text);
        QCOMPARE(shell.dialogs.shown[0].icon, Dialogs::Icon::Information);
        QVERIFY(!button->isChecked());
        QCOMPARE(tests.size() + topics.size(), 0);
        if (text.startsWith(u"您当前选择的课文"))
            QVERIFY(ui(w).pnl_info->isVisible());
    }

    void aRefusedClickLeavesTheButtonsAsTheyWere()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        shell.chooseGrade(1);
        select(w, lessonNode(w, 0, 0)); // a pinyin lesson: dictation refuses at once
        QVERIFY(ui(w).TBlesson->isChecked());
        shell.dialogs.shown.clear();
        QTest::mouseClick(ui(w).TB_listenAndWrite, Qt::LeftButton);
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"晨读乐园练习说明！"_s);
        QVERIFY(!ui(w).TB_listenAndWrite->isChecked());
        QVERIFY(ui(w).TBlesson->isChecked());

        select(w, lessonNode(w, 1)); // a unit: word learning refuses
        QTest::mouseClick(ui(w).tb_zcxx, Qt::LeftButton);
        QCOMPARE(shell.dialogs.shown.size(), 2);
        QVERIFY(!ui(w).tb_zcxx->isChecked());
        QVERIFY(ui(w).TBlesson->isChecked());

        // An accepted click presses its button and releases the other of its group.
        select(w, lessonNode(w, 1, 0));
        QTest::mouseClick(ui(w).tb_zcxx, Qt::LeftButton);
        QVERIFY(ui(w).tb_zcxx->isChecked());
        QVERIFY(!ui(w).TBlesson->isChecked());

        // A refused drill from the menu leaves the items unticked.
        select(w, lessonNode(w, 1, 1));
        ui(w).popzclx->actions().at(2)->trigger();
        QVERIFY(!ui(w).drillItems[2]->isChecked());
        QVERIFY(!ui(w).TB_zclx->isChecked());
        QVERIFY(ui(w).tb_zcxx->isChecked());
    }

    void noCharactersNoticeShownOnce()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        openFirstGrade(shell, 1, 0);
        w.tb_zcxxClick();
        QVERIFY(ui(w).tb_zcxx->isChecked());
        shell.dialogs.shown.clear();
        select(w, lessonNode(w, 2, 1)); // no characters
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QVERIFY(ui(w).pnl_info->isVisible());
        QVERIFY(!ui(w).pnlrszc->isVisible());
        select(w, lessonNode(w, 0, 0)); // another one, while the notice shows
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(w.state().lessonKey, u"lesson101"_s);
    }

    void leavingARunningTest_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        const QString title = u"确定要取消当前课文的测试吗？"_s;
        auto text = [](const QString &c) -> QString {
            return u"当前正在进行每课测验，您确定要离开测试页面，进入["_s + c + u"]？\r\r点击确定，进入["_s + c
                   + u"]，点击取消，会停留在当前测试的页面中。"_s;
        };
        QTest::addRow("memorisation, cancel") << u"zcsj"_s << false << title << text(u" 字词速记 "_s);
        QTest::addRow("memorisation, ok") << u"zcsj"_s << true << title << text(u" 字词速记 "_s);
        QTest::addRow("drill item") << u"drill"_s << false << title << text(u"看汉字认拼音"_s);
        QTest::addRow("dictation") << u"wnnx"_s << true << title << text(u" 我念你写 "_s);
        QTest::addRow("word learning")
            << u"zcxx"_s << false << u"确定要进入字词学习吗？"_s
            << u"当前正在进行每课测验，您确定要离开测试页面，进入字词学习吗？\r\r点击确定，进入字词学习，点击取消，会停留在当前测试的页面中。"_s;
    }
    void leavingARunningTest()
    {
        QFETCH(QString, entry);
        QFETCH(bool, ok);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        Shell shell;
        Tfrm_Main &w = *shell.window;
        openFirstGrade(shell, 1, 0);
        StandInTest test(ui(w).pnl_rszc);
        w.setLessonTestWindows(&test, nullptr);
        w.tbtestClick();
        test.show();
        QVERIFY(ui(w).tbtest->isChecked());
        shell.dialogs.shown.clear();
        shell.dialogs.answers = {ok ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};

        QToolButton *button = nullptr;
        if (entry == u"zcsj") {
            button = ui(w).tb_zcsj;
            w.tb_zcsjClick();
        } else if (entry == u"drill") {
            button = ui(w).TB_zclx;
            w.N18Click(ui(w).drillItems[3]);
        } else if (entry == u"wnnx") {
            button = ui(w).TB_listenAndWrite;
            w.TB_listenAndWriteClick();
        } else {
            button = ui(w).tb_zcxx;
            w.tb_zcxxClick();
        }
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QVERIFY(shell.dialogs.shown[0].isQuestion);
        QCOMPARE(shell.dialogs.shown[0].caption, caption);
        QCOMPARE(shell.dialogs.shown[0].text, text);
        QCOMPARE(test.isVisible(), !ok);
        QCOMPARE(ui(w).tbtest->isChecked(), !ok);
        QCOMPARE(button->isChecked(), ok);
    }

    void lessonModeAndTestEntriesDoNotAsk()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        openFirstGrade(shell, 1, 0);
        StandInTest test(ui(w).pnl_rszc);
        w.setLessonTestWindows(&test, nullptr);
        QSignalSpy entered(&w, &Tfrm_Main::lessonTestRequested);
        w.tbtestClick();
        QCOMPARE(entered.size(), 1);
        test.show();
        shell.dialogs.shown.clear();
        w.TBlessonClick();
        QVERIFY(shell.dialogs.shown.isEmpty());
        QVERIFY(!test.isVisible());
        QVERIFY(ui(w).TBlesson->isChecked());
        QVERIFY(!ui(w).tbtest->isChecked());
    }

    void newCharacterEntriesPauseMemorisation()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        shell.chooseGrade(1);
        QSignalSpy entered(&w, &Tfrm_Main::newCharacterTableRequested);
        auto &memorisation = *dynamic_cast<QuickMemorisation *>(wordModes(w)->memorisation);
        memorisation.Timer11.start();
        w.TB_SzbClick();
        QCOMPARE(memorisation.Timer11Tag, 100);
        QVERIFY(!memorisation.Timer11.isActive());
        QCOMPARE(entered.last()[0].toInt(), 1);
        QVERIFY(w.newCharacterTable() && w.newCharacterTable()->isVisible());
        QCOMPARE(w.newCharacterTable()->TableBook, u"1"_s);
        w.MenuItem12Click(ui(w).popshengzi->actions().at(9));
        QCOMPARE(memorisation.Timer11Tag, 0);
        QCOMPARE(entered.last()[0].toInt(), 10);
        QCOMPARE(w.newCharacterTable()->TableBook, u"10"_s);

        // Closing the table starts a paused memorisation over.
        w.newCharacterTable()->close();
        QVERIFY(!memorisation.Timer11.isActive());
        memorisation.Timer11.start();
        w.TB_SzbClick();
        QVERIFY(!memorisation.Timer11.isActive());
        w.newCharacterTable()->close();
        QVERIFY(memorisation.Timer11.isActive());
        QCOMPARE(memorisation.Timer11Tag, 0);
    }

    void specialTopicsWithGradesFourToSix()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        w.show();
        shell.chooseGrade(7);
        QSignalSpy entered(&w, &Tfrm_Main::topicsRequested);
        w.tb_zxxxClick();
        QCOMPARE(entered.size(), 1);
        QVERIFY(!ui(w).TBlesson->isChecked());
        QVERIFY(!ui(w).pnlrszc->isVisible());

        // With another catalogue the button only opens its menu.
        Shell first;
        first.chooseGrade(1);
        QSignalSpy none(first.window.get(), &Tfrm_Main::topicsRequested);
        first.window->tb_zxxxClick();
        QCOMPARE(none.size(), 0);
    }

    void pinyinAnimationCoversTheMainWindow()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        writeFile(shell.dir.path(), u"Data/Res/pinyin/\u0251.swf"_s, "scene");
        writeFile(shell.dir.path(), u"Data/Res/pinyin/blank.swf"_s, "scene");
        w.show();
        shell.chooseGrade(1);
        QSignalSpy requested(&w, &Tfrm_Main::pinyinAnimationRequested);
        ui(w).MenuItem34->trigger();
        QCOMPARE(requested.size(), 1);
        QPointer<Tfrmpinyin> pinyin = qobject_cast<Tfrmpinyin *>(w.fullWindowStudy());
        QVERIFY(pinyin);
        QVERIFY(pinyin->isVisible());
        QVERIFY(!w.isVisible());
        QCOMPARE(pinyin->windowTitle(), u"汉语拼音————当前正在学习【ɑ】"_s);
        QCOMPARE(pinyin->Flashmain->movieKind(), MovieKind::PinyinLesson);
        // Minimised, it keeps the main window away: the whole program is minimised.
        pinyin->showMinimized();
        QVERIFY(!w.isVisible());
        pinyin->showNormal();

        // "关 闭" brings the main window back; the window goes.
        QCOMPARE(pinyin->btnexit->text(), u"关 闭"_s);
        QTest::mouseClick(pinyin->btnexit, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QTRY_VERIFY(!pinyin);
        QVERIFY(!w.fullWindowStudy());

        // Each opening is a new window on the first element.
        ui(w).MenuItem34->trigger();
        pinyin = qobject_cast<Tfrmpinyin *>(w.fullWindowStudy());
        QVERIFY(pinyin);
        QCOMPARE(pinyin->lbList->currentRow(), 0);
        pinyin->close();
        QVERIFY(w.isVisible());
    }

    void keyPointsAndUnitSummaries()
    {
        Shell shell;
        Tfrm_Main &w = *shell.window;
        openFirstGrade(shell, 1, 0);
        shell.dialogs.shown.clear();
        QString title;
        QString text;
        answerNextModal(QString(), &title, &text);
        w.flashbgFSCommand(u"btnbkyd"_s, QString());
        QCOMPARE(text, u"认识天、地、人三个字。"_s); // lesson201, not lesson2010
        QCOMPARE(w.lessonInfoWindow()->lbltitle->text(), u"　　　《天地人》课文要点"_s);

        answerNextModal(QString(), &title, &text);
        w.N26Click(ui(w).unitItems[2]);
        QCOMPARE(text, u"第三单元：课文朗读。"_s);
        QCOMPARE(w.unitInfoWindow()->lbltitle->text(), u"　　　第三单元基础知识点归纳"_s);

        // No element of that name: empty text, no message.
        answerNextModal(QString(), &title, &text);
        w.N26Click(ui(w).unitItems[4]);
        QCOMPARE(text, QString());
        QVERIFY(shell.dialogs.shown.isEmpty());

        QFile::remove(shell.dir.path() + u"/Data/rj/xml/book1.xml"_s);
        answerNextModal(QString(), &title, &text);
        w.CnSpeedButton2Click();
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"课文要点文件丢失或损坏"_s);
        QCOMPARE(shell.dialogs.shown[0].icon, Dialogs::Icon::Error);
        QCOMPARE(text, QString());
    }

    void firstRunPadQuestion()
    {
        QTemporaryDir padDir;
        const QString pad = writePadScript(padDir.path());
        Shell shell("[SoftBoot]\r\nHandWriteCommand=" + pad.toUtf8() + "\r\n[BasicSet]\r\n");
        Tfrm_Main &w = *shell.window;
        startSequence(w).Timer3.stop();
        QString title;
        answerNextModal(u"开启鼠标写字"_s, &title);
        startSequence(w).tim_hand.stop();
        startSequence(w).tim_handTimer();
        QCOMPARE(title, u"手写板启动设置"_s);
        QVERIFY(startSequence(w).PadAutoStartPending);
        QVERIFY(w.pad().isRunning());
        QCOMPARE(IniFile::load(shell.dir.path() + u"/Data/systxt/Set.ini"_s).value(u"SoftBoot", u"Use_HandWrite"), u"1"_s);
        // The running program still holds "-1": the first test opens no second pad.
        QCOMPARE(startSequence(w).HandWriteMode, u"-1"_s);
        w.pad().toggle();
        QVERIFY(!w.pad().isRunning());
        shell.chooseGrade(1);
        select(w, lessonNode(w, 1, 0));
        w.tbtestClick();
        QVERIFY(!w.pad().isRunning());

        // The next start asks nothing.
        Shell next("[SoftBoot]\r\nUse_HandWrite=0\r\n[BasicSet]\r\n");
        startSequence(*next.window).tim_handTimer();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void padStartsWithTheFirstTestOnly()
    {
        QTemporaryDir padDir;
        const QString pad = writePadScript(padDir.path());
        Shell shell("[SoftBoot]\r\nUse_HandWrite=1\r\nHandWriteCommand=" + pad.toUtf8() + "\r\n[BasicSet]\r\n");
        Tfrm_Main &w = *shell.window;
        startSequence(w).tim_hand.stop();
        startSequence(w).tim_handTimer(); // one second after start: no question
        QVERIFY(!QApplication::activeModalWidget());
        shell.chooseGrade(1);
        select(w, lessonNode(w, 1, 0));
        w.tbtestClick();
        QVERIFY(w.pad().isRunning());
        w.pad().close();
        w.tbtestClick();
        QVERIFY(!w.pad().isRunning());
    }

    void variantTestWindowDoesNotStartThePad()
    {
        QTemporaryDir padDir;
        const QString pad = writePadScript(padDir.path());
        Shell shell("[SoftBoot]\r\nUse_HandWrite=1\r\nHandWriteCommand=" + pad.toUtf8() + "\r\n[BasicSet]\r\n");
        Tfrm_Main &w = *shell.window;
        startSequence(w).tim_hand.stop();
        startSequence(w).tim_handTimer();
        shell.chooseGrade(1);
        w.state().currentBook = 3;
        select(w, lessonNode(w, 1, 0));
        w.tbtestClick();
        QVERIFY(!w.pad().isRunning());
    }

    void missingPadSaysSo()
    {
        QTemporaryDir padDir;
        Shell shell("[SoftBoot]\r\nHandWriteCommand=" + padDir.filePath(u"no-such-pad"_s).toUtf8()
                    + "\r\n[BasicSet]\r\n");
        shell.window->mnu_openPadClick();
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"手写板启动失败！"_s);
        QCOMPARE(shell.dialogs.shown[0].text, u"没有找到软件中的手写板！\r\r可能是软件安装不完整或手写板被删除的原因"_s);
    }

    // No pad program configured or installed: the program's own pad opens,
    // and closes with the program.
    void builtInPadStandsIn()
    {
        Shell shell;
        shell.window->show();
        shell.window->mnu_openPadClick();
        QVERIFY(shell.dialogs.shown.isEmpty());
        QVERIFY(shell.window->pad().isRunning());
        const auto topLevels = QApplication::topLevelWidgets();
        const auto pad = std::find_if(topLevels.cbegin(), topLevels.cend(), [](const QWidget *w) {
            return w->isVisible() && w->windowTitle() == u"手写输入"_s;
        });
        QVERIFY(pad != topLevels.cend());
        shell.window->ToolButton1Click();
        QVERIFY(!(*pad)->isVisible());
        QVERIFY(!shell.window->pad().isRunning());
    }

    void closingEndsThePad()
    {
        QTemporaryDir padDir;
        const QString pad = writePadScript(padDir.path());
        Shell shell("[SoftBoot]\r\nHandWriteCommand=" + pad.toUtf8() + "\r\n[BasicSet]\r\n");
        shell.window->show();
        shell.window->mnu_openPadClick();
        QVERIFY(shell.window->pad().isRunning());
        shell.window->ToolButton1Click();
        QVERIFY(!shell.window->pad().isRunning());
    }
};

QTEST_MAIN(TestModeSwitching)
#include "test_modeswitching.moc"
