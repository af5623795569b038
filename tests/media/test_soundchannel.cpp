// SoundChannel against the test sound server: what is played is heard on the
// loopback input, ranges and rates are honoured, bad files stay silent.

#include "media/SoundChannel.h"
#include "SoundProbe.h"
#include "TestHelpers.h"

#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using SoundProbe::Ear;
using SoundProbe::kTimeout;

class TestSoundChannel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_tone;       // 0.6 s tone (WAV)
    QString m_toneMp3;    // 0.6 s tone (MP3)
    QString m_first;      // 1 s: 0.5 s tone, then 0.5 s silence (WAV)
    QString m_long;       // 1 s tone (WAV)
    QString m_longMp3;    // 1 s tone (MP3)
    QString m_short;      // 0.3 s tone (WAV)

    // Plays a file once through a channel, changing the rate once the sound
    // is heard, and tells what was heard: how long, and at what pitch (zero
    // crossings per 10 ms near the end). loudMs is -1 when it did not finish.
    struct Heard
    {
        int loudMs = -1;
        int crossings = 0;
    };
    Heard listenTo(SoundChannel &channel, const QString &path, qint64 offset, qint64 length,
                   qreal rate = 1.0);

private Q_SLOTS:
    void initTestCase();
    void serverHearsQtPlayback();
    void playsAndEnds_data();
    void playsAndEnds();
    void playsByteRange_data();
    void playsByteRange();
    void rangeIsShorter();
    void rateChangeWhilePlaying();
    void positionSetBeforePlay();
    void badFilesPlayNothing_data();
    void badFilesPlayNothing();
    void stopKeepsSoundFreeReleasesIt();
    void loopsUntilFreed();
    void newSoundFreesThePrevious();
    void soundAskedForWhileStopping_data();
    void soundAskedForWhileStopping();
    void playsFromMemory();
};

void TestSoundChannel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty() && !QMediaDevices::audioInputs().isEmpty(),
             "no sound server: run the tests through scripts/test");
    QVERIFY(m_dir.isValid());
    const QString dir = m_dir.path();
    m_tone = writeFile(dir, u"tone.wav"_s, SoundProbe::wav(0, 0.6));
    writeFile(dir, u"second.wav"_s, SoundProbe::wav(0.5, 0.5));
    m_first = writeFile(dir, u"first.wav"_s, SoundProbe::wav(0, 0.5, 660, 0.5));
    m_long = writeFile(dir, u"long.wav"_s, SoundProbe::wav(0, 1.0));
    m_short = writeFile(dir, u"short.wav"_s, SoundProbe::wav(0, 0.3));
    const QByteArray toneMp3 = SoundProbe::mp3(SoundProbe::wav(0, 0.6));
    const QByteArray secondMp3 = SoundProbe::mp3(SoundProbe::wav(0.5, 0.5));
    const QByteArray longMp3 = SoundProbe::mp3(SoundProbe::wav(0, 1.0));
    QVERIFY2(!toneMp3.isEmpty() && !secondMp3.isEmpty() && !longMp3.isEmpty(),
             "lame is needed to make MP3 tones");
    m_longMp3 = writeFile(dir, u"long.mp3"_s, longMp3);
    m_toneMp3 = writeFile(dir, u"tone.mp3"_s, toneMp3);
    writeFile(dir, u"second.mp3"_s, secondMp3);
    writeFile(dir, u"háng.mp3"_s, toneMp3);
    writeFile(dir, u"天地/课文.wav"_s, readFile(m_tone));
}

TestSoundChannel::Heard TestSoundChannel::listenTo(SoundChannel &channel, const QString &path,
                                                   qint64 offset, qint64 length, qreal rate)
{
    Ear ear;
    QSignalSpy finished(&channel, &SoundChannel::finished);
    if (!ear.start() || !QTest::qWaitFor([&] { return ear.listening(); }, kTimeout))
        return {};
    if (!channel.playFile(path, offset, length))
        return {};
    if (rate != 1.0) {
        if (!QTest::qWaitFor([&] { return ear.heard(); }, kTimeout))
            return {};
        channel.setRate(rate);
    }
    if (!QTest::qWaitFor([&] { return finished.count() == 1; }, kTimeout))
        return {};
    const size_t until = ear.windows().size() + 30;
    if (!QTest::qWaitFor([&] { return ear.windows().size() >= until; }, kTimeout))
        return {};
    // The pitch: zero crossings per window over the last loud tenth of a second.
    Heard heard{ear.loudMs(), 0};
    const auto &windows = ear.windows();
    int counted = 0;
    for (auto w = windows.rbegin(); w != windows.rend() && counted < 10; ++w) {
        if (w->peak >= Ear::kLoud) {
            heard.crossings += w->crossings;
            ++counted;
        }
    }
    heard.crossings = counted ? heard.crossings / counted : 0;
    return heard;
}

void TestSoundChannel::serverHearsQtPlayback()
{
    // The ground every other test stands on: Qt Multimedia plays on the test
    // server and its loopback input hears it.
    START_EAR(ear);
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    player.setSource(QUrl::fromLocalFile(m_tone));
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(ear.heard(), kTimeout);
}

void TestSoundChannel::playsAndEnds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("WAV") << u"tone.wav"_s;
    QTest::addRow("MP3") << u"tone.mp3"_s;
    QTest::addRow("MP3 with an accented name") << u"háng.mp3"_s;
    QTest::addRow("WAV in a Chinese folder") << u"天地/课文.wav"_s;
}

void TestSoundChannel::playsAndEnds()
{
    QFETCH(QString, file);
    const QString path = m_dir.filePath(file);
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);

    QVERIFY(channel.playFile(path));
    QCOMPARE(channel.currentSource(), path);
    QVERIFY(channel.isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(channel.isActive(), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(ear.heard(), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
    QVERIFY(!channel.isActive());
    QVERIFY(ear.loudMs() >= 300);
}

void TestSoundChannel::playsByteRange_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("heard");

    // The files hold 0.5 s of silence, then 0.5 s of tone.
    const qint64 mp3 = QFileInfo(m_dir.filePath(u"second.mp3"_s)).size();
    const qint64 wavHalf = 44 + SoundProbe::kRate; // header and the silent half
    QTest::addRow("MP3, first half: silence only") << u"second.mp3"_s << qint64(0) << mp3 / 2 << false;
    QTest::addRow("MP3, second half to the end") << u"second.mp3"_s << mp3 / 2 << qint64(0) << true;
    QTest::addRow("MP3, whole file") << u"second.mp3"_s << qint64(0) << qint64(0) << true;
    QTest::addRow("WAV, header and silent half") << u"second.wav"_s << qint64(0) << wavHalf << false;
    QTest::addRow("WAV, length past the end") << u"second.wav"_s << qint64(0) << 10 * wavHalf << true;
}

void TestSoundChannel::playsByteRange()
{
    QFETCH(QString, file);
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    QFETCH(bool, heard);
    const QString path = m_dir.filePath(file);
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);

    QVERIFY(channel.playFile(path, offset, length));
    QCOMPARE(channel.currentOffset(), offset);
    QCOMPARE(channel.currentLength(), length);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
    LISTEN_ON(ear, 300);
    QCOMPARE(ear.heard(), heard);
}

void TestSoundChannel::rangeIsShorter()
{
    // A 1 s tone: its first half by bytes sounds for about half as long.
    SoundChannel channel;
    const qint64 size = QFileInfo(m_longMp3).size();
    const Heard whole = listenTo(channel, m_longMp3, 0, 0);
    const Heard half = listenTo(channel, m_longMp3, 0, size / 2);
    QVERIFY(whole.loudMs > 0 && half.loudMs > 0);
    QVERIFY2(half.loudMs < whole.loudMs - 250,
             qPrintable(u"whole %1 ms, half %2 ms"_s.arg(whole.loudMs).arg(half.loudMs)));
}

void TestSoundChannel::rateChangeWhilePlaying()
{
    SoundChannel channel;
    const Heard normal = listenTo(channel, m_long, 0, 0);
    QCOMPARE(channel.rate(), 1.0);
    const Heard fast = listenTo(channel, m_long, 0, 0, 2.0);
    QCOMPARE(channel.rate(), 2.0);
    const QString heard = u"normal %1 ms at %2, fast %3 ms at %4"_s.arg(normal.loudMs)
                              .arg(normal.crossings).arg(fast.loudMs).arg(fast.crossings);
    QVERIFY2(normal.loudMs > 0 && fast.loudMs > 0, qPrintable(heard));
    // Twice as fast: shorter, and (as with a higher sample rate) higher.
    QVERIFY2(fast.loudMs < normal.loudMs - 250, qPrintable(heard));
    QVERIFY2(fast.crossings > normal.crossings * 3 / 2, qPrintable(heard));

    // A new sound starts at its own rate again.
    QVERIFY(channel.open(m_long));
    QCOMPARE(channel.rate(), 1.0);
}

void TestSoundChannel::positionSetBeforePlay()
{
    // The reader opens a reading, sets the start of a sentence and only then
    // plays: here the start lies past the tone, so nothing may be heard.
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);
    QVERIFY(channel.open(m_first));
    channel.setPosition(600);
    QCOMPARE(channel.position(), 600);
    channel.play();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
    LISTEN_ON(ear, 300);
    QVERIFY(!ear.heard());
}

void TestSoundChannel::badFilesPlayNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("opens");

    const QString dir = m_dir.path();
    const QString noise = writeFile(dir, u"noise.mp3"_s, QByteArray(4000, 'x'));
    QTest::addRow("missing file") << dir + u"/没有.mp3"_s << qint64(0) << false;
    QTest::addRow("a folder") << dir + u"/天地"_s << qint64(0) << false;
    QTest::addRow("empty path") << QString() << qint64(0) << false;
    QTest::addRow("offset past the end") << m_tone << qint64(1 << 20) << false;
    QTest::addRow("negative offset") << m_tone << qint64(-5) << false;
    QTest::addRow("missing resource") << u":/media/none.wav"_s << qint64(0) << false;
    // Only decoding finds out; it must stay silent all the same.
    QTest::addRow("not a sound") << noise << qint64(0) << true;
}

void TestSoundChannel::badFilesPlayNothing()
{
    QFETCH(QString, path);
    QFETCH(qint64, offset);
    QFETCH(bool, opens);
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);

    QCOMPARE(channel.playFile(path, offset, 0), opens);
    QCOMPARE(channel.currentSource(), path);
    QTRY_VERIFY_WITH_TIMEOUT(!channel.isActive(), kTimeout);
    LISTEN_ON(ear, 300);
    QVERIFY(!channel.isActive());
    QVERIFY(!ear.heard());
    QCOMPARE(finished.count(), 0);
    channel.play(); // nothing to resume
    QVERIFY(!channel.isActive());
}

void TestSoundChannel::stopKeepsSoundFreeReleasesIt()
{
    SoundChannel channel;
    channel.free(); // harmless when empty
    QVERIFY(!channel.isLoaded());

    QVERIFY(channel.playFile(m_long, 0, 0, SoundChannel::Looping::Forever));
    QTRY_VERIFY_WITH_TIMEOUT(channel.position() > 100, kTimeout);
    channel.stop();
    QVERIFY(!channel.isActive());
    QVERIFY(channel.isLoaded());
    const qint64 stoppedAt = channel.position();
    QVERIFY(stoppedAt > 100);

    channel.play(); // resumes where it stopped
    QVERIFY(channel.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(channel.position() > stoppedAt, kTimeout);
    QVERIFY(channel.position() >= stoppedAt);

    channel.free();
    QVERIFY(!channel.isActive());
    QVERIFY(!channel.isLoaded());
    QCOMPARE(channel.position(), 0);
    channel.play();
    QVERIFY(!channel.isActive());
    channel.free();
    QCOMPARE(channel.currentSource(), m_long);
}

void TestSoundChannel::loopsUntilFreed()
{
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);
    QVERIFY(channel.playFile(m_short, 0, 0, SoundChannel::Looping::Forever));
    QVERIFY(channel.isLooping());
    // Three times the length of the sound, without a break.
    QTRY_VERIFY_WITH_TIMEOUT(ear.loudMs() >= 900, kTimeout);
    QVERIFY(channel.isActive());
    QCOMPARE(finished.count(), 0);

    channel.free();
    QVERIFY(!channel.isActive());
    EXPECT_SILENCE_NOW(ear);
}

void TestSoundChannel::newSoundFreesThePrevious()
{
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);
    QVERIFY(channel.playFile(m_long, 0, 0, SoundChannel::Looping::Forever));
    QTRY_VERIFY_WITH_TIMEOUT(ear.heard(), kTimeout);

    QVERIFY(channel.playFile(m_short));
    QCOMPARE(channel.currentSource(), m_short);
    QVERIFY(!channel.isLooping());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
    // The looping sound went with it: silence follows.
    EXPECT_SILENCE_NOW(ear);
}

void TestSoundChannel::soundAskedForWhileStopping_data()
{
    QTest::addColumn<bool>("freeIt");
    QTest::addRow("stop, then play on") << false;
    QTest::addRow("free, then a new sound") << true;
}

void TestSoundChannel::soundAskedForWhileStopping()
{
    // Qt's sound sink lets waiting events through while it is destroyed. A
    // sound that such an event asks for (a timer, a click) starts once the
    // channel has stopped, not in the middle of it, and is heard.
    QFETCH(bool, freeIt);
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);
    QVERIFY(channel.playFile(m_long, 0, 0, SoundChannel::Looping::Forever));
    QTRY_VERIFY_WITH_TIMEOUT(ear.heard(), kTimeout);

    QMetaObject::invokeMethod(
        &channel,
        [&] {
            if (freeIt)
                channel.playFile(m_short);
            else
                channel.play();
        },
        Qt::QueuedConnection);
    if (freeIt)
        channel.free();
    else
        channel.stop();
    QVERIFY(!channel.isActive());
    QCOMPARE(channel.isLoaded(), !freeIt);

    if (freeIt) {
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
        QCOMPARE(channel.currentSource(), m_short);
    } else {
        // The looping sound plays on: still heard once the stop has passed.
        LISTEN_ON(ear, 300);
        ear.forget();
        LISTEN_ON(ear, 300);
        QVERIFY(ear.heard());
        QVERIFY(channel.isActive());
        channel.free();
    }
    EXPECT_SILENCE_NOW(ear);
}

void TestSoundChannel::playsFromMemory()
{
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);
    QVERIFY(!channel.openData(QByteArray(), u"空"_s));
    QVERIFY(channel.openData(SoundProbe::wav(0, 0.5), u"录音"_s));
    QCOMPARE(channel.currentSource(), u"录音"_s);
    channel.play(true);
    QTRY_VERIFY_WITH_TIMEOUT(ear.heard(), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
    QVERIFY(!channel.isActive());
}

QTEST_GUILESS_MAIN(TestSoundChannel)
#include "test_soundchannel.moc"
