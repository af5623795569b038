// ShowPage as data: which line becomes which zone in the two passes, what
// each kind does, placement on the zoomed picture, and where tooltips, the
// "点击查看解读" tip and the study-note box go.
#include "content/EncodedField.h"
#include "lesson/PageLayout.h"
#include "lesson/ReaderSteps.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ZoneClick)
Q_DECLARE_METATYPE(ZoneHover)

namespace {

QStringList encoded(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out.append(EncodeField(line));
    return out;
}

} // namespace

class TestPageLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberingAcrossPasses()
    {
        const QStringList previous = encoded({u"｛6-7,10,10,10,10,2｝[0:01,0:02]＠前一"_s,
                                              u"｛4-5,20,20,10,10,2｝[0:00,0:01]"_s,
                                              u"｛6-7,30,30,10,10,1｝天"_s});
        const QStringList current = encoded({u"｛6-7,40,40,10,10,1｝地"_s, u"｛6-7,5,x,10,10,1｝坏"_s,
                                             u"｛8-9,50,50,10,10,1｝人"_s, u"｛6-7,60,60,10,10,4｝＠注"_s});
        const PageLayout layout = LayOutPage(u"6-7"_s, current, previous, true, 100, QPoint(0, 0));
        QVERIFY(layout.previousLessonKept);
        QCOMPARE(layout.zones.size(), 4);
        const int numbers[] = {1, 2, 3, 4};
        const int lefts[] = {10, 30, 40, 60};
        const bool fromPrevious[] = {true, true, false, false};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(layout.zones.at(i).number, numbers[i]);
            QCOMPARE(layout.zones.at(i).rect.left(), lefts[i]);
            QCOMPARE(layout.zones.at(i).previousLesson, fromPrevious[i]);
        }
    }

    void previousLessonDroppedWithoutZones()
    {
        const QStringList previous = encoded({u"｛4-5,20,20,10,10,2｝[0:00,0:01]"_s});
        const QStringList current = encoded({u"｛6-7,40,40,10,10,1｝地"_s});
        const PageLayout layout = LayOutPage(u"6-7"_s, current, previous, true, 100, QPoint(0, 0));
        QVERIFY(!layout.previousLessonKept);
        QCOMPARE(layout.zones.size(), 1);
        QCOMPARE(layout.zones.at(0).number, 1);
        QVERIFY(!layout.zones.at(0).previousLesson);
    }

    void previousIgnoredWhenNotSet()
    {
        const QStringList previous = encoded({u"｛6-7,20,20,10,10,2｝[0:00,0:01]"_s});
        const PageLayout layout = LayOutPage(u"6-7"_s, {}, previous, false, 100, QPoint(0, 0));
        QVERIFY(layout.zones.isEmpty());
        QVERIFY(!layout.previousLessonKept);
    }

    void keyMatchesExactly()
    {
        // "2-3" is part of "12-13", and "1" starts "12-13": neither takes it.
        const QStringList lines = encoded({u"｛12-13,1,1,1,1,1｝天"_s, u"｛2-3,2,2,2,2,1｝地"_s,
                                           u"｛1,3,3,3,3,1｝人"_s, u"｛4-5,4,4,4,4,2｝[0:00,0:01]＠2-3"_s});
        const PageLayout spread = LayOutPage(u"2-3"_s, lines, lines, true, 100, QPoint(0, 0));
        QCOMPARE(spread.zones.size(), 2);
        QCOMPARE(spread.zones.at(0).hint, u"地"_s);
        QCOMPARE(spread.zones.at(1).hint, u"地"_s);
        const PageLayout single = LayOutPage(u"1"_s, lines, {}, false, 100, QPoint(0, 0));
        QCOMPARE(single.zones.size(), 1);
        QCOMPARE(single.zones.at(0).hint, u"人"_s);
    }

    void zonesPast320Ignored()
    {
        QStringList previous;
        QStringList current;
        for (int i = 0; i < 200; ++i) {
            previous.append(EncodeField(u"｛6-7,%1,0,5,5,1｝p"_s.arg(i)));
            current.append(EncodeField(u"｛6-7,%1,10,5,5,1｝c"_s.arg(i)));
        }
        const PageLayout layout = LayOutPage(u"6-7"_s, current, previous, true, 100, QPoint(0, 0));
        QCOMPARE(layout.zones.size(), 320);
        QCOMPARE(layout.zones.constLast().number, 320);
        // 200 of the earlier lesson, then the first 120 of the current one.
        QCOMPARE(layout.zones.at(199).hint, u"p"_s);
        QCOMPARE(layout.zones.at(200).hint, u"c"_s);
        QCOMPARE(layout.zones.constLast().rect.left(), 119);
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("note");
        QTest::addColumn<ZoneClick>("click");
        QTest::addColumn<ZoneHover>("hover");
        const QString contents = u"｛6-7,1,1,1,1,0｝<12-13>lesson103＠"_s;
        QTest::addRow("contents entry") << contents << false << u"12-13"_s << u"lesson103"_s << ZoneClick::GoToTarget
                                        << ZoneHover::Highlight;
        QTest::addRow("contents entry, earlier lesson")
            << contents << true << u"12-13"_s << u"lesson103"_s << ZoneClick::GoToTarget << ZoneHover::HighlightAndNote;
        const QString word = u"｛6-7,1,1,1,1,1｝ 蓝天 "_s;
        QTest::addRow("word") << word << false << u" 蓝天 "_s << QString() << ZoneClick::PlayWordSound
                              << ZoneHover::Highlight;
        QTest::addRow("word, earlier lesson") << word << true << u" 蓝天 "_s << QString() << ZoneClick::PlayWordSound
                                              << ZoneHover::Highlight;
        const QString sentence = u"｛6-7,1,1,1,1,2｝[1:05.30,1:09.80]＠小河流水"_s;
        QTest::addRow("sentence") << sentence << false << u"[1:05.30,1:09.80]"_s << u"小河流水"_s
                                  << ZoneClick::PlaySentence << ZoneHover::HighlightAndNote;
        QTest::addRow("sentence, earlier lesson") << sentence << true << u"[1:05.30,1:09.80]"_s << u"小河流水"_s
                                                  << ZoneClick::PlaySentence << ZoneHover::HighlightAndNote;
        QTest::addRow("sentence without note") << u"｛6-7,1,1,1,1,2｝[0:01,0:02]"_s << false << u"[0:01,0:02]"_s
                                               << QString() << ZoneClick::PlaySentence << ZoneHover::HighlightAndNote;
        const QString translated = u"｛6-7,1,1,1,1,3｝[0:01.5,0:04]＠床前明月光：床前洒满月光"_s;
        QTest::addRow("translated sentence") << translated << false << u"[0:01.5,0:04]"_s
                                             << u"床前明月光：床前洒满月光"_s << ZoneClick::PlaySentence
                                             << ZoneHover::Translation;
        QTest::addRow("translated sentence, earlier lesson")
            << translated << true << u"[0:01.5,0:04]"_s << u"床前明月光：床前洒满月光"_s << ZoneClick::PlaySentence
            << ZoneHover::Translation;
        // A timing of 6 characters or more plays as a sentence.
        QTest::addRow("translation with a six-character timing")
            << u"｛6-7,1,1,1,1,3｝[0:1,0:]＠注"_s << false << u"[0:1,0:]"_s << u"注"_s << ZoneClick::PlaySentence
            << ZoneHover::Translation;
        QTest::addRow("translated word") << u"｛6-7,1,1,1,1,3｝霜＠白色的冰晶"_s << false << u"霜"_s << u"白色的冰晶"_s
                                         << ZoneClick::PlayWordSound << ZoneHover::Translation;
        QTest::addRow("translated word with a short timing")
            << u"｛6-7,1,1,1,1,3｝[0:1]霜＠白霜"_s << false << u"[0:1]霜"_s << u"白霜"_s << ZoneClick::PlayWordSound
            << ZoneHover::Translation;
        QTest::addRow("translation only") << u"｛6-7,1,1,1,1,3｝＠只有解释"_s << false << QString() << u"只有解释"_s
                                          << ZoneClick::None << ZoneHover::Translation;
        QTest::addRow("translation with blanks for a word") << u"｛6-7,1,1,1,1,3｝  ＠解释"_s << false << QString()
                                                            << u"解释"_s << ZoneClick::None << ZoneHover::Translation;
        const QString study = u"｛6-7,1,1,1,1,4｝＠“举头”是抬起头。"_s;
        QTest::addRow("study note") << study << false << u"“举头”是抬起头。"_s << QString() << ZoneClick::OpenStudyNote
                                    << ZoneHover::HighlightAndTip;
        QTest::addRow("study note, earlier lesson") << study << true << u"“举头”是抬起头。"_s << QString()
                                                    << ZoneClick::OpenStudyNote << ZoneHover::Highlight;
        QTest::addRow("unknown kind") << u"｛6-7,1,1,1,1,5｝＠x"_s << false << QString() << QString() << ZoneClick::None
                                      << ZoneHover::None;
    }
    void kinds()
    {
        QFETCH(QString, line);
        QFETCH(bool, previous);
        const QStringList lines{EncodeField(line)};
        const PageLayout layout =
            previous ? LayOutPage(u"6-7"_s, {}, lines, true, 100, QPoint()) : LayOutPage(u"6-7"_s, lines, {}, false, 100, QPoint());
        QCOMPARE(layout.zones.size(), 1);
        const ZoneSetup &zone = layout.zones.at(0);
        QTEST(zone.hint, "hint");
        QTEST(zone.note, "note");
        QTEST(zone.click, "click");
        QTEST(zone.hover, "hover");
        QCOMPARE(zone.previousLesson, previous);
    }

    void placement_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("picture");
        QTest::addColumn<QRect>("placed");
        QTest::addRow("native size") << 100 << QPoint(0, 0) << QRect(310, 422, 560, 48);
        QTest::addRow("half, picture moved right") << 50 << QPoint(100, 0) << QRect(255, 211, 280, 24);
        QTest::addRow("62 percent, rounded down") << 62 << QPoint(26, 0) << QRect(218, 261, 347, 29);
    }
    void placement()
    {
        QFETCH(int, zoom);
        QFETCH(QPoint, picture);
        const QStringList lines{EncodeField(u"｛12-13,310,422,560,48,2｝[1:05.30,1:09.80]"_s)};
        const PageLayout layout = LayOutPage(u"12-13"_s, lines, {}, false, zoom, picture);
        QCOMPARE(layout.zones.size(), 1);
        QTEST(layout.zones.at(0).rect, "placed");
    }

    void fitZoom_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("percent");
        QTest::addRow("wide area: height decides") << QSize(1000, 700) << 62;
        QTest::addRow("tall area: width decides") << QSize(800, 1000) << 52;
        QTest::addRow("exact size") << QSize(1530, 1116) << 100;
        QTest::addRow("twice the size") << QSize(3060, 2300) << 200;
    }
    void fitZoom()
    {
        QFETCH(QSize, area);
        QTEST(FitZoomPercent(area, QSize(1530, 1116)), "percent");
    }

    void pictureRect_data()
    {
        QTest::addColumn<int>("areaWidth");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QRect>("rect");
        QTest::addRow("centred") << 1000 << 62 << QRect(26, 0, 948, 691);
        QTest::addRow("wider than the area: at 0") << 1000 << 80 << QRect(0, 0, 1224, 892);
    }
    void pictureRect()
    {
        QFETCH(int, areaWidth);
        QFETCH(int, zoom);
        QTEST(PictureRect(areaWidth, QSize(1530, 1116), zoom), "rect");
    }

    void zoomSteps()
    {
        QCOMPARE(ZoomedIn(62), 68);
        QCOMPARE(ZoomedOut(62), 55);
        QCOMPARE(ZoomedIn(100), 110);
        QCOMPARE(ZoomedOut(100), 90);
    }

    void tooltipSize_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("points");
        QTest::addRow("800") << 800 << 12;
        QTest::addRow("1024") << 1024 << 12;
        QTest::addRow("1025") << 1025 << 14;
        QTest::addRow("1799") << 1799 << 14;
        QTest::addRow("1800") << 1800 << 15;
        QTest::addRow("1999") << 1999 << 15;
        QTest::addRow("2000") << 2000 << 17;
        QTest::addRow("3840") << 3840 << 17;
    }
    void tooltipSize()
    {
        QFETCH(int, screenWidth);
        QTEST(DefaultTooltipSize(screenWidth), "points");
    }

    void noteTooltip_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QRect>("rect");
        // Zone at (100, 200), 50 × 30.
        QTest::addRow("one character: none") << u"一"_s << QRect();
        QTest::addRow("two characters") << u"一二"_s << QRect(100, 158, 150, 40);
        QTest::addRow("six characters") << u"一二三四五六"_s << QRect(100, 158, 150, 40);
        QTest::addRow("seven characters") << u"一二三四五六七"_s << QRect(100, 158, 300, 40);
    }
    void noteTooltip()
    {
        QFETCH(QString, note);
        QTEST(NoteTooltipRect(QRect(100, 200, 50, 30), note), "rect");
    }

    void studyTip_data()
    {
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<QRect>("tip");
        QTest::addRow("above the zone") << QRect(100, 200, 50, 30) << QRect(100, 158, 180, 40);
        QTest::addRow("exactly fits above") << QRect(100, 42, 50, 30) << QRect(100, 0, 180, 40);
        QTest::addRow("too near the top: beside") << QRect(100, 30, 50, 30) << QRect(154, 30, 180, 40);
    }
    void studyTip()
    {
        QFETCH(QRect, zone);
        QTEST(StudyTipRect(zone), "tip");
    }

    void translationTooltip_data()
    {
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<QRect>("box");
        // Picture at x 100, 900 wide: bands below 300, 600, 900; middle 550.
        // Line height 27.
        QTest::addRow("one line") << QRect(400, 300, 100, 40) << 200 << QRect(335, 242, 230, 52);
        QTest::addRow("two lines") << QRect(400, 300, 100, 40) << 400 << QRect(335, 215, 230, 79);
        QTest::addRow("three lines") << QRect(400, 300, 100, 40) << 700 << QRect(311, 188, 278, 106);
        QTest::addRow("four lines") << QRect(400, 300, 100, 40) << 1000 << QRect(300, 161, 300, 133);
        QTest::addRow("band edge: 300 is two lines") << QRect(400, 300, 100, 40) << 300 << QRect(360, 215, 180, 79);
        QTest::addRow("kept inside the left edge") << QRect(110, 300, 20, 40) << 200 << QRect(100, 242, 230, 52);
        QTest::addRow("kept inside the right edge") << QRect(980, 300, 20, 40) << 200 << QRect(770, 242, 230, 52);
        QTest::addRow("off the top, left half") << QRect(150, 20, 100, 30) << 200 << QRect(270, 15, 230, 52);
        QTest::addRow("off the top, right half") << QRect(800, 20, 100, 30) << 200 << QRect(550, 15, 230, 52);
        QTest::addRow("off the top, across the middle") << QRect(450, 20, 100, 30) << 200 << QRect(385, 56, 230, 52);
    }
    void translationTooltip()
    {
        QFETCH(QRect, zone);
        QFETCH(int, textWidth);
        QTEST(TranslationTooltipRect(zone, textWidth, 27, QRect(100, 0, 900, 600)), "box");
    }

    void studyNoteBox_data()
    {
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<QPoint>("place");
        // Box 448 × 260 on a picture 600 high.
        QTest::addRow("left of the zone") << QRect(600, 100, 80, 30) << QPoint(137, 100);
        QTest::addRow("just fits on the left") << QRect(463, 100, 80, 30) << QPoint(0, 100);
        QTest::addRow("near the left edge: below") << QRect(100, 100, 80, 30) << QPoint(100, 130);
        QTest::addRow("near the left edge and the bottom: above") << QRect(100, 400, 80, 30) << QPoint(100, 140);
        QTest::addRow("below still fits at 340") << QRect(100, 310, 80, 30) << QPoint(100, 340);
    }
    void studyNoteBox()
    {
        QFETCH(QRect, zone);
        QTEST(StudyNoteBoxPlace(zone, QSize(448, 260), 600), "place");
    }
};

QTEST_GUILESS_MAIN(TestPageLayout)
#include "test_pagelayout.moc"
