#include "lesson/ZoneFile.h"

#include "content/EncodedField.h"

#include <QFile>
#include <QStringDecoder>

QString TextBetween(QStringView line, QStringView a, QStringView b)
{
    const qsizetype from = line.indexOf(a);
    if (from < 0)
        return {};
    const qsizetype to = line.indexOf(b);
    const qsizetype start = from + a.size();
    if (to < start)
        return {};
    return line.mid(start, to - start).toString();
}

QString TextBetween(QStringView line, QStringView a)
{
    const qsizetype from = line.indexOf(a);
    return from < 0 ? QString() : line.mid(from + a.size()).toString();
}

QStringList SplitZoneItems(QStringView text)
{
    const auto blank = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= u' '; };
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && blank(text[i]))
        ++i;
    while (i < n) {
        const qsizetype begin = i;
        while (i < n && !blank(text[i]) && text[i] != u',')
            ++i;
        items.append(text.mid(begin, i - begin).toString());
        while (i < n && blank(text[i]))
            ++i;
        if (i < n && text[i] == u',') {
            if (i + 1 == n)
                items.append(QString());
            ++i;
            while (i < n && blank(text[i]))
                ++i;
        }
    }
    return items;
}

namespace {

std::optional<int> decimalInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ZoneLine> ParseZoneLine(const QString &stored)
{
    ZoneLine zone;
    zone.text = DecodeField(stored);
    const qsizetype comma = zone.text.indexOf(u',');
    const qsizetype close = zone.text.indexOf(kZoneClose);
    if (comma < 0 || close < comma)
        return std::nullopt;
    const QStringList items = SplitZoneItems(QStringView(zone.text).mid(comma + 1, close - comma - 1));
    if (items.size() < 5)
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto value = decimalInteger(items.at(i));
        if (!value || *value < -kLargestZoneNumber || *value > kLargestZoneNumber)
            return std::nullopt;
        numbers[i] = *value;
    }
    zone.rect = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    zone.kind = items.at(4);
    zone.pageKey = TextBetween(zone.text, QStringView(&kZoneOpen, 1), u",");
    return zone;
}

QStringList ZoneFileLines(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        QStringDecoder gb("GB18030");
        text = gb(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            lines.append(line.toString());
    }
    return lines;
}

std::optional<QStringList> ReadZoneFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ZoneFileLines(file.readAll());
}

std::optional<double> TimingSeconds(QStringView bound)
{
    bound = bound.trimmed();
    const qsizetype colon = bound.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    bool ok = false;
    const int minutes = bound.left(colon).toInt(&ok, 10);
    if (!ok || minutes < 0)
        return std::nullopt;
    // The seconds: digits with at most one "." (never the system's own
    // decimal separator, so that a zone file reads the same everywhere).
    const QStringView seconds = bound.mid(colon + 1);
    if (seconds.isEmpty() || seconds.count(u'.') > 1)
        return std::nullopt;
    for (QChar c : seconds) {
        if (c != u'.' && !(c >= u'0' && c <= u'9'))
            return std::nullopt;
    }
    const double value = seconds.toDouble(&ok);
    if (!ok || minutes * 60.0 + value > kLongestTimingSeconds)
        return std::nullopt;
    return minutes * 60.0 + value;
}

std::optional<SegmentTiming> ParseTiming(QStringView timing)
{
    const qsizetype comma = timing.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const auto start = TimingSeconds(timing.left(comma));
    const auto end = TimingSeconds(timing.mid(comma + 1));
    if (!start || !end)
        return std::nullopt;
    return SegmentTiming{*start, *end};
}

std::optional<SegmentTiming> TimingOfHint(QStringView hint)
{
    const QString timing = TextBetween(hint, u"[", u"]");
    return ParseTiming(timing);
}

bool IsPlayableSegment(const SegmentTiming &timing)
{
    const double s = timing.start;
    const double e = timing.end;
    return (s > 0 && s < e) || (s > 0 && e == 0) || (s == 0 && e > 0);
}

QList<LessonStart> LessonStarts(const QStringList &storedContentsLines)
{
    QList<LessonStart> starts;
    for (const QString &stored : storedContentsLines) {
        const QString line = DecodeField(stored);
        LessonStart start{TextBetween(line, u"<", u">"), TextBetween(line, u">", QStringView(&kZoneAt, 1))};
        if (!start.pageKey.isEmpty() && !start.lessonId.isEmpty())
            starts.append(start);
    }
    return starts;
}

std::optional<int> FirstPageOf(QStringView pageKey)
{
    const qsizetype dash = pageKey.indexOf(u'-');
    bool ok = false;
    const int page = (dash < 0 ? pageKey : pageKey.left(dash)).trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return page;
}

ResolvedLesson ResolveLesson(const QList<LessonStart> &starts, const QString &pageKey)
{
    ResolvedLesson resolved;
    if (starts.isEmpty())
        return resolved;
    // A start key wins over the spans between keys, also where a contents
    // file lists its lessons out of page order.
    for (qsizetype i = 0; i < starts.size(); ++i) {
        if (starts.at(i).pageKey == pageKey) {
            resolved.lessonId = starts.at(i).lessonId;
            if (i > 0)
                resolved.previousLessonId = starts.at(i - 1).lessonId;
            return resolved;
        }
    }
    const auto chosen = FirstPageOf(pageKey);
    for (qsizetype i = 0; i < starts.size(); ++i) {
        if (i + 1 < starts.size() && chosen) {
            const auto here = FirstPageOf(starts.at(i).pageKey);
            const auto next = FirstPageOf(starts.at(i + 1).pageKey);
            if (here && next && *here < *chosen && *chosen < *next) {
                resolved.lessonId = starts.at(i).lessonId;
                return resolved;
            }
        }
    }
    resolved.lessonId = starts.constLast().lessonId;
    return resolved;
}
