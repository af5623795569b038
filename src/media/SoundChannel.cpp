#include "SoundChannel.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrameRate = 44100;
constexpr int kFrameBytes = 4; // stereo, 16-bit
// The sink's buffer: how long a stop, a seek or a rate change takes to be heard.
constexpr int kBufferFrames = kFrameRate / 10;

QAudioFormat pcmFormat()
{
    QAudioFormat format;
    format.setSampleRate(kFrameRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

// What the sink pulls from: the channel's resampler.
class SoundChannel::Reader : public QIODevice
{
public:
    explicit Reader(SoundChannel *channel)
        : m_channel(channel)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return kBufferFrames * kFrameBytes + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override { return m_channel->readFrames(data, maxSize); }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    SoundChannel *m_channel;
};

SoundChannel::SoundChannel(QObject *parent)
    : QObject(parent)
{
}

SoundChannel::~SoundChannel()
{
    free();
}

bool SoundChannel::open(const QString &path, qint64 offset, qint64 length, Looping looping)
{
    remember(path, offset, length, looping);
    free();
    if (path.isEmpty() || offset < 0 || length < 0 || QFileInfo(path).isDir())
        return false;
    // Read here rather than by URL: the decoder is then indifferent to the
    // letters in the path, Qt resources work, and a range is a slice.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || offset >= file.size() || !file.seek(offset))
        return false;
    return load(length > 0 ? file.read(length) : file.readAll(), looping);
}

bool SoundChannel::openData(const QByteArray &bytes, const QString &name)
{
    remember(name, 0, 0, Looping::Once);
    free();
    return load(bytes, Looping::Once);
}

bool SoundChannel::playFile(const QString &path, qint64 offset, qint64 length, Looping looping)
{
    if (!open(path, offset, length, looping))
        return false;
    play();
    return true;
}

bool SoundChannel::load(const QByteArray &encoded, Looping looping)
{
    if (encoded.isEmpty())
        return false;
    m_looping = looping;
    m_encoded = std::make_unique<QBuffer>();
    m_encoded->setData(encoded);
    m_encoded->open(QIODevice::ReadOnly);

    m_decoder = std::make_unique<QAudioDecoder>();
    m_decoder->setAudioFormat(pcmFormat());
    m_decoder->setSourceDevice(m_encoded.get());
    connect(m_decoder.get(), &QAudioDecoder::bufferReady, this, &SoundChannel::takeDecoded);
    connect(m_decoder.get(), &QAudioDecoder::finished, this, [this] {
        takeDecoded();
        m_decoded = true;
    });
    connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this] {
        // Not a sound (nothing decoded): silence. A cut-off sound plays what
        // could be decoded.
        m_decoded = true;
        if (m_pcm.isEmpty()) {
            m_loaded = false;
            m_active = false;
            stopSink();
        }
    });
    m_loaded = true;
    m_decoder->start();
    return true;
}

void SoundChannel::takeDecoded()
{
    while (m_decoder && m_decoder->bufferAvailable()) {
        const QAudioBuffer buffer = m_decoder->read();
        if (buffer.format() == pcmFormat())
            m_pcm.append(buffer.constData<char>(), buffer.byteCount());
    }
}

void SoundChannel::play(bool restart)
{
    if (!m_loaded)
        return;
    if (restart || m_reachedEnd) {
        m_frame = 0;
        m_reachedEnd = false;
    }
    if (m_active)
        return;
    m_active = true;
    startSink();
}

void SoundChannel::stop()
{
    if (!m_active)
        return;
    m_frame = heardFrame();
    m_active = false;
    m_reachedEnd = false;
    stopSink();
}

void SoundChannel::free()
{
    stopSink();
    m_active = false;
    m_loaded = false;
    if (m_decoder) {
        m_decoder->disconnect(this);
        m_decoder->stop();
        m_decoder.reset(); // before the buffer it reads
    }
    m_encoded.reset();
    m_pcm.clear();
    m_decoded = false;
    m_reachedEnd = false;
    m_tailFrames = 0;
    m_frame = 0;
    m_rate = 1.0;
}

void SoundChannel::startSink()
{
    m_reader = std::make_unique<Reader>(this);
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), pcmFormat());
    m_sink->setBufferSize(kBufferFrames * kFrameBytes);
    // Queued: the sink is let go in the handler, never inside its own signal.
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &SoundChannel::onSinkState,
            Qt::QueuedConnection);
    m_sink->start(m_reader.get());
    if (m_sink->error() != QAudio::NoError) {
        m_active = false;
        stopSink();
    }
}

void SoundChannel::stopSink()
{
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink.reset();
    }
    m_reader.reset();
}

void SoundChannel::onSinkState()
{
    if (!m_sink || !m_active)
        return;
    const QAudio::State state = m_sink->state();
    const bool drained = m_reachedEnd && m_tailFrames <= 0;
    if (state == QAudio::StoppedState || (state == QAudio::IdleState && drained)) {
        m_active = false;
        stopSink();
        if (drained)
            Q_EMIT finished();
    }
}

qint64 SoundChannel::readFrames(char *data, qint64 maxSize)
{
    const qint64 wanted = maxSize / kFrameBytes;
    auto *out = reinterpret_cast<qint16 *>(data);
    const auto *in = reinterpret_cast<const qint16 *>(m_pcm.constData());
    const qint64 total = totalFrames();
    qint64 n = 0;
    while (n < wanted) {
        if (m_reachedEnd) {
            // Silence after the end, so that the last sound leaves the sink's
            // buffer before the sink is stopped.
            const qint64 k = qMin(wanted - n, m_tailFrames);
            if (k <= 0)
                break;
            std::fill(out + 2 * n, out + 2 * (n + k), qint16(0));
            n += k;
            m_tailFrames -= k;
            continue;
        }
        if (m_frame >= double(total)) {
            if (!m_decoded) {
                // The decoder is behind: wait with silence, do not skip.
                std::fill(out + 2 * n, out + 2 * wanted, qint16(0));
                n = wanted;
                break;
            }
            if (m_looping == Looping::Forever && total > 0) {
                m_frame = std::fmod(m_frame, double(total));
                continue;
            }
            m_reachedEnd = true;
            m_tailFrames = 2 * kBufferFrames;
            continue;
        }
        // Linear interpolation between neighbouring frames; the step is the rate.
        const qint64 i = qint64(m_frame);
        const qint64 j = qMin(i + 1, total - 1);
        const double t = m_frame - double(i);
        for (int c = 0; c < 2; ++c)
            out[2 * n + c] = qint16(std::lround(in[2 * i + c] * (1 - t) + in[2 * j + c] * t));
        m_frame += m_rate;
        ++n;
    }
    return n * kFrameBytes;
}

double SoundChannel::heardFrame() const
{
    if (m_reachedEnd)
        return double(totalFrames());
    double frame = m_frame;
    if (m_sink) {
        const qint64 queued = (m_sink->bufferSize() - m_sink->bytesFree()) / kFrameBytes;
        frame -= double(queued) * m_rate;
    }
    if (frame < 0)
        frame = m_looping == Looping::Forever && totalFrames() > 0 ? frame + double(totalFrames()) : 0;
    return qMax(frame, 0.0);
}

bool SoundChannel::isActive() const
{
    return m_active;
}

bool SoundChannel::isLoaded() const
{
    return m_loaded;
}

qint64 SoundChannel::position() const
{
    return m_loaded ? qint64(heardFrame() * 1000 / kFrameRate) : 0;
}

void SoundChannel::setPosition(qint64 ms)
{
    if (!m_loaded)
        return;
    m_frame = double(qMax<qint64>(ms, 0)) * kFrameRate / 1000;
    m_reachedEnd = false;
    m_tailFrames = 0;
}

qint64 SoundChannel::duration() const
{
    return m_loaded && m_decoded ? totalFrames() * 1000 / kFrameRate : 0;
}

qreal SoundChannel::rate() const
{
    return m_rate;
}

void SoundChannel::setRate(qreal factor)
{
    if (m_loaded && factor > 0 && factor <= 16)
        m_rate = factor;
}

void SoundChannel::remember(const QString &source, qint64 offset, qint64 length, Looping looping)
{
    m_source = source;
    m_offset = offset;
    m_length = length;
    m_looping = looping;
}
