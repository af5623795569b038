#pragma once
// The record's writer thread (see RecordStore.h): its queue of answers, its
// tasks, and the one connection to the database, which only it touches.

#include "record/Fsrs.h"
#include "record/RecordStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

class RecordStore::Writer
{
public:
    // Opens the database on the new thread and returns when it is open.
    Writer(const QString &folder, const QDateTime &now);
    // Writes what is queued (one last try) and closes.
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Any thread.
    void push(RecordEvent &&event);
    // Runs `work` on the writer thread after the answers queued before it were
    // written (or failed to be), and waits for it.
    void run(const std::function<void(Writer &)> &work);
    int pending() const;

    // The writer thread only.
    bool writePending(); // false when a batch failed (it stays queued)
    std::optional<ItemState> loadItem(qint64 profile, RecordKind kind, const QString &item, bool *ok);

    QSqlDatabase db; // the writer thread only
    const Fsrs fsrs;
    QString path;    // set before the constructor returns
    QString notice;  // likewise; the store takes it
    std::atomic<std::chrono::milliseconds> retryInterval{std::chrono::milliseconds(2000)};

private:
    void loop(const QString &folder, const QDateTime &now, std::promise<void> &opened);
    void serve();
    void ensureStatements();
    QString writeBatch(const std::vector<RecordEvent> &batch);
    QString writeEvent(const RecordEvent &event);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<RecordEvent> m_events;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    bool m_failing = false;
    std::chrono::steady_clock::time_point m_retryAt;
    std::chrono::steady_clock::time_point m_gatheredBy; // when the queued answers are written
    std::thread m_thread;
    // The writer thread only: the three statements of every answer.
    bool m_prepared = false;
    QSqlQuery m_insertEvent;
    QSqlQuery m_selectItem;
    QSqlQuery m_saveItem;
};
