/*
 * Works out once, after start() has returned, why sound may fail here. check() asks SoundModule
 * for the engine, records whether there is an output, then runs a timed MP3 decode check. The
 * decode result or the timer leads to finish(), which builds the message and emits finished().
 * m_done lets only the first of these count.
 */
#include "SoundDiagnosis.h"

#include "MediaResources.h"
#include "SoundModule.h"

#include <QFileInfo>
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
    if (m_probes.mp3.isEmpty())
        m_probes.mp3 = u":/media/probe.mp3"_s;
}

SoundDiagnosis::~SoundDiagnosis() = default;

void SoundDiagnosis::start()
{
    if (m_started)
        return;
    // Set before the deferred check so that a second start() before it runs does not queue
    // another.
    m_started = true;
    // Loading the sound module and asking for the outputs may wait for the
    // sound server: not before the caller has gone on.
    QTimer::singleShot(0, this, &SoundDiagnosis::check);
}

void SoundDiagnosis::check()
{
    SoundEngine *engine = SoundModule::engine();
    if (!engine) {
        // Nothing else can be asked without it.
        m_hasModule = false;
        finish();
        return;
    }
    // A test's probe takes the place of asking the engine.
    m_hasOutput = m_probes.hasOutput ? m_probes.hasOutput() : engine->hasOutput();

    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, &SoundDiagnosis::finish);
    m_timeout->start(m_probes.timeoutMs);
    // The first decoded samples settle it.
    m_check = engine->checkMp3(m_probes.mp3, [this](bool ok) { decoded(ok); });
}

void SoundDiagnosis::decoded(bool ok)
{
    // A result arriving after the timeout has already finished is ignored.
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
    // Null when the module was missing, since check() returned before making the timer.
    if (m_timeout)
        m_timeout->stop();
    QStringList lines;
    if (!m_hasModule)
        lines.append(u"听不到声音：晨读乐园的声音模块（"_s + QFileInfo(SoundModule::file()).fileName()
                     + u"）缺失或已损坏。请重新安装晨读乐园（Debian 软件包 chendu）。"_s);
    if (!m_hasOutput)
        lines.append(u"听不到声音：这台电脑没有可用的声音输出。请接好音箱或耳机，"
                     "并安装声音服务（Debian 软件包 pulseaudio 或 pipewire-pulse）。"_s);
    if (!m_decodesMp3)
        lines.append(u"不能播放 MP3 声音：缺少解码插件。请安装 Debian 软件包 "
                     "gstreamer1.0-plugins-good（或 gstreamer1.0-libav）。"_s);
    // With no problems the list is empty and the message is an empty string.
    m_message = lines.join(u' ');
    Q_EMIT finished(m_message);
}
