// Start to main window shown, against an empty Qt Widgets program started the
// same way (offscreen, same machine). Both programs print "shown" once their
// window is shown; the time is taken there, so quitting is not counted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

namespace {

void runUntilShown(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("CHENDU_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        bool shown = false;
        while (!shown && process.waitForReadyRead(60000))
            shown = process.readAll().contains("shown");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        process.waitForFinished(60000);
        if (!shown) {
            state.SkipWithError("the program did not show its window");
            return;
        }
    }
}

void BM_StartToMainWindow(benchmark::State &state)
{
    runUntilShown(state, QStringLiteral(CHENDU_PROGRAM),
                  {QStringLiteral("--data"), QStringLiteral(CHENDU_SAMPLE_DATA_DIR)});
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void BM_EmptyWidgetsProgram(benchmark::State &state)
{
    runUntilShown(state, QStringLiteral(EMPTY_PROGRAM), {});
}
BENCHMARK(BM_EmptyWidgetsProgram)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
