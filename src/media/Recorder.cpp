#include "Recorder.h"

#include "SoundModule.h"

Recorder::Recorder(QObject *parent)
    : QObject(parent)
{
}

const QList<Recorder::Input> &Recorder::inputs() const
{
    if (m_inputsRead)
        return m_inputs;
    m_inputsRead = true;
    SoundEngine *engine = SoundModule::engine();
    if (!engine)
        return m_inputs;
    m_capture = engine->createCapture();
    int preferred = -1;
    const QStringList names = m_capture->inputs(preferred);
    for (const QString &name : names)
        m_inputs.append({name, false, 1.0});
    m_selected = preferred >= 0 && preferred < m_inputs.size() ? preferred : -1;
    if (m_selected < 0 && !m_inputs.isEmpty())
        m_selected = 0;
    if (m_selected >= 0)
        m_inputs[m_selected].on = true;
    return m_inputs;
}

Recorder::~Recorder()
{
    stop();
}

QStringList Recorder::inputNames() const
{
    QStringList names;
    for (const Input &input : inputs())
        names.append(input.name);
    return names;
}

Recorder::InputKind Recorder::inputKind(int index) const
{
    return index >= 0 && index < inputs().size() ? InputKind::Microphone : InputKind::Unknown;
}

bool Recorder::isInputOn(int index) const
{
    return index >= 0 && index < inputs().size() && m_inputs[index].on;
}

bool Recorder::setInputOn(int index, bool on)
{
    if (index < 0 || index >= inputs().size())
        return false;
    m_inputs[index].on = on;
    if (on) {
        m_selected = index;
    } else if (index == m_selected) {
        m_selected = -1;
        for (int i = int(m_inputs.size()) - 1; i >= 0; --i) {
            if (m_inputs[i].on) {
                m_selected = i;
                break;
            }
        }
    }
    return true;
}

qreal Recorder::inputVolume(int index) const
{
    return index >= 0 && index < inputs().size() ? m_inputs[index].volume : -1.0;
}

bool Recorder::setInputVolume(int index, qreal volume)
{
    if (index < 0 || index >= inputs().size())
        return false;
    m_inputs[index].volume = qBound(0.0, volume, 1.0);
    if (m_recording && index == m_selected)
        m_capture->setVolume(m_inputs[index].volume);
    return true;
}

bool Recorder::start()
{
    stop();
    if (selectedInput() < 0)
        return false;
    constexpr Format kFormat = format();
    m_recording = m_capture->start(m_selected, kFormat.sampleRate, kFormat.channelCount,
                                   m_inputs[m_selected].volume,
                                   [this](const QByteArray &bytes) { receive(bytes); });
    return m_recording;
}

void Recorder::stop()
{
    if (!m_recording)
        return;
    m_capture->stop(); // hands over what is waiting first
    m_recording = false;
    m_partial.clear();
}

bool Recorder::isRecording() const
{
    return m_recording;
}

void Recorder::receive(const QByteArray &bytes)
{
    if (!m_recording)
        return;
    // Blocks hold whole sample frames, whatever the device hands out.
    constexpr int kFrameBytes = format().channelCount * format().sampleBits / 8;
    m_partial += bytes;
    const qsizetype whole = m_partial.size() - m_partial.size() % kFrameBytes;
    if (whole == 0)
        return;
    const QByteArray block = m_partial.left(whole);
    m_partial.remove(0, whole);
    Q_EMIT pcmReceived(block);
}
