#pragma once
// The read-aloud recording of the lesson page reader, held in memory as a
// whole WAV file while it grows (`WaveStream`): a 44-byte header written when
// recording starts and completed when it stops, then the 16-bit stereo
// samples at 44100 Hz as the recorder delivers them. The same bytes are
// played back and saved. Beside it, the rules of the panel's one-second
// progress timer and the texts of the panel.

#include <QByteArray>
#include <QString>

class WaveBuffer
{
public:
    static constexpr int kHeaderSize = 44;
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerSecond = kSampleRate * kChannels * 2;

    // Empties the buffer and writes the header of a recording just begun
    // (RIFF size 36, data size 0).
    void begin();
    // Appends a block of samples.
    void append(const QByteArray &block) { m_bytes.append(block); }
    // Fills in the sizes: buffer size − 8 at offset 4, − 44 at offset 40.
    void finish();
    void clear() { m_bytes.clear(); }

    bool isEmpty() const { return m_bytes.isEmpty(); }
    qint64 size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The status text before anything was recorded in this window; while it
// reads so, play and save only explain.
inline const QString kRecordingIdleText = QStringLiteral("点击“录音”，进行发音对比。");

// One tick while recording: the seconds counted so far and the red bar's
// width inside its frame. Below the frame's width − 2 the counter and the bar
// grow by one and the status tells the time; at it, the recording stops.
struct RecordingTick
{
    bool stop = false;
    int seconds = 0;
    int barWidth = 0;
    QString status; // empty when the recording stops
};
RecordingTick RecordingTimerTick(int barWidth, int frameWidth, int seconds);
// "录音用时：3.0秒".
QString RecordingTimeText(int seconds);

// One tick while playing back: "播放进度：" and the percentage of the buffer
// (header included) played. 99 % reads 100 % and ends the ticking; so does
// the end of the playback (a recording too short ever to reach 99 %).
struct PlaybackTick
{
    bool stop = false;
    QString status;
};
PlaybackTick PlaybackTimerTick(qint64 positionBytes, qint64 bufferSize, bool playing);
// Bytes of samples played after `ms` milliseconds.
qint64 PlaybackPositionBytes(qint64 ms);

// The text of an input kind (the top byte of the input's flags).
QString InputKindText(int kind);
inline const QString kUnknownInputText = QStringLiteral("未知录音设备");

// The panel's messages.
inline const QString kRecordFirstText =
    QStringLiteral("请先点击左侧的“录音”按钮，录制你的句子发音！\r\r\r录完自己的发音后，可进行播放与保存！");
inline const QString kPlayCaption = QStringLiteral("播放说明！");
inline const QString kSaveCaption = QStringLiteral("保存说明！");
inline const QString kCannotRecordText = QStringLiteral("不能录音，请检查您的声卡设备或相关驱动是否正确安装!");
inline const QString kCannotCreateRecordingText =
    QStringLiteral("不能创建录音，请检查您的声卡设备或相关驱动是否正确安装!");
// "录音音量：37".
QString VolumeText(int position);
