// The record when its file or folder fails: nothing the child did is
// overwritten or lost, and the child goes on.
#include "RecordFixture.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// A fresh record works: a profile, an answer, read back.
void checkRecordWorks(RecordStore &store)
{
    const qint64 child = store.addProfile(u"小明"_s);
    QVERIFY(child > 0);
    store.record(answerOf(child, u"天"_s, RecordResult::Wrong, u"夭"_s));
    QVERIFY(store.flush());
    QCOMPARE(store.events(child).size(), 1);
    QCOMPARE(store.mistakeCount(child), 1);
}

} // namespace

// Most slots build a broken record file or folder in a temporary directory, then check three
// things: the notice the store gives once, where the old data ends up, and that a record still
// works afterwards.
class TestRecordFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode makes QStandardPaths return test-only locations, so no slot reads or writes the
    // user's real data folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Three rows. The first is a file of non-database bytes. The second is a real SQLite file with
    // user_version set to 42, which the expected notice calls newer. The third is garbage again,
    // but with a file already holding the first aside name, so the store has to fall back to the
    // "-2" name.
    void anUnusableFileIsKeptAside_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("notice");
        QTest::addRow("garbage bytes") << u"garbage"_s
                                       << u"学习记录无法打开，已另存为 record-2026-12-14T090000.sqlite，今天从新的记录开始。"_s;
        QTest::addRow("written by a newer program")
            << u"newer"_s << u"学习记录来自更新版本的晨读乐园，已另存为 record-2026-12-14T090000.sqlite，今天从新的记录开始。"_s;
        QTest::addRow("a name already kept aside")
            << u"twice"_s << u"学习记录无法打开，已另存为 record-2026-12-14T090000-2.sqlite，今天从新的记录开始。"_s;
    }
    void anUnusableFileIsKeptAside()
    {
        QFETCH(QString, fault);
        QFETCH(QString, notice);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"record.sqlite"_s);
        // The newer case writes a valid database with one row through a side connection, so the
        // store has to refuse it because of its version rather than because it cannot read it.
        if (fault == u"newer"_s) {
            execSide(file, {u"CREATE TABLE events (id INTEGER)"_s, u"INSERT INTO events VALUES (7)"_s,
                            u"PRAGMA user_version = 42"_s});
        } else {
            // "not a database " is 15 bytes, so 300 repeats give 4500 bytes that SQLite cannot
            // open as a database.
            writeFile(dir.path(), u"record.sqlite"_s, QByteArray("not a database ").repeated(300));
        }
        // Taking the first aside name forces the store to choose the next free name instead of
        // overwriting that file.
        if (fault == u"twice"_s)
            writeFile(dir.path(), u"record-2026-12-14T090000.sqlite"_s, "an earlier one");
        // The bytes are read before the store opens, so the aside copy can be compared with the
        // old file byte for byte.
        const QByteArray original = readFile(file);

        TestClock time;
        // The fixed test clock makes the timestamp in the aside name, and so the whole expected
        // notice, predictable.
        RecordStore store(dir.path(), time.clock());
        QCOMPARE(store.takeNotice(), notice);
        // A second takeNotice comes back empty: the notice is handed out once and then cleared.
        QVERIFY(store.takeNotice().isEmpty());
        // The folder itself is writable, so the store starts a new file on disk rather than
        // falling back to memory.
        QVERIFY(!store.inMemory());
        // The aside name is read from the notice: take the second space-separated field, then the
        // part before the first full-width comma.
        const QString aside = dir.filePath(notice.section(u' ', 1, 1).section(u'，', 0, 0));
        QCOMPARE(readFile(aside), original);
        checkRecordWorks(store);
        // The file that already had the first aside name must be left exactly as it was.
        if (fault == u"twice"_s)
            QCOMPARE(readFile(dir.filePath(u"record-2026-12-14T090000.sqlite"_s)), QByteArray("an earlier one"));
    }

    // There are two unwritable cases: a regular file stands where the folder should be, or the
    // folder is read-only and already holds a record.
    void aFolderThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addRow("a file stands where the folder should") << false;
        QTest::addRow("a read-only folder with a record in it") << true;
    }
    void aFolderThatCannotBeWritten()
    {
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        QString folder = dir.filePath(u"chendu"_s);
        QByteArray original;
        if (readOnly) {
            // Running as root ignores permission bits, so the read-only row cannot be tested and
            // is skipped.
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            {
                // The earlier store lives in its own scope and is destroyed before the file is
                // read, so its profile has reached the disk.
                RecordStore earlier(folder);
                earlier.addProfile(u"小红"_s);
            }
            original = readFile(folder + u"/record.sqlite"_s);
            // The owner keeps read and execute but loses write, so nothing in the folder can be
            // created or changed.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            writeFile(dir.path(), u"chendu"_s, "a file");
            // The store is pointed at a path below a regular file, where no folder can be made.
            folder += u"/inside"_s;
        }
        TestClock time;
        {
            // The store is scoped so that it closes before permissions are restored and the old
            // file is checked.
            RecordStore store(folder, time.clock());
            QVERIFY(store.inMemory());
            QCOMPARE(store.takeNotice(), u"学习记录的文件夹不能写入，今天的记录只保存到关闭程序为止。"_s);
            QVERIFY(store.takeNotice().isEmpty());
            checkRecordWorks(store);
        }
        if (readOnly) {
            // Write permission is given back so the old file can be inspected and the temporary
            // folder can be removed.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(readFile(folder + u"/record.sqlite"_s), original);
            // A folder that cannot be written is not handled like an unreadable file: no "record-"
            // aside copy may appear.
            QCOMPARE(QDir(folder).entryList(QDir::Files).filter(u"record-"_s), QStringList());
        }
    }

    void aFailedWriteLosesNothing()
    {
        QTemporaryDir dir;
        TestClock time;
        RecordStore store(dir.path(), time.clock());
        // A 20 ms retry interval lets several retries happen within the short waits below.
        store.setRetryInterval(std::chrono::milliseconds(20));
        const qint64 child = store.addProfile(u"小明"_s);
        store.record(answerOf(child, characterNumber(0), RecordResult::Right));
        // One answer is flushed before the fault, so the reads below have a single known event to
        // show.
        QVERIFY(store.flush());

        // From now on every write of an answer fails, as on a failing disk.
        const QString file = dir.filePath(u"record.sqlite"_s);
        // A trigger, added through a separate connection, aborts every insert into events. Writes
        // fail while reads still work.
        execSide(file, {u"CREATE TRIGGER refuse BEFORE INSERT ON events "
                        u"BEGIN SELECT RAISE(ABORT, 'the disk refuses'); END"_s});
        // Five answers are queued while writes fail, and only the third (i == 3) is wrong.
        for (int i = 1; i <= 5; ++i) {
            RecordEvent event = answerOf(child, characterNumber(i), i == 3 ? RecordResult::Wrong : RecordResult::Right,
                                         u"x"_s);
            store.record(event);
        }
        // The flush reports failure, and all five answers stay pending instead of being dropped.
        QVERIFY(!store.flush());
        QCOMPARE(store.pendingEvents(), 5);
        // The child's windows still read what was written.
        QCOMPARE(store.events(child).size(), 1);
        // The wrong answer was never written, so the mistake count still reflects only the stored
        // data.
        QCOMPARE(store.mistakeCount(child), 0);
        // A write of items in the same batch was undone with its answers.
        QVERIFY(!store.item(child, RecordKind::Character, characterNumber(1)));
        // More answers queue up behind.
        store.record(answerOf(child, characterNumber(6), RecordResult::Right));
        // Waiting 100 ms covers about five 20 ms retries, all of which fail while the trigger is
        // in place. The sixth answer simply joins the queue.
        QTest::qWait(100);
        QCOMPARE(store.pendingEvents(), 6);

        // The disk recovers: the retry writes everything, in order, once.
        execSide(file, {u"DROP TRIGGER refuse"_s});
        // QTRY_COMPARE keeps polling until a retry after the trigger is dropped has emptied the
        // queue.
        QTRY_COMPARE(store.pendingEvents(), 0);
        const QList<RecordEvent> events = store.events(child);
        // 1 flushed + 5 failed + 1 queued = 7 events, in recording order. None is duplicated by
        // the retries that failed earlier.
        QCOMPARE(events.size(), 7);
        for (int i = 0; i < events.size(); ++i)
            QCOMPARE(events[i].item, characterNumber(i));
        QCOMPARE(store.mistakeCount(child), 1);
        // A reps of 1 shows the item was updated once, together with its answers, and not once per
        // failed attempt.
        QCOMPARE(store.item(child, RecordKind::Character, characterNumber(3))->card.reps, 1);
    }
};

QTEST_GUILESS_MAIN(TestRecordFaults)
#include "test_recordfaults.moc"
