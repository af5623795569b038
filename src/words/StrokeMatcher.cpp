/*
 * Judges a hand-drawn stroke against the medians of StrokeData, whose box units the drawn points
 * must share: `resample` spaces points evenly along a line, `fit` runs a chain of rejections and
 * then a mean point distance, `judge` weighs the stroke that is due against every later one, and
 * WritingRound keeps the count of written strokes and misses across calls to `write`.
 */
#include "words/StrokeMatcher.h"

#include <QLineF>

#include <cmath>

namespace {

qreal chordCosine(const QList<QPointF> &a, const QList<QPointF> &b)
{
    const QPointF u = a.last() - a.first();
    const QPointF v = b.last() - b.first();
    const qreal lengths = std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y());
    // A zero-length chord on either side has no direction, so the cosine counts as full agreement
    // and the direction test passes.
    if (lengths <= 0)
        return 1;
    return QPointF::dotProduct(u, v) / lengths;
}

} // namespace

QList<QPointF> StrokeMatcher::resample(const QList<QPointF> &path, int count)
{
    QList<QPointF> points;
    if (path.isEmpty() || count <= 0)
        return points;
    const qreal total = medianLength(path);
    // A path with no length, or a request for one point, repeats the first point `count` times.
    if (total <= 0 || count == 1) {
        points.fill(path.first(), count);
        return points;
    }
    points.reserve(count);
    points.append(path.first());
    qsizetype segment = 1;
    qreal before = 0; // length of the path up to the start of `segment`
    // Interior samples sit at equal shares of the total length, found by walking forward segment
    // by segment; (0,0), (10,0) with a count of 3 gives (0,0), (5,0), (10,0).
    for (int i = 1; i < count - 1; ++i) {
        const qreal at = total * i / (count - 1);
        qreal segmentLength = QLineF(path[segment - 1], path[segment]).length();
        // Never steps past the last segment, so an `at` that rounding puts slightly past the end
        // still interpolates on it.
        while (segment < path.size() - 1 && before + segmentLength < at) {
            before += segmentLength;
            ++segment;
            segmentLength = QLineF(path[segment - 1], path[segment]).length();
        }
        const qreal t = segmentLength > 0 ? qBound<qreal>(0, (at - before) / segmentLength, 1) : 0;
        points.append(QLineF(path[segment - 1], path[segment]).pointAt(t));
    }
    points.append(path.last());
    return points;
}

qreal StrokeMatcher::meanTolerance(qreal medianLength)
{
    return MeanToleranceBase + MeanTolerancePerLength * qMin(medianLength, Box);
}

qreal StrokeMatcher::directionCosLimit(qreal chordLength)
{
    // Linear between the limits: a chord of DirectionLongChord or longer gets DirectionCosLong,
    // one of DirectionShortChord or shorter gets DirectionCosShort.
    const qreal shortness = qBound<qreal>(0, (DirectionLongChord - chordLength)
                                                 / (DirectionLongChord - DirectionShortChord), 1);
    return DirectionCosLong + (DirectionCosShort - DirectionCosLong) * shortness;
}

std::optional<qreal> StrokeMatcher::fit(const QList<QPointF> &drawn, const QList<QPointF> &median)
{
    if (drawn.isEmpty() || median.isEmpty())
        return std::nullopt;
    // Both ends must lie near the median's matching ends, so a stroke drawn backwards fails here
    // before any sampling.
    if (QLineF(drawn.first(), median.first()).length() > EndTolerance
        || QLineF(drawn.last(), median.last()).length() > EndTolerance)
        return std::nullopt;
    const qreal medianLong = medianLength(median);
    const qreal drawnLong = medianLength(drawn);
    // The drawn length must fall within the median's length times the two shares, widened by
    // LengthSlack at each end.
    if (drawnLong < ShortestShare * medianLong - LengthSlack || drawnLong > LongestShare * medianLong + LengthSlack)
        return std::nullopt;
    const qreal chord = QLineF(median.first(), median.last()).length();
    // The direction is tested only when the median's chord is at least DirectionMinChord, against
    // a limit that depends on that chord's length.
    if (chord >= DirectionMinChord && chordCosine(drawn, median) < directionCosLimit(chord))
        return std::nullopt;
    const QList<QPointF> a = resample(drawn, SamplePoints);
    const QList<QPointF> b = resample(median, SamplePoints);
    qreal sum = 0;
    for (int i = 0; i < SamplePoints; ++i)
        sum += QLineF(a[i], b[i]).length();
    const qreal mean = sum / SamplePoints;
    if (mean > meanTolerance(medianLong))
        return std::nullopt;
    // A lower mean is a closer fit, which is what `judge` compares.
    return mean;
}

StrokeMatcher::Verdict StrokeMatcher::judge(const StrokeData &data, qsizetype expected, const QList<QPointF> &drawn)
{
    Verdict verdict;
    if (expected < 0 || expected >= data.strokes.size())
        return verdict;
    const std::optional<qreal> due = fit(drawn, data.strokes[expected].median);
    std::optional<qreal> bestLater;
    // A later stroke is taken only when it fits strictly better than the due stroke (or the due
    // stroke does not fit) and better than any later stroke found so far; ties keep the due
    // stroke.
    for (qsizetype later = expected + 1; later < data.strokes.size(); ++later) {
        const std::optional<qreal> score = fit(drawn, data.strokes[later].median);
        if (score && (!due || *score < *due) && (!bestLater || *score < *bestLater)) {
            bestLater = score;
            verdict.stroke = later;
        }
    }
    // A better later fit outranks a fit of the due stroke, reporting the order mistake with that
    // later stroke's index.
    if (bestLater) {
        verdict.kind = Verdict::Kind::WrongOrder;
    } else if (due) {
        verdict.kind = Verdict::Kind::Match;
        verdict.stroke = expected;
    }
    return verdict;
}

WritingRound::WritingRound(StrokeData data)
    : m_data(std::move(data))
{
}

StrokeMatcher::Verdict WritingRound::write(const QList<QPointF> &drawn)
{
    // Once `isComplete` holds, a drawing gets a default verdict and no miss is counted.
    if (isComplete())
        return {};
    const StrokeMatcher::Verdict verdict = StrokeMatcher::judge(m_data, m_written, drawn);
    if (verdict.kind == StrokeMatcher::Verdict::Kind::Match) {
        ++m_written;
        m_missesOnStroke = 0;
    } else {
        // WrongOrder and no fit both count as a miss, overall and on the current stroke; only a
        // match resets the per-stroke count.
        ++m_misses;
        ++m_missesOnStroke;
    }
    return verdict;
}

void WritingRound::restart()
{
    // Keeps the stroke data, so the same character can be written again from its first stroke.
    m_written = 0;
    m_misses = 0;
    m_missesOnStroke = 0;
}
