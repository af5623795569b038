// Start to main window shown, against an empty Qt Widgets program started the
// same way (offscreen, same machine). Both programs quit as soon as their
// window is shown.
#include <QCoreApplication>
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
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not start and quit");
            return;
        }
    }
}

void BM_StartToMainWindow(benchmark::State &state)
{
    runUntilShown(state, QStringLiteral(CHENDU_PROGRAM),
                  {QStringLiteral("--data"), QStringLiteral(CHENDU_SAMPLE_DATA_DIR)});
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EmptyWidgetsProgram(benchmark::State &state)
{
    runUntilShown(state, QStringLiteral(EMPTY_PROGRAM), {});
}
BENCHMARK(BM_EmptyWidgetsProgram)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
