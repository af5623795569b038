#pragma once
// Stroke-order data of one character, read from the content's stroke folder in
// the hanzi-writer-data format: a JSON object whose "strokes" hold each
// stroke's outline as SVG path data (M, L, Q, C, Z) and whose "medians" hold
// the line along each stroke in writing order, both on a 1024-unit box whose
// y axis points up. The parser turns y downwards (y' = 900 − y), so points can
// be drawn as they are in a 1024 × 1024 box.

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

struct StrokePathCommand
{
    enum class Kind { MoveTo, LineTo, QuadTo, CubicTo, Close };
    Kind kind = Kind::MoveTo;
    // MoveTo, LineTo: the end point; QuadTo: control, end; CubicTo: two
    // controls, end; Close: none.
    std::array<QPointF, 3> points{};
};

struct Stroke
{
    QList<StrokePathCommand> outline;
    QList<QPointF> median; // at least one point
};

struct StrokeData
{
    QList<Stroke> strokes;

    // Limits beyond which a file is taken for broken rather than drawn.
    static constexpr qsizetype MaxFileBytes = 1 << 20;
    static constexpr qsizetype MaxStrokes = 64;
    static constexpr qsizetype MaxCommandsPerStroke = 4096;
    static constexpr qsizetype MaxMedianPoints = 4096;
    static constexpr double MaxCoordinate = 4096; // the box is 1024; outlines may stray a little

    // An empty result with a reason when the data are not usable.
    static std::optional<StrokeData> parse(const QByteArray &json, QString *error = nullptr);
    static std::optional<StrokeData> load(const QString &path, QString *error = nullptr);

    // Parses one stroke's SVG path data (absolute M, L, Q, C, Z; a command's
    // numbers may repeat, M's extra pairs being lines). Flips y.
    static std::optional<QList<StrokePathCommand>> parsePath(QStringView path, QString *error = nullptr);
};

// Length of a median line in box units.
qreal medianLength(const QList<QPointF> &median);
// The first `length` units of a median line (the whole line when longer).
QList<QPointF> medianPrefix(const QList<QPointF> &median, qreal length);

// When each stroke is written during one loop of the stroke animation, at a
// child's pace: a short wait, then stroke after stroke (longer strokes take
// longer) with a breath between them, then a pause showing the whole
// character before it starts over.
class StrokeTimeline
{
public:
    static constexpr qint64 LeadInMs = 500;
    static constexpr qint64 GapMs = 350;
    static constexpr qint64 EndPauseMs = 2500;

    StrokeTimeline() = default;
    explicit StrokeTimeline(const StrokeData &data);

    static qint64 strokeDurationMs(qreal medianLength);

    qsizetype strokeCount() const { return m_starts.size(); }
    qint64 loopMs() const { return m_loopMs; }
    qint64 strokeStartMs(qsizetype stroke) const { return m_starts.value(stroke); }

    struct Moment
    {
        qsizetype stroke = 0; // strokes before it are written; equal to the count: all are
        qreal progress = 0;   // how much of that stroke is written, 0 to 1
    };
    // The moment at a time within the loop (times beyond it wrap).
    Moment at(qint64 ms) const;

private:
    QList<qint64> m_starts;
    QList<qint64> m_durations;
    qint64 m_loopMs = 0;
};
