#pragma once
// The read-aloud recording panel (`pnlrec`) at the foot of the lesson page
// reader's right-hand panel: the child records their own reading into memory
// as a WAV file, plays it back to compare it with the lesson reading, and
// saves it. Offered only where recording works and the chosen input is of a
// known kind.

#include "lesson/WaveRecording.h"
#include "media/SoundChannel.h"

#include <QTimer>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
struct ShellServices;

class ReadAloudPanel final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 262;
    static constexpr int kHeight = 294;

    // Sets the panel up (hidden without a usable recording side).
    ReadAloudPanel(ShellServices &services, QWidget *parent);
    ~ReadAloudPanel() override;

    // The panel can be offered: recording works and the input kind is known.
    bool offered() const;

    void StartRecording();
    void StopRecording();
    void UpdateInputInfo();
    void bRecordClick();
    void bPlayClick();
    void bSaveClick();
    void ComboBox1Change(int index);
    void TrackBar1Change(int position);
    void PosTimerTimer();

    // The reader closes: the timer stops and forgets its count, and a
    // recording in progress is stopped and kept.
    void readerClosing();

    bool isRecording() const { return m_recording; }
    const WaveBuffer &waveStream() const { return WaveStream; }
    const SoundChannel &playback() const { return m_playback; }
    int seconds() const { return m_seconds; }

    QComboBox *ComboBox1 = nullptr;
    QLabel *lblsoundinfo = nullptr;
    QSlider *TrackBar1 = nullptr;
    QLabel *lblsound = nullptr;
    QPushButton *bRecord = nullptr;
    QPushButton *bPlay = nullptr;
    QPushButton *bSave = nullptr;
    QLabel *lPos = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *lblprogro = nullptr;
    QTimer PosTimer;

private:
    void createControls();
    void setUpInputs();
    bool writeRecording(const QString &path);

    ShellServices &m_services;
    WaveBuffer WaveStream;
    SoundChannel m_playback; // reads the recording from WaveStream
    QMetaObject::Connection m_delivery;
    bool m_recording = false;
    bool m_available = false;
    int m_seconds = 0; // PosTimer's count: the seconds recorded
};
