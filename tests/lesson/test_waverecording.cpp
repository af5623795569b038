// The in-memory WAV of a read-aloud recording, the progress timer's rules and
// the input-kind texts.
#include "lesson/WaveRecording.h"

#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

quint32 u32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 u16At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

class TestWaveRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerAtStart()
    {
        WaveBuffer buffer;
        buffer.begin();
        const QByteArray &h = buffer.bytes();
        QCOMPARE(h.size(), 44);
        QCOMPARE(h.left(4), QByteArray("RIFF"));
        QCOMPARE(u32At(h, 4), 36u);
        QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32At(h, 16), 16u);
        QCOMPARE(u16At(h, 20), quint16(1));
        QCOMPARE(u16At(h, 22), quint16(2));
        QCOMPARE(u32At(h, 24), 44100u);
        QCOMPARE(u32At(h, 28), 176400u);
        QCOMPARE(u16At(h, 32), quint16(4));
        QCOMPARE(u16At(h, 34), quint16(16));
        QCOMPARE(h.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32At(h, 40), 0u);
    }

    void threeSecondsPatched()
    {
        WaveBuffer buffer;
        buffer.begin();
        // Three seconds arrive in blocks of 100 ms.
        for (int i = 0; i < 30; ++i)
            buffer.append(QByteArray(17640, char(i)));
        QCOMPARE(u32At(buffer.bytes(), 4), 36u);
        buffer.finish();
        QCOMPARE(buffer.size(), 529244);
        QCOMPARE(u32At(buffer.bytes(), 4), 529236u);
        QCOMPARE(u32At(buffer.bytes(), 40), 529200u);
        // The samples follow in arrival order.
        QCOMPARE(buffer.bytes().at(44), char(0));
        QCOMPARE(buffer.bytes().at(44 + 17640), char(1));
        QCOMPARE(buffer.bytes().at(529243), char(29));
    }

    void newRecordingStartsOver()
    {
        WaveBuffer buffer;
        buffer.begin();
        buffer.append(QByteArray(1000, 'x'));
        buffer.finish();
        buffer.begin();
        QCOMPARE(buffer.size(), 44);
        QCOMPARE(u32At(buffer.bytes(), 4), 36u);
        QCOMPARE(u32At(buffer.bytes(), 40), 0u);
        buffer.clear();
        QVERIFY(buffer.isEmpty());
        buffer.finish(); // nothing to patch
        QVERIFY(buffer.isEmpty());
    }

    void recordingTick_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("nextBar");
        QTest::addColumn<int>("nextSeconds");
        QTest::addColumn<QString>("status");
        QTest::addRow("first second") << 0 << 0 << false << 1 << 1 << u"录音用时：1.0秒"_s;
        QTest::addRow("third second") << 2 << 2 << false << 3 << 3 << u"录音用时：3.0秒"_s;
        QTest::addRow("212th second") << 211 << 211 << false << 212 << 212 << u"录音用时：212.0秒"_s;
        QTest::addRow("the tick after: stop") << 212 << 212 << true << 212 << 0 << QString();
    }
    void recordingTick()
    {
        QFETCH(int, bar);
        QFETCH(int, seconds);
        const RecordingTick tick = RecordingTimerTick(bar, 214, seconds);
        QTEST(tick.stop, "stop");
        QTEST(tick.barWidth, "nextBar");
        QTEST(tick.seconds, "nextSeconds");
        QTEST(tick.status, "status");
    }

    void playbackTick_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("status");
        QTest::addRow("start") << qint64(0) << qint64(529244) << true << false << u"播放进度：0%"_s;
        QTest::addRow("half") << qint64(264622) << qint64(529244) << true << false << u"播放进度：50%"_s;
        QTest::addRow("98 percent") << qint64(518660) << qint64(529244) << true << false << u"播放进度：98%"_s;
        QTest::addRow("the end reads 99, shown as 100")
            << qint64(529200) << qint64(529244) << true << true << u"播放进度：100%"_s;
        QTest::addRow("short recording still playing") << qint64(3900) << qint64(4000) << true << false
                                                       << u"播放进度：97%"_s;
        QTest::addRow("short recording ended at 98") << qint64(3956) << qint64(4000) << false << true
                                                     << u"播放进度：100%"_s;
    }
    void playbackTick()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, size);
        QFETCH(bool, playing);
        const PlaybackTick tick = PlaybackTimerTick(position, size, playing);
        QTEST(tick.stop, "stop");
        QTEST(tick.status, "status");
    }

    void positionBytes()
    {
        QCOMPARE(PlaybackPositionBytes(3000), qint64(529200));
        QCOMPARE(PlaybackPositionBytes(10), qint64(1764));
    }

    void inputKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addRow("0") << 0 << u"未知录音设备"_s;
        QTest::addRow("digital") << 1 << u"digital"_s;
        QTest::addRow("line") << 2 << u"线路输入"_s;
        QTest::addRow("microphone") << 3 << u"麦克风;话筒"_s;
        QTest::addRow("synth") << 4 << u"midi synth"_s;
        QTest::addRow("cd") << 5 << u"analog cd"_s;
        QTest::addRow("telephone") << 6 << u"telephone"_s;
        QTest::addRow("speaker") << 7 << u"PC 扬声器"_s;
        QTest::addRow("wave") << 8 << u"wave/pcm"_s;
        QTest::addRow("aux") << 9 << u"aux"_s;
        QTest::addRow("analog") << 10 << u"analog"_s;
        QTest::addRow("11") << 11 << u"未知录音设备"_s;
        QTest::addRow("255") << 255 << u"未知录音设备"_s;
    }
    void inputKinds()
    {
        QFETCH(int, kind);
        QTEST(InputKindText(kind), "text");
    }

    void texts()
    {
        QCOMPARE(kRecordingIdleText, u"点击“录音”，进行发音对比。"_s);
        QCOMPARE(VolumeText(37), u"录音音量：37"_s);
    }
};

QTEST_GUILESS_MAIN(TestWaveRecording)
#include "test_waverecording.moc"
