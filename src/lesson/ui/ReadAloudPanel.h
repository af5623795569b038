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

    void StartRecording();              // "录音"
    void StopRecording();               // "停止"
    void UpdateInputInfo();             // the input's kind into lblsoundinfo
    void bRecordClick();                // 录音 / 停止
    void bPlayClick();                  // 播放
    void bSaveClick();                  // 保存录音
    void ComboBox1Change(int index);    // another input chosen
    void TrackBar1Change(int position); // the recording volume
    void PosTimerTimer();               // a second of recording or playback

    // The reader closes: the timer stops and forgets its count, and a
    // recording in progress is stopped and kept.
    void readerClosing();

    bool isRecording() const { return m_recording; }
    const WaveBuffer &waveStream() const { return WaveStream; }
    const SoundChannel &playback() const { return m_playback; }
    int seconds() const { return m_seconds; }

    QComboBox *ComboBox1 = nullptr; // the recording input
    QLabel *lblsoundinfo = nullptr; // the input's kind
    QSlider *TrackBar1 = nullptr;   // the recording volume
    QLabel *lblsound = nullptr;     // "录音音量：N"
    QPushButton *bRecord = nullptr; // "录音", "停止" while recording
    QPushButton *bPlay = nullptr;   // "播放"
    QPushButton *bSave = nullptr;   // "保存录音"
    QLabel *lPos = nullptr;         // the status text
    QFrame *Bevel1 = nullptr;       // the frame of the progress bar
    QLabel *lblprogro = nullptr;    // the red progress bar in it
    QTimer PosTimer;                // once a second while recording or playing back

private:
    void createControls();
    void setUpInputs();
    bool writeRecording(const QString &path);

    ShellServices &m_services;
    WaveBuffer WaveStream; // the recording, a WAV file in memory
    SoundChannel m_playback; // reads the recording from WaveStream
    QMetaObject::Connection m_delivery;
    bool m_recording = false;
    bool m_available = false;
    int m_seconds = 0; // PosTimer's count: the seconds recorded
};
