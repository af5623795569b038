// The match game's built-in "ok" and "wrong" sounds on the test sound server:
// both are there and sound different, and a new one cuts off the one before.

#include "media/EffectSounds.h"
#include "SoundProbe.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using SoundProbe::Ear;
using SoundProbe::kTimeout;
using Effect = EffectSounds::Effect;

namespace {

// "ok" is a chime around 1.2 kHz (more than 15 zero crossings per 10 ms),
// "wrong" a buzz at 196 Hz (about 4).
bool isHigh(const Ear::Window &w)
{
    return w.peak >= Ear::kLoud && w.crossings >= 15;
}
bool isLow(const Ear::Window &w)
{
    return w.peak >= Ear::kLoud && w.crossings <= 8;
}
int count(const Ear &ear, bool (*kind)(const Ear::Window &))
{
    int n = 0;
    for (const Ear::Window &w : ear.windows())
        n += kind(w) ? 1 : 0;
    return n;
}

} // namespace

class TestEffectSounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void soundsAreBuiltIn_data();
    void soundsAreBuiltIn();
    void newSoundCutsOffThePrevious();
};

void TestEffectSounds::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestEffectSounds::soundsAreBuiltIn_data()
{
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<bool>("high");
    QTest::addRow("ok") << Effect::Ok << true;
    QTest::addRow("wrong") << Effect::Wrong << false;
}

void TestEffectSounds::soundsAreBuiltIn()
{
    QFETCH(Effect, effect);
    QFETCH(bool, high);
    START_EAR(ear);
    EffectSounds sounds;
    QFile resource(EffectSounds::resourcePath(effect));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QVERIFY(resource.read(4) == "RIFF");

    sounds.play(effect);
    QCOMPARE(sounds.currentSource(), EffectSounds::resourcePath(effect));
    QVERIFY(sounds.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isActive(), kTimeout);
    LISTEN_ON(ear, 300);
    // Most of the 0.4 s is heard, at its own pitch.
    QVERIFY2(count(ear, high ? isHigh : isLow) >= 25,
             qPrintable(QStringLiteral("high %1, low %2").arg(count(ear, isHigh)).arg(count(ear, isLow))));
    // Windows at the start and end hold only a few cycles and may miscount.
    QVERIFY(count(ear, high ? isLow : isHigh) <= 3);
}

void TestEffectSounds::newSoundCutsOffThePrevious()
{
    START_EAR(ear);
    EffectSounds sounds;
    sounds.play(Effect::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(count(ear, isHigh) > 0, kTimeout);
    sounds.play(Effect::Wrong);
    QCOMPARE(sounds.currentSource(), EffectSounds::resourcePath(Effect::Wrong));
    QTRY_VERIFY_WITH_TIMEOUT(!sounds.isActive(), kTimeout);
    LISTEN_ON(ear, 300);

    const std::vector<Ear::Window> &windows = ear.windows();
    const auto firstLow = std::find_if(windows.begin(), windows.end(), isLow);
    QVERIFY(firstLow != windows.end());
    // "ok" stopped when "wrong" came: it was not heard whole, nor after it.
    const QString heard = QStringLiteral("high %1, low %2").arg(count(ear, isHigh)).arg(count(ear, isLow));
    QVERIFY2(count(ear, isHigh) < 30, qPrintable(heard));
    QVERIFY2(std::none_of(firstLow, windows.end(), isHigh), qPrintable(heard));
}

QTEST_GUILESS_MAIN(TestEffectSounds)
#include "test_effectsounds.moc"
