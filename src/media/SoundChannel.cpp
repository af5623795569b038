#include "SoundChannel.h"

#include "SoundModule.h"

SoundChannel::SoundChannel(QObject *parent)
    : QObject(parent)
{
}

SoundChannel::~SoundChannel() = default;

bool SoundChannel::ensureEngine()
{
    if (m_engine)
        return true;
    if (SoundEngine *engine = SoundModule::engine())
        m_engine = engine->createChannel([this] { Q_EMIT finished(); });
    return m_engine != nullptr;
}

bool SoundChannel::open(const QString &path, qint64 offset, qint64 length, Looping looping)
{
    remember(path, offset, length, looping);
    free();
    if (path.isEmpty() || offset < 0 || length < 0 || !ensureEngine())
        return false;
    return m_engine->open(path, offset, length, looping == Looping::Forever);
}

bool SoundChannel::openData(const QByteArray &bytes, const QString &name)
{
    remember(name, 0, 0, Looping::Once);
    free();
    if (bytes.isEmpty() || !ensureEngine())
        return false;
    return m_engine->openData(bytes);
}

bool SoundChannel::playFile(const QString &path, qint64 offset, qint64 length, Looping looping)
{
    if (!open(path, offset, length, looping))
        return false;
    play();
    return true;
}

// Until the first sound is opened there is no engine: an empty channel.
void SoundChannel::play(bool restart)
{
    if (m_engine)
        m_engine->play(restart);
}

void SoundChannel::stop()
{
    if (m_engine)
        m_engine->stop();
}

void SoundChannel::free()
{
    if (m_engine)
        m_engine->free();
}

bool SoundChannel::isActive() const
{
    return m_engine && m_engine->isActive();
}

bool SoundChannel::isLoaded() const
{
    return m_engine && m_engine->isLoaded();
}

qint64 SoundChannel::position() const
{
    return m_engine ? m_engine->position() : 0;
}

void SoundChannel::setPosition(qint64 ms)
{
    if (m_engine)
        m_engine->setPosition(ms);
}

qint64 SoundChannel::duration() const
{
    return m_engine ? m_engine->duration() : 0;
}

void SoundChannel::setEnd(qint64 ms)
{
    if (m_engine)
        m_engine->setEnd(ms);
}

qreal SoundChannel::rate() const
{
    return m_engine ? m_engine->rate() : 1.0;
}

void SoundChannel::setRate(qreal factor)
{
    if (m_engine)
        m_engine->setRate(factor);
}

void SoundChannel::remember(const QString &source, qint64 offset, qint64 length, Looping looping)
{
    m_source = source;
    m_offset = offset;
    m_length = length;
    m_looping = looping;
}
