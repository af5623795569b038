#include "SoundDiagnosis.h"

#include "MediaResources.h"

#include <QAudioDecoder>
#include <QFile>
#include <QMediaDevices>
#include <QStringList>
#include <QTimer>

using namespace Qt::StringLiterals;

SoundDiagnosis::SoundDiagnosis(QObject *parent)
    : SoundDiagnosis(Probes{}, parent)
{
}

SoundDiagnosis::SoundDiagnosis(Probes probes, QObject *parent)
    : QObject(parent)
    , m_probes(std::move(probes))
{
    initMediaResources();
    if (!m_probes.outputs)
        m_probes.outputs = [] { return QMediaDevices::audioOutputs(); };
    if (m_probes.mp3.isEmpty())
        m_probes.mp3 = u":/media/probe.mp3"_s;
}

SoundDiagnosis::~SoundDiagnosis()
{
    if (m_decoder) {
        m_decoder->disconnect(this);
        m_decoder->stop();
        m_decoder.reset(); // before the file it reads
    }
}

void SoundDiagnosis::start()
{
    if (m_started)
        return;
    m_started = true;
    // Asking for the outputs may wait for the sound server: not before the
    // caller has gone on.
    QTimer::singleShot(0, this, &SoundDiagnosis::check);
}

void SoundDiagnosis::check()
{
    m_hasOutput = !m_probes.outputs().isEmpty();

    m_file = std::make_unique<QFile>(m_probes.mp3);
    if (!m_file->open(QIODevice::ReadOnly)) {
        decoded(false);
        return;
    }
    m_decoder = std::make_unique<QAudioDecoder>();
    if (!m_decoder->isSupported()) {
        decoded(false);
        return;
    }
    // Decoded from the open file, as the sound channels do; the first
    // decoded samples settle it. The rest is taken too, so that the decoder
    // comes to its end by itself rather than being stopped mid-way.
    connect(m_decoder.get(), &QAudioDecoder::bufferReady, this, [this] {
        while (m_decoder->bufferAvailable())
            m_decoder->read();
        decoded(true);
    });
    connect(m_decoder.get(), &QAudioDecoder::finished, this, [this] { decoded(false); });
    connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this] { decoded(false); });
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, &SoundDiagnosis::finish);
    m_timeout->start(m_probes.timeoutMs);
    m_decoder->setSourceDevice(m_file.get());
    m_decoder->start();
}

void SoundDiagnosis::decoded(bool ok)
{
    if (m_done)
        return;
    m_decodesMp3 = ok;
    finish();
}

void SoundDiagnosis::finish()
{
    if (m_done)
        return;
    m_done = true;
    if (m_timeout)
        m_timeout->stop();
    QStringList lines;
    if (!m_hasOutput)
        lines.append(u"听不到声音：这台电脑没有可用的声音输出。请接好音箱或耳机，"
                     "并安装声音服务（Debian 软件包 pulseaudio 或 pipewire-pulse）。"_s);
    if (!m_decodesMp3)
        lines.append(u"不能播放 MP3 声音：缺少解码插件。请安装 Debian 软件包 "
                     "gstreamer1.0-plugins-good（或 gstreamer1.0-libav）。"_s);
    m_message = lines.join(u' ');
    Q_EMIT finished(m_message);
}
