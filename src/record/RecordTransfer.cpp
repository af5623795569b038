// Export and import of one child's record (RecordStore::exportProfile,
// RecordStore::importProfile).
#include "RecordStore.h"

#include "RecordDatabase.h"
#include "RecordWriter.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

// A second connection of the writer thread, to a profile file; removed when
// it goes.
class SideConnection
{
public:
    // The connection name is built from this object's address in hex, so two live connections
    // never share a name.
    explicit SideConnection(const QString &file)
        : m_name(u"chendu-record-side-%1"_s.arg(quintptr(this), 0, 16))
    {
        db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(file);
        m_open = db.open();
    }
    ~SideConnection()
    {
        db.close();
        // The handle is released before removeDatabase, since Qt warns about, and keeps, a
        // connection that a QSqlDatabase object still refers to.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    SideConnection(const SideConnection &) = delete;
    SideConnection &operator=(const SideConnection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase db;

private:
    QString m_name;
    bool m_open = false;
};

// A profile file attached to the record's connection as "side" while it lives.
class Attachment
{
public:
    Attachment(QSqlDatabase &db, const QString &file)
        : m_db(db)
    {
        QSqlQuery query(db);
        // The schema is named "side", so the attached file's tables are addressed as side.<table>.
        m_attached = RunRecordQuery(query, u"ATTACH DATABASE ? AS side"_s, {file}, "attaching a profile file");
    }
    ~Attachment()
    {
        // DETACH is issued only after a successful ATTACH.
        if (m_attached)
            ExecRecordSql(m_db, u"DETACH DATABASE side"_s, "detaching a profile file");
    }
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    bool isAttached() const { return m_attached; }

private:
    QSqlDatabase &m_db;
    bool m_attached = false;
};

// Copies the rows of `profile` in `table` from schema `from` to `to`, with the
// profile column set to `newProfile` and new row ids for the answers.
bool copyProfileRows(QSqlDatabase &db, const QString &table, const QString &from, const QString &to,
                     qint64 profile, qint64 newProfile)
{
    // "id" is left out so the target assigns new row ids. The "profile" column is replaced in the
    // select list by a placeholder, which takes `newProfile`, while the WHERE placeholder takes
    // the old `profile`. For example, columns profile, kind, item become: INSERT INTO side.items
    // (profile, kind, item) SELECT ?, kind, item FROM main.items WHERE profile = ?.
    QStringList columns = RecordColumns(db, table);
    columns.removeAll(u"id"_s);
    QStringList selected = columns;
    selected.replace(selected.indexOf(u"profile"_s), u"?"_s);
    QSqlQuery query(db);
    return RunRecordQuery(query,
                          u"INSERT INTO %1.%2 (%3) SELECT %4 FROM %5.%2 WHERE profile = ?"_s.arg(
                              to, table, columns.join(u", "_s), selected.join(u", "_s), from),
                          {newProfile, profile}, "copying a profile");
}

bool copyProfile(QSqlDatabase &db, const QString &from, const QString &to, qint64 profile, qint64 newProfile)
{
    // Events are copied before items. The second copy is skipped when the first fails, and the
    // caller's transaction undoes the first.
    return copyProfileRows(db, u"events"_s, from, to, profile, newProfile)
           && copyProfileRows(db, u"items"_s, from, to, profile, newProfile);
}

bool profileExists(QSqlDatabase &db, qint64 profile)
{
    return RecordScalar(db, u"SELECT count(*) FROM profiles WHERE id = ?"_s, {profile}, "finding a profile") > 0;
}

// The profile of a file to import, brought up to our schema; a message for
// the child's parent when it cannot be imported.
QString readIncoming(const QString &copy, RecordProfile *incoming)
{
    SideConnection side(copy);
    // -1 stands for a file that would not open. The version check comes before the migration, so a
    // file from a newer program is refused rather than migrated.
    const int version = side.isOpen() ? ReadSchemaVersion(side.db) : -1;
    QString error;
    if (version > RecordSchemaVersion())
        return u"这个学习记录文件来自更新版本的晨读乐园，请先更新程序再导入。"_s;
    if (version < 0 || !MigrateRecordDatabase(side.db, &error))
        return u"这个文件不是晨读乐园的学习记录，无法导入。"_s;
    QSqlQuery query(side.db);
    // The file must hold exactly one profile: an empty profiles table and a second row are each
    // refused. An empty return means success.
    if (!RunRecordQuery(query, u"SELECT id, name, picture, book, created FROM profiles"_s, {}, "reading a profile file")
        || !query.next())
        return u"这个文件里没有孩子的学习记录，无法导入。"_s;
    *incoming = {query.value(0).toLongLong(), query.value(1).toString().trimmed(), query.value(2).toInt(),
                 query.value(3).toInt(), RecordTimeOf(query.value(4))};
    if (query.next())
        return u"这个文件里有不止一个孩子的学习记录，无法导入。"_s;
    return {};
}

} // namespace

bool RecordStore::exportProfile(qint64 profile, const QString &file, QString *message)
{
    const QString cannotWrite = u"无法写入 %1。"_s.arg(QDir::toNativeSeparators(file));
    QString failure;
    run([&](Writer &writer) {
        QSqlDatabase &db = writer.db;
        if (!profileExists(db, profile)) {
            failure = u"没有这个孩子的学习记录。"_s;
            return;
        }
        // Written beside the target, renamed over it when complete.
        const QString part = file + u".part"_s;
        QFile::remove(part);
        bool made = false;
        {
            // The inner scope closes this connection before the same file is attached to the
            // record's connection.
            SideConnection side(part);
            QString error;
            made = side.isOpen() && MigrateRecordDatabase(side.db, &error);
            if (!made)
                qWarning("record: cannot make %s: %s", qPrintable(part), qPrintable(error));
        }
        bool copied = false;
        if (made) {
            Attachment attachment(db, part);
            copied = attachment.isAttached() && RecordTransaction(db, [&] {
                QSqlQuery query(db);
                // SELECT * keeps the profile's id, so the exported events and items keep the same
                // profile number (profile, profile).
                return RunRecordQuery(query, u"INSERT INTO side.profiles SELECT * FROM main.profiles WHERE id = ?"_s,
                                      {profile}, "exporting a profile")
                       && copyProfile(db, u"main"_s, u"side"_s, profile, profile);
            });
        }
        std::error_code code;
        if (copied)
            std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(file).toStdString(), code);
        if (!copied || code) {
            // Any failure leaves no .part file behind and gives the same message.
            QFile::remove(part);
            failure = cannotWrite;
        }
    });
    if (message)
        *message = failure;
    return failure.isEmpty();
}

RecordStore::ImportResult RecordStore::importProfile(const QString &file)
{
    ImportResult result;
    run([&](Writer &writer) {
        // The file given is never changed: an older one is brought up to our
        // schema in a copy.
        QTemporaryDir temporary;
        const QString copy = temporary.filePath(u"import.sqlite"_s);
        if (!temporary.isValid() || !QFile::copy(file, copy)) {
            result.message = u"无法读取 %1。"_s.arg(QDir::toNativeSeparators(file));
            return;
        }
        // Set to owner read and write so that the migration in readIncoming can write the copy
        // even when the file given was read-only.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        RecordProfile incoming;
        result.message = readIncoming(copy, &incoming);
        if (!result.message.isEmpty())
            return;
        QSqlDatabase &db = writer.db;
        const QString base = incoming.name.isEmpty() ? u"孩子"_s : incoming.name;
        QString name = base;
        // Suffixes are tried until a name is free. For example, with base "小明" taken, n = 1 tries
        // "小明（导入）"; if that is taken too, n = 2 tries "小明（导入2）".
        for (int n = 1; RecordScalar(db, u"SELECT count(*) FROM profiles WHERE name = ?"_s, {name}, "a name") > 0; ++n)
            name = base + (n == 1 ? u"（导入）"_s : u"（导入%1）"_s.arg(n));
        Attachment attachment(db, copy);
        qint64 created = 0;
        const bool imported = attachment.isAttached() && RecordTransaction(db, [&] {
            QSqlQuery query(db);
            if (!RunRecordQuery(query, u"INSERT INTO profiles (name, picture, book, created) VALUES (?, ?, ?, ?)"_s,
                                {name, incoming.picture, incoming.book,
                                 incoming.created.isValid() ? incoming.created.toMSecsSinceEpoch() : qint64(0)},
                                "importing a profile"))
                return false;
            created = query.lastInsertId().toLongLong();
            // The rows are read under the file's own profile id and written under the new id from
            // lastInsertId.
            return copyProfile(db, u"side"_s, u"main"_s, incoming.id, created);
        });
        if (!imported) {
            result.message = u"导入时无法写入学习记录，请稍后再试。"_s;
            return;
        }
        // The profile id and name are filled only after the transaction commits; on failure only
        // the message is set.
        result.profile = created;
        result.name = name;
    });
    return result;
}
