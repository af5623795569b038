#include "DecodingChannel.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrameRate = 44100;
constexpr int kFrameBytes = 4; // stereo, 16-bit
// The sink's buffer: how long a stop, a seek or a rate change takes to be heard.
constexpr int kBufferFrames = kFrameRate / 10;
// Decoded frames held: the play position stays this far ahead of the decoder
// (times the rate, up to four)...
constexpr qint64 kAheadFrames = 2 * kFrameRate;
// ...and the frames just played stay for a stop and a resume, as long as the
// window stays under its size. A sound of up to that size is kept whole.
constexpr qint64 kBehindFrames = 2 * kFrameRate;
constexpr qint64 kWindowFrames = 10 * kFrameRate;
// Starting a decoder costs about as much as decoding this much of a sound.
constexpr qint64 kCutAheadFrames = 15 * kFrameRate;

QAudioFormat pcmFormat()
{
    QAudioFormat format;
    format.setSampleRate(kFrameRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

qint64 frameAt(double frame)
{
    return qint64(std::floor(frame));
}

// Pieces of an open file, one after the other, as a device of its own, which
// the decoder reads as it goes: a byte range, or the head of an MP3 followed
// by its frames from a cut on. Several of these may read one file in turn.
class FilePieces : public QIODevice
{
public:
    struct Piece
    {
        qint64 offset;
        qint64 length;
    };

    FilePieces(QFile *file, QList<Piece> pieces, QObject *parent)
        : QIODevice(parent)
        , m_file(file)
        , m_pieces(std::move(pieces))
    {
        for (const Piece &piece : m_pieces)
            m_size += piece.length;
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    bool seek(qint64 pos) override
    {
        if (pos < 0 || pos > m_size || !QIODevice::seek(pos))
            return false;
        m_at = pos;
        return true;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 done = 0;
        qint64 pieceStart = 0;
        for (const Piece &piece : m_pieces) {
            const qint64 into = m_at - pieceStart;
            pieceStart += piece.length;
            if (into < 0 || into >= piece.length)
                continue;
            const qint64 n = qMin(maxSize - done, piece.length - into);
            if (!m_file->seek(piece.offset + into))
                return done > 0 ? done : -1;
            const qint64 got = m_file->read(data + done, n);
            if (got <= 0)
                return done > 0 ? done : got;
            done += got;
            m_at += got;
            if (got < n || done == maxSize)
                break;
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile *m_file;
    QList<Piece> m_pieces;
    qint64 m_size = 0;
    qint64 m_at = 0;
};

} // namespace

// What the sink pulls from: the channel's resampler. It belongs to its sink,
// so that it goes only after the sink's platform part, which reads it.
class DecodingChannel::Reader : public QIODevice
{
public:
    Reader(DecodingChannel *channel, QAudioSink *sink)
        : QIODevice(sink)
        , m_channel(channel)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return kBufferFrames * kFrameBytes + QIODevice::bytesAvailable();
    }

    // A sink that was let go may still read until it is destroyed: from
    // then on it gets silence, and the channel is not asked.
    void detach() { m_channel = nullptr; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_channel)
            return m_channel->readFrames(data, maxSize);
        std::fill(data, data + maxSize, '\0');
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    DecodingChannel *m_channel;
};

DecodingChannel::DecodingChannel(std::function<void()> finished)
    : m_finished(std::move(finished))
{
}

DecodingChannel::~DecodingChannel()
{
    free();
    releaseRetired();
}

bool DecodingChannel::open(const QString &path, qint64 offset, qint64 length, bool looping)
{
    free();
    if (path.isEmpty() || offset < 0 || length < 0 || QFileInfo(path).isDir())
        return false;
    // Opened here rather than handed over by URL: the decoder is then
    // indifferent to the letters in the path, Qt resources work, and a range
    // is a device of its own.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || offset >= file->size())
        return false;
    const qint64 rest = file->size() - offset;
    m_rangeOffset = offset;
    m_rangeLength = length > 0 ? qMin(length, rest) : rest;
    m_file = std::move(file);
    return load(looping);
}

bool DecodingChannel::openData(const QByteArray &bytes)
{
    free();
    if (bytes.isEmpty())
        return false;
    m_data = bytes;
    return load(false);
}

bool DecodingChannel::load(bool looping)
{
    m_looping = looping;
    m_loaded = true;
    startPass(0);
    return true;
}

void DecodingChannel::startPass(qint64 origin, qint64 fromFrame)
{
    stopDecoding();
    const int pass = ++m_pass;
    m_passOrigin = origin;
    m_passCut = fromFrame > 0;
    m_passDone = false;
    if (m_pcm.isEmpty())
        m_first = origin + (m_passCut ? m_mp3.sampleOf(fromFrame, kFrameRate) : 0);

    m_decoder = std::make_unique<QAudioDecoder>();
    // The device belongs to the decoder, which stops before its children go.
    QIODevice *source = nullptr;
    if (m_file) {
        QList<FilePieces::Piece> pieces;
        if (m_passCut) {
            const qint64 cut = m_mp3.frameOffset(fromFrame);
            pieces = {{m_rangeOffset, m_mp3.headBytes()}, {m_rangeOffset + cut, m_rangeLength - cut}};
        } else {
            pieces = {{m_rangeOffset, m_rangeLength}};
        }
        source = new FilePieces(m_file.get(), pieces, m_decoder.get());
    } else {
        auto *buffer = new QBuffer(m_decoder.get());
        buffer->setData(m_data);
        buffer->open(QIODevice::ReadOnly);
        source = buffer;
    }
    m_decoder->setAudioFormat(pcmFormat());
    m_decoder->setSourceDevice(source);
    // The decoder waits while its few buffers are not taken: that keeps it
    // only a little ahead of the play position.
    connect(m_decoder.get(), &QAudioDecoder::bufferReady, this, [this, pass] {
        if (pass == m_pass)
            pull();
    });
    connect(m_decoder.get(), &QAudioDecoder::finished, this, [this, pass] {
        if (pass == m_pass)
            passEnded(false);
    });
    connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this, pass] {
        if (pass == m_pass)
            passEnded(true);
    });
    m_decoder->start();
}

void DecodingChannel::stopDecoding()
{
    if (m_decoder) {
        m_decoder->disconnect(this);
        m_decoder->stop();
        m_decoder.reset();
    }
    m_passDone = true;
}

qint64 DecodingChannel::aheadFrames() const
{
    return qint64(double(kAheadFrames) * std::clamp(m_rate, 1.0, 4.0));
}

qint64 DecodingChannel::behindFrames() const
{
    return qMax<qint64>(kBehindFrames, qint64(2 * kBufferFrames * m_rate));
}

void DecodingChannel::pull()
{
    takeDecoded();
    startSinkWhenReady();
}

void DecodingChannel::takeDecoded()
{
    while (m_decoder && !m_passDone && m_decoder->bufferAvailable()
           && decodedTo() < frameAt(m_frame) + aheadFrames())
        append(m_decoder->read());
}

void DecodingChannel::append(const QAudioBuffer &buffer)
{
    if (buffer.format() != pcmFormat() || buffer.frameCount() <= 0)
        return;
    m_anyDecoded = true;
    const qint64 frames = buffer.frameCount();
    const qint64 keepFrom = frameAt(m_frame) - behindFrames();
    if (decodedTo() + frames <= keepFrom) {
        // Before the play position (decoding towards a new position): dropped.
        m_first = decodedTo() + frames;
        m_pcm.clear();
        return;
    }
    m_pcm.append(buffer.constData<char>(), buffer.byteCount());
    // Let go of what was played long ago, a few seconds at a time.
    if (heldFrames() > kWindowFrames && keepFrom > m_first) {
        const qint64 drop = qMin(keepFrom - m_first, heldFrames());
        m_pcm.remove(0, drop * kFrameBytes);
        m_first += drop;
    }
}

void DecodingChannel::passEnded(bool failed)
{
    if (failed && !m_anyDecoded) {
        // Not a sound: silence. (A cut-off sound plays what could be decoded.)
        m_loaded = false;
        m_active = false;
        stopSink();
        return;
    }
    m_passDone = true;
    // A pass from a cut keeps the encoder's padding at the end, which a pass
    // from the start drops: its count of frames is only a stand-in.
    if (!m_passCut || m_total < 0)
        m_total = decodedTo() - m_passOrigin;
    m_whole = m_passOrigin == 0 && m_first == 0 && !m_passCut;
    if (m_looping && !m_whole && m_total > 0) {
        // The next time round is decoded now, so that it follows without a
        // break; not from inside the decoder's own signal.
        QTimer::singleShot(0, this, [this, pass = m_pass] {
            if (pass == m_pass && m_loaded)
                startPass(decodedTo());
        });
    }
    startSinkWhenReady();
}

void DecodingChannel::seekFrame(double frame)
{
    if (m_looping && m_total > 0)
        frame = std::fmod(frame, double(m_total));
    m_frame = qMax(frame, 0.0);
    m_reachedEnd = false;
    m_tailFrames = 0;
    const qint64 target = frameAt(m_frame);
    if (!m_whole && target < m_first) {
        m_pcm.clear();
        startPass(0, cutFor(target));
    } else if (!m_passDone && target > decodedTo() + kCutAheadFrames) {
        // Far ahead of the decoder: for an MP3, a cut costs less than
        // decoding all that lies between.
        const qint64 cut = cutFor(target);
        if (cut > 0 && m_mp3.sampleOf(cut, kFrameRate) > decodedTo()) {
            m_pcm.clear();
            startPass(0, cut);
        }
    }
    // The decoder may be waiting for its buffers to be taken.
    pull();
}

qint64 DecodingChannel::cutFor(qint64 frame)
{
    if (!m_file)
        return 0;
    if (!m_mp3Scanned) {
        // Only now: most sounds never move far, and a WAV is not scanned twice.
        m_mp3Scanned = true;
        FilePieces whole(m_file.get(), {{m_rangeOffset, m_rangeLength}}, nullptr);
        m_mp3 = Mp3Frames::scan(whole);
    }
    return m_mp3.startFor(frame, kFrameRate);
}

void DecodingChannel::turnLoop()
{
    // The play position passes the end of a looping sound that is not held
    // whole: the next pass's frames, which follow on, become the start.
    const qint64 total = m_total;
    m_frame -= double(total);
    m_first -= total;
    m_passOrigin -= total;
    if (m_frame >= double(total) || frameAt(m_frame) < m_first)
        seekFrame(m_frame);
}

void DecodingChannel::play(bool restart)
{
    if (!m_loaded)
        return;
    if (restart || m_reachedEnd)
        seekFrame(0);
    if (m_active)
        return;
    m_active = true;
    pull();
}

void DecodingChannel::stop()
{
    if (!m_active)
        return;
    const double heard = heardFrame();
    const bool looping = m_looping && m_total > 0;
    m_active = false;
    stopSink();
    if (m_reachedEnd) {
        m_frame = heard;
        m_reachedEnd = false;
    } else if (frameAt(heard) >= m_first && (heard >= 0 || !m_whole)) {
        // Held. Just after a loop's turn the heard frame lies before 0: the
        // end of the time before, which a sound not held whole still holds.
        m_frame = heard;
    } else {
        seekFrame(heard < 0 && m_whole && looping ? heard + double(m_total) : heard);
    }
}

void DecodingChannel::free()
{
    m_active = false;
    m_loaded = false;
    stopSink();
    stopDecoding();
    m_file.reset();
    m_data.clear();
    m_pcm.clear();
    m_first = 0;
    m_passOrigin = 0;
    m_passCut = false;
    m_mp3 = {};
    m_mp3Scanned = false;
    m_total = -1;
    m_end = -1;
    m_whole = false;
    m_anyDecoded = false;
    m_reachedEnd = false;
    m_tailFrames = 0;
    m_frame = 0;
    m_rate = 1.0;
}

void DecodingChannel::startSinkWhenReady()
{
    if (!m_active || m_sink)
        return;
    // Started once there is something to play, so that the sink's buffer
    // does not begin with the silence of a decoder still getting ready.
    const qint64 frame = frameAt(m_frame);
    if (m_whole || m_passDone || (frame >= m_first && frame < decodedTo()))
        startSink();
}

void DecodingChannel::startSink()
{
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), pcmFormat());
    m_reader = new Reader(this, m_sink.get());
    m_sink->setBufferSize(kBufferFrames * kFrameBytes);
    // Queued: the sink is let go in the handler, never inside its own signal.
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &DecodingChannel::onSinkState,
            Qt::QueuedConnection);
    m_sink->start(m_reader);
    if (m_sink->error() != QAudio::NoError) {
        m_active = false;
        stopSink();
    }
}

void DecodingChannel::stopSink()
{
    if (m_reader)
        m_reader->detach();
    m_reader = nullptr;
    if (!m_sink)
        return;
    m_sink->disconnect(this);
    m_sink->stop();
    // Qt's PulseAudio sink runs the event loop while it is destroyed. Done
    // here, an event could start a sound in the middle of a stop (which
    // would then undo it); so the stopped sink goes later, from the loop.
    if (m_retired.empty())
        QMetaObject::invokeMethod(this, &DecodingChannel::releaseRetired, Qt::QueuedConnection);
    m_retired.push_back(std::move(m_sink));
}

void DecodingChannel::releaseRetired()
{
    // Taken out first: events let through while they go may retire more.
    std::vector<std::unique_ptr<QAudioSink>> retired;
    retired.swap(m_retired);
}

void DecodingChannel::onSinkState()
{
    if (!m_sink || !m_active)
        return;
    const QAudio::State state = m_sink->state();
    const bool drained = m_reachedEnd && m_tailFrames <= 0;
    if (state == QAudio::StoppedState || (state == QAudio::IdleState && drained)) {
        m_active = false;
        stopSink();
        if (drained)
            m_finished(); // last: it may destroy the channel
    }
}

qint64 DecodingChannel::readFrames(char *data, qint64 maxSize)
{
    takeDecoded();
    const qint64 wanted = maxSize / kFrameBytes;
    auto *out = reinterpret_cast<qint16 *>(data);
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
        const bool endSet = m_end >= 0 && !m_looping;
        if ((m_total >= 0 && m_frame >= double(m_total)) || (endSet && m_frame >= double(m_end))) {
            if (m_looping && m_total > 0) {
                if (m_whole)
                    m_frame = std::fmod(m_frame, double(m_total));
                else
                    turnLoop();
                continue;
            }
            m_reachedEnd = true;
            m_tailFrames = 2 * kBufferFrames;
            continue;
        }
        const qint64 i = frameAt(m_frame);
        if (i < m_first) {
            seekFrame(m_frame); // not held any more (cannot happen while playing on)
            continue;
        }
        if (i >= decodedTo()) {
            takeDecoded();
            if (i < decodedTo())
                continue;
            // The decoder is behind: wait with silence, do not skip.
            std::fill(out + 2 * n, out + 2 * wanted, qint16(0));
            n = wanted;
            break;
        }
        // Linear interpolation between neighbouring frames; the step is the rate.
        const auto *in = reinterpret_cast<const qint16 *>(m_pcm.constData()) - 2 * m_first;
        const qint64 j = qMin(i + 1, decodedTo() - 1);
        const double t = m_frame - double(i);
        for (int c = 0; c < 2; ++c)
            out[2 * n + c] = qint16(std::lround(in[2 * i + c] * (1 - t) + in[2 * j + c] * t));
        m_frame += m_rate;
        ++n;
    }
    return n * kFrameBytes;
}

double DecodingChannel::heardFrame() const
{
    if (m_reachedEnd)
        return m_end >= 0 && (m_total < 0 || m_end < m_total) ? double(m_end) : double(m_total);
    double frame = m_frame;
    if (m_sink) {
        const qint64 queued = (m_sink->bufferSize() - m_sink->bytesFree()) / kFrameBytes;
        frame -= double(queued) * m_rate;
    }
    return frame;
}

bool DecodingChannel::isActive() const
{
    return m_active;
}

bool DecodingChannel::isLoaded() const
{
    return m_loaded;
}

qint64 DecodingChannel::position() const
{
    if (!m_loaded)
        return 0;
    double frame = heardFrame();
    if (frame < 0) // just after a loop's turn: still the end of the time before
        frame = m_looping && m_total > 0 ? frame + double(m_total) : 0;
    return qint64(qMax(frame, 0.0) * 1000 / kFrameRate);
}

void DecodingChannel::setPosition(qint64 ms)
{
    if (m_loaded)
        seekFrame(double(qMax<qint64>(ms, 0)) * kFrameRate / 1000);
}

void DecodingChannel::setEnd(qint64 ms)
{
    if (m_loaded)
        m_end = ms > 0 ? qint64(double(ms) * kFrameRate / 1000) : -1;
}

qint64 DecodingChannel::duration() const
{
    return m_loaded && m_total >= 0 ? m_total * 1000 / kFrameRate : 0;
}

qreal DecodingChannel::rate() const
{
    return m_rate;
}

void DecodingChannel::setRate(qreal factor)
{
    if (m_loaded && factor > 0 && factor <= 16)
        m_rate = factor;
}
