#pragma once
// The test server's loopback input (the default input), read as mono 16-bit
// samples at 44.1 kHz straight from QAudioSource, so that the recorder under
// test is never also the instrument. What arrives goes to consume(); what it
// leaves unused waits for the next read.

#include <QAudioSource>
#include <QByteArray>
#include <QIODevice>
#include <QMediaDevices>

#include <memory>

class LoopbackInput
{
public:
    static constexpr int kRate = 44100;

    LoopbackInput() = default;
    LoopbackInput(const LoopbackInput &) = delete;
    LoopbackInput &operator=(const LoopbackInput &) = delete;
    // Qt 6.4 aborts in libpulse when a running source is destroyed with a
    // read still queued; a source stopped first ignores it.
    virtual ~LoopbackInput()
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
        const auto *samples = reinterpret_cast<const qint16 *>(m_bytes.constData());
        const qsizetype used = consume(samples, m_bytes.size() / 2);
        m_bytes.remove(0, used * 2);
    }

protected:
    // Takes in `count` samples; returns how many it used.
    virtual qsizetype consume(const qint16 *samples, qsizetype count) = 0;

private:
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_device = nullptr;
    QByteArray m_bytes;
};
