// Dictation on the sample content, as a child sees it: the start screen, a
// running dictation and the word list are drawn into
// <build>/screenshots/dictation_*.png, and checked for what must be seen.

#include "DictationFixture.h"

#include "app/Fonts.h"
#include "app/Tfrm_Main.h"
#include "content/DataPaths.h"
#include "media/ui/MovieHost.h"
#include "words/ui/Dictation.h"
#include "words/ui/Tfrm_wnnx_list.h"

#include "SampleWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString screenshotPath(const QString &name)
{
    return screenshotFolder() + u"/dictation_"_s + name + u".png"_s;
}

} // namespace

class TestDictationScreens : public QObject
{
    Q_OBJECT

    SampleWindow m_sample;
    Tfrm_Main *m_window = nullptr;
    ScriptedDialogs &m_dialogs = m_sample.dialogs;

    Dictation &dictation() { return *dynamic_cast<Dictation *>(m_window->dictation); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!SampleWindow::available())
            QSKIP("the sample content is not built (target sample_data)");
        QVERIFY(m_sample.open());
        m_window = m_sample.window.get();
        m_dialogs.shown.clear();
        m_window->TB_listenAndWrite->setChecked(true);
        m_window->TB_listenAndWriteClick();
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    void cleanupTestCase() { m_sample.window.reset(); }

    void startScreen()
    {
        Dictation &d = dictation();
        QApplication::processEvents();
        const QImage shot = m_window->grab().toImage();
        QVERIFY(shot.save(screenshotPath(u"start"_s)));
        const QRect layer = m_window->pnl_wnnx->rect();
        const QList<QWidget *> controls{d.btn_wnnx1, d.btn_wnnx2, d.btn_wnnx3, d.cmb_timer, d.lbl_wnnx_interval};
        for (QWidget *control : controls) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            QVERIFY2(layer.contains(control->geometry()), qPrintable(control->objectName()));
        }
        // The yellow invitation stands above the buttons, not behind them.
        const QImage ready = d.lbl_wnnx_ready->grab().toImage();
        QVERIFY(pixelsNear(ready.copy(0, 0, ready.width(), d.btn_wnnx1->y()), QColor(Qt::yellow)) > 1000);
        QVERIFY(pixelsNear(d.btn_wnnx1->grab().toImage(), QColor(0, 128, 0)) > 100);
        QVERIFY(pixelsNear(d.btn_wnnx3->grab().toImage(), QColor(255, 0, 0)) > 100);
    }

    void runningScreen()
    {
        Dictation &d = dictation();
        QTest::mouseClick(d.btn_wnnx1, Qt::LeftButton);
        QTRY_COMPARE(dictation().flash_laba->variable(u"playing"_s), u"1"_s);
        dictation().flash_laba->advanceClock(400);
        d.flash_labaHandleFSCommand(u"btnnext"_s, {});
        dictation().flash_laba->advanceClock(300);
        QApplication::processEvents();
        const QImage shot = m_window->grab().toImage();
        QVERIFY(shot.save(screenshotPath(u"running"_s)));
        QVERIFY(d.pnl_wnnx_main->isVisible());
        QCOMPARE(d.prog_In->value(), 2 * 100 / m_window->state().lessonChars.size());
        QVERIFY(d.lbl_wnnx_state->text().startsWith(u"已经听写【2】词"_s));
        // The speaker stays clear of the state line.
        QVERIFY(dictation().flash_laba->geometry().bottom() < d.lbl_wnnx_state->y());
        QVERIFY(pixelsNear(d.lbl_wnnx_state->grab().toImage(), QColor(Qt::yellow)) > 50);
    }

    void wordList()
    {
        Dictation &d = dictation();
        Tfrm_wnnx_list &list = *d.wnnxList();
        QImage shot;
        ListWatcher watcher(list, [&](Tfrm_wnnx_list &shown) {
            QVERIFY(QTest::qWaitForWindowExposed(&shown));
            shot = shown.grab().toImage();
        });
        d.cmb_timer->setCurrentIndex(7);
        while (d.pnl_wnnx_main->isVisible())
            d.flash_labaHandleFSCommand(u"btnnext"_s, {});
        QCOMPARE(watcher.shows, 1);
        QVERIFY(shot.save(screenshotPath(u"list"_s)));
        const QRect grid = list.GridChar->geometry();
        QVERIFY(list.rect().contains(grid));
        QVERIFY((grid.center() - list.rect().center()).manhattanLength() <= 2);
        QCOMPARE(list.GridChar->item(0, 0)->text(), m_window->state().lessonChars.first());
        QVERIFY(pixelsNear(shot.copy(grid), QColor(128, 0, 0)) > 500); // maroon characters
    }
};

QTEST_MAIN(TestDictationScreens)
#include "test_dictationscreens.moc"
