// Start to main window shown, against an empty Qt Widgets program started the
// same way (offscreen, same machine). Both programs print "shown" once their
// window is shown; the time is taken there, so quitting is not counted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

namespace {

// Starts the program and waits until it says "shown"; the time to that, in
// seconds, or a negative number when it never did.
double startUntilShown(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("CHENDU_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    bool shown = false;
    while (!shown && process.waitForReadyRead(60000))
        shown = process.readAll().contains("shown");
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    process.waitForFinished(60000);
    return shown ? seconds : -1;
}

void runUntilShown(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    // One start first, not timed, for both programs alike: the files each
    // reads are then in the page cache, as they are on any start but the
    // first after booting.
    if (startUntilShown(program, arguments) < 0) {
        state.SkipWithError("the program did not show its window");
        return;
    }
    for (auto _ : state) {
        const double seconds = startUntilShown(program, arguments);
        if (seconds < 0) {
            state.SkipWithError("the program did not show its window");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartToMainWindow(benchmark::State &state)
{
    runUntilShown(state, QStringLiteral(CHENDU_PROGRAM),
                  {QStringLiteral("--data"), QStringLiteral(CHENDU_SAMPLE_DATA_DIR)});
}
// Start-up times on a shared machine move from one run to the next: fifteen
// starts of each give a steadier mean than a handful.
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();

void BM_EmptyWidgetsProgram(benchmark::State &state)
{
    runUntilShown(state, QStringLiteral(EMPTY_PROGRAM), {});
}
BENCHMARK(BM_EmptyWidgetsProgram)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
