/*
 * Checks StrokeMatcher::judge and WritingRound. judge compares a drawn point list with the
 * expected stroke of a StrokeData and returns Match, Miss or WrongOrder with the stroke it
 * matched; WritingRound feeds strokes through it in order and counts misses. Test strokes are
 * built from the characters' own medians: exact, reversed, cut in half, a single tap, a
 * back-and-forth scribble, or passed through handDrawn, which adds a seeded random wobble.
 * resample, fit and the length-dependent tolerances are checked with hand-made numbers.
 * wholeSample runs every stroke of the sample books to check acceptance and rejection rates.
 */
#include "words/StrokeMatcher.h"

#include "TestHelpers.h"

#include <QDir>
#include <QLineF>
#include <QRandomGenerator>
#include <QTest>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Kind = StrokeMatcher::Verdict::Kind;

// Loads a test character by name and stops the whole run with qFatal if its file cannot be loaded.
// This lets the tests use the data without checking it.
StrokeData character(const QString &name)
{
    const auto data = StrokeData::load(testDataPath(u"words/"_s + name + u".json"_s));
    if (!data)
        qFatal("no stroke data for %s", qPrintable(name));
    return *data;
}

// The list is taken by value, so the caller's path is left as it was.
QList<QPointF> reversed(QList<QPointF> path)
{
    std::reverse(path.begin(), path.end());
    return path;
}

// A hand's version of a median: a point every 16 units, as mouse moves come,
// moved by a smooth wobble (random offsets of 3–5 % of the box at both ends,
// the middle and every 256 units, blended along the stroke), then three
// points dropped.
QList<QPointF> handDrawn(const QList<QPointF> &median, QRandomGenerator &random)
{
    // Starting from the first median point, each segment is cut into equal steps of at most 16
    // units, with at least one step each. A 40-unit segment gets 3 steps of about 13.3 units.
    QList<QPointF> dense{median.first()};
    for (qsizetype i = 1; i < median.size(); ++i) {
        const QLineF segment(median[i - 1], median[i]);
        const int steps = qMax(1, qCeil(segment.length() / 16));
        for (int s = 1; s <= steps; ++s)
            dense.append(segment.pointAt(qreal(s) / steps));
    }
    const qreal length = medianLength(median);
    // There is one control per 256 units plus two, never fewer than three; a 600-unit median gets
    // round(2.34) + 2 = 4.
    const int controls = qMax(3, qRound(length / 256) + 2);
    QList<QPointF> offsets;
    for (int i = 0; i < controls; ++i) {
        const qreal radius = (0.03 + 0.02 * random.generateDouble()) * StrokeMatcher::Box;
        const qreal angle = 2 * M_PI * random.generateDouble();
        offsets.append(QPointF(radius * qCos(angle), radius * qSin(angle)));
    }
    QList<QPointF> path;
    qreal along = 0;
    for (qsizetype i = 0; i < dense.size(); ++i) {
        if (i > 0)
            along += QLineF(dense[i - 1], dense[i]).length();
        // Each dense point's share of the length is spread over controls − 1 intervals. With 4
        // controls, a point halfway along gives at = 1.5, k = 1 and t = 0.5, an even blend of
        // offsets 1 and 2. A zero-length median puts every point at 0.
        const qreal at = (length > 0 ? along / length : 0) * (controls - 1);
        // Clamping k to controls − 2 lets the last point, where at equals controls − 1, use t = 1
        // on the last offset instead of reading past the list.
        const int k = qMin(int(at), controls - 2);
        const qreal t = at - k;
        path.append(dense[i] + offsets[k] * (1 - t) + offsets[k + 1] * t);
    }
    // Points are dropped only while more than two remain, so at least two are always left.
    for (int drop = 0; drop < 3 && path.size() > 2; ++drop)
        path.removeAt(random.bounded(int(path.size())));
    return path;
}

QString kindName(Kind kind)
{
    // Turns a verdict into text, so a failing QCOMPARE prints the kind by name. Values outside the
    // three kinds give an empty string.
    switch (kind) {
    case Kind::Match: return u"match"_s;
    case Kind::Miss: return u"miss"_s;
    case Kind::WrongOrder: return u"wrong order"_s;
    }
    return {};
}

} // namespace

// Checking a drawn stroke against the character's stroke data, and a round
// of writing one character.
class TestStrokeMatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 天: 横 (0), 横 (1), 撇 (2), 捺 (3); 口: 竖, 横折, 横.
    void judge_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("path"); // "median N", "reversed N", "half N", "tap N", "scribble N"
        // verdict is a Kind cast to int, and stroke is the index the verdict names, −1 for a Miss.
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("stroke");
        QTest::addRow("the median itself") << u"天"_s << 2 << u"median 2"_s << int(Kind::Match) << 2;
        QTest::addRow("the last stroke") << u"天"_s << 3 << u"median 3"_s << int(Kind::Match) << 3;
        QTest::addRow("a turning stroke") << u"口"_s << 1 << u"median 1"_s << int(Kind::Match) << 1;
        QTest::addRow("reversed 撇") << u"天"_s << 2 << u"reversed 2"_s << int(Kind::Miss) << -1;
        QTest::addRow("reversed 横") << u"天"_s << 0 << u"reversed 0"_s << int(Kind::Miss) << -1;
        QTest::addRow("reversed 横折") << u"口"_s << 1 << u"reversed 1"_s << int(Kind::Miss) << -1;
        QTest::addRow("an earlier stroke again") << u"天"_s << 2 << u"median 0"_s << int(Kind::Miss) << -1;
        QTest::addRow("the 捺 for the 撇") << u"天"_s << 3 << u"median 2"_s << int(Kind::Miss) << -1;
        // Drawing a later stroke than the expected one is WrongOrder and reports that later
        // stroke, whereas drawing an earlier stroke again is only a Miss.
        QTest::addRow("the next stroke first") << u"天"_s << 1 << u"median 2"_s << int(Kind::WrongOrder) << 2;
        QTest::addRow("the last stroke first") << u"天"_s << 0 << u"median 3"_s << int(Kind::WrongOrder) << 3;
        QTest::addRow("the second 横 first") << u"天"_s << 0 << u"median 1"_s << int(Kind::WrongOrder) << 1;
        QTest::addRow("half a stroke") << u"天"_s << 1 << u"half 1"_s << int(Kind::Miss) << -1;
        QTest::addRow("a tap at its start") << u"天"_s << 2 << u"tap 2"_s << int(Kind::Miss) << -1;
        QTest::addRow("a scribble over it") << u"天"_s << 3 << u"scribble 3"_s << int(Kind::Miss) << -1;
        // An expected index past the last stroke gives a Miss even for a real median.
        QTest::addRow("past the last stroke") << u"天"_s << 4 << u"median 3"_s << int(Kind::Miss) << -1;
    }
    void judge()
    {
        QFETCH(QString, name);
        QFETCH(int, expected);
        QFETCH(QString, path);
        QFETCH(int, verdict);
        QFETCH(int, stroke);
        const StrokeData data = character(name);
        const QStringList parts = path.split(u' ');
        // The second word of the path spec is the index of the stroke whose median the drawn path
        // is made from. The first word chooses how that median is altered.
        const QList<QPointF> median = data.strokes.at(parts[1].toInt()).median;
        QList<QPointF> drawn;
        if (parts[0] == u"median")
            drawn = median;
        else if (parts[0] == u"reversed")
            drawn = reversed(median);
        else if (parts[0] == u"half")
            drawn = medianPrefix(median, medianLength(median) / 2);
        else if (parts[0] == u"tap")
            drawn = {median.first()};
        else if (parts[0] == u"scribble")
            // Back and forth along the stroke three times: the ends are right,
            // the length is not.
            drawn = median + reversed(median) + median;
        // Kinds are compared as text, and the stroke as qsizetype so that both sides of QCOMPARE
        // have the same type.
        const StrokeMatcher::Verdict result = StrokeMatcher::judge(data, expected, drawn);
        QCOMPARE(kindName(result.kind), kindName(Kind(verdict)));
        QCOMPARE(result.stroke, qsizetype(stroke));
    }

    // Every stroke of three characters, each drawn by a wobbly hand fifty
    // times, is taken for itself.
    void handDrawnAccepted()
    {
        // A fixed seed makes each wobble, and so every verdict, the same on every run.
        QRandomGenerator random(19);
        for (const QString &name : {u"天"_s, u"口"_s, u"人"_s}) {
            const StrokeData data = character(name);
            for (qsizetype stroke = 0; stroke < data.strokes.size(); ++stroke) {
                for (int i = 0; i < 50; ++i) {
                    const QList<QPointF> drawn = handDrawn(data.strokes[stroke].median, random);
                    const StrokeMatcher::Verdict result = StrokeMatcher::judge(data, stroke, drawn);
                    // The message names the character, the 1-based stroke, the try and the kind
                    // judged, so a rare failure can be reproduced with the same seed.
                    QVERIFY2(result.kind == Kind::Match,
                             qPrintable(u"%1 stroke %2 try %3: %4"_s.arg(name).arg(stroke + 1).arg(i).arg(
                                 kindName(result.kind))));
                }
            }
        }
    }

    void resample()
    {
        const QList<QPointF> corner{{0, 0}, {300, 0}, {300, 100}};
        // Resampling spaces points evenly by length along the path, ends included. The corner is
        // 400 long, so five points fall every 100, and the fourth lands exactly at the turn.
        const QList<QPointF> five = StrokeMatcher::resample(corner, 5);
        QCOMPARE(five, (QList<QPointF>{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}}));
        // A point, or a path that never moves, stays where it is.
        QCOMPARE(StrokeMatcher::resample({{5, 7}}, 3), (QList<QPointF>{{5, 7}, {5, 7}, {5, 7}}));
        QCOMPARE(StrokeMatcher::resample({{5, 7}, {5, 7}}, 2), (QList<QPointF>{{5, 7}, {5, 7}}));
        // An empty path resamples to nothing, and fit with an empty drawn path gives no result.
        QVERIFY(StrokeMatcher::resample({}, 4).isEmpty());
        QVERIFY(!StrokeMatcher::fit({}, corner));
        // Repeated points inside a path do not stall it.
        QCOMPARE(StrokeMatcher::resample({{0, 0}, {0, 0}, {100, 0}, {100, 0}, {200, 0}}, 3),
                 (QList<QPointF>{{0, 0}, {100, 0}, {200, 0}}));
    }

    void tolerancesGrowWithShortness()
    {
        // The limit is 0.5 at 250 and beyond and −0.8 at 100 and below, linear between. 175 is
        // halfway, so the limit is (0.5 − 0.8) / 2 = −0.15.
        QCOMPARE(StrokeMatcher::directionCosLimit(400), 0.5);
        QCOMPARE(StrokeMatcher::directionCosLimit(250), 0.5);
        QCOMPARE(StrokeMatcher::directionCosLimit(100), -0.8);
        QCOMPARE(StrokeMatcher::directionCosLimit(40), -0.8);
        QVERIFY(qAbs(StrokeMatcher::directionCosLimit(175) - (-0.15)) < 1e-9);
        // A dot gets more room for its size than a long stroke.
        QVERIFY(StrokeMatcher::meanTolerance(60) / 60 > StrokeMatcher::meanTolerance(800) / 800);
        // The tolerance stops growing at the box size, so a length of 5000 gets the same tolerance
        // as Box.
        QCOMPARE(StrokeMatcher::meanTolerance(5000), StrokeMatcher::meanTolerance(StrokeMatcher::Box));
    }

    // Misses are counted per stroke and in all; two on one stroke ask for the
    // hint, a right stroke moves on; the round ends with the last stroke.
    void round()
    {
        const StrokeData data = character(u"天"_s);
        WritingRound round(data);
        QCOMPARE(round.strokeCount(), 4);
        QCOMPARE(round.written(), 0);
        // Stroke 3 before stroke 0 is WrongOrder and counts as one miss. The reversed first stroke
        // is the second miss, and that is when the hint is asked for.
        QCOMPARE(round.write(data.strokes[3].median).kind, Kind::WrongOrder);
        QVERIFY(!round.needsHint());
        QCOMPARE(round.write(reversed(data.strokes[0].median)).kind, Kind::Miss);
        QVERIFY(round.needsHint());
        QCOMPARE(round.missesOnStroke(), 2);
        // A match moves on to the next stroke and clears the per-stroke count but not the total.
        QCOMPARE(round.write(data.strokes[0].median).kind, Kind::Match);
        QVERIFY(!round.needsHint());
        QCOMPARE(round.missesOnStroke(), 0);
        QCOMPARE(round.written(), 1);
        // This third miss falls on stroke 1 and raises the total to 3.
        QCOMPARE(round.write(data.strokes[0].median).kind, Kind::Miss); // the first 横 again
        for (qsizetype i = 1; i < 4; ++i)
            QCOMPARE(round.write(data.strokes[i].median).kind, Kind::Match);
        QVERIFY(round.isComplete());
        QVERIFY(!round.needsHint());
        QCOMPARE(round.misses(), 3);
        // Strokes after the end change nothing.
        QCOMPARE(round.write(data.strokes[3].median).kind, Kind::Miss);
        QCOMPARE(round.misses(), 3);

        round.restart();
        QCOMPARE(round.written(), 0);
        QCOMPARE(round.misses(), 0);
        QVERIFY(!round.isComplete());
        // A default-built round does not count as complete.
        QVERIFY(!WritingRound().isComplete());
    }

    // Every stroke of every character of the sample books: its median drawn by
    // a wobbly hand is taken, its median reversed and the next stroke's median
    // are not.
    void wholeSample()
    {
        // The sample books' stroke files are read from under sampleDataRoot. Finding fewer than
        // 400 fails, with the count and folder in the message.
        const QDir folder(sampleDataRoot() + u"/Data/hzbs/rj"_s);
        const QStringList files = folder.entryList({u"*.json"_s}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() >= 400, qPrintable(u"%1 stroke files in %2"_s.arg(files.size()).arg(folder.path())));
        QRandomGenerator random(2026);
        // Each stroke gets five wobbly tries, one reversed median and, if a next stroke exists,
        // that stroke's median. Only totals are kept, so the checks are on rates rather than on
        // single cases.
        int strokes = 0, drawnTries = 0, drawnTaken = 0, reversedTried = 0, reversedRejected = 0, nextTried = 0,
            nextRejected = 0;
        for (const QString &file : files) {
            const auto data = StrokeData::load(folder.filePath(file));
            QVERIFY2(data, qPrintable(file));
            for (qsizetype stroke = 0; stroke < data->strokes.size(); ++stroke) {
                ++strokes;
                const QList<QPointF> &median = data->strokes[stroke].median;
                for (int i = 0; i < 5; ++i) {
                    ++drawnTries;
                    if (StrokeMatcher::judge(*data, stroke, handDrawn(median, random)).kind == Kind::Match)
                        ++drawnTaken;
                }
                ++reversedTried;
                if (StrokeMatcher::judge(*data, stroke, reversed(median)).kind != Kind::Match)
                    ++reversedRejected;
                if (stroke + 1 < data->strokes.size()) {
                    ++nextTried;
                    if (StrokeMatcher::judge(*data, stroke, data->strokes[stroke + 1].median).kind != Kind::Match)
                        ++nextRejected;
                }
            }
        }
        const qreal drawnRate = qreal(drawnTaken) / drawnTries;
        const qreal reversedRate = qreal(reversedRejected) / reversedTried;
        const qreal nextRate = qreal(nextRejected) / nextTried;
        qInfo("%lld characters, %d strokes: hand-drawn taken %.2f %% (%d of %d), reversed rejected %.2f %% (%d of "
              "%d), next stroke rejected %.2f %% (%d of %d)",
              qlonglong(files.size()), strokes, 100 * drawnRate, drawnTaken, drawnTries, 100 * reversedRate,
              reversedRejected, reversedTried, 100 * nextRate, nextRejected, nextTried);
        // At least 99 % of wobbly draws must be taken, and at least 95 % each of reversed and
        // next-stroke medians refused.
        QVERIFY(drawnRate >= 0.99);
        QVERIFY(reversedRate >= 0.95);
        QVERIFY(nextRate >= 0.95);
    }
};

QTEST_MAIN(TestStrokeMatcher)
#include "test_strokematcher.moc"
