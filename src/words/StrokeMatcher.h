#pragma once
// 我来写: the child writes a character stroke by stroke and each stroke is
// checked against the stroke data the board animates (the median lines of
// the 1024-unit box, y down as StrokeData reads them). StrokeMatcher compares
// one drawn path with one median; WritingRound keeps the round of one
// character: which stroke comes next, the misses, when to hint, when it is done.

#include "words/StrokeData.h"

#include <QList>
#include <QPointF>

#include <optional>

class StrokeMatcher
{
public:
    // Every tolerance is a share of the box, so a pad of any size judges alike.
    // Measured on the 463 characters (4,236 strokes) of the sample books, with
    // a drawn stroke modelled as the median followed every 16 units, moved by
    // a smooth wobble of 3–5 % of the box (a random offset at both ends, the
    // middle and every 256 units, blended along the stroke) and three points
    // dropped:
    // - medians are 51 to 1460 units long (1 % under 80, half under 342);
    // - the wobbly path's ends lie up to 88 units from the median's (0.1 % over
    //   73), its mean distance to the median after resampling up to 76 (0.1 %
    //   over 58); its length is 0.17 to 2.6 times the median's for strokes
    //   under 80 units but 0.76 to 1.31 times for strokes over 400 (99.8 % of
    //   the tries);
    // - its chord turns freely for chords under 100 units (the wobble is as
    //   large as a dot), by at most 41° for chords of 160 to 250, 23° over 250;
    // - the next stroke's median lies at least 49 units from a stroke's (mean
    //   distance; 1 % under 83, half under 226), so parallel strokes can be closer than a
    //   wobbly hand: which stroke a path fits best settles that, not a tight
    //   tolerance.
    static constexpr qreal Box = 1024;
    static constexpr int SamplePoints = 32;
    // Both ends within 11 % of the box of the median's (a quarter more than the
    // wobble's worst, room for a child's aim).
    static constexpr qreal EndTolerance = 0.11 * Box;
    // Mean distance of the resampled paths: 8 % of the box, plus 5 % of the
    // stroke's length (up to a box): 85 units for the shortest stroke, 133 for
    // strokes a box long. Short strokes get the most room for their size.
    static constexpr qreal MeanToleranceBase = 0.08 * Box;
    static constexpr qreal MeanTolerancePerLength = 0.05;
    // Length: from half the median's less 10 % of the box up to 1.6 times it
    // plus 10 % of the box, so a scribble or a tick for a long stroke fails
    // while a wobbly dot of twice its length passes.
    static constexpr qreal ShortestShare = 0.5;
    static constexpr qreal LongestShare = 1.6;
    static constexpr qreal LengthSlack = 0.1 * Box;
    // Direction of the chord (first to last point): within 60° (cosine 0.5)
    // for chords of 250 units or more, opening steadily to cosine −0.8 (143°)
    // at 100 units and below, so only a plainly reversed dot fails. A reversed
    // longer stroke fails on its ends already. Chords under 2 % of the box
    // have no direction to check.
    static constexpr qreal DirectionCosLong = 0.5;
    static constexpr qreal DirectionCosShort = -0.8;
    static constexpr qreal DirectionLongChord = 250;
    static constexpr qreal DirectionShortChord = 100;
    static constexpr qreal DirectionMinChord = 0.02 * Box;

    // The mean distance between the drawn path and the median, both resampled
    // to SamplePoints evenly along their length, when the path fits the median
    // (ends, length, direction and mean distance within the tolerances);
    // nothing when it does not. An empty path fits nothing.
    static std::optional<qreal> fit(const QList<QPointF> &drawn, const QList<QPointF> &median);

    static qreal meanTolerance(qreal medianLength);
    static qreal directionCosLimit(qreal chordLength);

    // `count` points evenly spaced along the path (its first and last among
    // them); a path of one point, or of no length, gives that point repeated.
    static QList<QPointF> resample(const QList<QPointF> &path, int count);

    struct Verdict
    {
        enum class Kind { Match, Miss, WrongOrder };
        Kind kind = Kind::Miss;
        qsizetype stroke = -1; // Match: the expected stroke; WrongOrder: the later stroke it fits best
    };
    // Judges a path drawn when stroke `expected` is due: a later stroke that
    // the path fits better than the expected one (or that it fits when the
    // expected one does not) makes it a wrong-order miss.
    static Verdict judge(const StrokeData &data, qsizetype expected, const QList<QPointF> &drawn);
};

class WritingRound
{
public:
    // After this many misses on one stroke the expected stroke is shown.
    static constexpr int MissesBeforeHint = 2;

    WritingRound() = default;
    explicit WritingRound(StrokeData data);

    const StrokeData &data() const { return m_data; }
    qsizetype strokeCount() const { return m_data.strokes.size(); }
    // The strokes written so far; also the index of the stroke due next.
    qsizetype written() const { return m_written; }
    bool isComplete() const { return m_written >= strokeCount() && strokeCount() > 0; }
    int misses() const { return m_misses; }
    int missesOnStroke() const { return m_missesOnStroke; }
    bool needsHint() const { return !isComplete() && m_missesOnStroke >= MissesBeforeHint; }

    // Judges a drawn path (box units) against the stroke due; a match moves
    // on to the next stroke. Nothing changes once the round is complete.
    StrokeMatcher::Verdict write(const QList<QPointF> &drawn);
    void restart();

private:
    StrokeData m_data;
    qsizetype m_written = 0;
    int m_misses = 0;
    int m_missesOnStroke = 0;
};
