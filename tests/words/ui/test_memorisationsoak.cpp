#include "MainWindowProbe.h"
#include "MemoFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// QtCore's object hooks (the ones debugging tools use): every QObject
// constructor and destructor calls them when set, which gives an exact count
// of live objects. The table's layout is QtCore's own and stable in Qt 6.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

enum HookIndex { AddQObject = 3, RemoveQObject = 4 };
qint64 g_liveObjects = 0;

void objectAdded(QObject *)
{
    ++g_liveObjects;
}

void objectRemoved(QObject *)
{
    --g_liveObjects;
}

} // namespace

class TestMemorisationSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Ten thousand ticks of Timer11, every drop run to its end, every end
    // question answered OK, and every thousand ticks a pause by the table and
    // a change of speed: after the first such cycle no objects pile up.
    void tenThousandSteps()
    {
        MemoShell shell;
        Tfrm_Main &w = *shell.window;
        w.tb_zcsjClick();
        qint64 steps = 0;
        QList<qint64> samples;
        auto cycle = [&] {
            for (int i = 0; i < 1000; ++i, ++steps) {
                shell.tick();
                shell.finishDrop();
                if (steps % 97 == 0)
                    shell.memo->lblwordClick();
                if (shell.dialogs.shown.size() > 8)
                    shell.dialogs.shown.clear();
                if (i % 50 == 49) {
                    QCoreApplication::processEvents();
                    samples.append(g_liveObjects);
                }
            }
            w.TB_SzbClick();
            QVERIFY(!shell.memo->Timer11.isActive());
            shell.table()->close();
            QVERIFY(shell.memo->Timer11.isActive());
            const bool odd = (steps / 1000) % 2;
            QTest::mouseClick(ui(w).pnlmain->findChild<QWidget *>(odd ? u"rb_hard"_s : u"rb_normal"_s), Qt::LeftButton);
            QCoreApplication::processEvents();
        };

        const quintptr saved[2] = {qtHookData[AddQObject], qtHookData[RemoveQObject]};
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
        cycle(); // the table and the style's caches come to life here
        const qint64 settled = g_liveObjects;
        samples.clear();
        for (int i = 0; i < 10; ++i)
            cycle();
        qtHookData[AddQObject] = saved[0];
        qtHookData[RemoveQObject] = saved[1];

        QCOMPARE(steps, 11000);
        QCOMPARE(samples.size(), 200);
        // Nothing grows. Qt may let go of a cache it filled in the first
        // cycle a few seconds later, so the count may drop once, then stays.
        QVERIFY2(*std::max_element(samples.begin(), samples.end()) <= settled,
                 qPrintable(QString::number(*std::max_element(samples.begin(), samples.end()))));
        const QList<qint64> lastHalf = samples.mid(100);
        QCOMPARE(*std::min_element(lastHalf.begin(), lastHalf.end()), g_liveObjects);
        QCOMPARE(*std::max_element(lastHalf.begin(), lastHalf.end()), g_liveObjects);
        QVERIFY(ui(w).pnlmain->isVisible());
    }
};

QTEST_MAIN(TestMemorisationSoak)
#include "test_memorisationsoak.moc"
