/*
 * Answers, profiles, the review schedule and the report all pass through one Writer that
 * RecordStore owns; every call except record() and the retry-interval accessors hands a lambda to
 * run(). The lambda works on the Writer's database connection and fills a local that the method
 * captures by reference and returns after run() comes back. record() only stamps an event and
 * pushes it onto the Writer's queue, and flush() asks the Writer to write that queue. The clock is
 * shared: record() stamps events with now(), and the due and report queries turn now() into
 * today's date.
 */
#include "RecordStore.h"

#include "RecordDatabase.h"
#include "RecordWriter.h"

#include <QSqlQuery>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// An exact match on the stored name; callers pass names already trimmed, so " 小明 " and "小明"
// collide.
bool nameTaken(QSqlDatabase &db, const QString &name)
{
    return RecordScalar(db, u"SELECT count(*) FROM profiles WHERE name = ?"_s, {name}, "looking up a name") > 0;
}

// Changes one column of a profile; true when the profile was there.
bool updateProfile(QSqlDatabase &db, const QString &column, const QVariant &value, qint64 profile)
{
    QSqlQuery query(db);
    return RunRecordQuery(query, u"UPDATE profiles SET %1 = ? WHERE id = ?"_s.arg(column), {value, profile},
                          "changing a profile")
           && query.numRowsAffected() == 1;
}

// Both counts are taken separately and outside any transaction.
ProfileContents contentsOf(QSqlDatabase &db, qint64 profile)
{
    return {RecordScalar(db, u"SELECT count(*) FROM events WHERE profile = ?"_s, {profile}, "counting answers"),
            RecordScalar(db, u"SELECT count(*) FROM items WHERE profile = ?"_s, {profile}, "counting items")};
}

} // namespace

// m_clock is declared before m_writer, so it is set before the body calls now() to hand the Writer
// its opening time.
RecordStore::RecordStore(const QString &folder, Clock clock)
    : m_clock(std::move(clock))
{
    m_writer = std::make_unique<Writer>(folder, now());
}

// Defined here, where Writer is complete, because std::unique_ptr cannot destroy an incomplete
// type from the header.
RecordStore::~RecordStore() = default;

QString RecordStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/chendu"_s;
}

QString RecordStore::databasePath() const
{
    return m_writer->path;
}

QString RecordStore::takeNotice()
{
    // std::exchange leaves an empty string behind, so a second call returns empty until the Writer
    // sets a new notice.
    return std::exchange(m_writer->notice, QString());
}

QDateTime RecordStore::now() const
{
    // Without an injected clock, the UTC time is moved into RecordZone(), so the dates taken from
    // now() are dates in that zone.
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc().toTimeZone(RecordZone());
}

void RecordStore::run(const std::function<void(Writer &)> &work)
{
    m_writer->run(work);
}

void RecordStore::record(RecordEvent event)
{
    // Ids start at 1, so 0 or a negative id is dropped here rather than queued.
    if (event.profile <= 0) {
        qWarning("record: an answer without a profile is not recorded");
        return;
    }
    // The time is stamped on the calling thread when the answer is given, not when the Writer
    // later writes it.
    if (!event.time.isValid())
        event.time = now();
    m_writer->push(std::move(event));
}

bool RecordStore::flush()
{
    bool written = false;
    // `written` stays false if the work never runs.
    run([&](Writer &writer) { written = writer.writePending(); });
    return written;
}

int RecordStore::pendingEvents() const
{
    return m_writer->pending();
}

std::chrono::milliseconds RecordStore::retryInterval() const
{
    // retryInterval is read and set through load() and store(), without run(), so these two calls
    // do not wait behind queued work.
    return m_writer->retryInterval.load();
}

void RecordStore::setRetryInterval(std::chrono::milliseconds interval)
{
    m_writer->retryInterval.store(interval);
}

QList<RecordProfile> RecordStore::profiles()
{
    QList<RecordProfile> result;
    run([&](Writer &writer) {
        QSqlQuery query(writer.db);
        // On failure the list comes back empty. Rows come in id order, which is creation order.
        if (!RunRecordQuery(query, u"SELECT id, name, picture, book, created FROM profiles ORDER BY id"_s, {},
                            "reading the profiles"))
            return;
        while (query.next()) {
            result.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toInt(),
                           query.value(3).toInt(), RecordTimeOf(query.value(4))});
        }
    });
    return result;
}

qint64 RecordStore::addProfile(const QString &name, int picture)
{
    const QString trimmed = name.trimmed();
    // A name that is blank after trimming returns 0 before touching the database.
    if (trimmed.isEmpty())
        return 0;
    // `created` is taken on the calling thread, before the work is handed over.
    const QDateTime created = now();
    qint64 id = 0;
    run([&](Writer &writer) {
        QSqlQuery query(writer.db);
        // The name check and the insert happen inside the same piece of work. `id` stays 0 when
        // the name is taken or the insert fails.
        if (!nameTaken(writer.db, trimmed)
            && RunRecordQuery(query, u"INSERT INTO profiles (name, picture, created) VALUES (?, ?, ?)"_s,
                              {trimmed, picture, created.toMSecsSinceEpoch()}, "adding a profile"))
            id = query.lastInsertId().toLongLong();
    });
    return id;
}

bool RecordStore::renameProfile(qint64 profile, const QString &name)
{
    const QString trimmed = name.trimmed();
    bool done = false;
    run([&](Writer &writer) {
        // Renaming a profile to its own current name finds that name taken and returns false. For
        // example, renaming "小明" to "小明 " trims to "小明", which already exists, so the call returns
        // false.
        done = !trimmed.isEmpty() && !nameTaken(writer.db, trimmed)
               && updateProfile(writer.db, u"name"_s, trimmed, profile);
    });
    return done;
}

bool RecordStore::setProfilePicture(qint64 profile, int picture)
{
    bool done = false;
    run([&](Writer &writer) { done = updateProfile(writer.db, u"picture"_s, picture, profile); });
    return done;
}

bool RecordStore::setProfileBook(qint64 profile, int book)
{
    bool done = false;
    run([&](Writer &writer) { done = updateProfile(writer.db, u"book"_s, book, profile); });
    return done;
}

ProfileContents RecordStore::profileContents(qint64 profile)
{
    ProfileContents contents;
    run([&](Writer &writer) { contents = contentsOf(writer.db, profile); });
    return contents;
}

ProfileContents RecordStore::deleteProfile(qint64 profile)
{
    ProfileContents contents;
    run([&](Writer &writer) {
        QSqlDatabase &db = writer.db;
        // The counts are taken before deleting and are returned only when every step commits; a
        // failed transaction returns zeros.
        const ProfileContents counted = contentsOf(db, profile);
        // The meta row is removed only when it points at this profile. Meta values are text, hence
        // QString::number.
        const QList<std::pair<QString, QVariant>> steps{
            {u"DELETE FROM events WHERE profile = ?"_s, profile},
            {u"DELETE FROM items WHERE profile = ?"_s, profile},
            {u"DELETE FROM profiles WHERE id = ?"_s, profile},
            {u"DELETE FROM meta WHERE key = 'last_profile' AND value = ?"_s, QString::number(profile)},
        };
        // All four deletes commit together or none does: the first failing step makes the lambda
        // return false.
        const bool deleted = RecordTransaction(db, [&] {
            for (const auto &[sql, value] : steps) {
                QSqlQuery query(db);
                if (!RunRecordQuery(query, sql, {value}, "deleting a profile"))
                    return false;
            }
            return true;
        });
        if (deleted)
            contents = counted;
    });
    return contents;
}

qint64 RecordStore::lastProfile()
{
    qint64 profile = 0;
    run([&](Writer &writer) {
        // The join drops a last_profile value whose profile no longer exists, so a deleted profile
        // yields no row. CAST is needed because meta stores the id as text.
        profile = RecordScalar(writer.db,
                               u"SELECT p.id FROM meta m JOIN profiles p ON p.id = CAST(m.value AS INTEGER) "
                               u"WHERE m.key = 'last_profile'"_s,
                               {}, "reading the last profile");
    });
    return profile;
}

void RecordStore::setLastProfile(qint64 profile)
{
    run([&](Writer &writer) {
        QSqlQuery query(writer.db);
        // The result is ignored: a failure leaves the previous value in place.
        RunRecordQuery(query, u"INSERT OR REPLACE INTO meta (key, value) VALUES ('last_profile', ?)"_s,
                       {QString::number(profile)}, "remembering the last profile");
    });
}

QList<RecordEvent> RecordStore::events(qint64 profile)
{
    QList<RecordEvent> result;
    run([&](Writer &writer) {
        QSqlQuery query(writer.db);
        // Answers come back in id order, the order in which they were written.
        if (!RunRecordQuery(query,
                            u"SELECT time, duration_ms, mode, book, lesson, kind, item, answer, key, result, score, "
                            u"extra FROM events WHERE profile = ? ORDER BY id"_s,
                            {profile}, "reading answers"))
            return;
        while (query.next()) {
            RecordEvent event;
            event.profile = profile;
            event.time = RecordTimeOf(query.value(0));
            event.durationMs = query.value(1).toLongLong();
            event.mode = query.value(2).toString();
            event.book = query.value(3).toInt();
            event.lesson = query.value(4).toString();
            event.kind = RecordKind(query.value(5).toInt());
            event.item = query.value(6).toString();
            event.answer = query.value(7).toString();
            event.key = query.value(8).toString();
            event.result = RecordResult(query.value(9).toInt());
            // A NULL score maps to -1, the same default RecordEvent uses for answers that are not
            // scores.
            event.score = query.value(10).isNull() ? -1 : query.value(10).toInt();
            event.extra = query.value(11).toString();
            result.append(event);
        }
    });
    return result;
}

std::optional<ItemState> RecordStore::item(qint64 profile, RecordKind kind, const QString &item)
{
    std::optional<ItemState> state;
    run([&](Writer &writer) {
        bool ok = false;
        state = writer.loadItem(profile, kind, item, &ok);
    });
    return state;
}

QList<MistakeGroup> RecordStore::mistakes(qint64 profile)
{
    QList<MistakeGroup> groups;
    run([&](Writer &writer) {
        QSqlQuery query(writer.db);
        if (!RunRecordQuery(query,
                            u"SELECT book, lesson, item, kind, wrong_answer, wrong_key, wrong_time, right_review_days "
                            u"FROM items WHERE profile = ? AND open_mistake = 1 "
                            u"ORDER BY book, lesson, wrong_time, item"_s,
                            {profile}, "reading the mistakes"))
            return;
        while (query.next()) {
            const int book = query.value(0).toInt();
            const QString lesson = query.value(1).toString();
            // Rows are sorted by book and then lesson, so each lesson's rows are consecutive. A
            // new group starts whenever the book or lesson differs from the previous row, and rows
            // within a group stay in wrong_time order.
            if (groups.isEmpty() || groups.last().book != book || groups.last().lesson != lesson)
                groups.append({book, lesson, {}});
            groups.last().entries.append({query.value(2).toString(), RecordKind(query.value(3).toInt()),
                                          query.value(4).toString(), query.value(5).toString(),
                                          RecordTimeOf(query.value(6)), query.value(7).toInt()});
        }
    });
    return groups;
}

int RecordStore::mistakeCount(qint64 profile)
{
    int count = 0;
    run([&](Writer &writer) {
        count = int(RecordScalar(writer.db, u"SELECT count(*) FROM items WHERE profile = ? AND open_mistake = 1"_s,
                                 {profile}, "counting the mistakes"));
    });
    return count;
}

QList<DueItem> RecordStore::dueToday(qint64 profile, int limit)
{
    // Days are compared as Julian day numbers of the clock's date, matching due_day.
    const qint64 today = now().date().toJulianDay();
    QList<DueItem> due;
    run([&](Writer &writer) {
        // Open mistakes, then the others: each a walk along items_due.
        for (const int mistake : {1, 0}) {
            QSqlQuery query(writer.db);
            // `return` leaves the whole lambda, so a full list or a failed query also skips the
            // pass for the remaining items. With limit 20 and 15 open mistakes due, the second
            // pass asks for LIMIT 5; with 20 or more open mistakes due, it never runs.
            if (due.size() >= limit
                || !RunRecordQuery(query,
                                   u"SELECT item, kind, book, lesson, due_day, stability, last_review_day FROM items "
                                   u"WHERE profile = ? AND reps > 0 AND open_mistake = ? AND due_day <= ? "
                                   u"ORDER BY due_day, item LIMIT ?"_s,
                                   {profile, mistake, today, limit - int(due.size())}, "reading the reviews"))
                return;
            while (query.next()) {
                // Whole days since the last review. For example, today 2460000 and last_review_day
                // 2459995 give elapsed 5, which together with the stored stability gives today's
                // retrievability.
                const double elapsed = double(today - query.value(6).toLongLong());
                due.append({query.value(0).toString(), RecordKind(query.value(1).toInt()), query.value(2).toInt(),
                            query.value(3).toString(), RecordDayOf(query.value(4)), mistake == 1,
                            writer.fsrs.retrievability(elapsed, query.value(5).toDouble())});
            }
        }
    });
    return due;
}

int RecordStore::dueCount(qint64 profile)
{
    const qint64 today = now().date().toJulianDay();
    int count = 0;
    run([&](Writer &writer) {
        // Counts the same rows as both passes of dueToday() together, without any limit.
        count = int(RecordScalar(writer.db,
                                 u"SELECT count(*) FROM items WHERE profile = ? AND reps > 0 "
                                 u"AND open_mistake IN (0, 1) AND due_day <= ?"_s,
                                 {profile, today}, "counting the reviews"));
    });
    return count;
}

RecordReport RecordStore::report(qint64 profile, int days)
{
    // Today is fixed from the clock before the work is handed over.
    const QDate today = now().date();
    RecordReport result;
    run([&](Writer &writer) { result = BuildRecordReport(writer.db, profile, today, days); });
    return result;
}
