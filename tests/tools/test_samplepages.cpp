// The lesson pages of the built sample content, read the way the page reader
// reads them: every cell of the page grid (from Set.ini's page table) has its
// picture at the book's page size, every contents entry leads to a lesson
// with a zone file and a reading, every spread resolves to a lesson that has
// zones there, and every sentence's timing lies inside its reading.

#include "content/DataPaths.h"
#include "content/EncodedField.h"
#include "lesson/PageGrid.h"
#include "lesson/PageLayout.h"
#include "lesson/ZoneFile.h"
#include "settings/Settings.h"

#include "TestHelpers.h"

#include <QFileInfo>
#include <QtEndian>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSamplePages : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataPaths> m_paths;
    Settings m_settings;

    static QString bookFolder(int book, const QString &part)
    {
        return u"Data\\rj\\Lesson\\"_s + BookDirName(book) + u"\\"_s + part;
    }
    QString lessonFile(int book, const QString &name) const
    {
        return m_paths->resolveName(bookFolder(book, u"Lesson"_s), name);
    }
    QStringList zones(int book, const QString &lessonId) const
    {
        return ReadZoneFile(lessonFile(book, lessonId + u".lrc"_s)).value_or(QStringList());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFileInfo::exists(sampleDataRoot() + u"/Data/systxt/Set.ini"_s))
            QSKIP("the sample content is not built (target sample_data)");
        m_paths = std::make_unique<DataPaths>(sampleDataRoot());
        const auto settings = SettingsStore(*m_paths, QString()).load();
        QVERIFY(settings);
        m_settings = *settings;
    }

    void books_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("pageHeight");
        QTest::addRow("一年级上册") << 1 << 1116;
        QTest::addRow("二年级上册") << 3 << 1096;
        QTest::addRow("三年级上册") << 5 << 1096;
    }

    void gridCellsHavePictures_data() { books_data(); }
    void gridCellsHavePictures()
    {
        QFETCH(int, book);
        QFETCH(int, pageHeight);
        const BookPages pages = m_settings.bookPages.at(book - 1);
        const PageGrid grid(pages.lowest, pages.highest);
        QVERIFY(grid.rows() > 2);
        int pictures = 0;
        for (int row = 0; row < grid.rows(); ++row) {
            for (int column = 0; column < PageGrid::kColumns; ++column) {
                const QString key = grid.cellText({row, column});
                if (key.isEmpty())
                    continue;
                const QString path = m_paths->resolveName(bookFolder(book, u"picture"_s), key, u".png");
                // The size from the PNG's header.
                const QByteArray head = readFile(path).left(24);
                QVERIFY2(head.startsWith("\x89PNG") && head.size() == 24, qPrintable(key));
                QCOMPARE(qFromBigEndian<quint32>(head.constData() + 16), 1530u);
                QCOMPARE(qFromBigEndian<quint32>(head.constData() + 20), quint32(pageHeight));
                ++pictures;
            }
        }
        // No picture stands outside the grid.
        const QDir folder(QFileInfo(m_paths->resolveName(bookFolder(book, u"picture"_s), u"目录"_s, u".png"))
                              .absolutePath());
        QCOMPARE(folder.entryList({u"*.png"_s}, QDir::Files).size(), pictures);
    }

    void everySpreadBelongsToALesson_data() { books_data(); }
    void everySpreadBelongsToALesson()
    {
        QFETCH(int, book);
        const BookPages pages = m_settings.bookPages.at(book - 1);
        const PageGrid grid(pages.lowest, pages.highest);
        const QList<LessonStart> starts = LessonStarts(zones(book, u"目录"_s));
        QVERIFY(starts.size() >= 16);
        QStringList startKeys;
        for (const LessonStart &start : starts) {
            QVERIFY2(grid.cellOf(start.pageKey).has_value(), qPrintable(start.pageKey));
            QVERIFY2(QFileInfo(lessonFile(book, start.lessonId + u".mp3"_s)).size() > 0, qPrintable(start.lessonId));
            startKeys.append(start.pageKey);
        }
        // A spread holds one lesson start at most.
        startKeys.removeDuplicates();
        QCOMPARE(startKeys.size(), starts.size());
        int shared = 0;
        for (int k = 1; k < grid.rows() * PageGrid::kColumns; ++k) {
            const QString key = grid.cellText({k / 4, k % 4});
            if (key.isEmpty())
                continue;
            const ResolvedLesson lesson = ResolveLesson(starts, key);
            const bool hasPrevious = !lesson.previousLessonId.isEmpty();
            const PageLayout layout = LayOutPage(key, zones(book, lesson.lessonId),
                                                 zones(book, lesson.previousLessonId), hasPrevious, 100, QPoint());
            // A spread of unit pages alone, or a blank page after a lesson
            // with nothing to learn, may have none; a lesson's spread has some.
            if (startKeys.contains(key))
                QVERIFY2(!layout.zones.isEmpty(), qPrintable(key));
            shared += layout.previousLessonKept;
            for (const ZoneSetup &zone : layout.zones)
                QVERIFY(zone.number <= kZoneCount);
        }
        QVERIFY2(shared > 0, "no spread shared by two lessons");
    }

    void sentencesLieInTheirReadings_data() { books_data(); }
    void sentencesLieInTheirReadings()
    {
        QFETCH(int, book);
        int sentences = 0;
        for (const LessonStart &start : LessonStarts(zones(book, u"目录"_s))) {
            // 32 kbit/s: 4000 bytes a second.
            const double seconds = QFileInfo(lessonFile(book, start.lessonId + u".mp3"_s)).size() / 4000.0;
            double previousEnd = -1;
            QSet<QString> seen;
            for (const QString &stored : zones(book, start.lessonId)) {
                const auto zone = ParseZoneLine(stored);
                QVERIFY(zone);
                if (zone->kind != u"2" && zone->kind != u"3")
                    continue;
                const QString timingText = TextBetween(zone->text, u"[", u"]");
                const auto timing = ParseTiming(timingText);
                QVERIFY2(timing && IsPlayableSegment(*timing), qPrintable(zone->text));
                QVERIFY2(timing->end <= seconds + 0.5, qPrintable(zone->text));
                // Sentences follow one another in the reading; a sentence
                // over two lines has two zones with one timing.
                if (!seen.contains(timingText)) {
                    QVERIFY2(timing->start > previousEnd, qPrintable(zone->text));
                    previousEnd = timing->end;
                    seen.insert(timingText);
                    ++sentences;
                }
            }
        }
        QVERIFY(sentences > 40);
    }
};

QTEST_GUILESS_MAIN(TestSamplePages)
#include "test_samplepages.moc"
