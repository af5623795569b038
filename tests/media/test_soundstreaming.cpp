// Sounds longer than what a channel keeps decoded at a time: a far position
// is reached exactly, a position the channel no longer holds is decoded
// again, and a long looping sound turns over without a break.

#include "media/SoundChannel.h"
#include "SoundProbe.h"
#include "TestHelpers.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using SoundProbe::Ear;
using SoundProbe::kTimeout;

namespace {

// Runs of loud 10 ms windows, in milliseconds; a quiet stretch of up to
// `bridged` milliseconds inside a run does not end it.
QList<int> bursts(const std::vector<Ear::Window> &windows, int bridged)
{
    QList<int> runs;
    int run = 0;
    int quiet = 0;
    for (const Ear::Window &w : windows) {
        if (w.peak >= Ear::kLoud) {
            run += (run > 0 ? quiet : 0) + 10;
            quiet = 0;
        } else if (run > 0 && (quiet += 10) > bridged) {
            runs.append(run);
            run = 0;
            quiet = 0;
        }
    }
    if (run > 0)
        runs.append(run);
    return runs;
}

QString describe(const QList<int> &runs)
{
    QStringList parts;
    for (int ms : runs)
        parts.append(QString::number(ms));
    return u"bursts of "_s + parts.join(u", "_s) + u" ms"_s;
}

} // namespace

class TestSoundStreaming : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // 20.6 s: a tone from 0 to 0.4 s and one from 20.0 to 20.4 s, silence
    // between and after; far longer than a channel holds.
    QString m_wav;
    QString m_mp3;
    // 14 s: a tone over the loop's turn (13.8 to 14 s and 0 to 0.2 s).
    QString m_loopWav;
    QString m_loopMp3;

private Q_SLOTS:
    void initTestCase();
    void farPositionIsExact_data();
    void farPositionIsExact();
    void decodesAgainWhatItLetGo_data();
    void decodesAgainWhatItLetGo();
    void longLoopTurnsWithoutBreak_data();
    void longLoopTurnsWithoutBreak();
};

void TestSoundStreaming::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty() && !QMediaDevices::audioInputs().isEmpty(),
             "no sound server: run the tests through scripts/test");
    QVERIFY(m_dir.isValid());
    const QByteArray reading = SoundProbe::joined(
        {SoundProbe::wav(0, 0.4, 660, 19.6), SoundProbe::wav(0, 0.4, 660, 0.2)});
    const QByteArray loop = SoundProbe::joined(
        {SoundProbe::wav(0, 0.2, 660, 13.6), SoundProbe::wav(0, 0.2, 660)});
    m_wav = writeFile(m_dir.path(), u"reading.wav"_s, reading);
    m_loopWav = writeFile(m_dir.path(), u"loop.wav"_s, loop);
    const QByteArray readingMp3 = SoundProbe::mp3(reading);
    const QByteArray loopMp3 = SoundProbe::mp3(loop);
    QVERIFY2(!readingMp3.isEmpty() && !loopMp3.isEmpty(), "lame is needed to make MP3 tones");
    m_mp3 = writeFile(m_dir.path(), u"reading.mp3"_s, readingMp3);
    m_loopMp3 = writeFile(m_dir.path(), u"loop.mp3"_s, loopMp3);
}

void TestSoundStreaming::farPositionIsExact_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("loudMs");

    // The second tone lasts from 20.0 to 20.4 s (in the MP3 about 25 ms
    // later, by the encoder's delay).
    for (const bool mp3 : {false, true}) {
        const char *kind = mp3 ? "MP3" : "WAV";
        QTest::addRow("%s, just before the tone", kind) << mp3 << qint64(19700) << 400;
        QTest::addRow("%s, halfway through the tone", kind) << mp3 << qint64(20200) << 200;
        QTest::addRow("%s, after the tone", kind) << mp3 << qint64(20450) << 0;
    }
}

void TestSoundStreaming::farPositionIsExact()
{
    QFETCH(bool, mp3);
    QFETCH(qint64, start);
    QFETCH(int, loudMs);
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);

    QVERIFY(channel.open(mp3 ? m_mp3 : m_wav));
    channel.setPosition(start);
    QCOMPARE(channel.position(), start);
    channel.play();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
    LISTEN_ON(ear, 300);
    QVERIFY2(qAbs(ear.loudMs() - loudMs) <= 60,
             qPrintable(u"heard %1 ms, expected %2 ms"_s.arg(ear.loudMs()).arg(loudMs)));
    // Decoded to the end once: the length is known, counted to the frame.
    if (mp3)
        QVERIFY2(channel.duration() >= 20600 && channel.duration() < 20700,
                 qPrintable(QString::number(channel.duration())));
    else
        QCOMPARE(channel.duration(), 20600);
    QCOMPARE(channel.position(), channel.duration());
}

void TestSoundStreaming::decodesAgainWhatItLetGo_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::addRow("WAV") << false;
    QTest::addRow("MP3") << true;
}

void TestSoundStreaming::decodesAgainWhatItLetGo()
{
    QFETCH(bool, mp3);
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);

    // To the end first: only the last seconds are held afterwards.
    QVERIFY(channel.open(mp3 ? m_mp3 : m_wav));
    channel.setPosition(19900);
    channel.play();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
    LISTEN_ON(ear, 300);
    QVERIFY2(qAbs(ear.loudMs() - 400) <= 60, qPrintable(QString::number(ear.loudMs())));

    // Played again after its end, it starts from the beginning: the first tone.
    ear.forget();
    channel.play();
    QTRY_VERIFY_WITH_TIMEOUT(channel.position() > 1000, kTimeout);
    channel.stop();
    const qint64 stoppedAt = channel.position();
    QVERIFY2(stoppedAt > 1000 && stoppedAt < 3000, qPrintable(QString::number(stoppedAt)));
    LISTEN_ON(ear, 300);
    QVERIFY2(qAbs(ear.loudMs() - 400) <= 60, qPrintable(QString::number(ear.loudMs())));

    // Resumed where it stopped: on in the silence, nothing heard.
    ear.forget();
    channel.play();
    QTRY_VERIFY_WITH_TIMEOUT(channel.position() > stoppedAt + 300, kTimeout);
    QVERIFY(channel.position() < stoppedAt + 3000);
    channel.stop();
    LISTEN_ON(ear, 300);
    QVERIFY(!ear.heard());

    // Far ahead of what is decoded, while decoding goes on.
    ear.forget();
    channel.setPosition(20200);
    channel.play();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kTimeout);
    LISTEN_ON(ear, 300);
    QVERIFY2(qAbs(ear.loudMs() - 200) <= 60, qPrintable(QString::number(ear.loudMs())));
}

void TestSoundStreaming::longLoopTurnsWithoutBreak_data()
{
    QTest::addColumn<bool>("mp3");
    QTest::addColumn<qreal>("rate");
    QTest::addColumn<int>("bridged");
    // Sped up so that the test does not take minutes, within what an MP3
    // decoder under the sanitizers keeps up with.
    QTest::addRow("WAV") << false << qreal(8) << 0;
    // The encoder's delay and padding put some 50 ms of silence into the
    // file at the turn: a few milliseconds at this rate.
    QTest::addRow("MP3") << true << qreal(4) << 10;
}

void TestSoundStreaming::longLoopTurnsWithoutBreak()
{
    QFETCH(bool, mp3);
    QFETCH(qreal, rate);
    QFETCH(int, bridged);
    START_EAR(ear);
    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);

    // The tone over each turn (0.4 s of the sound) is heard in one piece.
    QVERIFY(channel.playFile(mp3 ? m_loopMp3 : m_loopWav, 0, 0, SoundChannel::Looping::Forever));
    channel.setRate(rate);
    QTRY_VERIFY_WITH_TIMEOUT(ear.heard(), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(ear.windows().size() > 10 && ear.windows().back().peak < Ear::kLoud, kTimeout);
    ear.forget();
    qint64 latest = 0;
    bool positionsInside = true;
    const int round = int(14000 / rate);
    const size_t until = ear.windows().size() + size_t(2 * round + 100) / 10; // two turns
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 latest = channel.position();
                                 positionsInside = positionsInside && latest >= 0 && latest < 14000;
                                 return ear.windows().size() >= until;
                             }()),
                             2 * kTimeout);
    QVERIFY2(positionsInside, qPrintable(QString::number(latest)));
    QVERIFY(channel.isActive());
    QCOMPARE(finished.count(), 0);

    const QList<int> runs = bursts(ear.windows(), bridged);
    const int turnMs = int(400 / rate);
    QVERIFY2(runs.size() == 2, qPrintable(describe(runs)));
    for (int ms : runs)
        QVERIFY2(ms >= turnMs - 20, qPrintable(describe(runs)));
    channel.free();
    EXPECT_SILENCE_NOW(ear);
}

QTEST_GUILESS_MAIN(TestSoundStreaming)
#include "test_soundstreaming.moc"
