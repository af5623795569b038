// The sound module (libchendu-sound): making the sound classes does not load
// it, the first sound does, from where the build put it as seen from this
// program; and when it cannot be loaded (a broken install), every sound stays
// silent, the recorder has no input, the sound diagnosis says to reinstall,
// and one line on the error output names the file.

#include "media/EffectSounds.h"
#include "media/Recorder.h"
#include "media/SoundChannel.h"
#include "media/SoundDiagnosis.h"
#include "media/SoundModule.h"
#include "SoundProbe.h"
#include "TestHelpers.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Whether a file of that name is mapped into this process.
bool mapped(const QString &fileName)
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/maps");
    return maps.readAll().contains(fileName.toUtf8());
}

} // namespace

class TestSoundModule : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_tone;
    const QString m_moduleName = QFileInfo(QStringLiteral(CHENDU_SOUND_MODULE_FILE)).fileName();

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    // First: it needs a process in which nothing has loaded the module yet.
    void makingTheSoundClassesLoadsNothing();
    void firstSoundLoadsTheBuiltModule();
    void brokenModuleLeavesSoundSilent_data();
    void brokenModuleLeavesSoundSilent();
};

void TestSoundModule::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_tone = writeFile(m_dir.path(), u"tone.wav"_s, SoundProbe::wav(0, 0.2));
}

void TestSoundModule::cleanup()
{
    SoundModule::setFileForTesting({});
}

void TestSoundModule::makingTheSoundClassesLoadsNothing()
{
    QVERIFY(!mapped(m_moduleName));
    // What the main window makes at start, and what its windows ask of an
    // empty channel and an unused recorder before any sound.
    SoundChannel channel;
    Recorder recorder;
    EffectSounds effects;
    SoundDiagnosis diagnosis;
    channel.play();
    channel.setPosition(100);
    channel.setRate(2);
    channel.setEnd(100);
    channel.stop();
    channel.free();
    QVERIFY(!channel.isActive());
    QVERIFY(!channel.isLoaded());
    QCOMPARE(channel.position(), qint64(0));
    QCOMPARE(channel.duration(), qint64(0));
    QCOMPARE(channel.rate(), 1.0);
    QVERIFY(!channel.open(QString()));
    QVERIFY(!channel.open(m_tone, -1));
    QVERIFY(!channel.openData({}, u"空"_s));
    QCOMPARE(channel.currentSource(), u"空"_s);
    effects.stop();
    QVERIFY(!effects.isActive());
    QVERIFY(!recorder.isRecording());
    recorder.stop();
    QVERIFY(!diagnosis.isDone());
    QVERIFY(!SoundModule::isLoaded());
    QVERIFY(!mapped(m_moduleName));
}

void TestSoundModule::firstSoundLoadsTheBuiltModule()
{
    SoundChannel channel;
    QVERIFY(channel.open(m_tone));
    QVERIFY(channel.isLoaded());
    QVERIFY(SoundModule::isLoaded());
    // Found from this program's folder by the path the installed program
    // uses: the build put the module there.
    QCOMPARE(QFileInfo(SoundModule::file()).canonicalFilePath(),
             QFileInfo(QStringLiteral(CHENDU_SOUND_MODULE_FILE)).canonicalFilePath());
    QVERIFY(mapped(QFileInfo(SoundModule::file()).canonicalFilePath()));
}

void TestSoundModule::brokenModuleLeavesSoundSilent_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("reason"); // said after the file's name
    const QString dir = m_dir.path();
    QTest::addRow("missing") << dir + u"/missing/"_s + m_moduleName << u"no such file"_s;
    QTest::addRow("not a library") << writeFile(dir, u"text/"_s + m_moduleName, "not a library\n")
                                   << QString();
    // A real library, without the module's entry.
    QTest::addRow("another library")
        << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + u"/libQt6Core.so.6"_s
        << u"chendu_sound_engine"_s;
}

void TestSoundModule::brokenModuleLeavesSoundSilent()
{
    QFETCH(QString, module);
    QFETCH(QString, reason);
    SoundModule::setFileForTesting(module);
    // One line, naming the file and why, however many ask.
    const QString line = u"^chendu: no sound: .*"_s + QRegularExpression::escape(module) + u".*"_s
                         + QRegularExpression::escape(reason);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
    QTest::failOnWarning(QRegularExpression(u"sound module"_s));

    SoundChannel channel;
    QSignalSpy finished(&channel, &SoundChannel::finished);
    QVERIFY(!channel.open(m_tone));
    QVERIFY(!channel.isLoaded());
    QCOMPARE(channel.currentSource(), m_tone);
    QVERIFY(!channel.playFile(m_tone, 0, 0, SoundChannel::Looping::Forever));
    QVERIFY(channel.isLooping());
    QVERIFY(!channel.openData(SoundProbe::wav(0, 0.2), u"录音"_s));
    QCOMPARE(channel.currentSource(), u"录音"_s);
    channel.play();
    QVERIFY(!channel.isActive());

    EffectSounds effects;
    effects.play(EffectSounds::Effect::Ok);
    QVERIFY(!effects.isActive());
    QCOMPARE(effects.currentSource(), EffectSounds::resourcePath(EffectSounds::Effect::Ok));

    Recorder recorder;
    QVERIFY(!recorder.available());
    QCOMPARE(recorder.inputCount(), 0);
    QCOMPARE(recorder.selectedInput(), -1);
    QCOMPARE(recorder.inputKind(0), Recorder::InputKind::Unknown);
    QVERIFY(!recorder.setInputOn(0, true));
    QVERIFY(!recorder.start());
    QVERIFY(!recorder.isRecording());

    SoundDiagnosis diagnosis;
    QSignalSpy said(&diagnosis, &SoundDiagnosis::finished);
    diagnosis.start();
    QVERIFY(said.wait());
    const QString message = said.at(0).at(0).toString();
    for (const QString &part : {u"声音模块"_s, QFileInfo(module).fileName(), u"重新安装"_s, u"chendu"_s})
        QVERIFY2(message.contains(part), qPrintable(message));
    QVERIFY(!message.contains(u'\n'));
    QCOMPARE(finished.count(), 0);
    QVERIFY(!SoundModule::isLoaded());
}

QTEST_GUILESS_MAIN(TestSoundModule)
#include "test_soundmodule.moc"
