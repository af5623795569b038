// The compiler's pages for the lesson page reader: sentences and their
// pinyin, line breaks, the lesson reading's timings, zone lines as the reader
// parses them, and the layout of a small book: where lessons start, which
// spread belongs to which lesson, and that every zone lies on its page.

#include "LessonReading.h"
#include "Pinyin.h"
#include "TextbookPages.h"
#include "ZoneWriter.h"

#include "lesson/PageLayout.h"
#include "lesson/ZoneFile.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

TextbookSentence sentence(const QString &text, double start, double end, const QString &kind = u"2"_s,
                          const QString &note = QString())
{
    TextbookSentence s;
    s.text = text;
    s.start = start;
    s.end = end;
    s.kind = kind;
    s.note = note;
    return s;
}

CharacterEntry entry(const QString &character, const QString &reading, bool required)
{
    CharacterEntry e;
    e.character = character;
    e.readings = {reading};
    e.required = required;
    return e;
}

// Two units: A and B in the first, C (nothing to learn) and D in the second.
TextbookBook smallBook()
{
    TextbookBook book;
    book.number = 3;
    book.spread = QSize(1530, 1096);
    book.firstPage = 2;
    const auto lesson = [](const QString &id, int number, const QString &unit, const QString &title) {
        TextbookLesson l;
        l.id = id;
        l.number = number;
        l.unitTitle = unit;
        l.unitSummary = u"本单元读两篇课文。"_s;
        l.title = sentence(title, 0, 1.2);
        return l;
    };
    TextbookLesson a = lesson(u"lesson101"_s, 1, u"第一单元"_s, u"小河"_s);
    a.paragraphs = {{sentence(u"小河弯弯。"_s, 1.9, 3.25, u"3"_s, u"xiǎo hé wān wān."_s),
                     sentence(u"河水清清。"_s, 3.6, 5.0)}};
    a.characters = {entry(u"河"_s, u"hé"_s, true), entry(u"弯"_s, u"wān"_s, false)};
    a.words = {u"小河"_s};
    a.keyPoints = u"认识“河、弯”。"_s;
    TextbookLesson b = lesson(u"lesson102"_s, 2, u"第一单元"_s, u"大山"_s);
    b.paragraphs = {{sentence(u"大山高高。"_s, 1.9, 3.1)}};
    b.characters = {entry(u"山"_s, u"shān"_s, true)};
    b.keyPoints = u"认识“山”。"_s;
    TextbookLesson c = lesson(u"lesson201"_s, 3, u"第二单元"_s, u"a o e"_s);
    TextbookLesson d = lesson(u"lesson202"_s, 4, u"第二单元"_s, u"白云"_s);
    d.paragraphs = {{sentence(u"白云飘飘。"_s, 1.9, 3.0)}};
    d.words = {u"白云"_s, u"蓝天"_s};
    book.lessons = {a, b, c, d};
    return book;
}

// Stored lines of a zone file, as the reader reads them.
QStringList stored(const QStringList &lines)
{
    QStringList out;
    for (const QByteArray &line : ZoneFileBytes(lines).split('\n')) {
        if (!line.trimmed().isEmpty())
            out.append(QString::fromUtf8(line.trimmed()));
    }
    return out;
}

} // namespace

class TestTextbookPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sentences_data()
    {
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<QStringList>("sentences");
        QTest::addRow("two") << u"天在上，地在下。你和我。"_s << QStringList{u"天在上，地在下。"_s, u"你和我。"_s};
        QTest::addRow("question and exclamation") << u"是谁？是我！好"_s << QStringList{u"是谁？"_s, u"是我！"_s, u"好"_s};
        QTest::addRow("closing quote goes along") << u"他说：“好。”我笑了。"_s
                                                  << QStringList{u"他说：“好。”"_s, u"我笑了。"_s};
        QTest::addRow("ellipsis stays whole") << u"等啊等……天亮了。"_s << QStringList{u"等啊等……"_s, u"天亮了。"_s};
        QTest::addRow("semicolon ends one") << u"黄叶离开树枝，刷刷；蟋蟀唧唧。"_s
                                            << QStringList{u"黄叶离开树枝，刷刷；"_s, u"蟋蟀唧唧。"_s};
        QTest::addRow("no mark at all") << u"a o e"_s << QStringList{u"a o e"_s};
        QTest::addRow("empty") << QString() << QStringList{};
    }
    void sentences()
    {
        QFETCH(QString, paragraph);
        QTEST(SplitSentences(paragraph), "sentences");
    }

    void toneMarks_data()
    {
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("marked");
        QTest::addRow("a takes it") << u"tian1"_s << u"tiān"_s;
        QTest::addRow("e takes it") << u"xie2"_s << u"xié"_s;
        QTest::addRow("ou: o") << u"shou3"_s << u"shǒu"_s;
        QTest::addRow("iu: u") << u"liu2"_s << u"liú"_s;
        QTest::addRow("ui: i") << u"gui4"_s << u"guì"_s;
        QTest::addRow("v is ü") << u"lv4"_s << u"lǜ"_s;
        QTest::addRow("nv third") << u"nv3"_s << u"nǚ"_s;
        QTest::addRow("neutral") << u"men5"_s << u"men"_s;
        QTest::addRow("er") << u"er4"_s << u"èr"_s;
        QTest::addRow("no number") << u"abc"_s << u"abc"_s;
    }
    void toneMarks()
    {
        QFETCH(QString, numbers);
        QTEST(ToneMarkSyllable(numbers), "marked");
    }

    void characterPinyin()
    {
        QCOMPARE(CharacterPinyin(u"天在上，地。"_s, u"tian1 zai4 shang4, di4"_s),
                 (QStringList{u"tiān"_s, u"zài"_s, u"shàng"_s, QString(), u"dì"_s, QString()}));
        // Too few or too many syllables: nothing is printed.
        QVERIFY(CharacterPinyin(u"天地"_s, u"tian1"_s).isEmpty());
        QVERIFY(CharacterPinyin(u"天"_s, u"tian1 di4"_s).isEmpty());
    }

    void timingText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << 0.0 << u"0:00.00"_s;
        QTest::addRow("under a minute") << 3.256 << u"0:03.26"_s;
        QTest::addRow("minutes") << 65.3 << u"1:05.30"_s;
        QTest::addRow("rounds up over a minute") << 59.999 << u"1:00.00"_s;
    }
    void timingText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimingText(seconds), text);
        // And the reader reads it back.
        QCOMPARE(TimingSeconds(text).value_or(-1), std::round(seconds * 100) / 100);
    }

    void wavRoundTrip()
    {
        WavPcm pcm{22050, 1, QByteArray(22050 * 2, 'x')};
        const QByteArray bytes = WavBytes(pcm);
        QCOMPARE(bytes.size(), 44 + 44100);
        const auto back = ReadWav(bytes);
        QVERIFY(back);
        QCOMPARE(back->rate, 22050);
        QCOMPARE(back->channels, 1);
        QCOMPARE(back->seconds(), 1.0);
        // A synthesiser that streamed its WAV leaves the data size open.
        QByteArray streamed = bytes;
        qToLittleEndian<quint32>(0x7FFFFFFF, streamed.data() + 40);
        QCOMPARE(ReadWav(streamed)->samples.size(), 44100);
        QVERIFY(!ReadWav("RIFF1234WAVE"));
        QVERIFY(!ReadWav("not a wav"));
    }

    void joinedTimings()
    {
        // 0.5 s, 1 s and 0.25 s at 8000 Hz, 1 s after the first, 0.5 s between.
        const QList<WavPcm> parts{{8000, 1, QByteArray(8000, '\1')},
                                  {8000, 1, QByteArray(16000, '\2')},
                                  {8000, 1, QByteArray(4000, '\3')}};
        const auto joined = JoinSentences(parts, 1.0, 0.5);
        QVERIFY(joined);
        QCOMPARE(joined->sentences.size(), 3);
        QCOMPARE(joined->sentences.at(0).start, 0.0);
        QCOMPARE(joined->sentences.at(0).end, 0.5);
        QCOMPARE(joined->sentences.at(1).start, 1.5);
        QCOMPARE(joined->sentences.at(1).end, 2.5);
        QCOMPARE(joined->sentences.at(2).start, 3.0);
        QCOMPARE(joined->sentences.at(2).end, 3.25);
        QCOMPARE(joined->pcm.seconds(), 3.25);
        // The second sentence's first sample sits where its timing says.
        QCOMPARE(joined->pcm.samples.at(qsizetype(1.5 * 8000) * 2), '\2');
        QCOMPARE(joined->pcm.samples.at(qsizetype(1.5 * 8000) * 2 - 1), '\0');
        QVERIFY(!JoinSentences({{8000, 1, {}}, {16000, 1, {}}}, 1, 1));
    }

    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("perLine");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("plain, indented") << u"一二三四五六七"_s << 4 << QStringList{u"一二"_s, u"三四五六"_s, u"七"_s};
        QTest::addRow("comma never starts a line") << u"一二，三四"_s << 4 << QStringList{u"一"_s, u"二，三四"_s};
        QTest::addRow("two closing marks") << u"一二。”三"_s << 5 << QStringList{u"一"_s, u"二。”三"_s};
        QTest::addRow("opening quote never ends a line") << u"一“二三”"_s << 4 << QStringList{u"一"_s, u"“二三”"_s};
    }
    void lineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(int, perLine);
        const QStringList characters = SplitCharacters(text);
        QStringList lines;
        for (const QList<int> &line : BreakLines(characters, perLine, 2)) {
            QString joined;
            for (int i : line)
                joined += characters.at(i);
            lines.append(joined);
        }
        QTEST(lines, "lines");
    }

    void zoneLinesParse()
    {
        const QString sentenceLine =
            ZoneLineText({u"4-5"_s, QRect(800, 300, 420, 60), u"3"_s, SentenceTail(1.9, 3.25, u"xiǎo hé"_s)});
        QCOMPARE(sentenceLine, u"｛4-5,800,300,420,60,3｝[0:01.90,0:03.25]＠xiǎo hé"_s);
        const QString contents = ZoneLineText({u"目录"_s, QRect(10, 20, 30, 40), u"0"_s,
                                               ContentsEntryTail(u"2-3"_s, u"lesson101"_s)});
        const QStringList lines = stored({sentenceLine, contents});
        QCOMPARE(lines.size(), 2);
        const auto zone = ParseZoneLine(lines.at(0));
        QVERIFY(zone);
        QCOMPARE(zone->rect, QRect(800, 300, 420, 60));
        QCOMPARE(zone->kind, u"3"_s);
        const QList<LessonStart> starts = LessonStarts(lines);
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.at(0).pageKey, u"2-3"_s);
        QCOMPARE(starts.at(0).lessonId, u"lesson101"_s);
        // A long note stays on one line of the file.
        const QString longNote = ZoneLineText({u"2-3"_s, QRect(1, 2, 3, 4), u"4"_s, StudyNoteTail(QString(200, u'注'))});
        QCOMPARE(stored({longNote}).size(), 1);
    }

    void bookLayout()
    {
        const TextbookLayout layout(smallBook());
        QCOMPARE(layout.lastPage(), 11);
        QCOMPARE(layout.spreadKeys(), (QStringList{u"2-3"_s, u"4-5"_s, u"6-7"_s, u"8-9"_s, u"10-11"_s}));
        // Unit openings on 2 and 7; the characters on a page after the text;
        // C has none, so D starts on the next left page.
        const int starts[] = {3, 5, 8, 10};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(layout.startPage(i), starts[i]);
        QCOMPARE(layout.startKey(1), u"4-5"_s);
    }

    void spreadsResolveToTheirLessons_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("previous"); // after the layout: kept only with zones
        QTest::addRow("first lesson after its unit page") << u"2-3"_s << u"lesson101"_s << QString();
        QTest::addRow("shared: the first lesson's characters") << u"4-5"_s << u"lesson102"_s << u"lesson101"_s;
        QTest::addRow("characters and the next unit's page") << u"6-7"_s << u"lesson102"_s << QString();
        QTest::addRow("a lesson on a left page") << u"8-9"_s << u"lesson201"_s << QString();
        QTest::addRow("last spread") << u"10-11"_s << u"lesson202"_s << QString();
    }
    void spreadsResolveToTheirLessons()
    {
        QFETCH(QString, key);
        const TextbookLayout layout(smallBook());
        const QMap<QString, QStringList> zones = layout.lessonZones();
        const ResolvedLesson resolved = ResolveLesson(LessonStarts(stored(layout.contentsZones())), key);
        QTEST(resolved.lessonId, "lesson");
        const bool hasPrevious = !resolved.previousLessonId.isEmpty();
        const PageLayout page = LayOutPage(key, stored(zones.value(resolved.lessonId)),
                                           stored(zones.value(resolved.previousLessonId)), hasPrevious, 100, QPoint());
        QTEST(page.previousLessonKept ? resolved.previousLessonId : QString(), "previous");
        QVERIFY(!page.zones.isEmpty());
    }

    void sharedSpreadZones()
    {
        const TextbookLayout layout(smallBook());
        const QMap<QString, QStringList> zones = layout.lessonZones();
        const PageLayout page =
            LayOutPage(u"4-5"_s, stored(zones.value(u"lesson102"_s)), stored(zones.value(u"lesson101"_s)), true, 100, QPoint());
        // A's two characters and word on the left page, then B's title,
        // study note and sentence on the right.
        QStringList previousHints;
        for (const ZoneSetup &zone : page.zones) {
            if (zone.previousLesson) {
                previousHints.append(zone.hint);
                QVERIFY(zone.rect.right() < 765);
            } else {
                QVERIFY(zone.rect.left() >= 765);
            }
        }
        QCOMPARE(previousHints, (QStringList{u"hé"_s, u"wān"_s, u"小河"_s}));
        const ZoneSetup &title = page.zones.at(3);
        QCOMPARE(title.click, ZoneClick::PlaySentence);
        QCOMPARE(title.hint, u"[0:00.00,0:01.20]"_s);
        QCOMPARE(page.zones.at(4).click, ZoneClick::OpenStudyNote);
        const ZoneSetup &text = page.zones.at(5);
        QCOMPARE(text.hint, u"[0:01.90,0:03.10]"_s);
    }

    void everyZoneOnItsPage()
    {
        const TextbookLayout layout(smallBook());
        const QMap<QString, QStringList> zones = layout.lessonZones();
        int sentences = 0;
        int studyNotes = 0;
        for (auto it = zones.cbegin(); it != zones.cend(); ++it) {
            for (const QString &line : stored(it.value())) {
                const auto zone = ParseZoneLine(line);
                QVERIFY(zone);
                QVERIFY2(layout.spreadKeys().contains(zone->pageKey), qPrintable(zone->pageKey));
                const QRect r = zone->rect;
                QVERIFY2(r.top() >= 0 && r.bottom() < 1096, qPrintable(zone->text));
                // Inside one page: never across the fold.
                QVERIFY2((r.left() >= 0 && r.right() < 765) || (r.left() >= 765 && r.right() < 1530),
                         qPrintable(zone->text));
                if (zone->kind == u"2" || zone->kind == u"3") {
                    const auto timing = ParseTiming(TextBetween(zone->text, u"[", u"]"));
                    ++sentences;
                    QVERIFY(timing);
                    QVERIFY(IsPlayableSegment(*timing));
                }
                studyNotes += zone->kind == u"4";
            }
        }
        // Four titles and four sentences; A's and B's key points.
        QCOMPARE(sentences, 8);
        QCOMPARE(studyNotes, 2);
        QCOMPARE(layout.contentsZones().size(), 4);
    }

    void pictures()
    {
        const TextbookLayout layout(smallBook());
        // The contents fit on the left page; 4-5 has A's characters and B.
        const std::pair<QString, int> spreads[] = {{u"目录"_s, 1}, {u"4-5"_s, 2}};
        for (const auto &[key, printedPages] : spreads) {
            const QByteArray png = TextbookLayout::pngBytes(layout.drawSpread(key));
            QVERIFY(png.startsWith("\x89PNG"));
            QImage image;
            QVERIFY(image.loadFromData(png, "PNG"));
            QCOMPARE(image.size(), QSize(1530, 1096));
            QCOMPARE(image.format(), QImage::Format_Indexed8);
            // Something is printed on both pages.
            const QImage full = image.convertToFormat(QImage::Format_RGB32);
            const QRect pages[] = {QRect(0, 0, 765, 1096), QRect(765, 0, 765, 1096)};
            for (int side = 0; side < printedPages; ++side) {
                const QRect page = pages[side];
                int ink = 0;
                for (int y = page.top(); y <= page.bottom(); y += 3) {
                    for (int x = page.left(); x <= page.right(); x += 3)
                        ink += qGray(full.pixel(x, y)) < 100;
                }
                QVERIFY2(ink > 50, qPrintable(key));
            }
        }
    }
};

QTEST_MAIN(TestTextbookPages)
#include "test_textbookpages.moc"
