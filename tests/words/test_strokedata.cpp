/*
 * Checks StrokeData and StrokeTimeline. StrokeData turns a character's JSON into outline path
 * commands and median point lists, with each y flipped to 900 − y; StrokeTimeline turns that data
 * into a looping schedule of stroke index and progress. Real files come in through testDataPath,
 * while broken inputs go straight to StrokeData::parse, which must fail and fill its error string.
 * parsePath is also run alone on the path syntaxes it accepts, and medianPrefix and medianLength
 * are checked for cutting a median at a given length.
 */
#include "words/StrokeData.h"

#include "TestHelpers.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Reading stroke-order data (hanzi-writer-data JSON) and timing the stroke
// animation.
class TestStrokeData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realCharacter()
    {
        QString error;
        // load takes an optional error pointer that is filled on failure, and QVERIFY2 shows it
        // here. The second load below leaves it out.
        const auto data = StrokeData::load(testDataPath(u"words/人.json"_s), &error);
        QVERIFY2(data, qPrintable(error));
        QCOMPARE(data->strokes.size(), 2);
        const Stroke &first = data->strokes[0];
        // "M 475 485 Q 547 653 563 683 ..." with y turned down.
        QCOMPARE(first.outline.first().kind, StrokePathCommand::Kind::MoveTo);
        // Every y is flipped as 900 − y, so 485 in the file becomes 415; x is kept as it is.
        QCOMPARE(first.outline.first().points[0], QPointF(475, 900 - 485));
        QCOMPARE(first.outline[1].kind, StrokePathCommand::Kind::QuadTo);
        QCOMPARE(first.outline[1].points[0], QPointF(547, 900 - 653));
        QCOMPARE(first.outline[1].points[1], QPointF(563, 900 - 683));
        QCOMPARE(first.outline.last().kind, StrokePathCommand::Kind::Close);
        // The second stroke carries a cubic segment "C 457 509 447 482 462 456".
        const auto cubic = std::find_if(data->strokes[1].outline.cbegin(), data->strokes[1].outline.cend(),
                                        [](const StrokePathCommand &c) {
                                            return c.kind == StrokePathCommand::Kind::CubicTo;
                                        });
        // A cubic's end point is its third point, index 2, after its two control points.
        QVERIFY(cubic != data->strokes[1].outline.cend());
        QCOMPARE(cubic->points[2], QPointF(462, 900 - 456));
        // The first stroke (撇) is written from the top down: its median starts high.
        QCOMPARE(first.median.size(), 9);
        QCOMPARE(first.median.first(), QPointF(483, 900 - 736));
        QVERIFY(first.median.first().y() < first.median.last().y());

        const auto square = StrokeData::load(testDataPath(u"words/口.json"_s));
        QVERIFY(square);
        QCOMPARE(square->strokes.size(), 3);
    }

    void broken_data()
    {
        QTest::addColumn<QByteArray>("json");
        // All rows share one well-formed median, so each row differs from a valid file only in
        // what its name describes.
        const QByteArray median = "[[10, 10], [500, 500]]";
        QTest::addRow("not JSON") << QByteArray("strokes: M 1 1");
        QTest::addRow("empty file") << QByteArray();
        QTest::addRow("array, not object") << QByteArray("[\"M 1 1 Z\"]");
        QTest::addRow("missing medians") << QByteArray("{\"strokes\": [\"M 1 1 L 2 2 Z\"]}");
        QTest::addRow("missing strokes") << "{\"medians\": [" + median + "]}";
        QTest::addRow("no strokes at all") << QByteArray("{\"strokes\": [], \"medians\": []}");
        QTest::addRow("more strokes than medians")
            << "{\"strokes\": [\"M 1 1 Z\", \"M 2 2 Z\"], \"medians\": [" + median + "]}";
        QTest::addRow("stroke not a string") << "{\"strokes\": [42], \"medians\": [" + median + "]}";
        QTest::addRow("path without M") << "{\"strokes\": [\"L 1 1 Z\"], \"medians\": [" + median + "]}";
        // Lower-case relative commands, arcs and unknown letters all fail to parse.
        QTest::addRow("relative command") << "{\"strokes\": [\"M 1 1 l 2 2 Z\"], \"medians\": [" + median + "]}";
        QTest::addRow("arc command") << "{\"strokes\": [\"M 1 1 A 2 2 0 0 1 3 3\"], \"medians\": [" + median + "]}";
        QTest::addRow("unknown letter") << "{\"strokes\": [\"M 1 1 X 2 2\"], \"medians\": [" + median + "]}";
        QTest::addRow("missing number") << "{\"strokes\": [\"M 1 1 Q 2 2 3\"], \"medians\": [" + median + "]}";
        QTest::addRow("number after Z") << "{\"strokes\": [\"M 1 1 L 2 2 Z 5 5\"], \"medians\": [" + median + "]}";
        QTest::addRow("not a number") << "{\"strokes\": [\"M 1 1 L 2 -\"], \"medians\": [" + median + "]}";
        QTest::addRow("empty path") << "{\"strokes\": [\"  \"], \"medians\": [" + median + "]}";
        // Numbers must also be finite and in range. 1e300 and 99999 in a path are refused, and so
        // are 1e308 and 1e999, which is beyond a double's range, in a median.
        QTest::addRow("huge path number") << "{\"strokes\": [\"M 1e300 1 Z\"], \"medians\": [" + median + "]}";
        QTest::addRow("path number out of the box") << "{\"strokes\": [\"M 99999 1 Z\"], \"medians\": [" + median + "]}";
        QTest::addRow("huge median number") << QByteArray("{\"strokes\": [\"M 1 1 Z\"], \"medians\": [[[1e308, 1]]]}");
        QTest::addRow("overflowing median number") << QByteArray("{\"strokes\": [\"M 1 1 Z\"], \"medians\": [[[1e999, 1]]]}");
        QTest::addRow("empty median") << QByteArray("{\"strokes\": [\"M 1 1 Z\"], \"medians\": [[]]}");
        QTest::addRow("median point of one number") << QByteArray("{\"strokes\": [\"M 1 1 Z\"], \"medians\": [[[1]]]}");
        QTest::addRow("median point as text") << QByteArray("{\"strokes\": [\"M 1 1 Z\"], \"medians\": [[[\"1\", \"2\"]]]}");
        QByteArray many = "{\"strokes\": [";
        QByteArray manyMedians = "\"medians\": [";
        // There are MaxStrokes + 1 strokes, each with its own median, so the stroke count is the
        // only thing over the limit.
        for (int i = 0; i < StrokeData::MaxStrokes + 1; ++i) {
            many += QByteArray(i ? "," : "") + "\"M 1 1 Z\"";
            manyMedians += (i ? "," : "") + median;
        }
        QTest::addRow("too many strokes") << many + "], " + manyMedians + "]}";
        QTest::addRow("too large") << QByteArray(StrokeData::MaxFileBytes + 1, ' ');
    }
    void broken()
    {
        QFETCH(QByteArray, json);
        QString error;
        QVERIFY(!StrokeData::parse(json, &error));
        QVERIFY(!error.isEmpty());
    }

    void pathForms_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("commands");
        QTest::addColumn<QPointF>("lastPoint");
        // Separators may be commas or nothing at all. This gives 3 commands (M, L and Z), ending
        // at (3, 900 − 4 = 896).
        QTest::addRow("commas and no spaces") << u"M1,2L3,4Z"_s << 3 << QPointF(3, 896);
        // Extra pairs after M continue as L commands, so this is M followed by two lines, ending
        // at (5, 894).
        QTest::addRow("repeated pairs after M are lines") << u"M 1 2 3 4 5 6"_s << 3 << QPointF(5, 894);
        // Extra groups after Q continue as further quads: two quads, ending at (4, 896).
        QTest::addRow("repeated quads") << u"M 0 0 Q 1 1 2 2 3 3 4 4"_s << 3 << QPointF(4, 896);
        // Numbers may be signed, may start with a point or may use an exponent. 1e2 is 100, so y =
        // 800.
        QTest::addRow("negative and decimals") << u"M -1.5 -2 L .5 1e2"_s << 2 << QPointF(0.5, 800);
        QTest::addRow("no close") << u"M 0 0 C 1 1 2 2 3 3"_s << 2 << QPointF(3, 897);
    }
    void pathForms()
    {
        QFETCH(QString, path);
        QFETCH(int, commands);
        QFETCH(QPointF, lastPoint);
        QString error;
        const auto parsed = StrokeData::parsePath(path, &error);
        QVERIFY2(parsed, qPrintable(error));
        QCOMPARE(parsed->size(), commands);
        // Searching from the back skips a trailing Close, which carries no point.
        const auto &last = std::find_if(parsed->crbegin(), parsed->crend(), [](const StrokePathCommand &c) {
            return c.kind != StrokePathCommand::Kind::Close;
        });
        // The end point is at index 2 of a cubic, index 1 of a quad and index 0 of a move or line.
        const int used = last->kind == StrokePathCommand::Kind::CubicTo ? 2
                         : last->kind == StrokePathCommand::Kind::QuadTo ? 1
                                                                          : 0;
        QCOMPARE(last->points[size_t(used)], lastPoint);
    }

    void medianPrefix_data()
    {
        QTest::addColumn<qreal>("length");
        QTest::addColumn<QList<QPointF>>("prefix");
        // The line runs 100 along x and then 50 down, 150 in all.
        const QList<QPointF> line{{0, 0}, {100, 0}, {100, 50}};
        // A zero length keeps just the first point.
        QTest::addRow("nothing") << 0.0 << QList<QPointF>{{0, 0}};
        QTest::addRow("inside the first segment") << 40.0 << QList<QPointF>{{0, 0}, {40, 0}};
        // Stopping exactly on a corner ends at that corner, without repeating it or starting the
        // next segment.
        QTest::addRow("exactly a corner") << 100.0 << QList<QPointF>{{0, 0}, {100, 0}};
        // 125 uses all 100 units of the first segment and 25 of the second, ending at (100, 25).
        QTest::addRow("into the second") << 125.0 << QList<QPointF>{{0, 0}, {100, 0}, {100, 25}};
        // Any length past 150 returns the whole line.
        QTest::addRow("beyond the end") << 999.0 << line;
    }
    void medianPrefix()
    {
        QFETCH(qreal, length);
        QFETCH(QList<QPointF>, prefix);
        const QList<QPointF> line{{0, 0}, {100, 0}, {100, 50}};
        QCOMPARE(::medianPrefix(line, length), prefix);
        QCOMPARE(medianLength(line), 150.0);
    }

    // Strokes are written one after the other, the whole character then rests,
    // and the loop starts over.
    void timeline()
    {
        const auto data = StrokeData::load(testDataPath(u"words/口.json"_s));
        QVERIFY(data);
        // The timeline is built once from the loaded data. at() then maps any time in ms to a
        // stroke index and a progress in [0, 1).
        const StrokeTimeline timeline(*data);
        QCOMPARE(timeline.strokeCount(), 3);

        QCOMPARE(timeline.at(0).stroke, 0);
        QCOMPARE(timeline.at(0).progress, 0.0);
        qsizetype lastStroke = 0;
        qreal lastProgress = 0;
        // Sampled every 40 ms through one loop, the stroke index never goes back, and progress
        // only grows within a stroke. Progress stays below 1 because a finished stroke shows as
        // the next index at 0.
        for (qint64 ms = 0; ms < timeline.loopMs(); ms += 40) {
            const StrokeTimeline::Moment now = timeline.at(ms);
            QVERIFY(now.stroke > lastStroke || (now.stroke == lastStroke && now.progress >= lastProgress));
            QVERIFY(now.progress >= 0 && now.progress < 1);
            lastStroke = now.stroke;
            lastProgress = now.progress;
        }
        // Index 3 equals strokeCount, one past the last stroke, and it holds until the loop
        // restarts.
        QCOMPARE(lastStroke, 3); // all written before the loop ends
        const qint64 second = timeline.strokeStartMs(1);
        QCOMPARE(timeline.at(second - 1).stroke, 1); // the breath before it
        QCOMPARE(timeline.at(second - 1).progress, 0.0);
        QVERIFY(timeline.at(second + 200).progress > 0);
        // Times past loopMs wrap around to the start of the loop.
        QCOMPARE(timeline.at(timeline.loopMs() + 5).stroke, timeline.at(5).stroke);
        QCOMPARE(timeline.at(timeline.loopMs() - 1).stroke, 3);
        // The time from the last stroke's start to the loop's end is at least EndPauseMs.
        QVERIFY(timeline.loopMs() - timeline.strokeStartMs(2) >= StrokeTimeline::EndPauseMs);

        // A child's pace: a long stroke takes longer, and even a dot takes a while.
        QVERIFY(StrokeTimeline::strokeDurationMs(800) > StrokeTimeline::strokeDurationMs(100));
        // Durations never fall below 400 ms, and they stay under 10 s even for an absurd length of
        // 1e12.
        QVERIFY(StrokeTimeline::strokeDurationMs(0) >= 400);
        QVERIFY(StrokeTimeline::strokeDurationMs(1e12) < 10000);
    }
};

QTEST_MAIN(TestStrokeData)
#include "test_strokedata.moc"
