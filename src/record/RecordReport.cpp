/*
 * Builds one profile's learning report over an inclusive range of days from the events and items
 * tables. BuildRecordReport() sets the range and then runs four separate queries, each filling its
 * own part of the report. A query that fails is logged by RunRecordQuery() and leaves its part
 * empty. Minutes are kept per day and mode, and minutesOn() and minutesIn() sum them across modes
 * or across days.
 */
#include "RecordDatabase.h"
#include "RecordTypes.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

double RecordReport::minutesOn(const QDate &day) const
{
    double sum = 0;
    for (const DayMinutes &entry : minutes) {
        if (entry.day == day)
            sum += entry.minutes;
    }
    return sum;
}

double RecordReport::minutesIn(const QString &mode) const
{
    double sum = 0;
    for (const DayMinutes &entry : minutes) {
        if (entry.mode == mode)
            sum += entry.minutes;
    }
    return sum;
}

namespace {

// Minutes by day and mode, and the accuracy of each mode: one scan of the
// covering index events_by_day.
void addTimeAndAccuracy(QSqlDatabase &db, RecordReport &report, const QVariantList &range)
{
    QSqlQuery query(db);
    if (!RunRecordQuery(query,
                        u"SELECT day, mode, kind, result, sum(duration_ms), count(*) FROM events "
                        u"WHERE profile = ? AND day BETWEEN ? AND ? GROUP BY day, mode, kind, result"_s,
                        range, "the report's minutes"))
        return;
    QMap<QString, RecordReport::ModeAccuracy> accuracy;
    while (query.next()) {
        // Days are stored as Julian day numbers.
        const QDate day = QDate::fromJulianDay(query.value(0).toLongLong());
        const QString mode = query.value(1).toString();
        const auto kind = RecordKind(query.value(2).toInt());
        const auto result = RecordResult(query.value(3).toInt());
        // Durations are in ms: 90000 ms gives 1.5 minutes.
        const double minutes = query.value(4).toDouble() / 60000.0;
        const int count = query.value(5).toInt();
        // Consecutive rows of the same day and mode are merged into one entry, summing across
        // kinds and results.
        if (report.minutes.isEmpty() || report.minutes.last().day != day || report.minutes.last().mode != mode)
            report.minutes.append({day, mode, 0.0});
        report.minutes.last().minutes += minutes;
        // Score events add to the minutes but not to accuracy.
        if (kind == RecordKind::Score)
            continue;
        // The QMap keeps modes sorted by name, so the accuracy list comes out in that order.
        RecordReport::ModeAccuracy &entry = accuracy[mode];
        entry.mode = mode;
        if (result == RecordResult::Right)
            entry.right += count;
        else if (result == RecordResult::Hint)
            entry.hint += count;
        else if (result == RecordResult::Wrong)
            entry.wrong += count;
    }
    for (const RecordReport::ModeAccuracy &entry : std::as_const(accuracy)) {
        // A mode whose answers fall under none of the three counted results is left out.
        if (entry.right + entry.hint + entry.wrong > 0)
            report.accuracy.append(entry);
    }
}

// Characters met, right and missed. A short period reads its days from
// events_by_day and groups them; a long one walks the profile's characters
// in events_by_item, already grouped.
void addCharacters(QSqlDatabase &db, RecordReport &report, const QVariantList &range, int days)
{
    // INDEXED BY forces the chosen index; periods up to 62 days read events_by_day.
    const QString index = days <= 62 ? u"events_by_day"_s : u"events_by_item"_s;
    QSqlQuery query(db);
    if (!RunRecordQuery(query,
                        u"SELECT item, sum(result = 0), sum(result = 1) FROM events INDEXED BY %1 "
                        u"WHERE profile = ? AND kind = 0 AND day BETWEEN ? AND ? GROUP BY item"_s.arg(index),
                        range, "the report's characters"))
        return;
    while (query.next()) {
        ++report.charactersMet;
        // Column 1 counts an item's rows with result 0 and column 2 its rows with result 1; one
        // such row is enough for a character to count as right.
        if (query.value(1).toInt() > 0)
            ++report.charactersRight;
        if (const int misses = query.value(2).toInt())
            report.mostMissed.append({query.value(0).toString(), misses});
    }
    // The most misses come first, and ties are ordered by item text so the list is stable.
    std::sort(report.mostMissed.begin(), report.mostMissed.end(), [](const auto &a, const auto &b) {
        return a.misses != b.misses ? a.misses > b.misses : a.item < b.item;
    });
    if (report.mostMissed.size() > 10)
        report.mostMissed.resize(10);
}

// Mastered: R(t, S) ≥ 0.9 exactly when t ≤ S, since R(S, S) = 0.9 and R falls
// with t; a character with an open mistake is not mastered.
void addMastered(QSqlDatabase &db, RecordReport &report, qint64 profile, qint64 today)
{
    // Compares days since the last review with stability in days, so no power is needed. A
    // character last reviewed 5 days ago counts with S = 7.2 but not with S = 4.8. A NULL
    // last_review_day fails the comparison and is not counted.
    report.charactersMastered = int(RecordScalar(db,
                                                 u"SELECT count(*) FROM items WHERE profile = ? AND kind = 0 "
                                                 u"AND reps > 0 AND open_mistake = 0 AND ? - last_review_day <= stability"_s,
                                                 {profile, today}, "the report's mastered characters"));
}

void addScores(QSqlDatabase &db, RecordReport &report, const QVariantList &range)
{
    QSqlQuery query(db);
    // Scores are ordered by time, with id breaking ties within the same millisecond.
    if (!RunRecordQuery(query,
                        u"SELECT time, mode, item, score FROM events "
                        u"WHERE profile = ? AND kind = 3 AND day BETWEEN ? AND ? ORDER BY time, id"_s,
                        range, "the report's scores"))
        return;
    while (query.next()) {
        report.scores.append({RecordTimeOf(query.value(0)), query.value(1).toString(),
                              query.value(2).toString(), query.value(3).toInt()});
    }
}

} // namespace

RecordReport BuildRecordReport(QSqlDatabase &db, qint64 profile, const QDate &today, int days)
{
    RecordReport report;
    report.to = today;
    // The range is inclusive: 7 days runs from today−6 to today, and any value below 1 means today
    // only.
    report.from = today.addDays(1 - std::max(days, 1));
    const QVariantList range{profile, report.from.toJulianDay(), report.to.toJulianDay()};
    addTimeAndAccuracy(db, report, range);
    // The raw `days` is passed on, so the index choice follows the caller's value.
    addCharacters(db, report, range, days);
    addMastered(db, report, profile, today.toJulianDay());
    addScores(db, report, range);
    return report;
}
