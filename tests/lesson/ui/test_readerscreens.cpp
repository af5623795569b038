// The lesson page reader on the sample content, opened from the main window
// as the lesson menu opens it, drawn as a child sees it into
// <build>/screenshots/reader_*.png: the contents page, a lesson spread with a
// sentence highlighted and its note, the study-note box, and the recording
// panel while it records. Also: the main window hides while the reader is
// open, and the picture's right-click menu gets past the main window, which
// swallows right clicks everywhere else.

#include "lesson/ui/ReadAloudPanel.h"
#include "lesson/ui/ReaderWidgets.h"
#include "lesson/ui/Tfrm_LessonClick.h"

#include "SampleWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

class TestReaderScreens : public QObject
{
    Q_OBJECT

    SampleWindow m_sample;
    QPointer<Tfrm_LessonClick> m_reader;

    void save(const QString &name)
    {
        const QImage image = m_reader->grab().toImage();
        QVERIFY(image.save(screenshotFolder() + u"/reader_"_s + name + u".png"_s));
    }

    static void leave(QWidget *widget)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
    static void hover(QWidget *widget)
    {
        const QPointF at(2, 2);
        QEnterEvent enter(at, widget->mapTo(widget->window(), at), widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &enter);
    }

    // The first zone of the spread on show that does `click` and has a note
    // of at least `noteLength` characters.
    int findZone(ZoneClick click, int noteLength = 0) const
    {
        for (const ZoneSetup &zone : m_reader->zones()) {
            if (zone.click == click && zone.note.size() >= noteLength && !zone.previousLesson)
                return zone.number;
        }
        return 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!SampleWindow::available())
            QSKIP("the sample content is not built (target sample_data)");
        QVERIFY(m_sample.open());
        m_sample.window->flashbgFSCommand(u"btnkwxx"_s, QString());
        m_reader = qobject_cast<Tfrm_LessonClick *>(m_sample.window->fullWindowStudy());
        QVERIFY(m_reader);
        QVERIFY(QTest::qWaitForWindowExposed(m_reader));
    }

    void cleanupTestCase()
    {
        if (m_reader)
            m_reader->close();
        QTRY_VERIFY(!m_reader);
        m_sample.window.reset();
    }

    void opensOverTheMainWindow()
    {
        QVERIFY(m_reader->isVisible());
        QVERIFY(!m_sample.window->isVisible());
        QVERIFY(m_reader->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(m_reader->currentPageKey(), u"目录"_s);
        QCOMPARE(m_reader->lbl_book->text(), u"《一年级上册》▼"_s);
        QVERIFY(m_sample.dialogs.shown.isEmpty());
    }

    void contentsPage()
    {
        QVERIFY(!m_reader->pictureMissing());
        QVERIFY(m_reader->zones().size() >= 23);
        save(u"contents"_s);
    }

    void rightClickReachesThePicture()
    {
        // Through the window, as a real click comes: the main window's
        // filter sees it first.
        QWidget *zone = m_reader->zone(1);
        const QPoint at = zone->mapTo(m_reader, QPoint(3, 3));
        QTest::mouseClick(m_reader->windowHandle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(m_reader->pmpoplist->isVisible());
        m_reader->pmpoplist->close();
        QVERIFY(m_sample.dialogs.shown.isEmpty());
    }

    void contentsEntryOpensALesson()
    {
        // The second entry: 金木水火土, which shares its first spread with 天地人.
        const int entry = findZone(ZoneClick::GoToTarget);
        QVERIFY(entry > 0);
        QTest::mouseClick(m_reader->zone(entry + 1), Qt::LeftButton);
        QCOMPARE(m_reader->currentLessonId(), u"lesson102"_s);
        QCOMPARE(m_reader->previousLessonId(), u"lesson101"_s);
        QVERIFY(!m_reader->pictureMissing());
    }

    void sentenceHighlighted()
    {
        QTest::mouseClick(m_reader->btnpre, Qt::LeftButton);
        QCOMPARE(m_reader->currentPageKey(), u"2-3"_s);
        const int sentence = findZone(ZoneClick::PlaySentence, 2);
        QVERIFY(sentence > 0);
        hover(m_reader->zone(sentence));
        QVERIFY(m_reader->shpshow->isVisible());
        QVERIFY(m_reader->shpTrans->isVisible());
        QVERIFY(m_reader->lblTrans_chinese->text().startsWith(u"生字："_s));
        QTest::mouseClick(m_reader->zone(sentence), Qt::LeftButton);
        QVERIFY(m_reader->readingSound().currentSource().endsWith(u"/lesson101.mp3"_s));
        save(u"sentence"_s);
    }

    void studyNote()
    {
        // The mouse leaves the sentence for the "解读" marker.
        leave(m_reader->zone(findZone(ZoneClick::PlaySentence, 2)));
        QVERIFY(!m_reader->shpshow->isVisible());
        const int note = findZone(ZoneClick::OpenStudyNote);
        QVERIFY(note > 0);
        hover(m_reader->zone(note));
        QCOMPARE(m_reader->lblTrans_chinese->text(), u"点击查看解读"_s);
        QTest::mouseClick(m_reader->zone(note), Qt::LeftButton);
        leave(m_reader->zone(note));
        QVERIFY(m_reader->pnlinfo->isVisible());
        QVERIFY(m_reader->pnlinfo->geometry().intersects(m_reader->pnlpage->rect()));
        save(u"studynote"_s);
        QTest::mouseClick(m_reader->Label2, Qt::LeftButton);
        QVERIFY(!m_reader->pnlinfo->isVisible());
    }

    void recordingPanel()
    {
        ReadAloudPanel *panel = m_reader->pnlrec;
        if (!m_sample.window->state().recordingAvailable || !panel->isVisible())
            QSKIP("no recording input (scripts/test starts a sound server with one)");
        // Play a sentence to have something to record.
        QTest::mouseClick(m_reader->zone(findZone(ZoneClick::PlaySentence)), Qt::LeftButton);
        QTest::mouseClick(panel->bRecord, Qt::LeftButton);
        QCOMPARE(panel->bRecord->text(), u"停止"_s);
        QTRY_COMPARE_WITH_TIMEOUT(panel->lPos->text(), u"录音用时：2.0秒"_s, 6000);
        save(u"recording"_s);
        QTest::mouseClick(panel->bRecord, Qt::LeftButton);
        QVERIFY(panel->bPlay->isEnabled());
    }

    void closingBringsTheMainWindowBack()
    {
        QTest::mouseClick(m_reader->btnexit, Qt::LeftButton);
        QTRY_VERIFY(!m_reader);
        QVERIFY(m_sample.window->isVisible());
    }
};

int main(int argc, char *argv[])
{
    // A screen of a common laptop's size rather than the offscreen default.
    QTemporaryFile screens;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == u"offscreen" && screens.open()) {
        screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 900,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestReaderScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_readerscreens.moc"
