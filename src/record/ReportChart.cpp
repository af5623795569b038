/*
 * Turns a RecordReport into plain chart numbers for the report window. Modes with minutes become
 * series, ordered by the menu order in kKnownModes and then by name. Each date from `from` to `to`
 * becomes a zero-filled Day, and the minutes are added into those Days. The highest daily total
 * sets the axis through NiceScale, and the accuracy and score lists are copied with percentages
 * rounded and scores clamped. ModeTitle and ModeColour look a mode up in the same table, so the
 * legend, the bars and the accuracy rows agree.
 */
#include "record/ReportChart.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// One row of the mode table: its system name, its shown title and its 0xRRGGBB colour.
struct KnownMode
{
    QStringView mode;
    QStringView title;
    quint32 colour;
};

// In the order of the program's menu.
constexpr std::array<KnownMode, 11> kKnownModes{{
    {u"tyrz", u"听发音认汉字", 0xEF5350},
    {u"kyrz", u"看拼音认汉字", 0xFF9800},
    {u"tyby", u"听发音认拼音", 0xFBC02D},
    {u"kzry", u"看汉字认拼音", 0x8BC34A},
    {u"wnnx", u"我念你写", 0x26A69A},
    {u"mkcy", u"每课测验", 0x42A5F5},
    {u"shijuan", u"综合测试", 0x5C6BC0},
    {u"wlx", u"我来写", 0xAB47BC},
    {u"fuxi", u"复习", 0xEC407A},
    {u"ddp", u"对对碰", 0x8D6E63},
    {u"jinfanci", u"近义词反义词", 0x26C6DA},
}};

// The modes we have no name for.
constexpr std::array<quint32, 4> kOtherColours{0x78909C, 0xC0CA33, 0x9575CD, 0xBCAAA4};

// A linear search of the table; -1 for a mode not in it.
int knownIndex(const QString &mode)
{
    const auto found = std::find_if(kKnownModes.begin(), kKnownModes.end(),
                                    [&](const KnownMode &known) { return known.mode == mode; });
    return found == kKnownModes.end() ? -1 : int(found - kKnownModes.begin());
}

// Known modes first, in the menu's order, then the others by name.
bool modeBefore(const QString &a, const QString &b)
{
    const int ia = knownIndex(a);
    const int ib = knownIndex(b);
    // When a known mode meets an unknown one, the known mode comes first. Two known modes go by
    // table index, and equal indices give false, as std::sort needs. For example, with a = unknown
    // and b = index 2, the result is false, so b sorts first.
    if (ia >= 0 || ib >= 0)
        return ib < 0 || (ia >= 0 && ia < ib);
    // Unknown modes compare as QStrings, which means by UTF-16 code units, not by pinyin or
    // stroke.
    return a < b;
}

void sortModes(QStringList &modes)
{
    std::sort(modes.begin(), modes.end(), modeBefore);
}

} // namespace

QString ModeTitle(const QString &mode)
{
    const int index = knownIndex(mode);
    return index < 0 ? mode : kKnownModes[index].title.toString();
}

quint32 ModeColour(const QString &mode)
{
    const int index = knownIndex(mode);
    if (index >= 0)
        return kKnownModes[index].colour;
    // The colour depends only on the name's characters, so the same unknown mode keeps its colour
    // across reports. For example, "abc" sums to 97+98+99 = 294, and 294 % 4 = 2 picks the third
    // colour.
    unsigned sum = 0;
    for (const QChar c : mode)
        sum += c.unicode();
    return kOtherColours[sum % kOtherColours.size()];
}

ChartScale NiceScale(double top)
{
    // Written as !(top > 5) so that a NaN also gets the default 0 to 5 axis.
    if (!(top > 5))
        return {};
    // magnitude is the power of ten at or below top/5. For top = 37 it is 1, and steps of 1, 2 and
    // 5 give at most 5, 10 and 25, too short. A step of 10 fits, and the max is ceil(3.7)*10 = 40.
    const double magnitude = std::pow(10.0, std::floor(std::log10(top / 5)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        const double step = factor * magnitude;
        // The 1e-9 keeps a top that is exactly five steps (25 with step 5) from moving up to the
        // next step through rounding.
        if (top <= 5 * step + 1e-9)
            return {std::ceil(top / step - 1e-9) * step, step};
    }
    // Since top/5 is below ten times magnitude, the step of ten always fits; this line only covers
    // rounding in pow and log10.
    return {10 * magnitude * 5, 10 * magnitude};
}

bool ReportChart::isEmpty() const
{
    return series.isEmpty() && accuracy.isEmpty() && scores.isEmpty() && charactersMet == 0
           && charactersMastered == 0;
}

ReportChart BuildReportChart(const RecordReport &report)
{
    ReportChart chart;
    chart.from = report.from;
    chart.to = report.to;
    chart.charactersMet = report.charactersMet;
    chart.charactersRight = report.charactersRight;
    chart.charactersMastered = report.charactersMastered;
    chart.mostMissed = report.mostMissed;

    QStringList modes;
    for (const RecordReport::DayMinutes &entry : report.minutes) {
        // Modes whose minutes are all zero or less get no series and no legend entry.
        if (entry.minutes > 0 && !modes.contains(entry.mode))
            modes.append(entry.mode);
    }
    sortModes(modes);
    for (const QString &mode : std::as_const(modes))
        chart.series.append({mode, ModeTitle(mode), ModeColour(mode)});

    const qint64 dayCount = report.from.isValid() && report.to.isValid() ? report.from.daysTo(report.to) + 1 : 0;
    // A week has every date under its bar; a month every fifth, today's included.
    const qint64 labelEvery = dayCount <= 10 ? 1 : (dayCount + 5) / 6;
    for (qint64 i = 0; i < dayCount; ++i) {
        ReportChart::Day day;
        day.day = report.from.addDays(i);
        day.minutes.fill(0.0, modes.size());
        day.labelled = (dayCount - 1 - i) % labelEvery == 0;
        chart.days.append(day);
    }
    double top = 0;
    for (const RecordReport::DayMinutes &entry : report.minutes) {
        const qint64 index = report.from.daysTo(entry.day);
        const qsizetype series = modes.indexOf(entry.mode);
        // Entries outside the period, or for a mode that got no series, are dropped from the days
        // and from totalMinutes alike.
        if (index < 0 || index >= dayCount || series < 0)
            continue;
        ReportChart::Day &day = chart.days[index];
        day.minutes[series] += entry.minutes;
        day.total += entry.minutes;
        // The scale follows the tallest stacked bar, not the largest single mode.
        top = std::max(top, day.total);
        chart.totalMinutes += entry.minutes;
    }
    chart.daysStudied = int(std::count_if(chart.days.cbegin(), chart.days.cend(),
                                          [](const ReportChart::Day &day) { return day.total > 0; }));
    chart.scale = NiceScale(top);

    // A copy, because the report is const and the accuracy rows are sorted into legend order.
    QList<RecordReport::ModeAccuracy> accuracy = report.accuracy;
    std::sort(accuracy.begin(), accuracy.end(),
              [](const auto &a, const auto &b) { return modeBefore(a.mode, b.mode); });
    for (const RecordReport::ModeAccuracy &entry : std::as_const(accuracy)) {
        const int answers = entry.right + entry.hint + entry.wrong;
        // Modes without any graded answer get no accuracy row.
        if (answers > 0) {
            chart.accuracy.append({entry.mode, ModeTitle(entry.mode), ModeColour(entry.mode),
                                   int(std::lround(entry.accuracy() * 100)), answers});
        }
    }

    for (const RecordReport::Score &score : report.scores)
        chart.scores.append({score.time, score.name, std::clamp(score.score, 0, 100)});
    return chart;
}
