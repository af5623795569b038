// The sound module's engine: channels that decode and play, the recorder's
// inputs and recording, and the sound diagnosis' questions, on Qt Multimedia.
// The module's one exported symbol hands it out.

#include "DecodingChannel.h"
#include "media/SoundEngine.h"

#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSource>
#include <QFile>
#include <QMediaDevices>

namespace {

// Records from an input device as 16-bit PCM and passes each chunk read to the caller. The device
// list is read only on the first inputs() call, and start() indexes that list, so start() fails
// for any index until inputs() has been called.
class AudioCapture : public SoundEngine::Capture
{
public:
    // stop() first delivers anything still buffered, so destroying the capture does not lose the
    // last samples.
    ~AudioCapture() override { stop(); }

    QStringList inputs(int &preferred) override
    {
        if (!m_read) {
            m_read = true;
            m_devices = QMediaDevices::audioInputs();
        }
        const QAudioDevice system = QMediaDevices::defaultAudioInput();
        QStringList names;
        // Stays -1 when the system default input is not among the listed devices; only the first
        // matching device is taken.
        preferred = -1;
        for (const QAudioDevice &device : std::as_const(m_devices)) {
            if (device == system && preferred < 0)
                preferred = int(names.size());
            names.append(device.description());
        }
        return names;
    }

    bool start(int input, int sampleRate, int channelCount, qreal volume,
               std::function<void(const QByteArray &)> received) override
    {
        // Stopping first sends the old recording's last bytes to the old callback before the new
        // callback replaces it.
        stop();
        if (input < 0 || input >= m_devices.size())
            return false;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channelCount);
        format.setSampleFormat(QAudioFormat::Int16);
        m_source = std::make_unique<QAudioSource>(m_devices[input], format);
        m_source->setVolume(volume);
        m_device = m_source->start();
        // A null device or an error right after starting counts as failure. The source is dropped,
        // so setVolume() and stop() then do nothing.
        if (!m_device || m_source->error() != QAudio::NoError) {
            m_device = nullptr;
            m_source.reset();
            return false;
        }
        // The callback is stored only on success; on failure stop() has already cleared the
        // previous one.
        m_received = std::move(received);
        // Each readyRead drains the whole device through deliver().
        QObject::connect(m_device, &QIODevice::readyRead, m_device, [this] { deliver(); });
        return true;
    }

    void setVolume(qreal volume) override
    {
        if (m_source)
            m_source->setVolume(volume);
    }

    void stop() override
    {
        if (!m_source)
            return;
        deliver();
        m_source->stop();
        m_device = nullptr;
        m_source.reset();
        m_received = nullptr;
    }

private:
    // readAll() takes everything buffered, and empty reads are not passed on, so the callback
    // never gets an empty array.
    void deliver()
    {
        if (!m_device)
            return;
        const QByteArray bytes = m_device->readAll();
        if (!bytes.isEmpty())
            m_received(bytes);
    }

    bool m_read = false;
    QList<QAudioDevice> m_devices;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_device = nullptr; // owned by m_source
    std::function<void(const QByteArray &)> m_received;
};

// Tells whether a file can be decoded. It answers true at the first decoded buffer, and false if
// the file will not open, the decoder is unsupported, an error comes, or decoding finishes with no
// buffer. Only the first answer is reported.
class Mp3Check : public SoundEngine::Check
{
public:
    Mp3Check(const QString &path, std::function<void(bool)> done)
        : m_file(path)
        , m_done(std::move(done))
    {
    }

    ~Mp3Check() override
    {
        if (m_decoder) {
            // Disconnecting before stop() keeps the decoder's signals from reaching lambdas of an
            // object being destroyed.
            m_decoder->disconnect();
            m_decoder->stop();
            m_decoder.reset(); // before the file it reads
        }
    }

    void start()
    {
        if (!m_file.open(QIODevice::ReadOnly)) {
            // Reported synchronously, while checkMp3() is still running and before the check is
            // returned.
            report(false);
            return;
        }
        m_decoder = std::make_unique<QAudioDecoder>();
        if (!m_decoder->isSupported()) {
            report(false);
            return;
        }
        // Decoded from the open file, as the sound channels do. The rest is
        // taken too, so that the decoder comes to its end by itself rather
        // than being stopped mid-way.
        QAudioDecoder *decoder = m_decoder.get();
        QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [this, decoder] {
            while (decoder->bufferAvailable())
                decoder->read();
            // Later buffers are still drained, but report() ignores them.
            report(true);
        });
        // Finishing before any buffer means nothing could be decoded.
        QObject::connect(decoder, &QAudioDecoder::finished, decoder, [this] { report(false); });
        QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                         [this] { report(false); });
        decoder->setSourceDevice(&m_file);
        decoder->start();
    }

private:
    void report(bool ok)
    {
        if (m_reported)
            return;
        m_reported = true;
        m_done(ok);
    }

    QFile m_file;
    std::function<void(bool)> m_done;
    std::unique_ptr<QAudioDecoder> m_decoder;
    bool m_reported = false;
};

class MultimediaEngine : public SoundEngine
{
public:
    std::unique_ptr<Channel> createChannel(std::function<void()> finished) override
    {
        return std::make_unique<DecodingChannel>(std::move(finished));
    }

    std::unique_ptr<Capture> createCapture() override { return std::make_unique<AudioCapture>(); }

    // The device list is queried on each call.
    bool hasOutput() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    std::unique_ptr<Check> checkMp3(const QString &path, std::function<void(bool)> done) override
    {
        auto check = std::make_unique<Mp3Check>(path, std::move(done));
        // Started before it is returned, so done may already have run inside this call.
        check->start();
        return check;
    }
};

} // namespace

// A caller asking for any other interface version gets null.
extern "C" Q_DECL_EXPORT SoundEngine *chendu_sound_engine(int version)
{
    // Stateless, and never destroyed: it serves until the process ends.
    static MultimediaEngine engine;
    return version == SoundEngine::kVersion ? &engine : nullptr;
}
