// The read-aloud panel of the reader on the test sound server, whose input
// hears what is played: inputs and level, the hints before anything is
// recorded, a 3-second recording of the reading saved as a WAV file that is
// not silent, a second recording replacing the first, playback progress, and
// what closing the reader does to a recording in progress.

#include "lesson/ui/ReadAloudPanel.h"
#include "lesson/ui/ReaderWidgets.h"

#include "SoundProbe.h"
#include "ReaderFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

namespace {

// Reads the little-endian 32-bit word at `offset`. In the 44-byte WAV header the RIFF size sits at
// 4 and the data size at 40, and the tests compare both against the file length.
quint32 u32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Takes the peak absolute 16-bit sample after the 44-byte header. For example, a 48-byte file
// yields (48 − 44) / 2 = 2 samples. A file of 44 bytes or fewer gives 0, since the loop count is
// then not positive.
int loudestSample(const QByteArray &wav)
{
    int loudest = 0;
    const auto *samples = reinterpret_cast<const qint16 *>(wav.constData() + 44);
    for (qsizetype i = 0; i < (wav.size() - 44) / 2; ++i)
        loudest = qMax(loudest, qAbs(int(samples[i])));
    return loudest;
}

} // namespace

class TestReadAloud : public QObject
{
    Q_OBJECT

    struct Rig
    {
        ReaderFixture fixture;
        // Owns the reader opened on the fixture's files.
        std::unique_ptr<Tfrm_LessonClick> reader;
        // Taken from the reader's pnlrec by open(), and null until then.
        ReadAloudPanel *panel = nullptr;
    };
    // A reader whose zone 1 on 6-7 plays a 6-second tone to its end.
    std::unique_ptr<Rig> open(bool allInputsOff = false)
    {
        auto rig = std::make_unique<Rig>();
        // The availability goes into the shared state before the reader is opened below, so the
        // reader is built knowing whether recording can work.
        rig->fixture.rig->state.recordingAvailable = rig->fixture.rig->recorder.available();
        if (allInputsOff) {
            // Switches inputs off from 0 upward until setInputOn returns false, which ends the
            // loop past the last input; hence the empty body.
            for (int i = 0; rig->fixture.rig->recorder.setInputOn(i, false); ++i) {
            }
        }
        rig->fixture.write(ReaderFixture::lessonFolder() + u"lesson102.mp3"_s, m_tone);
        // END 0:00 makes the zone play to the end of the file, so the 6-second tone outlasts a
        // 3-second recording.
        rig->fixture.write(ReaderFixture::lessonFolder() + u"lesson102.lrc"_s,
                           ReaderFixture::zoneFile({u"｛6-7,100,100,500,60,2｝[0:00.1,0:00]"_s}));
        rig->reader = rig->fixture.open();
        rig->panel = rig->reader->pnlrec;
        return rig;
    }

    // Records until the status tells `seconds`, then stops with the button.
    static bool record(ReadAloudPanel &panel, int seconds)
    {
        // The first click starts recording: the button then reads 停止 and play and save are
        // disabled. Otherwise the helper gives up without stopping.
        QTest::mouseClick(panel.bRecord, Qt::LeftButton);
        if (panel.bRecord->text() != u"停止"_s || panel.bPlay->isEnabled() || panel.bSave->isEnabled())
            return false;
        const QString status = RecordingTimeText(seconds);
        // Allows 3 s plus 1.5 s per recorded second, e.g. 7500 ms for 3 seconds.
        if (!QTest::qWaitFor([&] { return panel.lPos->text() == status; }, 3000 + seconds * 1500))
            return false;
        // The second click stops, and the button returns to 录音.
        QTest::mouseClick(panel.bRecord, Qt::LeftButton);
        return panel.bRecord->text() == u"录音"_s;
    }

    // The loopback input of the test server hears something only while a
    // sound plays: recordings start once the reading is under way.
    static bool waitForTheReading(const Tfrm_LessonClick &reader)
    {
        // Waits until the reading has played past 200 ms, so the loopback input has sound in it.
        return QTest::qWaitFor([&] { return reader.readingSound().position() > 200; }, SoundProbe::kTimeout);
    }

    // MP3 of a 6-second 660 Hz tone, made once and written into every rig.
    QByteArray m_tone;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Recorder probe;
        // Without a loopback input or lame (mp3() returns empty on failure) the whole test case is
        // skipped.
        if (!probe.available())
            QSKIP("no sound server with a loopback input (scripts/test starts one)");
        m_tone = SoundProbe::mp3(SoundProbe::wav(0, 6.0, 660));
        if (m_tone.isEmpty())
            QSKIP("lame is missing");
    }

    void offeredWithAnInput()
    {
        auto rig = open();
        ReadAloudPanel &panel = *rig->panel;
        QVERIFY(panel.isVisible());
        // The panel sits at the bottom left of its parent: y = 800 − 294 = 506.
        QCOMPARE(panel.geometry(), QRect(0, 800 - 294, 262, 294));
        const Recorder &recorder = rig->fixture.rig->recorder;
        QCOMPARE(panel.ComboBox1->count(), recorder.inputCount());
        QCOMPARE(panel.ComboBox1->currentIndex(), recorder.selectedInput());
        QCOMPARE(panel.lblsoundinfo->text(), u"麦克风;话筒"_s);
        QCOMPARE(panel.lPos->text(), u"点击“录音”，进行发音对比。"_s);
        QCOMPARE(panel.TrackBar1->value(), 100);
        QCOMPARE(panel.lblsound->text(), u"录音音量：100"_s);
        panel.TrackBar1->setValue(37);
        // The slider's 0–100 maps onto a 0–1 input volume, so 37 gives 0.37.
        QCOMPARE(recorder.inputVolume(panel.ComboBox1->currentIndex()), 0.37);
        QCOMPARE(panel.lblsound->text(), u"录音音量：37"_s);
    }

    void hiddenWithAllInputsOff()
    {
        auto rig = open(true);
        // With every input off, no input is selected and the panel stays hidden.
        QCOMPARE(rig->panel->ComboBox1->currentIndex(), -1);
        QCOMPARE(rig->panel->lblsoundinfo->text(), u"未知录音设备"_s);
        QVERIFY(!rig->panel->isVisible());
    }

    void playAndSaveExplainFirst_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("caption");
        QTest::addRow("play") << false << u"播放说明！"_s;
        QTest::addRow("save") << true << u"保存说明！"_s;
    }
    void playAndSaveExplainFirst()
    {
        QFETCH(bool, save);
        auto rig = open();
        // Before any recording, play and save only show an explanation, one dialog each.
        QTest::mouseClick(save ? rig->panel->bSave : rig->panel->bPlay, Qt::LeftButton);
        const auto &shown = rig->fixture.rig->dialogs.shown;
        QCOMPARE(shown.size(), 1);
        QTEST(shown.at(0).caption, "caption");
        QCOMPARE(shown.at(0).text,
                 u"请先点击左侧的“录音”按钮，录制你的句子发音！\r\r\r录完自己的发音后，可进行播放与保存！"_s);
        // No save path was asked for, so nothing was written.
        QVERIFY(rig->fixture.rig->dialogs.savePaths.isEmpty());
    }

    void recordsTheReadingAndSavesIt()
    {
        auto rig = open();
        ReadAloudPanel &panel = *rig->panel;
        // Brings the reader to the spread where zone 1 lies.
        QVERIFY(rig->reader->GridCharSelectCell(0, 3));
        QTest::mouseClick(rig->reader->zone(1), Qt::LeftButton);
        QVERIFY(waitForTheReading(*rig->reader));
        QVERIFY(record(panel, 3));
        // The status keeps the time; play and save are offered.
        QCOMPARE(panel.lPos->text(), u"录音用时：3.0秒"_s);
        QCOMPARE(panel.lblprogro->width(), 3);
        QVERIFY(panel.bPlay->isEnabled());
        QVERIFY(panel.bSave->isEnabled());

        QTemporaryDir out;
        ScriptedDialogs &dialogs = rig->fixture.rig->dialogs;
        // The path is given without an extension; the file appears with .wav added.
        dialogs.savePaths.append(out.filePath(u"我的朗读"_s));
        QTest::mouseClick(panel.bSave, Qt::LeftButton);
        const QByteArray wav = readFile(out.filePath(u"我的朗读.wav"_s));
        QVERIFY(wav.size() > 44);
        // The saved file matches the panel's buffer byte for byte.
        QCOMPARE(wav, panel.waveStream().bytes());
        QCOMPARE(u32At(wav, 4), quint32(wav.size() - 8));
        QCOMPARE(u32At(wav, 40), quint32(wav.size() - 44));
        // About three seconds of 44.1 kHz stereo, and the reading is in it.
        const double seconds = double(wav.size() - 44) / 176400;
        QVERIFY2(seconds > 2.5 && seconds < 3.6, qPrintable(QString::number(seconds)));
        // A peak above 2000 means the played tone reached the recording.
        QVERIFY(loudestSample(wav) > 2000);
        QCOMPARE(dialogs.shown.size(), 0);

        // A second recording replaces the first, in the buffer and, once the
        // child agrees, in the file.
        QVERIFY(record(panel, 1));
        // The 1-second take is shorter than the 3-second one, showing the buffer was replaced.
        QVERIFY(panel.waveStream().size() < wav.size());
        dialogs.savePaths.append(out.filePath(u"我的朗读.wav"_s));
        // Saving over an existing file asks a question, and the scripted answers are used in
        // order. Cancel must leave the first file as it was.
        dialogs.answers.append(Dialogs::Answer::Cancel);
        QTest::mouseClick(panel.bSave, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown.at(0).isQuestion);
        QCOMPARE(dialogs.shown.at(0).caption, u"保存录音"_s);
        QCOMPARE(readFile(out.filePath(u"我的朗读.wav"_s)), wav);
        dialogs.savePaths.append(out.filePath(u"我的朗读.wav"_s));
        // With Ok, the file is overwritten by the current buffer.
        dialogs.answers.append(Dialogs::Answer::Ok);
        QTest::mouseClick(panel.bSave, Qt::LeftButton);
        QCOMPARE(readFile(out.filePath(u"我的朗读.wav"_s)), panel.waveStream().bytes());
    }

    void playbackShowsProgress()
    {
        auto rig = open();
        ReadAloudPanel &panel = *rig->panel;
        QVERIFY(rig->reader->GridCharSelectCell(0, 3));
        QTest::mouseClick(rig->reader->zone(1), Qt::LeftButton);
        QVERIFY(record(panel, 2));
        QTest::mouseClick(panel.bPlay, Qt::LeftButton);
        // PosTimer drives the progress text and must stop once playback reaches 100%.
        QVERIFY(panel.PosTimer.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(panel.lPos->text().startsWith(u"播放进度："_s), 3000);
        // A 2-second take plus player start-up fits within 8 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(panel.lPos->text(), u"播放进度：100%"_s, 8000);
        QVERIFY(!panel.PosTimer.isActive());
    }

    void closingKeepsARecordingInProgress()
    {
        auto rig = open();
        ReadAloudPanel &panel = *rig->panel;
        QVERIFY(rig->reader->GridCharSelectCell(0, 3));
        QTest::mouseClick(rig->reader->zone(1), Qt::LeftButton);
        QVERIFY(waitForTheReading(*rig->reader));
        // Recording starts but is not stopped; the close below has to end it.
        QTest::mouseClick(panel.bRecord, Qt::LeftButton);
        QVERIFY(panel.isRecording());
        QTRY_COMPARE_WITH_TIMEOUT(panel.lPos->text(), u"录音用时：2.0秒"_s, 6000);
        // Closing ends the recording and its timer and resets the seconds to 0. The buffer is
        // kept, and its header's data size matches its length.
        rig->reader->close();
        QVERIFY(!panel.isRecording());
        QVERIFY(!panel.PosTimer.isActive());
        QCOMPARE(panel.seconds(), 0);
        QVERIFY(panel.waveStream().size() > 44);
        QCOMPARE(u32At(panel.waveStream().bytes(), 40), quint32(panel.waveStream().size() - 44));
    }
};

QTEST_MAIN(TestReadAloud)
#include "test_readaloud.moc"
