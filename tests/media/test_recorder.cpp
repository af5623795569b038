// Recorder against the test sound server, whose default input (LoopbackMic)
// hears whatever is played: inputs, their switches and levels, and recording.

#include "media/Recorder.h"
#include "media/SoundChannel.h"
#include "SoundProbe.h"
#include "TestHelpers.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using SoundProbe::kTimeout;

namespace {

// The loudest sample in 16-bit stereo PCM.
int peak(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    int loudest = 0;
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        loudest = qMax(loudest, qAbs(int(qFromLittleEndian(samples[i]))));
    return loudest;
}

} // namespace

class TestRecorder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_tone;
    int m_loopback = -1;

private Q_SLOTS:
    void initTestCase();
    void listsInputsWithTheDefaultOn();
    void switchesInputs();
    void volumes();
    void hearsWhatAChannelPlays_data();
    void hearsWhatAChannelPlays();
    void cannotStartWithNoInputOn();
};

void TestRecorder::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_tone = writeFile(m_dir.path(), u"tone.wav"_s, SoundProbe::wav(0, 0.8));
    const Recorder recorder;
    m_loopback = int(recorder.inputNames().indexOf(u"LoopbackMic"_s));
    QVERIFY2(m_loopback >= 0, "no LoopbackMic input: run the tests through scripts/test");
}

void TestRecorder::listsInputsWithTheDefaultOn()
{
    const Recorder recorder;
    QVERIFY(recorder.available());
    QCOMPARE(recorder.inputCount(), recorder.inputNames().size());
    // LoopbackMic is the server's default input: the one switched on.
    QCOMPARE(recorder.selectedInput(), m_loopback);
    for (int i = 0; i < recorder.inputCount(); ++i) {
        QCOMPARE(recorder.isInputOn(i), i == m_loopback);
        QCOMPARE(recorder.inputKind(i), Recorder::InputKind::Microphone);
    }
    QCOMPARE(recorder.inputKind(-1), Recorder::InputKind::Unknown);
    QCOMPARE(recorder.inputKind(recorder.inputCount()), Recorder::InputKind::Unknown);
    QCOMPARE(Recorder::format().sampleRate, 44100);
    QCOMPARE(Recorder::format().channelCount, 2);
    QCOMPARE(Recorder::format().sampleBits, 16);
}

void TestRecorder::switchesInputs()
{
    Recorder recorder;
    // The reader's way of choosing: every input off, one after the other,
    // until an index is refused; then the chosen one on.
    int i = 0;
    while (recorder.setInputOn(i, false))
        ++i;
    QCOMPARE(i, recorder.inputCount());
    QVERIFY(!recorder.isInputOn(m_loopback));
    QCOMPARE(recorder.selectedInput(), -1);
    QCOMPARE(recorder.inputKind(recorder.selectedInput()), Recorder::InputKind::Unknown);

    QVERIFY(recorder.setInputOn(m_loopback, true));
    QVERIFY(recorder.isInputOn(m_loopback));
    QCOMPARE(recorder.selectedInput(), m_loopback);
    QCOMPARE(recorder.inputKind(recorder.selectedInput()), Recorder::InputKind::Microphone);

    QVERIFY(!recorder.setInputOn(-1, true));
    QVERIFY(!recorder.setInputOn(recorder.inputCount(), true));
    QCOMPARE(recorder.selectedInput(), m_loopback);
}

void TestRecorder::volumes()
{
    Recorder recorder;
    QCOMPARE(recorder.inputVolume(m_loopback), 1.0);
    QVERIFY(recorder.setInputVolume(m_loopback, 0.37));
    QCOMPARE(recorder.inputVolume(m_loopback), 0.37);
    QVERIFY(recorder.setInputVolume(m_loopback, 1.5));
    QCOMPARE(recorder.inputVolume(m_loopback), 1.0);
    // Setting the level leaves the switch alone.
    QVERIFY(recorder.setInputOn(m_loopback, false));
    QVERIFY(recorder.setInputVolume(m_loopback, 0.5));
    QVERIFY(!recorder.isInputOn(m_loopback));
    QCOMPARE(recorder.inputVolume(recorder.inputCount()), -1.0);
    QVERIFY(!recorder.setInputVolume(recorder.inputCount(), 0.5));
}

void TestRecorder::hearsWhatAChannelPlays_data()
{
    QTest::addColumn<qreal>("volume");
    QTest::addColumn<bool>("heard");
    QTest::addRow("full level") << 1.0 << true;
    QTest::addRow("level 0") << 0.0 << false;
}

void TestRecorder::hearsWhatAChannelPlays()
{
    QFETCH(qreal, volume);
    QFETCH(bool, heard);
    Recorder recorder;
    QVERIFY(recorder.setInputVolume(m_loopback, volume));
    QByteArray recording;
    connect(&recorder, &Recorder::pcmReceived, this,
            [&recording](const QByteArray &block) { recording += block; });

    QVERIFY(recorder.start());
    QVERIFY(recorder.isRecording());
    QTRY_VERIFY_WITH_TIMEOUT(recording.size() > 0, kTimeout);

    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);
    QVERIFY(channel.playFile(m_tone));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kTimeout);
    // Let the end of the tone reach the input: 0.3 s more of recording.
    const qsizetype until = recording.size() + 44100 * 4 * 3 / 10;
    QTRY_VERIFY_WITH_TIMEOUT(recording.size() >= until, kTimeout);
    recorder.stop();
    QVERIFY(!recorder.isRecording());

    QCOMPARE(recording.size() % 4, 0); // whole stereo frames
    QCOMPARE(peak(recording) > 2000, heard);

    // Nothing arrives after stop().
    const qsizetype stoppedAt = recording.size();
    channel.playFile(m_tone);
    QTRY_VERIFY_WITH_TIMEOUT(!channel.isActive(), kTimeout);
    QCOMPARE(recording.size(), stoppedAt);
}

void TestRecorder::cannotStartWithNoInputOn()
{
    Recorder recorder;
    QSignalSpy blocks(&recorder, &Recorder::pcmReceived);
    QVERIFY(recorder.setInputOn(m_loopback, false));
    QVERIFY(!recorder.start());
    QVERIFY(!recorder.isRecording());
    recorder.stop(); // harmless
    QCOMPARE(blocks.count(), 0);
}

QTEST_GUILESS_MAIN(TestRecorder)
#include "test_recorder.moc"
