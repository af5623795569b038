#pragma once
// The recording side of the sound layer, used by the reader's read-aloud panel:
// the list of recording inputs, which of them is switched on and at what
// level, and recording at 44.1 kHz, stereo, 16-bit. Sample blocks arrive
// through pcmReceived() on the thread that owns the recorder; whoever records
// only appends them to its buffer.
//
// The platform does not say what kind of input a capture device is, so every
// input reports a microphone; "unknown" is reported only where there is no
// input. The list is read once, when it is first asked for (asking may wait
// for the sound server, so making a recorder costs nothing), and indices stay
// valid. At first only the system's default input is switched on. The sound
// module records, loaded when the list is first asked for; without it there
// is no input.

#include "SoundEngine.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class Recorder : public QObject
{
    Q_OBJECT

public:
    // Kinds of recording input, numbered as the input kinds the reader shows.
    enum class InputKind {
        Unknown = 0,
        Digital,
        Line,
        Microphone,
        Synthesizer,
        AnalogCd,
        Telephone,
        Speaker,
        Wave,
        Auxiliary,
        Analog,
    };

    explicit Recorder(QObject *parent = nullptr);
    ~Recorder() override;

    // Recording could be initialised: there is at least one input.
    bool available() const { return !inputs().isEmpty(); }

    int inputCount() const { return int(inputs().size()); }
    QStringList inputNames() const;
    InputKind inputKind(int index) const;

    // Switching an input on makes it the one recorded from; switching the
    // recorded one off leaves the last other input that is on, or none.
    // Both return false for an index that does not exist.
    bool isInputOn(int index) const;
    bool setInputOn(int index, bool on);
    int selectedInput() const
    {
        inputs();
        return m_selected;
    }

    // Recording level of an input, 0 to 1 (1 at first); -1 for no such input.
    qreal inputVolume(int index) const;
    bool setInputVolume(int index, qreal volume);

    // How the samples come: 44100 Hz, 2 channels, signed 16-bit.
    struct Format
    {
        int sampleRate = 44100;
        int channelCount = 2;
        int sampleBits = 16;
    };
    static constexpr Format format() { return {}; }

    // Starts recording from the selected input. False when no input is on or
    // the audio layer refuses.
    bool start();
    // Stops; blocks still waiting are delivered first.
    void stop();
    bool isRecording() const;

Q_SIGNALS:
    void pcmReceived(const QByteArray &block);

private:
    void receive(const QByteArray &bytes);

    struct Input
    {
        QString name;
        bool on = false;
        qreal volume = 1.0;
    };
    const QList<Input> &inputs() const;

    mutable QList<Input> m_inputs;
    mutable int m_selected = -1;
    mutable bool m_inputsRead = false;
    // The module's side, made when the inputs are first read (with the module).
    mutable std::unique_ptr<SoundEngine::Capture> m_capture;
    bool m_recording = false;
    QByteArray m_partial;
};
