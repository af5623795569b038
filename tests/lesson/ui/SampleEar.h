#pragma once
// An ear on the test server's loopback input that keeps every sample (mono,
// 44.1 kHz), for measuring to the sample where a sound began and ended and
// at what pitch it played.

#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

class SampleEar
{
public:
    static constexpr int kRate = 44100;
    static constexpr int kLoud = 3000;

    SampleEar() = default;
    SampleEar(const SampleEar &) = delete;
    SampleEar &operator=(const SampleEar &) = delete;
    // A running source is stopped before it goes (Qt 6.4 aborts otherwise).
    ~SampleEar()
    {
        if (m_source)
            m_source->stop();
    }

    bool start()
    {
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_source = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), format);
        m_device = m_source->start();
        if (!m_device)
            return false;
        QObject::connect(m_device, &QIODevice::readyRead, m_device, [this] { read(); });
        return true;
    }

    void read()
    {
        m_bytes += m_device->readAll();
        const qsizetype count = m_bytes.size() / 2;
        const auto *samples = reinterpret_cast<const qint16 *>(m_bytes.constData());
        m_samples.insert(m_samples.end(), samples, samples + count);
        m_bytes.remove(0, count * 2);
    }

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

private:
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_device = nullptr;
    QByteArray m_bytes;
    std::vector<qint16> m_samples;
};
