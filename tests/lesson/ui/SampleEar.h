#pragma once
// An ear on the test server's loopback input that keeps every sample (mono,
// 44.1 kHz), for measuring to the sample where a sound began and ended and
// at what pitch it played.

#include "LoopbackInput.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

class SampleEar final : public LoopbackInput
{
public:
    static constexpr int kLoud = 3000;

    qsizetype size() const { return qsizetype(m_samples.size()); }
    const std::vector<qint16> &samples() const { return m_samples; }
    void forget() { m_samples.clear(); }

    // The first and last loud sample at or after `from`; -1 when none.
    qsizetype firstLoud(qsizetype from = 0) const
    {
        for (qsizetype i = from; i < size(); ++i) {
            if (qAbs(int(m_samples[size_t(i)])) >= kLoud)
                return i;
        }
        return -1;
    }
    qsizetype lastLoud() const
    {
        for (qsizetype i = size() - 1; i >= 0; --i) {
            if (qAbs(int(m_samples[size_t(i)])) >= kLoud)
                return i;
        }
        return -1;
    }
    // Milliseconds of silence longer than 3 ms between two samples (a tone
    // at half of full scale is quiet only near its crossings).
    double quietMs(qsizetype from, qsizetype to) const
    {
        qsizetype quiet = 0;
        qsizetype run = 0;
        for (qsizetype i = from; i <= to && i < size(); ++i) {
            if (qAbs(int(m_samples[size_t(i)])) < 300) {
                ++run;
                continue;
            }
            if (run > samplesOf(3))
                quiet += run;
            run = 0;
        }
        return msOf(quiet);
    }
    bool heardSince(qsizetype from) const { return firstLoud(from) >= 0; }

    // Zero crossings a second between two sample indices: twice the pitch.
    double crossingsPerSecond(qsizetype from, qsizetype to) const
    {
        int crossings = 0;
        for (qsizetype i = qMax<qsizetype>(from, 1); i < qMin(to, size()); ++i) {
            if ((m_samples[size_t(i - 1)] < 0) != (m_samples[size_t(i)] < 0))
                ++crossings;
        }
        return to > from ? crossings * double(kRate) / double(to - from) : 0;
    }

    // The same, as the median of its 50 ms pieces: a gap while the sound
    // starts does not count.
    double medianCrossingsPerSecond(qsizetype from, qsizetype to) const
    {
        std::vector<double> pieces;
        for (qsizetype at = from; at + samplesOf(50) <= to; at += samplesOf(50))
            pieces.push_back(crossingsPerSecond(at, at + samplesOf(50)));
        if (pieces.empty())
            return 0;
        std::nth_element(pieces.begin(), pieces.begin() + pieces.size() / 2, pieces.end());
        return pieces[pieces.size() / 2];
    }

    static qsizetype samplesOf(int ms) { return qsizetype(ms) * kRate / 1000; }
    static double msOf(qsizetype samples) { return samples * 1000.0 / kRate; }

    // Waits until `ms` more of input has come in.
    bool listen(int ms, int timeoutMs = 10000)
    {
        const qsizetype until = size() + samplesOf(ms);
        return QTest::qWaitFor([&] { return size() >= until; }, timeoutMs);
    }

protected:
    qsizetype consume(const qint16 *samples, qsizetype count) override
    {
        m_samples.insert(m_samples.end(), samples, samples + count);
        return count;
    }

private:
    std::vector<qint16> m_samples;
};
