#pragma once
// Helpers for the sound tests: tones made in code (WAV, and MP3 through lame)
// and an ear on the test server's loopback input, which hears whatever the
// program plays. The ear reads the default input with QAudioSource directly,
// so the recorder under test is not also the instrument.

#include "LoopbackInput.h"

#include "lesson/WavHeader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <QtMath>

#include <initializer_list>
#include <memory>
#include <vector>

namespace SoundProbe {

constexpr int kRate = LoopbackInput::kRate;
constexpr int kTimeout = 10000; // ms; generous, the server is shared

// A mono 16-bit WAV at kRate around the given samples.
inline QByteArray wavOf(const QByteArray &pcm)
{
    return WavHeader(kRate, 1, quint32(pcm.size())) + pcm;
}

// A mono 16-bit WAV: `silence` seconds of zeros, `tone` seconds of a sine at
// `frequency` Hz at half of full scale, then `after` seconds of zeros.
inline QByteArray wav(double silence, double tone, double frequency = 660.0, double after = 0)
{
    const int silent = int(silence * kRate);
    const int loud = int(tone * kRate);
    QByteArray pcm((silent + loud + int(after * kRate)) * 2, '\0');
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < loud; ++i)
        samples[silent + i] = qToLittleEndian(qint16(16000 * std::sin(2 * M_PI * frequency * i / kRate)));
    return wavOf(pcm);
}

// The WAVs made by wav() played one after the other, as one WAV.
inline QByteArray joined(std::initializer_list<QByteArray> wavs)
{
    QByteArray pcm;
    for (const QByteArray &w : wavs)
        pcm += w.mid(44);
    return wavOf(pcm);
}

// The same sound encoded by lame (plain settings, as the content compiler
// uses, and any `options`); empty when lame is missing or fails.
inline QByteArray mp3(const QByteArray &wavBytes, const QStringList &options = {})
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.wav"));
    const QString out = dir.filePath(QStringLiteral("out.mp3"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(wavBytes) != wavBytes.size())
        return {};
    file.close();
    QProcess lame;
    lame.start(QStringLiteral("lame"), QStringList{QStringLiteral("--quiet")} + options + QStringList{in, out});
    if (!lame.waitForFinished(30000) || lame.exitCode() != 0)
        return {};
    QFile result(out);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}

// Listens on the default input (the loopback of the test server) and keeps,
// per 10 ms window, the loudest sample and the number of zero crossings.
class Ear final : public LoopbackInput
{
public:
    struct Window
    {
        int peak = 0;
        int crossings = 0;
    };
    static constexpr int kWindowFrames = kRate / 100;
    static constexpr int kLoud = 2000;

    // True once the input delivers samples (the stream is running).
    bool listening() const { return m_frames > 0; }

    // Milliseconds heard above the loudness threshold.
    int loudMs() const
    {
        int n = 0;
        for (const Window &w : m_windows)
            n += w.peak >= kLoud ? 10 : 0;
        return n;
    }
    bool heard() const { return loudMs() > 0; }
    const std::vector<Window> &windows() const { return m_windows; }
    void forget() { m_windows.clear(); }

protected:
    qsizetype consume(const qint16 *samples, qsizetype count) override
    {
        qsizetype used = 0;
        while (count - used >= kWindowFrames) {
            Window w;
            for (int i = 0; i < kWindowFrames; ++i) {
                const int s = samples[used + i];
                w.peak = qMax(w.peak, qAbs(s));
                if (i > 0 && ((samples[used + i - 1] < 0) != (s < 0)))
                    ++w.crossings;
            }
            m_windows.push_back(w);
            used += kWindowFrames;
        }
        m_frames += used;
        return used;
    }

private:
    qint64 m_frames = 0;
    std::vector<Window> m_windows;
};

} // namespace SoundProbe

// Starts an ear and waits until the input delivers samples.
#define START_EAR(ear)                                                         \
    SoundProbe::Ear ear;                                                       \
    QVERIFY(ear.start());                                                      \
    QTRY_VERIFY_WITH_TIMEOUT(ear.listening(), SoundProbe::kTimeout)

// Waits until the ear has taken in `ms` more of sound, so that anything still
// on its way through the server has arrived.
#define LISTEN_ON(ear, ms)                                                     \
    do {                                                                       \
        const size_t until = ear.windows().size() + (ms) / 10;                 \
        QTRY_VERIFY_WITH_TIMEOUT(ear.windows().size() >= until,                \
                                 SoundProbe::kTimeout);                        \
    } while (false)

// Lets what is on its way through the server arrive, then expects silence.
#define EXPECT_SILENCE_NOW(ear)                                                \
    do {                                                                       \
        LISTEN_ON(ear, 200);                                                   \
        ear.forget();                                                          \
        LISTEN_ON(ear, 300);                                                   \
        QVERIFY(!ear.heard());                                                 \
    } while (false)
