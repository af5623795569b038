#include "Recorder.h"

#include <QAudioSource>
#include <QMediaDevices>

Recorder::Recorder(QObject *parent)
    : QObject(parent)
{
}

const QList<Recorder::Input> &Recorder::inputs() const
{
    if (m_inputsRead)
        return m_inputs;
    m_inputsRead = true;
    const QAudioDevice preferred = QMediaDevices::defaultAudioInput();
    const QList<QAudioDevice> devices = QMediaDevices::audioInputs();
    for (const QAudioDevice &device : devices) {
        m_inputs.append({device, false, 1.0});
        if (device == preferred)
            m_selected = int(m_inputs.size()) - 1;
    }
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
        names.append(input.device.description());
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
    if (m_source && index == m_selected)
        m_source->setVolume(m_inputs[index].volume);
    return true;
}

QAudioFormat Recorder::format()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

bool Recorder::start()
{
    stop();
    if (selectedInput() < 0)
        return false;
    const Input &input = m_inputs[m_selected];
    m_source = std::make_unique<QAudioSource>(input.device, format());
    m_source->setVolume(input.volume);
    m_device = m_source->start();
    if (!m_device || m_source->error() != QAudio::NoError) {
        m_device = nullptr;
        m_source.reset();
        return false;
    }
    connect(m_device, &QIODevice::readyRead, this, &Recorder::deliver);
    return true;
}

void Recorder::stop()
{
    if (!m_source)
        return;
    deliver();
    m_source->stop();
    m_device = nullptr;
    m_partial.clear();
    m_source.reset();
}

bool Recorder::isRecording() const
{
    return m_source != nullptr;
}

void Recorder::deliver()
{
    if (!m_device)
        return;
    // Blocks hold whole sample frames (4 bytes), whatever the device hands out.
    m_partial += m_device->readAll();
    const qsizetype whole = m_partial.size() - m_partial.size() % 4;
    if (whole == 0)
        return;
    const QByteArray block = m_partial.left(whole);
    m_partial.remove(0, whole);
    Q_EMIT pcmReceived(block);
}
