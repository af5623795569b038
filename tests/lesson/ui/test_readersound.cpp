// What the reader plays, heard on the test sound server: a sentence zone
// plays its segment of the lesson reading and stops at its end, a segment
// with END 0 plays to the end, one of nothing plays nothing, and the speed
// menu changes the playing sound's rate at once. The readings are MP3, as in
// the content: the sentence is a 660 Hz tone between 2 kHz before it and
// 1.2 kHz after it, so that what is heard tells where it began and ended.

#include "lesson/ui/ReaderWidgets.h"

#include "SoundProbe.h"
#include "ReaderFixture.h"
#include "SampleEar.h"

#include <QAction>
#include <QStandardPaths>
#include <QTest>

class TestReaderSound : public QObject
{
    Q_OBJECT

    QByteArray m_reading;   // 0.9 s at 2 kHz, 0.6 s at 660 Hz, 1.5 s at 1.2 kHz
    QByteArray m_toTheEnd;  // 5 s at 2 kHz, then 0.6 s at 660 Hz
    QByteArray m_long;      // 4 s at 660 Hz

    // A reader on 6-7, where lesson102's zones are: 1 plays 0:00.9 to 0:01.5,
    // 2 from 0:05 to the end, 3 plays 0:00 to 0:00, 4 from 0:00.5 to 0:04.
    struct Rig
    {
        ReaderFixture fixture;
        std::unique_ptr<Tfrm_LessonClick> reader;
    };
    std::unique_ptr<Rig> open(const QByteArray &reading)
    {
        auto rig = std::make_unique<Rig>();
        rig->fixture.write(ReaderFixture::lessonFolder() + u"lesson102.lrc"_s,
                           ReaderFixture::zoneFile({u"｛6-7,100,100,500,60,2｝[0:00.9,0:01.5]"_s,
                                                    u"｛6-7,100,300,500,60,2｝[0:05,0:00]"_s,
                                                    u"｛6-7,100,500,500,60,2｝[0:00,0:00]"_s,
                                                    u"｛6-7,100,700,500,60,3｝[0:00.5,0:04]＠译文"_s}));
        rig->fixture.write(ReaderFixture::lessonFolder() + u"lesson102.mp3"_s, reading);
        rig->reader = rig->fixture.open();
        if (!rig->reader->GridCharSelectCell(0, 3))
            return nullptr;
        return rig;
    }

    // Plays a zone and listens until the reader's sound is over and the ear
    // has heard 300 ms of quiet after it; the ear then holds the sound from
    // its first loud sample on. A dropout while the sound plays, however
    // long, does not end the listening early.
    static bool playAndHear(Tfrm_LessonClick &reader, int tag, SampleEar &ear)
    {
        ear.forget();
        QTest::mouseClick(reader.zone(tag), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return ear.heardSince(0); }, SoundProbe::kTimeout))
            return false;
        if (!QTest::qWaitFor([&] { return !reader.readingSound().isActive(); }, SoundProbe::kTimeout))
            return false;
        return QTest::qWaitFor([&] { return ear.size() - ear.lastLoud() > SampleEar::samplesOf(300); },
                               SoundProbe::kTimeout);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Recorder probe;
        if (!probe.available())
            QSKIP("no sound server with a loopback input (scripts/test starts one)");
        m_reading = SoundProbe::mp3(SoundProbe::joined(
            {SoundProbe::wav(0, 0.9, 2000), SoundProbe::wav(0, 0.6, 660), SoundProbe::wav(0, 1.5, 1200)}));
        m_toTheEnd = SoundProbe::mp3(SoundProbe::joined({SoundProbe::wav(0, 5.0, 2000), SoundProbe::wav(0, 0.6, 660)}));
        m_long = SoundProbe::mp3(SoundProbe::wav(0, 4.0, 660));
        if (m_reading.isEmpty() || m_toTheEnd.isEmpty() || m_long.isEmpty())
            QSKIP("lame is missing");
    }

    void sentenceStopsAtItsEnd()
    {
        auto rig = open(m_reading);
        QVERIFY(rig);
        SampleEar ear;
        QVERIFY(ear.start());
        QVERIFY(ear.listen(100));
        QVERIFY(playAndHear(*rig->reader, 1, ear));
        const qsizetype first = ear.firstLoud();
        const qsizetype last = ear.lastLoud();
        // A dropout while the channel starts is no part of the sentence.
        const double heardMs = SampleEar::msOf(last - first) - ear.quietMs(first, last);
        // The pitch of the first and last 20 ms: the sentence's 660 Hz (a
        // dropout lowers it), not the 2 kHz or 1.2 kHz around it.
        const double begin = ear.crossingsPerSecond(first, first + SampleEar::samplesOf(20)) / 2;
        const double end = ear.crossingsPerSecond(last - SampleEar::samplesOf(20), last) / 2;
        const QString heard = u"heard %1 ms of a 600 ms sentence, from %2 Hz to %3 Hz"_s.arg(heardMs).arg(begin).arg(end);
        QVERIFY2(qAbs(heardMs - 600) <= 20, qPrintable(heard));
        QVERIFY2(begin > 300 && begin < 1000 && end > 300 && end < 1000, qPrintable(heard));
        QVERIFY(!rig->reader->readingSound().isActive());
        QVERIFY(!rig->reader->stopTimerActive());
    }

    void endZeroPlaysToTheEnd()
    {
        auto rig = open(m_toTheEnd);
        QVERIFY(rig);
        SampleEar ear;
        QVERIFY(ear.start());
        QVERIFY(ear.listen(100));
        QVERIFY(playAndHear(*rig->reader, 2, ear));
        const qsizetype first = ear.firstLoud();
        const double heardMs = SampleEar::msOf(ear.lastLoud() - first) - ear.quietMs(first, ear.lastLoud());
        QVERIFY2(qAbs(heardMs - 600) <= 30, qPrintable(u"heard %1 ms of the last 600 ms"_s.arg(heardMs)));
        const double pitch = ear.crossingsPerSecond(first, first + SampleEar::samplesOf(20)) / 2;
        QVERIFY2(pitch > 300 && pitch < 1000, qPrintable(u"began at %1 Hz"_s.arg(pitch)));
    }

    void nothingToNothingIsSilent()
    {
        auto rig = open(m_reading);
        QVERIFY(rig);
        SampleEar ear;
        QVERIFY(ear.start());
        QVERIFY(ear.listen(100));
        ear.forget();
        QTest::mouseClick(rig->reader->zone(3), Qt::LeftButton);
        QVERIFY(ear.listen(600));
        QVERIFY(!ear.heardSince(0));
        QVERIFY(!rig->reader->readingSound().isActive());
    }

    void fasterThreeTimesWhilePlaying()
    {
        auto rig = open(m_long);
        QVERIFY(rig);
        SampleEar ear;
        QVERIFY(ear.start());
        QVERIFY(ear.listen(100));
        ear.forget();
        QTest::mouseClick(rig->reader->zone(4), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return ear.heardSince(0); }, SoundProbe::kTimeout));
        const qsizetype first = ear.firstLoud();
        QVERIFY(ear.listen(400));
        for (int i = 0; i < 3; ++i)
            rig->reader->N19->trigger();
        QVERIFY(qAbs(rig->reader->readingSound().rate() - 1.331) < 1e-9);
        QVERIFY(ear.listen(800));
        const qsizetype end = ear.size();
        // The pitch of the first 350 ms and of the last 400 ms heard.
        const double before = ear.medianCrossingsPerSecond(first, first + SampleEar::samplesOf(350));
        const double after = ear.medianCrossingsPerSecond(end - SampleEar::samplesOf(450), end - SampleEar::samplesOf(50));
        QVERIFY2(qAbs(after / before - 1.331) < 0.04,
                 qPrintable(u"pitch went from %1 to %2 Hz"_s.arg(before / 2).arg(after / 2)));
        // A sound started afterwards plays at 1.331 times its own rate.
        QTest::mouseClick(rig->reader->zone(1), Qt::LeftButton);
        QVERIFY(rig->reader->readingSound().isActive());
        QVERIFY(qAbs(rig->reader->readingSound().rate() - 1.331) < 1e-9);
        rig->reader->N21->trigger();
        QCOMPARE(rig->reader->readingSound().rate(), 1.0);
    }

    void newSentenceStopsTheOneBefore()
    {
        auto rig = open(m_long);
        QVERIFY(rig);
        QTest::mouseClick(rig->reader->zone(4), Qt::LeftButton);
        QVERIFY(rig->reader->readingSound().isActive());
        QTest::mouseClick(rig->reader->zone(1), Qt::LeftButton);
        // One channel: the second sentence replaced the first.
        QVERIFY(rig->reader->readingSound().isActive());
        QVERIFY(rig->reader->readingSound().position() >= 900);
    }
};

QTEST_MAIN(TestReaderSound)
#include "test_readersound.moc"
