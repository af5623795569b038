// The sound diagnosis on the test server: quiet when output and MP3 work,
// one line naming the packages when there is no output or MP3 does not
// decode (a file that no decoder takes stands in for a missing plugin).

#include "media/SoundDiagnosis.h"
#include "SoundProbe.h"
#include "TestHelpers.h"

#include <QMediaDevices>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSoundDiagnosis : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase();
    void saysWhatToInstall_data();
    void saysWhatToInstall();
    void saysItOnce();
    void undecidedDecoderIsNotBlamed();
};

void TestSoundDiagnosis::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(), "no sound server: run the tests through scripts/test");
    QVERIFY(m_dir.isValid());
}

void TestSoundDiagnosis::saysWhatToInstall_data()
{
    QTest::addColumn<bool>("outputs");
    QTest::addColumn<QByteArray>("mp3"); // empty: the built-in probe
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("notNamed");

    const QStringList server{u"pulseaudio"_s, u"pipewire-pulse"_s};
    const QStringList decoder{u"gstreamer1.0-plugins-good"_s, u"gstreamer1.0-libav"_s};
    const QByteArray noMp3(3000, 'x');
    // An MP3 header followed by nothing an MP3 decoder can use.
    const QByteArray brokenMp3 = QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00", 10) + QByteArray(3000, '\0');

    QTest::addRow("all well") << true << QByteArray() << QStringList() << server + decoder;
    QTest::addRow("a real MP3 handed in")
        << true << SoundProbe::mp3(SoundProbe::wav(0, 0.2)) << QStringList() << server + decoder;
    QTest::addRow("no output") << false << QByteArray() << server << decoder;
    QTest::addRow("MP3 not decoded") << true << noMp3 << decoder << server;
    QTest::addRow("MP3 tag and no frames") << true << brokenMp3 << decoder << server;
    QTest::addRow("neither") << false << noMp3 << server + decoder << QStringList();
}

void TestSoundDiagnosis::saysWhatToInstall()
{
    QFETCH(bool, outputs);
    QFETCH(QByteArray, mp3);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);

    SoundDiagnosis::Probes probes;
    if (!outputs)
        probes.hasOutput = [] { return false; };
    if (!mp3.isEmpty())
        probes.mp3 = writeFile(m_dir.path(), QString::fromLatin1(QTest::currentDataTag()) + u".mp3"_s, mp3);
    SoundDiagnosis diagnosis(probes);
    QSignalSpy finished(&diagnosis, &SoundDiagnosis::finished);

    diagnosis.start();
    // The caller goes on before anything is checked.
    QCOMPARE(finished.count(), 0);
    QVERIFY(!diagnosis.isDone());

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, SoundProbe::kTimeout);
    const QString message = finished.at(0).at(0).toString();
    QCOMPARE(diagnosis.message(), message);
    QVERIFY(diagnosis.isDone());
    QCOMPARE(message.isEmpty(), named.isEmpty());
    for (const QString &package : named)
        QVERIFY2(message.contains(package), qPrintable(message));
    for (const QString &package : notNamed)
        QVERIFY2(!message.contains(package), qPrintable(message));
    // Told to a family in their language, in one line.
    if (!message.isEmpty()) {
        QVERIFY2(message.contains(u"安装"_s), qPrintable(message));
        QVERIFY(!message.contains(u'\n'));
    }
}

void TestSoundDiagnosis::saysItOnce()
{
    SoundDiagnosis::Probes probes;
    probes.hasOutput = [] { return false; };
    SoundDiagnosis diagnosis(probes);
    QSignalSpy finished(&diagnosis, &SoundDiagnosis::finished);
    diagnosis.start();
    diagnosis.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, SoundProbe::kTimeout);
    diagnosis.start();
    // The built-in MP3 decodes in several pieces, each one more sign that
    // MP3 works: still one report.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
}

void TestSoundDiagnosis::undecidedDecoderIsNotBlamed()
{
    // A decoder that says nothing in time (here: no time at all) is not
    // reported; the missing output still is.
    SoundDiagnosis::Probes probes;
    probes.hasOutput = [] { return false; };
    probes.timeoutMs = 0;
    SoundDiagnosis diagnosis(probes);
    QSignalSpy finished(&diagnosis, &SoundDiagnosis::finished);
    diagnosis.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, SoundProbe::kTimeout);
    const QString message = finished.at(0).at(0).toString();
    QVERIFY2(message.contains(u"pulseaudio"_s), qPrintable(message));
    QVERIFY2(!message.contains(u"gstreamer"_s), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestSoundDiagnosis)
#include "test_sounddiagnosis.moc"
