#pragma once
// What the record tests share: a clock the test sets, and answers built in
// one line.

#include "record/RecordStore.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Starts on Monday 14 December 2026 at 09:00.
struct TestClock
{
    QDateTime now{QDate(2026, 12, 14), QTime(9, 0)};

    RecordStore::Clock clock()
    {
        return [this] { return now; };
    }
    void advanceDays(int days) { now = now.addDays(days); }
    QDate today() const { return now.date(); }
};

// A record in a folder of its own with one child, 小明, on a test clock.
struct RecordRig
{
    QTemporaryDir dir;
    TestClock time;
    RecordStore store{dir.path(), time.clock()};
    qint64 child = store.addProfile(u"小明"_s);
};

inline RecordEvent answerOf(qint64 profile, const QString &item, RecordResult result, const QString &answer = {},
                            RecordKind kind = RecordKind::Character)
{
    RecordEvent event;
    event.profile = profile;
    event.durationMs = 3000;
    event.mode = u"wnnx"_s;
    event.book = 1;
    event.lesson = u"lesson101"_s;
    event.kind = kind;
    event.item = item;
    event.key = item;
    event.answer = answer.isNull() && result == RecordResult::Right ? item : answer;
    event.result = result;
    return event;
}

// The n-th character of the CJK block, for long lists of items.
inline QString characterNumber(int n)
{
    return QString(QChar(0x4E00 + n));
}

// Runs `statements` on the record's file through a connection of the test's
// own, beside the store's (a trigger that refuses writes, a newer version).
inline void execSide(const QString &file, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-side"_s);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &sql : statements)
            QVERIFY2(query.exec(sql), qPrintable(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"test-side"_s);
}
