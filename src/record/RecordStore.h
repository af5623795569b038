#pragma once
// The child's own record: every answer of every child profile, the review
// schedule (FSRS) of the characters and words met, the 错题本, 今日复习 and
// the report. Logic only (Qt Core and Qt SQL); the windows read and hand in
// the plain structs of RecordTypes.h.
//
// Where: $XDG_DATA_HOME/chendu/record.sqlite (defaultFolder()); tests hand in
// a folder of their own. SQLite with a write-ahead log; PRAGMA user_version
// is the schema version, brought up by the migrations of RecordDatabase.cpp.
// A file that cannot be opened or read, that a newer program wrote, or that
// cannot be written is moved aside as record-<yyyy-MM-ddTHHmmss>.sqlite and a
// fresh record begins; where the folder cannot be written the record lives in
// memory until the program closes. takeNotice() gives the status-bar sentence
// that says so, once.
//
// Schema (times in ms since the epoch, days as Julian day numbers of the local
// date, kinds and results as the numbers of RecordKind and RecordResult):
//   profiles(id, name unique, picture, book, created)
//   events(id, profile, time, day, duration_ms, mode, book, lesson, kind,
//          item, answer, key, result, score, extra)
//     events_by_day(profile, day, mode, kind, result, duration_ms, item)
//     events_by_item(profile, kind, item, day, result)
//   items(profile, kind, item: the key; book, lesson, first_met; the FSRS
//         card: difficulty, stability, last_review, last_review_day, due_day,
//         reps, lapses; the 错题本: open_mistake, wrong_answer, wrong_key,
//         wrong_time, right_review_days, last_right_day)
//     items_due(profile, open_mistake, due_day, item) where reps > 0
//     items_mistakes(profile, book, lesson, wrong_time) where open_mistake = 1
//   meta(key, value): last_profile
//
// Threading: one writer thread owns the only connection. record() stamps the
// event and appends it to a queue (a few microseconds on the calling thread);
// the writer gathers what comes within 50 ms and writes it in one
// transaction, answers and items together. A failed write is logged once,
// keeps its answers at the head of the queue, and is tried again every
// retryInterval() and at every flush(). Every other call runs on the writer
// thread after the answers queued before it were written, and waits for its
// result, so a query sees every answer recorded before it (while writing
// fails, every answer written so far). flush() writes what is queued (tests,
// closing); the destructor tries once more and logs what it could not write.
//
// Export: one profile as a small SQLite file of the same schema and version
// (one profile row, its events and items, no write-ahead log). Import copies
// the file, brings an older one up to our schema, refuses a newer one, and
// always makes a new profile (name + “（导入）” when the name is taken).

#include "record/RecordTypes.h"
#include "record/ReviewRules.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class RecordStore
{
public:
    using Clock = std::function<QDateTime()>;

    struct ImportResult
    {
        qint64 profile = 0; // 0 when refused
        QString name;       // the new profile's name
        QString message;    // why it was refused, in Chinese for the window
    };

    // Opens the record in `folder` (made if missing). `clock` gives "now" to
    // record() and "today" to the queries; the system clock by default.
    explicit RecordStore(const QString &folder, Clock clock = {});
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // $XDG_DATA_HOME/chendu (GenericDataLocation + "/chendu").
    static QString defaultFolder();

    QString databasePath() const; // empty while the record lives in memory
    bool inMemory() const { return databasePath().isEmpty(); }
    // The sentence for the status bar about a record that could not be
    // opened; empty after the first call.
    QString takeNotice();

    // Recording
    void record(RecordEvent event);
    // Writes everything queued; false when some could not be written (they
    // stay queued and are tried again).
    bool flush();
    int pendingEvents() const;
    std::chrono::milliseconds retryInterval() const;
    void setRetryInterval(std::chrono::milliseconds interval);

    // Profiles
    QList<RecordProfile> profiles();
    // The new profile's id; 0 when the name is empty or taken.
    qint64 addProfile(const QString &name, int picture = 0);
    bool renameProfile(qint64 profile, const QString &name);
    bool setProfilePicture(qint64 profile, int picture);
    bool setProfileBook(qint64 profile, int book);
    ProfileContents profileContents(qint64 profile);
    // Deletes the profile with its events and items; says how many went.
    ProfileContents deleteProfile(qint64 profile);
    // The profile used last, 0 when none or deleted.
    qint64 lastProfile();
    void setLastProfile(qint64 profile);

    // Export and import of one profile (see above).
    bool exportProfile(qint64 profile, const QString &file, QString *message = nullptr);
    ImportResult importProfile(const QString &file);

    // The record
    QList<RecordEvent> events(qint64 profile);
    std::optional<ItemState> item(qint64 profile, RecordKind kind, const QString &item);
    // The 错题本: open mistakes by book and lesson, oldest mistake first.
    QList<MistakeGroup> mistakes(qint64 profile);
    int mistakeCount(qint64 profile);
    // 今日复习: items due today or earlier, open mistakes first, then the
    // earliest due; at most `limit`.
    QList<DueItem> dueToday(qint64 profile, int limit = 20);
    int dueCount(qint64 profile);
    // The report of the last `days` days, today included.
    RecordReport report(qint64 profile, int days);

    class Writer;

private:
    QDateTime now() const;
    void run(const std::function<void(Writer &)> &work);

    Clock m_clock;
    std::unique_ptr<Writer> m_writer;
};
