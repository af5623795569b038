#include "RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

// Step N brings user_version N−1 to N. Never edit a released step: add one.
const QList<QStringList> &Migrations()
{
    // A function-local static, built on the first call. There is one step, so
    // RecordSchemaVersion() is 1 and a fresh file goes from version 0 to 1.
    static const QList<QStringList> steps{
        {
            u"CREATE TABLE profiles ("
            " id INTEGER PRIMARY KEY,"
            " name TEXT NOT NULL UNIQUE,"
            " picture INTEGER NOT NULL DEFAULT 0,"
            " book INTEGER NOT NULL DEFAULT 0,"
            " created INTEGER NOT NULL DEFAULT 0)"_s,
            u"CREATE TABLE events ("
            " id INTEGER PRIMARY KEY,"
            " profile INTEGER NOT NULL,"
            " time INTEGER NOT NULL,"
            " day INTEGER NOT NULL,"
            " duration_ms INTEGER NOT NULL DEFAULT 0,"
            " mode TEXT NOT NULL DEFAULT '',"
            " book INTEGER NOT NULL DEFAULT 0,"
            " lesson TEXT NOT NULL DEFAULT '',"
            " kind INTEGER NOT NULL DEFAULT 0,"
            " item TEXT NOT NULL DEFAULT '',"
            " answer TEXT NOT NULL DEFAULT '',"
            " key TEXT NOT NULL DEFAULT '',"
            " result INTEGER NOT NULL DEFAULT 0,"
            " score INTEGER,"
            " extra TEXT NOT NULL DEFAULT '')"_s,
            // The report's scans: minutes and accuracy by day and mode, and
            // the characters by item; both cover what they read.
            u"CREATE INDEX events_by_day ON events(profile, day, mode, kind, result, duration_ms, item)"_s,
            u"CREATE INDEX events_by_item ON events(profile, kind, item, day, result)"_s,
            u"CREATE TABLE items ("
            " profile INTEGER NOT NULL,"
            " kind INTEGER NOT NULL,"
            " item TEXT NOT NULL,"
            " book INTEGER NOT NULL DEFAULT 0,"
            " lesson TEXT NOT NULL DEFAULT '',"
            " first_met INTEGER NOT NULL DEFAULT 0,"
            " difficulty REAL NOT NULL DEFAULT 0,"
            " stability REAL NOT NULL DEFAULT 0,"
            " last_review INTEGER,"
            " last_review_day INTEGER,"
            " due_day INTEGER,"
            " reps INTEGER NOT NULL DEFAULT 0,"
            " lapses INTEGER NOT NULL DEFAULT 0,"
            " open_mistake INTEGER NOT NULL DEFAULT 0,"
            " wrong_answer TEXT NOT NULL DEFAULT '',"
            " wrong_key TEXT NOT NULL DEFAULT '',"
            " wrong_time INTEGER,"
            " right_review_days INTEGER NOT NULL DEFAULT 0,"
            " last_right_day INTEGER,"
            " PRIMARY KEY (profile, kind, item)) WITHOUT ROWID"_s,
            // 今日复习 in its order: open mistakes, then the rest, each by due day.
            u"CREATE INDEX items_due ON items(profile, open_mistake, due_day, item) WHERE reps > 0"_s,
            u"CREATE INDEX items_mistakes ON items(profile, book, lesson, wrong_time) WHERE open_mistake = 1"_s,
            u"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID"_s,
        },
    };
    return steps;
}

enum class FileState { Usable, Unreadable, Newer, ReadOnly };

void closeDatabase(QSqlDatabase &db)
{
    db.close();
}

bool setPragma(QSqlDatabase &db, const QString &pragma, const QString &expected)
{
    QSqlQuery query(db);
    if (!query.exec(pragma) || !query.next()) {
        qWarning("record: %s failed: %s", qPrintable(pragma), qPrintable(query.lastError().text()));
        return false;
    }
    return expected.isEmpty() || query.value(0).toString().compare(expected, Qt::CaseInsensitive) == 0;
}

// Opens `file` and brings it to our schema; tells why it cannot be used.
FileState openFile(QSqlDatabase &db, const QString &file, QString *error)
{
    // An existing read-only file is reported before it is opened, which sends it aside in
    // OpenRecordDatabase() rather than failing on its first write.
    if (QFileInfo::exists(file) && !QFileInfo(file).isWritable())
        return FileState::ReadOnly;
    db.setDatabaseName(file);
    // A statement waits up to 2000 ms on a locked database before it fails as busy.
    db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=2000"_s);
    if (!db.open()) {
        *error = db.lastError().text();
        return FileState::Unreadable;
    }
    // The version is read before anything is written, so a file from a newer schema is left
    // exactly as it was when it is moved aside.
    const int version = ReadSchemaVersion(db);
    if (version < 0) {
        *error = u"cannot read the schema version"_s;
        return FileState::Unreadable;
    }
    if (version > RecordSchemaVersion()) {
        *error = u"schema version %1 is newer than %2"_s.arg(version).arg(RecordSchemaVersion());
        return FileState::Newer;
    }
    // journal_mode answers with the mode actually in effect; anything but wal makes the file
    // unusable.
    if (!setPragma(db, u"PRAGMA journal_mode=WAL"_s, u"wal"_s)) {
        *error = u"cannot use a write-ahead log"_s;
        return FileState::Unreadable;
    }
    // A failure here is only logged, and the file stays usable.
    ExecRecordSql(db, u"PRAGMA synchronous=NORMAL"_s, "synchronous");
    if (!MigrateRecordDatabase(db, error))
        return FileState::Unreadable;
    return FileState::Usable;
}

bool folderIsWritable(const QString &folder)
{
    // mkpath creates the folder when it is missing; the probe file then proves that writing works,
    // and QTemporaryFile removes it when it goes out of scope.
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(folder + u"/.record-probe-XXXXXX"_s);
    return probe.open();
}

// Moves `file` (and its write-ahead log) to record-<date>T<time>.sqlite in the
// same folder; returns the new file name, or empty when it could not move.
QString keepAside(const QString &file, const QDateTime &now)
{
    const QFileInfo info(file);
    // Names go to the second. A name is taken only when both it and its -wal name are free;
    // otherwise -2, -3 and so on are tried in turn.
    const QString stem = info.absolutePath() + u"/record-"_s + now.toString(u"yyyy-MM-ddTHHmmss"_s);
    QString aside = stem + u".sqlite"_s;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + u"-wal"_s); ++n)
        aside = stem + u'-' + QString::number(n) + u".sqlite"_s;
    // When the main file cannot be renamed, nothing is touched and the empty result sends the
    // caller to memory.
    if (!QFile::rename(file, aside))
        return {};
    // The -wal file moves with its database so the kept copy keeps pages not yet written back. The
    // -shm file only indexes the log, and SQLite rebuilds it, so it is deleted.
    if (QFileInfo::exists(file + u"-wal"_s))
        QFile::rename(file + u"-wal"_s, aside + u"-wal"_s);
    QFile::remove(file + u"-shm"_s);
    return QFileInfo(aside).fileName();
}

RecordOpening openInMemory(QSqlDatabase &db, const QString &notice)
{
    // The file connection is closed before the same connection is pointed at memory.
    closeDatabase(db);
    db.setDatabaseName(u":memory:"_s);
    QString error;
    // A failure is only logged; the empty path still tells the caller the record is in memory.
    if (!db.open() || !MigrateRecordDatabase(db, &error))
        qWarning("record: cannot make a record in memory: %s", qPrintable(error));
    return {QString(), notice};
}

} // namespace

int RecordSchemaVersion()
{
    return int(Migrations().size());
}

int ReadSchemaVersion(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Reading the schema table makes a file that is no database fail here.
    if (!query.exec(u"SELECT count(*) FROM sqlite_master"_s) || !query.next())
        return -1;
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
        return -1;
    // A new, empty file reads 0, so every migration step runs on it.
    return query.value(0).toInt();
}

bool ExecRecordSql(QSqlDatabase &db, const QString &sql, const char *what)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    qWarning("record: %s failed: %s", what, qPrintable(query.lastError().text()));
    return false;
}

bool RunRecordQuery(QSqlQuery &query, const QString &sql, const QVariantList &values, const char *what)
{
    // Forward-only lets the driver hand out rows without keeping them for backward seeks.
    query.setForwardOnly(true);
    if (query.prepare(sql)) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
    }
    qWarning("record: %s failed: %s", what, qPrintable(query.lastError().text()));
    return false;
}

qint64 RecordScalar(QSqlDatabase &db, const QString &sql, const QVariantList &values, const char *what)
{
    QSqlQuery query(db);
    // A failing query and an empty result both give 0.
    return RunRecordQuery(query, sql, values, what) && query.next() ? query.value(0).toLongLong() : 0;
}

bool RecordTransaction(QSqlDatabase &db, const std::function<bool()> &work)
{
    if (!db.transaction())
        return false;
    // `work` runs only once the transaction has begun; false from `work` or a failed commit rolls
    // everything back.
    if (work() && db.commit())
        return true;
    db.rollback();
    return false;
}

QVariant RecordText(const QString &value)
{
    // A null QString would bind as SQL NULL, which the NOT NULL text columns reject, so it is
    // bound as an empty string.
    return value.isNull() ? QVariant(u""_s) : QVariant(value);
}

QVariant RecordTimeValue(const QDateTime &time)
{
    // An invalid time binds NULL, which keeps nullable columns such as last_review empty.
    return time.isValid() ? QVariant(time.toMSecsSinceEpoch()) : QVariant();
}

QVariant RecordDayValue(const QDate &day)
{
    // Julian day numbers keep day arithmetic in integers; the report subtracts them directly in
    // SQL.
    return day.isValid() ? QVariant(day.toJulianDay()) : QVariant();
}

QDateTime RecordTimeOf(const QVariant &value)
{
    return value.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(value.toLongLong(), RecordZone());
}

const QTimeZone &RecordZone()
{
    // The lambda runs once, at the first call, so the zone stays fixed for the life of the
    // process.
    static const QTimeZone zone = [] {
        QTimeZone system = QTimeZone::systemTimeZone();
        if (system.isValid())
            return system;
        qWarning("record: no system time zone; the record's days are UTC days");
        return QTimeZone::utc();
    }();
    return zone;
}

QDate RecordDayOf(const QVariant &value)
{
    return value.isNull() ? QDate() : QDate::fromJulianDay(value.toLongLong());
}

bool MigrateRecordDatabase(QSqlDatabase &db, QString *error)
{
    const int version = ReadSchemaVersion(db);
    // This is checked again here because openInMemory() calls the migration without openFile()'s
    // checks.
    if (version < 0 || version > RecordSchemaVersion()) {
        *error = version < 0 ? u"cannot read the schema version"_s : u"newer schema version"_s;
        return false;
    }
    const QList<QStringList> &steps = Migrations();
    // Starts at the stored version. A version-0 file runs step 0 and ends at 1, and an up-to-date
    // file runs nothing.
    for (int step = version; step < steps.size(); ++step) {
        if (!db.transaction()) {
            *error = db.lastError().text();
            return false;
        }
        QSqlQuery query(db);
        QStringList statements = steps.at(step);
        // The version bump runs in the step's own transaction, so a failed step leaves both the
        // tables and the version as they were.
        statements.append(u"PRAGMA user_version = %1"_s.arg(step + 1));
        for (const QString &sql : std::as_const(statements)) {
            if (!query.exec(sql)) {
                *error = query.lastError().text();
                // finish() releases the active statement before the rollback or commit that
                // follows.
                query.finish();
                db.rollback();
                return false;
            }
        }
        query.finish();
        if (!db.commit()) {
            *error = db.lastError().text();
            db.rollback();
            return false;
        }
    }
    return true;
}

QStringList RecordColumns(const QSqlDatabase &db, const QString &table, const QString &schema)
{
    QSqlQuery query(db);
    const QString prefix = schema.isEmpty() ? QString() : schema + u'.';
    QStringList columns;
    if (query.exec(u"PRAGMA %1table_info(%2)"_s.arg(prefix, table))) {
        while (query.next())
            columns.append(query.value(1).toString());
    }
    return columns;
}

RecordOpening OpenRecordDatabase(QSqlDatabase &db, const QString &folder, const QDateTime &now)
{
    const QString file = QDir(folder).absoluteFilePath(u"record.sqlite"_s);
    // An unwritable folder goes straight to memory: a file in it could be neither created nor
    // moved aside.
    if (!folderIsWritable(folder)) {
        qWarning("record: the folder %s cannot be written; the record is kept in memory", qPrintable(folder));
        return openInMemory(db, u"学习记录的文件夹不能写入，今天的记录只保存到关闭程序为止。"_s);
    }
    QString error;
    const FileState state = openFile(db, file, &error);
    if (state == FileState::Usable)
        return {file, QString()};
    qWarning("record: %s cannot be used (%s)", qPrintable(file), qPrintable(error));
    // The connection is closed before the move, so it no longer holds the file.
    closeDatabase(db);
    const QString aside = keepAside(file, now);
    // When the move fails, the original file stays as it was and the day's record is kept in
    // memory.
    if (aside.isEmpty())
        return openInMemory(db, u"学习记录无法打开，原文件没有改动；今天的记录只保存到关闭程序为止。"_s);
    const QString notice = state == FileState::Newer
                               ? u"学习记录来自更新版本的晨读乐园，已另存为 %1，今天从新的记录开始。"_s.arg(aside)
                               : u"学习记录无法打开，已另存为 %1，今天从新的记录开始。"_s.arg(aside);
    // With the old file moved away, the same path is created fresh and migrated from version 0.
    if (openFile(db, file, &error) == FileState::Usable)
        return {file, notice};
    qWarning("record: a fresh %s cannot be made (%s)", qPrintable(file), qPrintable(error));
    return openInMemory(db, u"学习记录无法打开，已另存为 %1；今天的记录只保存到关闭程序为止。"_s.arg(aside));
}
