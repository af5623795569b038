/*
 * Keeps the record's database writes on one thread of their own: other threads queue answers with
 * push() or hand over work with run(), and the writer thread drains both in serve(). Answers wait
 * up to kGather for company and then go in batches of at most kBatch, each batch in one
 * transaction that inserts every event and updates the item it reviews. A failed batch stays at
 * the front of the queue and is retried after retryInterval. The mutex guards the queue, the tasks
 * and the timing fields; the connection and the prepared statements belong to the writer thread
 * alone.
 */
#include "RecordWriter.h"

#include "RecordDatabase.h"

#include <QSqlError>

#include <future>

using namespace Qt::StringLiterals;

namespace {

// How many queued answers one transaction writes at the most.
constexpr std::size_t kBatch = 2000;
// How long the first answer of a batch waits for others: a burst (a finished
// paper, an import of answers) then goes in one transaction instead of one
// each, and an answer is on disk a moment after the child gave it.
constexpr std::chrono::milliseconds kGather(50);

// The select and the save both use this list, so itemFromRow's column indices and bindItem's
// binding order must follow it exactly.
const QString kItemColumns = u"profile, kind, item, book, lesson, first_met, difficulty, stability, last_review, "
                             u"last_review_day, due_day, reps, lapses, open_mistake, wrong_answer, wrong_key, "
                             u"wrong_time, right_review_days, last_right_day"_s;

// Reads a row of the item select by position in kItemColumns. Column 0 (profile) is already known
// to the caller, and column 9 (last_review_day) is skipped because bindItem derives it from the
// last review on every save.
ItemState itemFromRow(const QSqlQuery &row)
{
    ItemState state;
    state.kind = RecordKind(row.value(1).toInt());
    state.item = row.value(2).toString();
    state.book = row.value(3).toInt();
    state.lesson = row.value(4).toString();
    state.firstMet = RecordTimeOf(row.value(5));
    state.card.difficulty = row.value(6).toDouble();
    state.card.stability = row.value(7).toDouble();
    state.card.lastReview = RecordTimeOf(row.value(8));
    state.card.due = RecordDayOf(row.value(10));
    state.card.reps = row.value(11).toInt();
    state.card.lapses = row.value(12).toInt();
    state.openMistake = row.value(13).toBool();
    state.wrongAnswer = row.value(14).toString();
    state.wrongKey = row.value(15).toString();
    state.wrongAt = RecordTimeOf(row.value(16));
    state.rightReviewDays = row.value(17).toInt();
    state.lastRightDay = RecordDayOf(row.value(18));
    return state;
}

// Binds the 19 positional values of the save statement in the order of kItemColumns; a value out
// of place lands in the wrong column without any error.
void bindItem(QSqlQuery &query, qint64 profile, const ItemState &state)
{
    query.addBindValue(profile);
    query.addBindValue(int(state.kind));
    query.addBindValue(RecordText(state.item));
    query.addBindValue(state.book);
    query.addBindValue(RecordText(state.lesson));
    query.addBindValue(state.firstMet.toMSecsSinceEpoch());
    query.addBindValue(state.card.difficulty);
    query.addBindValue(state.card.stability);
    query.addBindValue(RecordTimeValue(state.card.lastReview));
    // The Julian day of the last review's date, or null for a card never reviewed.
    query.addBindValue(state.card.lastReview.isValid() ? QVariant(state.card.lastReview.date().toJulianDay())
                                                       : QVariant());
    query.addBindValue(RecordDayValue(state.card.due));
    query.addBindValue(state.card.reps);
    query.addBindValue(state.card.lapses);
    query.addBindValue(int(state.openMistake));
    query.addBindValue(RecordText(state.wrongAnswer));
    query.addBindValue(RecordText(state.wrongKey));
    query.addBindValue(RecordTimeValue(state.wrongAt));
    query.addBindValue(state.rightReviewDays);
    query.addBindValue(RecordDayValue(state.lastRightDay));
}

// Binds the 14 values of the event insert in its column order; the day column is the Julian day of
// event.time, which writeEvent has already moved into the record zone.
void bindEvent(QSqlQuery &query, const RecordEvent &event)
{
    query.addBindValue(event.profile);
    query.addBindValue(event.time.toMSecsSinceEpoch());
    query.addBindValue(event.time.date().toJulianDay());
    query.addBindValue(event.durationMs);
    query.addBindValue(RecordText(event.mode));
    query.addBindValue(event.book);
    query.addBindValue(RecordText(event.lesson));
    query.addBindValue(int(event.kind));
    query.addBindValue(RecordText(event.item));
    query.addBindValue(RecordText(event.answer));
    query.addBindValue(RecordText(event.key));
    query.addBindValue(int(event.result));
    // Only a Score event stores a score; every other kind leaves the column null.
    query.addBindValue(event.kind == RecordKind::Score ? QVariant(event.score) : QVariant());
    query.addBindValue(RecordText(event.extra));
}

} // namespace

// The thread fills path and notice and then sets the promise, so once ready.wait() returns both
// can be read. `opened` lives on this stack; that works because the constructor blocks until loop
// sets it, and loop never touches it again.
RecordStore::Writer::Writer(const QString &folder, const QDateTime &now)
{
    std::promise<void> opened;
    std::future<void> ready = opened.get_future();
    m_thread = std::thread([this, folder, now, &opened] { loop(folder, now, opened); });
    ready.wait();
}

RecordStore::Writer::~Writer()
{
    {
        // Setting the flag under the mutex means serve cannot check m_stopping and then start
        // waiting in between, which would lose this notify.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // Joining waits for loop's last write and for the connection to close.
    m_thread.join();
}

// Only the first answer of an empty queue sets m_gatheredBy. Answers pushed at 0, 10 and 20 ms all
// go in one transaction at about 50 ms.
void RecordStore::Writer::push(RecordEvent &&event)
{
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_events.empty())
            m_gatheredBy = std::chrono::steady_clock::now() + kGather;
        m_events.push_back(std::move(event));
        // The writer waits for the first answer of a batch, or for a full one.
        wake = m_events.size() == 1 || m_events.size() == kBatch;
    }
    // The notify comes after the lock is released, so the woken writer does not block at once on
    // the mutex.
    if (wake)
        m_wake.notify_one();
}

// The task captures `work` and `done` by reference; they stay valid because this call blocks until
// the task has set `done`.
void RecordStore::Writer::run(const std::function<void(Writer &)> &work)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    {
        std::lock_guard lock(m_mutex);
        m_tasks.emplace_back([this, &work, &done] {
            work(*this);
            done.set_value();
        });
    }
    m_wake.notify_one();
    finished.wait();
}

// The count includes a batch that is being written right now, because a batch is erased from the
// queue only after its commit.
int RecordStore::Writer::pending() const
{
    std::lock_guard lock(m_mutex);
    return int(m_events.size());
}

// Writes every queued event; false when a batch failed (it stays queued).
bool RecordStore::Writer::writePending()
{
    for (;;) {
        std::vector<RecordEvent> batch;
        {
            std::lock_guard lock(m_mutex);
            if (m_events.empty())
                return true;
            const std::size_t count = std::min(kBatch, m_events.size());
            // The events are copied, not moved: they stay queued until the commit succeeds. Other
            // threads only append at the back, so the copied front stays as it was while the lock
            // is released.
            batch.assign(m_events.begin(), m_events.begin() + std::ptrdiff_t(count));
        }
        // The write runs outside the lock, so push() never waits on the disk.
        const QString error = writeBatch(batch);
        std::lock_guard lock(m_mutex);
        if (!error.isEmpty()) {
            // Said once; the retries stay quiet until writing works again.
            if (!m_failing)
                qWarning("record: %d answers wait to be written (%s); trying again", int(m_events.size()),
                         qPrintable(error));
            m_failing = true;
            // retryInterval is atomic, so another thread may change it while this runs; each
            // failure reads its current value.
            m_retryAt = std::chrono::steady_clock::now() + retryInterval.load();
            return false;
        }
        if (m_failing)
            qInfo("record: writing works again");
        m_failing = false;
        // Only the written count is erased; answers pushed during the write stay queued for the
        // next round of the loop.
        m_events.erase(m_events.begin(), m_events.begin() + std::ptrdiff_t(batch.size()));
    }
}

std::optional<ItemState> RecordStore::Writer::loadItem(qint64 profile, RecordKind kind, const QString &item, bool *ok)
{
    ensureStatements();
    QSqlQuery &query = m_selectItem;
    query.addBindValue(profile);
    query.addBindValue(int(kind));
    query.addBindValue(RecordText(item));
    *ok = query.exec();
    std::optional<ItemState> state;
    // When the select succeeds but finds no row, the result is empty and *ok is true: the item is
    // new.
    if (*ok && query.next())
        state = itemFromRow(query);
    // Releases the result so the same prepared statement can run again for the next answer.
    query.finish();
    return state;
}

void RecordStore::Writer::loop(const QString &folder, const QDateTime &now, std::promise<void> &opened)
{
    // The connection name holds this Writer's address in hex, so each Writer alive at once has its
    // own Qt connection name.
    const QString name = u"chendu-record-%1"_s.arg(quintptr(this), 0, 16);
    {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        const RecordOpening opening = OpenRecordDatabase(db, folder, now);
        path = opening.path;
        notice = opening.notice;
        // path and notice are set before the promise, and the constructor reads them only after
        // it.
        opened.set_value();
        serve();
        // The closing write is the last try; if it fails, the answers are reported as lost and not
        // retried.
        writePending();
        if (const int lost = pending())
            qWarning("record: %d answers could not be written before closing", lost);
        // Every query and the handle must drop the connection before removeDatabase, which Qt
        // expects to be called with no QSqlDatabase or QSqlQuery still using it.
        m_insertEvent = QSqlQuery();
        m_selectItem = QSqlQuery();
        m_saveItem = QSqlQuery();
        db.close();
        db = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(name);
}

void RecordStore::Writer::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_tasks.empty()) {
            const std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            // A task sees every answer recorded before it, unless writing
            // fails: then the answers wait for their retry (or a flush()) and
            // the task does not wait for another failure first.
            const bool write = !m_failing || std::chrono::steady_clock::now() >= m_retryAt;
            lock.unlock();
            if (write)
                writePending();
            task();
            lock.lock();
            continue;
        }
        // Tasks are checked first, so every run() queued before the stop still gets its answer.
        if (m_stopping)
            return; // the last write is the closing's
        // When the batch has gathered (or is full), or, after a failure, when
        // the retry is due.
        const auto writeAt = m_failing ? m_retryAt : m_gatheredBy;
        // While failing, a full queue does not force a write; it waits for m_retryAt, so the
        // writer does not loop on a database that keeps refusing.
        const bool full = !m_failing && m_events.size() >= kBatch;
        if (!m_events.empty() && (full || std::chrono::steady_clock::now() >= writeAt)) {
            lock.unlock();
            writePending();
            lock.lock();
            continue;
        }
        // With nothing queued, the writer sleeps until a push, a task or the stop. Otherwise it
        // wakes at the deadline; a spurious or early wake just goes round the loop again.
        if (m_events.empty())
            m_wake.wait(lock);
        else
            m_wake.wait_until(lock, writeAt);
    }
}

// Writes the answers and their items in one transaction; the error, or
// empty when all went in.
QString RecordStore::Writer::writeBatch(const std::vector<RecordEvent> &batch)
{
    // A single failed event or a failed commit rolls back the whole batch, so a batch is either
    // all on disk or still all queued.
    if (!db.transaction())
        return db.lastError().text();
    for (const RecordEvent &event : batch) {
        const QString error = writeEvent(event);
        if (!error.isEmpty()) {
            db.rollback();
            return error;
        }
    }
    if (db.commit())
        return {};
    const QString error = db.lastError().text();
    db.rollback();
    return error;
}

// The three statements of every answer, prepared once.
void RecordStore::Writer::ensureStatements()
{
    // m_prepared stays false if any prepare fails, so the next call makes all three statements
    // again. Because of &&, the statements after a failed one are not prepared at all.
    if (m_prepared)
        return;
    m_insertEvent = QSqlQuery(db);
    m_selectItem = QSqlQuery(db);
    m_saveItem = QSqlQuery(db);
    m_prepared = m_insertEvent.prepare(u"INSERT INTO events (profile, time, day, duration_ms, mode, book, lesson, "
                                       u"kind, item, answer, key, result, score, extra) "
                                       u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s)
                 && m_selectItem.prepare(u"SELECT "_s + kItemColumns
                                         + u" FROM items WHERE profile = ? AND kind = ? AND item = ?"_s)
                 && m_saveItem.prepare(u"INSERT OR REPLACE INTO items ("_s + kItemColumns
                                       + u") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
}

QString RecordStore::Writer::writeEvent(const RecordEvent &given)
{
    ensureStatements();
    // Days are the record zone's days, whatever clock stamped the answer.
    RecordEvent event = given;
    // The copy carries the time in RecordZone, so the day stored in bindEvent and the days
    // ApplyEvent counts both use that zone's calendar.
    event.time = given.time.toTimeZone(RecordZone());
    bindEvent(m_insertEvent, event);
    if (!m_insertEvent.exec())
        return m_insertEvent.lastError().text();
    // Only characters and words with an item name have a schedule; every other event is stored as
    // an event only.
    if (!IsReviewedKind(event.kind) || event.item.isEmpty())
        return {};
    bool ok = false;
    // The item is read inside the batch's open transaction, so an item answered twice in one batch
    // sees the save from its first answer.
    const std::optional<ItemState> before = loadItem(event.profile, event.kind, event.item, &ok);
    if (!ok)
        return m_selectItem.lastError().text();
    bindItem(m_saveItem, event.profile, ApplyEvent(before, event, fsrs));
    return m_saveItem.exec() ? QString() : m_saveItem.lastError().text();
}

