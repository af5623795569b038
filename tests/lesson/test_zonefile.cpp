// Zone lines of the lesson page reader: TextBetween, the braces and the five
// numbers, timings, the contents file as the list of lessons, and
// ResolveLesson.
#include "content/EncodedField.h"
#include "lesson/ZoneFile.h"
#include "TestHelpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<double>)

class TestZoneFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textBetween_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b"); // "none": no b given
        QTest::addColumn<QString>("expected");
        QTest::addRow("both there") << u"｛1｝[1:05.30,1:09.80]＠x"_s << u"["_s << u"]"_s << u"1:05.30,1:09.80"_s;
        QTest::addRow("no a") << u"abc]"_s << u"["_s << u"]"_s << QString();
        QTest::addRow("b absent") << u"[abc"_s << u"["_s << u"]"_s << QString();
        QTest::addRow("b before a") << u"x]y[z"_s << u"["_s << u"]"_s << QString();
        QTest::addRow("first b of the whole line is before a") << u"a>b<c>d"_s << u"<"_s << u">"_s << QString();
        QTest::addRow("nothing between") << u"<>"_s << u"<"_s << u">"_s << QString();
        QTest::addRow("first a counts") << u"<1><2>"_s << u"<"_s << u">"_s << u"1"_s;
        QTest::addRow("longer markers") << u"ab<<mid>>cd"_s << u"<<"_s << u">>"_s << u"mid"_s;
        QTest::addRow("a and b the same text") << u"＠x＠"_s << u"＠"_s << u"＠"_s << QString();
        QTest::addRow("no b: to the end") << u"｛2-3,1,2,3,4,1｝ 天空 "_s << u"｝"_s << u"none"_s << u" 天空 "_s;
        QTest::addRow("no b, no a") << u"天空"_s << u"＠"_s << u"none"_s << QString();
        QTest::addRow("no b, a at the end") << u"天空＠"_s << u"＠"_s << u"none"_s << QString();
    }
    void textBetween()
    {
        QFETCH(QString, line);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        QCOMPARE(b == u"none" ? TextBetween(line, a) : TextBetween(line, a, b), expected);
    }

    void splitItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::addRow("commas") << u"1,2,3"_s << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::addRow("blanks separate") << u"1 2  3"_s << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::addRow("blanks around commas") << u" 1 , 2 ,3 "_s << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::addRow("two commas") << u"1,,3"_s << QStringList{u"1"_s, QString(), u"3"_s};
        QTest::addRow("comma at the end") << u"1,2,"_s << QStringList{u"1"_s, u"2"_s, QString()};
        QTest::addRow("tab") << u"1\t2"_s << QStringList{u"1"_s, u"2"_s};
        QTest::addRow("empty") << QString() << QStringList{};
    }
    void splitItems()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(SplitZoneItems(text), items);
    }

    void parseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("encode");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("kind");
        QTest::addRow("sentence") << u"｛12-13,310,422,560,48,2｝[1:05.30,1:09.80]＠小河"_s << true << true
                                  << u"12-13"_s << QRect(310, 422, 560, 48) << u"2"_s;
        QTest::addRow("stored as plain text") << u"｛目录,10,20,30,40,0｝<2-3>天地人＠"_s << false << true
                                              << u"目录"_s << QRect(10, 20, 30, 40) << u"0"_s;
        QTest::addRow("blanks between numbers") << u"｛4-5, 1 2 3, 4 ,1｝天"_s << true << true << u"4-5"_s
                                                << QRect(1, 2, 3, 4) << u"1"_s;
        QTest::addRow("negative left") << u"｛4-5,-6,2,3,4,4｝＠注"_s << true << true << u"4-5"_s
                                       << QRect(-6, 2, 3, 4) << u"4"_s;
        QTest::addRow("unknown kind kept") << u"｛4-5,1,2,3,4,x9｝"_s << true << true << u"4-5"_s
                                           << QRect(1, 2, 3, 4) << u"x9"_s;
        QTest::addRow("items past the kind ignored") << u"｛4-5,1,2,3,4,2,7｝[0:01,0:02]"_s << true << true
                                                     << u"4-5"_s << QRect(1, 2, 3, 4) << u"2"_s;
        QTest::addRow("too few numbers") << u"｛4-5,1,2,3｝"_s << true << false << QString() << QRect() << QString();
        QTest::addRow("not an integer") << u"｛4-5,1,2.5,3,4,2｝"_s << true << false << QString() << QRect()
                                        << QString();
        QTest::addRow("largest numbers") << u"｛4-5,100000,-100000,100000,100000,1｝"_s << true << true << u"4-5"_s
                                         << QRect(100000, -100000, 100000, 100000) << u"1"_s;
        QTest::addRow("left past any picture") << u"｛4-5,2147483600,2,100,4,1｝"_s << true << false << QString()
                                               << QRect() << QString();
        QTest::addRow("height past any picture") << u"｛4-5,1,2,3,100001,1｝"_s << true << false << QString()
                                                 << QRect() << QString();
        QTest::addRow("top far above") << u"｛4-5,1,-100001,3,4,1｝"_s << true << false << QString() << QRect()
                                       << QString();
        QTest::addRow("empty item") << u"｛4-5,1,,3,4,2｝"_s << true << false << QString() << QRect() << QString();
        QTest::addRow("no closing brace") << u"｛4-5,1,2,3,4,2"_s << true << false << QString() << QRect()
                                          << QString();
        QTest::addRow("brace before the comma") << u"｛4-5｝,1,2,3,4,2"_s << true << false << QString() << QRect()
                                                << QString();
        QTest::addRow("empty line") << QString() << false << false << QString() << QRect() << QString();
    }
    void parseLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, encode);
        QFETCH(bool, parsed);
        const auto zone = ParseZoneLine(encode ? EncodeField(line) : line);
        QCOMPARE(zone.has_value(), parsed);
        if (!parsed)
            return;
        QTEST(zone->pageKey, "key");
        QTEST(zone->rect, "rect");
        QTEST(zone->kind, "kind");
        QCOMPARE(zone->text, line);
    }

    void timingBound_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<std::optional<double>>("seconds");
        QTest::addRow("minutes and decimals") << u"1:05.30"_s << std::optional<double>(65.3);
        QTest::addRow("zero") << u"0:00"_s << std::optional<double>(0.0);
        QTest::addRow("one digit of seconds") << u"2:5"_s << std::optional<double>(125.0);
        QTest::addRow("seconds over 60") << u"0:75.5"_s << std::optional<double>(75.5);
        QTest::addRow("blanks around") << u" 0:05 "_s << std::optional<double>(5.0);
        QTest::addRow("no colon") << u"65"_s << std::optional<double>();
        QTest::addRow("decimal comma") << u"0:05;5"_s << std::optional<double>();
        QTest::addRow("minutes not a number") << u"a:05"_s << std::optional<double>();
        QTest::addRow("seconds not a number") << u"1:0x"_s << std::optional<double>();
        QTest::addRow("two points") << u"1:05.3.2"_s << std::optional<double>();
        QTest::addRow("no seconds") << u"1:"_s << std::optional<double>();
        QTest::addRow("negative minutes") << u"-1:05"_s << std::optional<double>();
        QTest::addRow("seconds past any recording") << u"0:100000000000000000000"_s << std::optional<double>();
        QTest::addRow("minutes past any recording") << u"2147483647:00"_s << std::optional<double>();
    }
    void timingBound()
    {
        QFETCH(QString, bound);
        QFETCH(std::optional<double>, seconds);
        const auto read = TimingSeconds(bound);
        QCOMPARE(read.has_value(), seconds.has_value());
        if (seconds)
            QCOMPARE(*read, *seconds);
    }

    void timingOfHint()
    {
        const auto timing = TimingOfHint(u"[1:05.30,1:09.80]");
        QVERIFY(timing);
        QCOMPARE(timing->start, 65.3);
        QCOMPARE(timing->end, 69.8);
        QVERIFY(!TimingOfHint(u"[1:05.30]"));
        QVERIFY(!TimingOfHint(u"天空"));
    }

    void playable_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("playable");
        QTest::addRow("first five seconds") << 0.0 << 5.0 << true;
        QTest::addRow("from five to the end") << 5.0 << 0.0 << true;
        QTest::addRow("nothing at all") << 0.0 << 0.0 << false;
        QTest::addRow("end before start") << 6.0 << 5.0 << false;
        QTest::addRow("start equals end") << 5.0 << 5.0 << false;
        QTest::addRow("inside") << 5.0 << 6.0 << true;
    }
    void playable()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QTEST(IsPlayableSegment({start, end}), "playable");
    }

    void lessonStarts()
    {
        const QStringList lines{EncodeField(u"｛目录,10,20,300,40,0｝<2-3>lesson101＠"_s),
                                EncodeField(u"｛目录,10,60,300,40,2｝[0:01,0:02]"_s),
                                u"｛目录,10,100,300,40,0｝<6-7>lesson102＠"_s,
                                EncodeField(u"｛目录,10,140,300,40,0｝<>lesson103＠"_s)};
        const QList<LessonStart> starts = LessonStarts(lines);
        QCOMPARE(starts.size(), 2);
        QCOMPARE(starts.at(0).pageKey, u"2-3"_s);
        QCOMPARE(starts.at(0).lessonId, u"lesson101"_s);
        QCOMPARE(starts.at(1).pageKey, u"6-7"_s);
        QCOMPARE(starts.at(1).lessonId, u"lesson102"_s);
    }

    void readFile()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), u"a.lrc"_s,
                                       EncodeField(u"｛2-3,1,2,3,4,1｝天"_s).toUtf8() + "\r\n\r\n"
                                           + QByteArray("\xEF\xBB\xBF") + "x\n  \nlast");
        const auto lines = ReadZoneFile(path);
        QVERIFY(lines);
        QCOMPARE(lines->size(), 3);
        QCOMPARE(DecodeField(lines->at(0)), u"｛2-3,1,2,3,4,1｝天"_s);
        QCOMPARE(lines->at(2), u"last"_s);
        QVERIFY(!ReadZoneFile(dir.filePath(u"missing.lrc"_s)));
        // Plain GBK text is read as such.
        const QString gbk = writeFile(dir.path(), u"gbk.lrc"_s, QByteArray("\xA3\xFB" "2-3,1,2,3,4,1\xA3\xFD\xCC\xEC"));
        const auto gbkLines = ReadZoneFile(gbk);
        QVERIFY(gbkLines);
        QCOMPARE(gbkLines->value(0), u"｛2-3,1,2,3,4,1｝天"_s);
    }

    void firstPage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("page"); // -1: none
        QTest::addRow("spread") << u"12-13"_s << 12;
        QTest::addRow("single page") << u"10"_s << 10;
        QTest::addRow("contents") << u"目录"_s << -1;
        QTest::addRow("empty") << QString() << -1;
    }
    void firstPage()
    {
        QFETCH(QString, key);
        QFETCH(int, page);
        const auto first = FirstPageOf(key);
        QCOMPARE(first.value_or(-1), page);
    }

    void resolveLesson_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("previous");
        // Lessons start on 2-3, 6-7 and 10-11; lesson 2 ends on 10-11.
        QTest::addRow("start key of the first lesson") << u"2-3"_s << u"L1"_s << QString();
        QTest::addRow("start key: the earlier lesson shares the spread") << u"6-7"_s << u"L2"_s << u"L1"_s;
        QTest::addRow("between two lessons") << u"4-5"_s << u"L1"_s << QString();
        QTest::addRow("between the second and third") << u"8-9"_s << u"L2"_s << QString();
        QTest::addRow("start key of the last lesson") << u"10-11"_s << u"L3"_s << u"L2"_s;
        QTest::addRow("after the last start") << u"12-13"_s << u"L3"_s << QString();
        QTest::addRow("a last page alone") << u"14"_s << u"L3"_s << QString();
        QTest::addRow("before the first start goes to the last") << u"0-1"_s << u"L3"_s << QString();
    }
    void resolveLesson()
    {
        QFETCH(QString, key);
        const QList<LessonStart> starts{{u"2-3"_s, u"L1"_s}, {u"6-7"_s, u"L2"_s}, {u"10-11"_s, u"L3"_s}};
        const ResolvedLesson resolved = ResolveLesson(starts, key);
        QTEST(resolved.lessonId, "lesson");
        QTEST(resolved.previousLessonId, "previous");
    }

    void resolveOutOfOrder()
    {
        // 12-13 lies between the first two starts, but it is the third's start key.
        const QList<LessonStart> starts{{u"2-3"_s, u"L1"_s}, {u"20-21"_s, u"L2"_s}, {u"12-13"_s, u"L3"_s}};
        const ResolvedLesson resolved = ResolveLesson(starts, u"12-13"_s);
        QCOMPARE(resolved.lessonId, u"L3"_s);
        QCOMPARE(resolved.previousLessonId, u"L2"_s);
    }

    void resolveWithoutLessons()
    {
        const ResolvedLesson resolved = ResolveLesson({}, u"2-3"_s);
        QVERIFY(resolved.lessonId.isEmpty());
        QVERIFY(resolved.previousLessonId.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZoneFile)
#include "test_zonefile.moc"
