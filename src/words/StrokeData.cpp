/*
 * Turns stroke-order JSON into StrokeData: `load` reads a size-capped file and hands the bytes to
 * `parse`, which checks both arrays, runs each outline through `parsePath` and the PathReader, and
 * flips every point through `flipped`. Any failure ends the whole parse with an empty result and,
 * when the caller passed a string, a one-line reason naming the stroke. The median helpers measure
 * and cut a stroke's centre line, and StrokeTimeline turns median lengths into a looping schedule
 * that `at` maps a clock time onto.
 */
#include "words/StrokeData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void setError(QString *error, const QString &text)
{
    // Callers may pass null when they want no reason.
    if (error)
        *error = text;
}

bool usableCoordinate(double value)
{
    // Rejects NaN, infinities and anything beyond MaxCoordinate in either sign.
    return std::isfinite(value) && std::abs(value) <= StrokeData::MaxCoordinate;
}

QPointF flipped(double x, double y)
{
    // A y of 900 maps to 0 and a y of 0 to 900.
    return {x, 900.0 - y};
}

// Reads the numbers of an SVG path one by one.
class PathReader
{
public:
    explicit PathReader(QStringView text)
        : m_text(text)
    {
    }

    void skipSeparators()
    {
        // Spaces and commas both separate numbers, so "10,20 30" reads as three numbers.
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || m_text[m_pos] == u','))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }
    bool atNumber()
    {
        skipSeparators();
        if (m_pos >= m_text.size())
            return false;
        const QChar c = m_text[m_pos];
        // A sign or a leading dot also starts a number, so "-5" and ".5" are not taken for command
        // letters.
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    QChar takeLetter()
    {
        skipSeparators();
        // Only reached after `atEnd` and `atNumber` both returned false, so `m_pos` points at a
        // character.
        return m_text[m_pos++];
    }
    std::optional<double> takeNumber()
    {
        skipSeparators();
        const qsizetype start = m_pos;
        // Consumes the longest run that can belong to one number: an optional sign, then digits,
        // dots and an exponent whose own sign is accepted only right after e or E; any other sign
        // ends the number, so "10-5" reads as 10 and −5.
        if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
            ++m_pos;
        while (m_pos < m_text.size()
               && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.' || m_text[m_pos] == u'e'
                   || m_text[m_pos] == u'E'
                   || ((m_text[m_pos] == u'-' || m_text[m_pos] == u'+') && m_pos > start
                       && (m_text[m_pos - 1] == u'e' || m_text[m_pos - 1] == u'E'))))
            ++m_pos;
        bool ok = false;
        const double value = m_text.mid(start, m_pos - start).toDouble(&ok);
        // Text that does not convert, such as a lone sign, or an out-of-range value yields no
        // number.
        if (!ok || !usableCoordinate(value))
            return std::nullopt;
        return value;
    }
    std::optional<QPointF> takePoint()
    {
        const std::optional<double> x = takeNumber();
        if (!x)
            return std::nullopt;
        const std::optional<double> y = takeNumber();
        if (!y)
            return std::nullopt;
        return flipped(*x, *y);
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

std::optional<QList<StrokePathCommand>> StrokeData::parsePath(QStringView path, QString *error)
{
    using Kind = StrokePathCommand::Kind;
    QList<StrokePathCommand> commands;
    PathReader reader(path);
    QChar current;
    while (!reader.atEnd()) {
        // A letter switches the command; a number with no letter before it repeats the current
        // command, so "L 1 2 3 4" makes two LineTo commands.
        if (!reader.atNumber()) {
            current = reader.takeLetter();
        } else if (current.isNull() || current == u'Z') {
            // Reached for numbers before any command letter, or for numbers after Z, which takes
            // none.
            setError(error, u"number without a command"_s);
            return std::nullopt;
        }
        // Every path must open with M; a leading L or Z is refused before anything is stored.
        if (commands.isEmpty() && current != u'M') {
            setError(error, u"path does not start with M"_s);
            return std::nullopt;
        }
        // Checked before each append, so a path holds at most MaxCommandsPerStroke commands.
        if (commands.size() >= MaxCommandsPerStroke) {
            setError(error, u"path too long"_s);
            return std::nullopt;
        }
        StrokePathCommand command;
        int points = 0;
        switch (current.unicode()) {
        case u'M': command.kind = Kind::MoveTo; points = 1; break;
        case u'L': command.kind = Kind::LineTo; points = 1; break;
        case u'Q': command.kind = Kind::QuadTo; points = 2; break;
        case u'C': command.kind = Kind::CubicTo; points = 3; break;
        case u'Z': command.kind = Kind::Close; points = 0; break;
        // Lowercase (relative) commands and H, V, S, T and A land here and fail the whole path.
        default:
            setError(error, u"unknown path command "_s + current);
            return std::nullopt;
        }
        for (int i = 0; i < points; ++i) {
            const std::optional<QPointF> point = reader.takePoint();
            if (!point) {
                setError(error, u"bad or missing number after "_s + current);
                return std::nullopt;
            }
            command.points[size_t(i)] = *point;
        }
        commands.append(command);
        if (current == u'M')
            current = u'L'; // further pairs after M are lines
    }
    // Only a path of nothing but blanks and commas leaves the loop with no commands.
    if (commands.isEmpty()) {
        setError(error, u"empty path"_s);
        return std::nullopt;
    }
    return commands;
}

std::optional<StrokeData> StrokeData::parse(const QByteArray &json, QString *error)
{
    // `parse` is public, so the size cap holds for bytes from any source, not only from `load`.
    if (json.size() > MaxFileBytes) {
        setError(error, u"file too large"_s);
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull() || !document.isObject()) {
        setError(error, u"not a JSON object"_s);
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    const QJsonValue strokesValue = root.value(u"strokes");
    const QJsonValue mediansValue = root.value(u"medians");
    if (!strokesValue.isArray() || !mediansValue.isArray()) {
        setError(error, u"\"strokes\" or \"medians\" missing"_s);
        return std::nullopt;
    }
    const QJsonArray strokes = strokesValue.toArray();
    const QJsonArray medians = mediansValue.toArray();
    // Each stroke needs the median at the same index, and a file with no strokes is refused.
    if (strokes.isEmpty() || strokes.size() != medians.size()) {
        setError(error, u"strokes and medians do not match"_s);
        return std::nullopt;
    }
    if (strokes.size() > MaxStrokes) {
        setError(error, u"too many strokes"_s);
        return std::nullopt;
    }
    StrokeData data;
    for (qsizetype i = 0; i < strokes.size(); ++i) {
        if (!strokes[i].isString()) {
            setError(error, u"stroke %1 is not path data"_s.arg(i + 1));
            return std::nullopt;
        }
        Stroke stroke;
        QString pathError;
        const auto outline = parsePath(strokes[i].toString(), &pathError);
        if (!outline) {
            setError(error, u"stroke %1: %2"_s.arg(i + 1).arg(pathError));
            return std::nullopt;
        }
        stroke.outline = *outline;
        // A median that is not an array reads as an empty one and fails the check below.
        const QJsonArray points = medians[i].toArray();
        if (points.isEmpty() || points.size() > MaxMedianPoints) {
            setError(error, u"median %1 empty or too long"_s.arg(i + 1));
            return std::nullopt;
        }
        for (const QJsonValue &pointValue : points) {
            const QJsonArray pair = pointValue.toArray();
            // Each point must be a two-number array; JSON integers also pass `isDouble`.
            if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()
                || !usableCoordinate(pair[0].toDouble()) || !usableCoordinate(pair[1].toDouble())) {
                setError(error, u"median %1 has a bad point"_s.arg(i + 1));
                return std::nullopt;
            }
            stroke.median.append(flipped(pair[0].toDouble(), pair[1].toDouble()));
        }
        data.strokes.append(std::move(stroke));
    }
    return data;
}

std::optional<StrokeData> StrokeData::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, u"cannot open "_s + path);
        return std::nullopt;
    }
    // Checking the size first and then reading one byte past the cap lets `parse` refuse a file
    // that grew after the check.
    if (file.size() > MaxFileBytes) {
        setError(error, u"file too large"_s);
        return std::nullopt;
    }
    return parse(file.read(MaxFileBytes + 1), error);
}

qreal medianLength(const QList<QPointF> &median)
{
    qreal length = 0;
    // Sums the straight segments between neighbouring points, so a single point gives 0.
    for (qsizetype i = 1; i < median.size(); ++i)
        length += QLineF(median[i - 1], median[i]).length();
    return length;
}

QList<QPointF> medianPrefix(const QList<QPointF> &median, qreal length)
{
    QList<QPointF> prefix;
    if (median.isEmpty())
        return prefix;
    prefix.append(median.first());
    qreal left = length;
    // Takes whole segments while length remains and cuts the first longer one by interpolation:
    // (0,0), (100,0), (100,100) cut at 150 gives (0,0), (100,0), (100,50); a length of 0 or less
    // keeps only the first point.
    for (qsizetype i = 1; i < median.size() && left > 0; ++i) {
        const QLineF segment(median[i - 1], median[i]);
        const qreal segmentLength = segment.length();
        if (segmentLength <= left) {
            prefix.append(median[i]);
            left -= segmentLength;
        } else {
            prefix.append(segment.pointAt(left / segmentLength));
            left = 0;
        }
    }
    return prefix;
}

qint64 StrokeTimeline::strokeDurationMs(qreal length)
{
    // 450 ms plus 0.9 ms per unit, the length clamped to 0 … 4096: a 500-unit median takes 900 ms,
    // anything from 4096 up takes 4136 ms.
    return 450 + qint64(qBound<qreal>(0, length, 4 * 1024) * 0.9);
}

StrokeTimeline::StrokeTimeline(const StrokeData &data)
{
    qint64 at = LeadInMs;
    for (const Stroke &stroke : data.strokes) {
        const qint64 duration = strokeDurationMs(medianLength(stroke.median));
        m_starts.append(at);
        m_durations.append(duration);
        // Each stroke starts after the lead-in plus all earlier strokes and gaps; two 900 ms
        // strokes start at 500 and 1750.
        at += duration + GapMs;
    }
    // The end pause replaces the gap after the last stroke, so those two strokes make a 5150 ms
    // loop; no strokes give 500 + 2500 = 3000 ms.
    m_loopMs = at - (data.strokes.isEmpty() ? 0 : GapMs) + EndPauseMs;
}

StrokeTimeline::Moment StrokeTimeline::at(qint64 ms) const
{
    Moment moment;
    // A default-constructed timeline has no loop, so every time gives stroke 0 at progress 0.
    if (m_loopMs <= 0)
        return moment;
    // Wraps in both directions: with a 5150 ms loop, 5200 and −5100 both map to 50.
    ms %= m_loopMs;
    if (ms < 0)
        ms += m_loopMs;
    for (qsizetype i = 0; i < m_starts.size(); ++i) {
        const qint64 into = ms - m_starts[i];
        // The first stroke not yet finished wins; during the lead-in or a gap its start is still
        // ahead, `into` is negative and progress stays 0.
        if (into < m_durations[i]) {
            moment.stroke = i;
            moment.progress = into <= 0 ? 0 : qreal(into) / m_durations[i];
            return moment;
        }
    }
    // Reached only in the end pause: the index equals the stroke count, meaning every stroke is
    // written.
    moment.stroke = m_starts.size();
    moment.progress = 0;
    return moment;
}
