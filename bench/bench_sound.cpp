// A five-minute lesson reading on a sound channel: the time from opening and
// starting the file to its first sound on the loopback input of the sound
// server, and how much resident memory the channel takes while it plays.
// Needs the private sound server of scripts/test (a default output and the
// loopback input), sox and lame.
//
// The reading is a tone made by sox and encoded by lame as the content
// compiler encodes readings (22.05 kHz mono); it sounds from its first frame,
// so the first loud 10 ms the ear hears is the first sound of the file.
#include "SoundProbe.h"

#include "media/SoundChannel.h"

#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

namespace {

using SoundProbe::Ear;

constexpr int kReadingSeconds = 300;
// How long the reading plays after its first sound while memory is watched:
// long enough for a channel that decodes the whole file to have done so.
constexpr int kWatchMs = 3000;

QString g_reading; // the five-minute MP3

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QString makeReading(const QTemporaryDir &dir)
{
    const QString wav = dir.filePath(QStringLiteral("reading.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("reading.mp3"));
    // A slow sweep, so that no stretch of the file repeats another.
    if (!run(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                                     QStringLiteral("-c"), QStringLiteral("1"), wav, QStringLiteral("synth"),
                                     QString::number(kReadingSeconds), QStringLiteral("sine"),
                                     QStringLiteral("300-900"), QStringLiteral("vol"), QStringLiteral("0.5")})
        || !run(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, mp3}))
        return {};
    QFile::remove(wav);
    return mp3;
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Runs the event loop until `done` or the time is up; false on time-out.
template<typename Done>
bool waitFor(Done done, int ms = SoundProbe::kTimeout)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Opens the reading at `startMs` and starts it; each iteration's time is the
// time to its first sound. The counters give that time and the largest rise
// of resident memory while the reading plays on.
void playReading(benchmark::State &state, qint64 startMs)
{
    if (g_reading.isEmpty()) {
        state.SkipWithError("sox and lame are needed to make the reading");
        return;
    }
    if (QMediaDevices::audioOutputs().isEmpty() || QMediaDevices::audioInputs().isEmpty()) {
        state.SkipWithError("no sound server: start the one of scripts/test");
        return;
    }
    double firstSoundMs = 0;
    double memoryRise = 0;
    for (auto _ : state) {
        Ear ear;
        if (!ear.start() || !waitFor([&] { return ear.listening(); })) {
            state.SkipWithError("the loopback input does not listen");
            return;
        }
        SoundChannel channel;
        releaseFreedMemory();
        const double before = residentMegabytes();

        QElapsedTimer clock;
        clock.start();
        const bool opened = channel.open(g_reading);
        channel.setPosition(startMs);
        channel.play();
        if (!opened || !waitFor([&] { return ear.heard(); })) {
            state.SkipWithError("the reading was not heard");
            return;
        }
        const double heardAfter = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(heardAfter / 1000);

        double peak = residentMegabytes();
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < kWatchMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            peak = std::max(peak, residentMegabytes());
        }
        if (!channel.isActive()) {
            state.SkipWithError("the reading stopped early");
            return;
        }
        firstSoundMs += heardAfter;
        memoryRise = std::max(memoryRise, peak - before);
        channel.free();
        waitFor([] { return false; }, 200); // let the stream go before the next round
    }
    state.counters["first_sound_ms"] = firstSoundMs / double(state.iterations());
    state.counters["rss_rise_MB"] = memoryRise;
}

void LongReadingFromStart(benchmark::State &state)
{
    playReading(state, 0);
}
BENCHMARK(LongReadingFromStart)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The reader plays a sentence near the end of a reading: open, set the
// position, play.
void LongReadingNearItsEnd(benchmark::State &state)
{
    playReading(state, (kReadingSeconds - 10) * 1000);
}
BENCHMARK(LongReadingNearItsEnd)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The floor under the figures above: a tone already in memory, played by a
// plain sink, to the ear. What the channels add is the difference.
void ToneThroughPlainSink(benchmark::State &state)
{
    if (QMediaDevices::audioOutputs().isEmpty() || QMediaDevices::audioInputs().isEmpty()) {
        state.SkipWithError("no sound server: start the one of scripts/test");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(SoundProbe::kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QByteArray tone = SoundProbe::wav(0, 2.0).mid(44);
    double total = 0;
    for (auto _ : state) {
        Ear ear;
        if (!ear.start() || !waitFor([&] { return ear.listening(); })) {
            state.SkipWithError("the loopback input does not listen");
            return;
        }
        QBuffer source(&tone);
        source.open(QIODevice::ReadOnly);
        QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
        sink.setBufferSize(SoundProbe::kRate / 10 * 2); // as a channel's
        QElapsedTimer clock;
        clock.start();
        sink.start(&source);
        const bool heard = waitFor([&] { return ear.heard(); });
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        sink.stop();
        if (!heard) {
            state.SkipWithError("the tone was not heard");
            return;
        }
        state.SetIterationTime(ms / 1000);
        total += ms;
    }
    state.counters["first_sound_ms"] = total / double(state.iterations());
}
BENCHMARK(ToneThroughPlainSink)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// Loads the decoder's libraries and connects to the server once, so that the
// first iteration is not charged for it.
void warmUp()
{
    if (g_reading.isEmpty())
        return;
    Ear ear;
    SoundChannel channel;
    if (ear.start() && waitFor([&] { return ear.listening(); }) && channel.playFile(g_reading))
        waitFor([&] { return ear.heard(); });
    channel.free();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_reading = makeReading(dir);
    warmUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
