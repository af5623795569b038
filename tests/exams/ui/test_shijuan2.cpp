// The comprehensive test paper of books 3 and 5, Tfrm_shijuan2: its title in
// the label laid over the emptied one, narrowing by the result panel's 200
// pixels at hand-in; its red clock; the print sizes under "  打   印  "; and
// closing it from the main window brings back the per-lesson test's clock
// when that test's button is down.

#include "../../app/ShellFixture.h"
#include "TestWindowRig.h"

#include "exams/PaperFiles.h"
#include "exams/ui/Tfrm_shijuan2.h"
#include "exams/ui/TestResultPanel.h"

#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestShijuan2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void titleNarrowsWithTheResultPanel()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"Data/rj/ceshi/book3/第1单元测试.xml"_s, "<p/>");
        TestWindowRig<Tfrm_shijuan2> t(dir.path(), 3, QSize(1200, 800));
        Tfrm_shijuan2 &w = *t.window;
        w.setPaperName(u"第1单元测试"_s);
        w.setPaperFolder(PaperFolderName(3));
        w.setTitleText(PaperTitle(3, u"第1单元测试"_s));
        w.show();
        QVERIFY(t.rig.dialogs.shown.isEmpty());
        QCOMPARE(w.lblbiaoti->text(), QString());
        QCOMPARE(w.lblbiaoti_show->text(), u"二年级上册————第1单元测试"_s);
        QVERIFY(w.lblbiaoti_show->isVisible());
        QCOMPARE(w.lblbiaoti_show->width(), w.width() - 10);
        QCOMPARE(w.lbl_time->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        w.btn_jiaojuanClick();
        QCOMPARE(w.pnl_result->width(), 200);
        QCOMPARE(w.lblbiaoti_show->width(), w.width() - 200 - 10);
        QVERIFY(w.pnl_result->lbl_check);
        t.panel->resize(1000, 700);
        QCOMPARE(w.lblbiaoti_show->width(), 1000 - 200 - 10);

        // The print sizes, in the menu's order; printing stays after hand-in.
        QCOMPARE(w.btn_print->menu(), w.pop_print);
        QStringList entries;
        for (QAction *item : w.pop_print->actions())
            entries.append(item->isSeparator() ? u"-"_s : item->text() + u' ' + item->toolTip());
        QCOMPARE(entries, (QStringList{u"采用默认字号 13"_s, u"-"_s, u"采用较小字号 11"_s, u"采用小字号 9"_s, u"-"_s,
                                       u"采用稍大字号 15"_s, u"采用大字号 18"_s}));
        QVERIFY(w.btn_print->isEnabled());
    }

    // Closing the paper shows the status bar again and, with " 每课测验 "
    // down, the per-lesson test's clock over it.
    void closingBringsBackTheLessonClock()
    {
        Shell shell;
        writeFile(shell.dir.path(), u"Data/rj/ceshi/book3/期末测试.xml"_s, "<p/>");
        Tfrm_Main &w = *shell.window;
        w.show();
        shell.chooseGrade(1);
        w.tbtest->setChecked(true);
        w.pnltime->setText(u"用时：00分09秒"_s);
        Q_EMIT w.paperChosen(3, u"期末测试"_s);
        auto *paper = qobject_cast<Tfrm_shijuan2 *>(w.paperWindow());
        QVERIFY(paper && paper->isVisible());
        QCOMPARE(paper->paperFolder(), u"book3"_s);
        QVERIFY(!w.statusBar()->isVisible());
        QVERIFY(!w.pnltime->isVisible());
        QPointer<Tfrm_shijuan2> watched = paper;
        QTest::mouseClick(paper->btn_exit, Qt::LeftButton);
        QTRY_VERIFY(watched.isNull());
        QVERIFY(w.statusBar()->isVisible());
        QVERIFY(w.pnltime->isVisible());
        QCOMPARE(w.pnltime->text(), u"用时：00分09秒"_s);

        // Without it the clock stays away.
        w.TBlesson->setChecked(true);
        QVERIFY(!w.tbtest->isChecked());
        w.pnltime->hide();
        Q_EMIT w.paperChosen(3, u"期末测试"_s);
        watched = qobject_cast<Tfrm_shijuan2 *>(w.paperWindow());
        QVERIFY(watched);
        watched->close();
        QTRY_VERIFY(watched.isNull());
        QVERIFY(!w.pnltime->isVisible());
    }
};

QTEST_MAIN(TestShijuan2)
#include "test_shijuan2.moc"
