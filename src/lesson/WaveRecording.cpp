#include "lesson/WaveRecording.h"

#include "lesson/WavHeader.h"

#include <QtEndian>

#include <cstring>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

void put32(QByteArray &bytes, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace

void WaveBuffer::begin()
{
    m_bytes = WavHeader(kSampleRate, kChannels, 0);
}

void WaveBuffer::finish()
{
    if (m_bytes.size() < kHeaderSize)
        return;
    put32(m_bytes, 4, quint32(m_bytes.size() - 8));
    put32(m_bytes, 40, quint32(m_bytes.size() - kHeaderSize));
}

RecordingTick RecordingTimerTick(int barWidth, int frameWidth, int seconds)
{
    if (barWidth < frameWidth - 2)
        return {false, seconds + 1, barWidth + 1, RecordingTimeText(seconds + 1)};
    return {true, 0, barWidth, QString()};
}

QString RecordingTimeText(int seconds)
{
    return u"录音用时："_s + QString::number(seconds, 'f', 1) + u"秒"_s;
}

PlaybackTick PlaybackTimerTick(qint64 positionBytes, qint64 bufferSize, bool playing)
{
    const qint64 percent = bufferSize > 0 ? positionBytes * 100 / bufferSize : 0;
    if (percent == 99 || !playing)
        return {true, u"播放进度：100%"_s};
    return {false, u"播放进度："_s + QString::number(percent) + u'%'};
}

qint64 PlaybackPositionBytes(qint64 ms)
{
    return ms * WaveBuffer::kBytesPerSecond / 1000;
}

QString InputKindText(int kind)
{
    static const QString texts[] = {kUnknownInputText, u"digital"_s,   u"线路输入"_s, u"麦克风;话筒"_s,
                                    u"midi synth"_s,   u"analog cd"_s, u"telephone"_s, u"PC 扬声器"_s,
                                    u"wave/pcm"_s,     u"aux"_s,       u"analog"_s};
    return kind >= 0 && kind < int(std::size(texts)) ? texts[kind] : kUnknownInputText;
}

QString VolumeText(int position)
{
    return u"录音音量："_s + QString::number(position);
}
