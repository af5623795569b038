#pragma once
// Helpers for the sound tests: the tones of Tones.h and an ear on the test
// server's loopback input, which hears whatever the program plays. The ear
// reads the default input with QAudioSource directly, so the recorder under
// test is not also the instrument.

#include "LoopbackInput.h"
#include "Tones.h"

#include <QTest>

#include <vector>

namespace SoundProbe {

constexpr int kTimeout = 10000; // ms; generous, the server is shared
static_assert(kRate == LoopbackInput::kRate);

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
