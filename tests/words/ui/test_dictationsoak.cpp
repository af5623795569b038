// Ten thousand dictation steps, driven directly: after the first dictation has
// run to its end, every further one leaves the same number of live objects
// and open sound streams behind.

#include "DictationFixture.h"

#include "lesson/WavHeader.h"

#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Census
{
    qsizetype objects = 0;
    int loadedChannels = 0;
    int channels = 0;
    qsizetype openFiles = -1; // file descriptors, where the system lists them

    bool operator==(const Census &) const = default;
};

QString describe(const Census &c)
{
    return u"objects %1, channels %2 (%3 holding a sound), open files %4"_s.arg(c.objects)
        .arg(c.channels)
        .arg(c.loadedChannels)
        .arg(c.openFiles);
}

Census census(Tfrm_Main &w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Census c;
    c.objects = w.findChildren<QObject *>().size();
    const auto topLevels = QApplication::topLevelWidgets();
    for (QWidget *top : topLevels)
        c.objects += 1 + top->findChildren<QObject *>().size();
    const auto channels = w.findChildren<SoundChannel *>();
    c.channels = int(channels.size());
    for (SoundChannel *channel : channels)
        c.loadedChannels += channel->isLoaded() ? 1 : 0;
#ifdef Q_OS_LINUX
    c.openFiles = QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
#endif
    return c;
}

// A short valid WAV file (8 kHz mono, 16-bit silence), so that every reading
// really opens a sound stream.
QByteArray silentWav()
{
    const QByteArray data(400 * 2, '\0');
    return WavHeader(8000, 1, quint32(data.size())) + data;
}

} // namespace

class TestDictationSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void tenThousandSteps()
    {
        DictationShell shell;
        Tfrm_Main &w = shell.w();
        Dictation &d = shell.d();
        // Two items have a sound file, the others are missing: real streams are
        // opened and freed in every dictation, and the run stays short.
        const QByteArray wav = silentWav();
        for (int i = 4; i < 45; i += 40)
            writeFile(shell.dir.path(), u"Data/rj/sound/"_s + longLessonSound(i) + u".mp3"_s, wav);
        shell.enter(DictationShell::QiuTian);
        ListWatcher watcher(shell.list());
        // Hidden, the main window is not painted again on every word list.
        w.hide();
        auto running = [&] { return d.pnl_wnnx_main->isVisibleTo(&w); };

        const int totalSteps = 10000;
        int steps = 0;
        int cycles = 0;
        Census first;
        while (steps < totalSteps) {
            d.btn_wnnx1->click();
            ++steps;
            // 45 readings and the step that ends: by the timer, by "下一个",
            // with the second readings and "再听一次" between them.
            while (running() && steps < totalSteps) {
                if (steps % 3 == 0)
                    shell.speaker(u"btnnext"_s);
                else
                    shell.fire(shell.d().tim_tx);
                ++steps;
                if (steps % 2 == 0)
                    shell.fire(shell.d().Timer4);
                if (steps % 7 == 0)
                    shell.speaker(u"btnread"_s);
                if (w.state().drillIndex == 45)
                    QVERIFY(w.services()->wordSound.isLoaded()); // the last item has its file
            }
            if (running())
                break; // the steps ran out inside a dictation
            ++cycles;
            QCOMPARE(watcher.shows, cycles);
            const Census now = census(w);
            if (cycles == 1)
                first = now;
            else
                QVERIFY2(now == first, qPrintable(u"after dictation %1: %2, after the first: %3"_s.arg(cycles)
                                                      .arg(describe(now), describe(first))));
        }
        QCOMPARE(steps, totalSteps);
        QVERIFY(cycles > 200);
        QCOMPARE(shell.dialogs.shown.size(), cycles);
        QCOMPARE(first.channels, 2);
    }
};

QTEST_MAIN(TestDictationSoak)
#include "test_dictationsoak.moc"
