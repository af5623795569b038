#pragma once
// Opening the record database: the schema and its migrations, and what to do
// with a file that cannot be used (kept aside under a dated name, never
// overwritten). Used by RecordStore on its writer thread only.

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariantList>

#include <functional>

class QSqlQuery;

// The schema version this program writes (PRAGMA user_version).
int RecordSchemaVersion();

// The user_version of an open database, or -1 when it cannot be read.
int ReadSchemaVersion(const QSqlDatabase &db);

// Brings an open database at a version ≤ RecordSchemaVersion() up to it, one
// transaction a step. False (error set) on a failure or a newer version.
bool MigrateRecordDatabase(QSqlDatabase &db, QString *error);

// Runs one statement; a failure is logged with `what` and returns false.
bool ExecRecordSql(QSqlDatabase &db, const QString &sql, const char *what);

// Prepares `sql`, binds `values` in order and runs it; a failure is logged
// with `what` and returns false.
bool RunRecordQuery(QSqlQuery &query, const QString &sql, const QVariantList &values, const char *what);

// The first value of the first row of a query (a count), 0 when there is none.
qint64 RecordScalar(QSqlDatabase &db, const QString &sql, const QVariantList &values, const char *what);

// Runs `work` in a transaction: committed when it returns true, else rolled back.
bool RecordTransaction(QSqlDatabase &db, const std::function<bool()> &work);

// Values as the tables keep them: text never NULL, times in ms since the
// epoch, days as Julian day numbers (NULL for an invalid time or day).
QVariant RecordText(const QString &value);
QVariant RecordTimeValue(const QDateTime &time);
QVariant RecordDayValue(const QDate &day);
QDateTime RecordTimeOf(const QVariant &value);
// The time zone of the record's days: the system's, read once. Times in it
// convert without asking the C library (whose local time looks at
// /etc/localtime on every call).
const QTimeZone &RecordZone();
QDate RecordDayOf(const QVariant &value);

// The column names of a table, in order.
QStringList RecordColumns(const QSqlDatabase &db, const QString &table, const QString &schema = {});

// The outcome of OpenRecordDatabase.
struct RecordOpening
{
    QString path;   // the file in use; empty when the record is in memory
    QString notice; // the one-time message for the status bar, empty if all went well
};

// Opens (creating it if needed) `folder`/record.sqlite on `db` (a QSQLITE
// connection not yet open): write-ahead log, schema migrated. A file that
// cannot be read, was written by a newer program or cannot be written is
// moved aside (record-<date>T<time>.sqlite, with its -wal) and a fresh one
// made; where the folder cannot be written the record lives in memory.
RecordOpening OpenRecordDatabase(QSqlDatabase &db, const QString &folder, const QDateTime &now);

struct RecordReport;

// The report of `profile` over the `days` days up to `today` (RecordReport.cpp).
RecordReport BuildRecordReport(QSqlDatabase &db, qint64 profile, const QDate &today, int days);
