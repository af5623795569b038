// The record's database: answers and items kept, profiles, export and import.
#include "RecordFixture.h"

#include "TestHelpers.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs one statement on `file` through a connection of the test's own.
QVariant querySide(const QString &file, const QString &sql)
{
    QVariant value;
    {
        // The connection gets its own name, "test-side", so it cannot collide with the store's
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-side"_s);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            // Only the first column of the first row is returned. If the open, the statement or
            // the row fails, the QVariant stays invalid.
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
        db.close();
    }
    // removeDatabase is called after the scope closes, once db and query are destroyed, because Qt
    // wants no handle to a connection still alive when it is removed.
    QSqlDatabase::removeDatabase(u"test-side"_s);
    return value;
}

// Every field except score gets a non-default value, so a round trip that dropped or swapped any
// of them would fail.
RecordEvent fullEvent(qint64 profile, const QDateTime &time)
{
    RecordEvent event;
    event.profile = profile;
    event.time = time;
    event.durationMs = 4321;
    event.mode = u"zclx"_s;
    event.book = 3;
    event.lesson = u"lesson205"_s;
    event.kind = RecordKind::Character;
    event.item = u"秋"_s;
    event.answer = u"伙"_s;
    event.key = u"秋"_s;
    event.result = RecordResult::Wrong;
    event.extra = u"0,2,1"_s;
    return event;
}

void compareEvents(const RecordEvent &actual, const RecordEvent &expected)
{
    QCOMPARE(actual.profile, expected.profile);
    QCOMPARE(actual.time, expected.time);
    QCOMPARE(actual.durationMs, expected.durationMs);
    QCOMPARE(actual.mode, expected.mode);
    QCOMPARE(actual.book, expected.book);
    QCOMPARE(actual.lesson, expected.lesson);
    QCOMPARE(actual.kind, expected.kind);
    QCOMPARE(actual.item, expected.item);
    QCOMPARE(actual.answer, expected.answer);
    QCOMPARE(actual.key, expected.key);
    QCOMPARE(actual.result, expected.result);
    QCOMPARE(actual.score, expected.score);
    QCOMPARE(actual.extra, expected.extra);
}

} // namespace

class TestRecordStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode points defaultFolder at a test location instead of the user's data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theDefaultFolder()
    {
        QCOMPARE(RecordStore::defaultFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/chendu"_s);
    }

    // Three events are recorded and the store is closed. A new store on the same folder must then
    // read them back unchanged.
    void answersAndItemsRoundTrip()
    {
        QTemporaryDir dir;
        TestClock time;
        RecordEvent wrong;
        RecordEvent paper;
        qint64 child = 0;
        {
            RecordStore store(dir.path(), time.clock());
            // A fresh, empty folder produces no notice.
            QVERIFY(store.takeNotice().isEmpty());
            QCOMPARE(store.databasePath(), dir.filePath(u"record.sqlite"_s));
            child = store.addProfile(u"小明"_s, 2);
            // The event is given a time 30 s before the clock, to show that an explicit time is
            // kept rather than restamped.
            wrong = fullEvent(child, time.now.addSecs(-30));
            store.record(wrong);
            RecordEvent question = answerOf(child, u"q3-2"_s, RecordResult::ToCheck, u"秋天来了"_s,
                                            RecordKind::Question);
            question.time = time.now;
            store.record(question);
            paper.profile = child;
            paper.mode = u"shijuan"_s;
            paper.kind = RecordKind::Score;
            paper.item = u"第一单元测试"_s;
            paper.score = 92;
            // The paper has no time of its own and is stamped by the store. The copy is then given
            // the clock's time so the comparison after reopening matches.
            store.record(paper); // stamped with the clock
            paper.time = time.now;
            // Written when the store closes.
        }
        // A separate connection, opened after the store has closed, finds the file in WAL journal
        // mode.
        QCOMPARE(querySide(dir.filePath(u"record.sqlite"_s), u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
        RecordStore store(dir.path(), time.clock());
        const QList<RecordEvent> events = store.events(child);
        QCOMPARE(events.size(), 3);
        // Events come back in time order, so the wrong answer from 30 s earlier comes first.
        compareEvents(events[0], wrong);
        QCOMPARE(events[1].kind, RecordKind::Question);
        compareEvents(events[2], paper);
        const std::optional<ItemState> item = store.item(child, RecordKind::Character, u"秋"_s);
        QVERIFY(item);
        QCOMPARE(item->book, 3);
        QCOMPARE(item->lesson, u"lesson205"_s);
        QCOMPARE(item->firstMet, wrong.time);
        QCOMPARE(item->card.lastReview, wrong.time);
        QCOMPARE(item->card.reps, 1);
        // A first wrong answer takes the first default weight as its stability and is due the next
        // day.
        QCOMPARE(item->card.stability, Fsrs::kDefaultWeights[0]);
        QCOMPARE(item->card.due, time.today().addDays(1));
        QVERIFY(item->openMistake);
        QCOMPARE(item->wrongAnswer, u"伙"_s);
        // The item remembers the last wrong answer and its key, so the mistake book can show them.
        QCOMPARE(item->wrongKey, u"秋"_s);
        // Neither a question slot nor a paper enters the schedule.
        QVERIFY(!store.item(child, RecordKind::Question, u"q3-2"_s));
        QVERIFY(!store.item(child, RecordKind::Score, u"第一单元测试"_s));
    }

    void profiles()
    {
        QTemporaryDir dir;
        TestClock time;
        RecordStore store(dir.path(), time.clock());
        QCOMPARE(store.lastProfile(), 0);
        // The name is trimmed, so the padded name is stored without its spaces.
        const qint64 ming = store.addProfile(u" 小明 "_s, 1);
        const qint64 hong = store.addProfile(u"小红"_s, 4);
        QVERIFY(ming > 0 && hong > 0 && ming != hong);
        // A duplicate name gives 0, and so does a name that is blank once trimmed.
        QCOMPARE(store.addProfile(u"小明"_s), 0);
        QCOMPARE(store.addProfile(u"  "_s), 0);
        // Renaming a profile to a name another profile already has fails.
        QVERIFY(!store.renameProfile(hong, u"小明"_s));
        QVERIFY(store.renameProfile(hong, u"小红花"_s));
        QVERIFY(store.setProfilePicture(ming, 7));
        QVERIFY(store.setProfileBook(ming, 3));
        // Profile 999 does not exist, so setting its book fails.
        QVERIFY(!store.setProfileBook(999, 3));
        const QList<RecordProfile> list = store.profiles();
        QCOMPARE(list.size(), 2);
        // Profiles are expected in the order they were added, with their picture, book and
        // creation time.
        QCOMPARE(list[0].name, u"小明"_s);
        QCOMPARE(list[0].picture, 7);
        QCOMPARE(list[0].book, 3);
        QCOMPARE(list[0].created, time.now);
        QCOMPARE(list[1].name, u"小红花"_s);
        // The second argument given earlier was the picture, so the book stays at 0.
        QCOMPARE(list[1].book, 0);

        store.setLastProfile(hong);
        QCOMPARE(store.lastProfile(), hong);
        for (const QString &item : {u"天"_s, u"地"_s, u"天"_s})
            store.record(answerOf(hong, item, RecordResult::Right));
        store.record(answerOf(ming, u"人"_s, RecordResult::Right));
        const ProfileContents counted = store.profileContents(hong);
        // 天 was answered twice and 地 once, so there are 3 events but only 2 distinct items.
        QCOMPARE(counted.events, 3);
        QCOMPARE(counted.items, 2);
        // Deleting returns the same counts. Because the deleted profile was the last one used, the
        // last profile resets to 0.
        const ProfileContents deleted = store.deleteProfile(hong);
        QCOMPARE(deleted.events, 3);
        QCOMPARE(deleted.items, 2);
        QCOMPARE(store.profiles().size(), 1);
        QCOMPARE(store.lastProfile(), 0);
        QCOMPARE(store.events(hong).size(), 0);
        QCOMPARE(store.events(ming).size(), 1);
        // A second delete of the same id finds nothing and returns zero counts.
        QCOMPARE(store.deleteProfile(hong).events, 0);
    }

    void exportAndImport()
    {
        QTemporaryDir dir;
        TestClock time;
        RecordStore store(dir.path(), time.clock());
        const qint64 ming = store.addProfile(u"小明"_s, 5);
        store.setProfileBook(ming, 3);
        store.record(answerOf(ming, u"大人"_s, RecordResult::Wrong, u"大入"_s, RecordKind::Word));
        store.record(answerOf(ming, u"天"_s, RecordResult::Right));
        const qint64 other = store.addProfile(u"小红"_s);
        store.record(answerOf(other, u"地"_s, RecordResult::Wrong, u"也"_s));

        const QString file = dir.filePath(u"小明.chendu-record"_s);
        QString message;
        // The export holds only the chosen profile's rows, leaves no ".part" file behind, and uses
        // delete journal mode, so the whole record sits in one file.
        QVERIFY2(store.exportProfile(ming, file, &message), qPrintable(message));
        QVERIFY(!QFile::exists(file + u".part"_s));
        QCOMPARE(querySide(file, u"SELECT count(*) FROM profiles"_s).toInt(), 1);
        QCOMPARE(querySide(file, u"SELECT count(*) FROM events"_s).toInt(), 2);
        QCOMPARE(querySide(file, u"PRAGMA journal_mode"_s).toString(), u"delete"_s);
        // Exporting an unknown profile fails and fills in a message.
        QVERIFY(!store.exportProfile(999, dir.filePath(u"none"_s), &message));
        QVERIFY(!message.isEmpty());

        // Into the same record: a new profile beside the old one.
        const RecordStore::ImportResult first = store.importProfile(file);
        // Importing into the store that made the export adds a new profile. Its name gets a suffix
        // that counts up with each further import.
        QVERIFY2(first.profile > 0, qPrintable(first.message));
        QCOMPARE(first.name, u"小明（导入）"_s);
        QCOMPARE(store.importProfile(file).name, u"小明（导入2）"_s);
        QCOMPARE(store.events(first.profile).size(), 2);
        // The imported events are reassigned to the new profile id.
        QCOMPARE(store.events(first.profile)[0].profile, first.profile);
        QCOMPARE(store.mistakes(first.profile).value(0).entries.value(0).wrongAnswer, u"大入"_s);
        QCOMPARE(store.item(first.profile, RecordKind::Character, u"天"_s)->card.reps, 1);
        // 地 belonged to another profile, so it was never exported.
        QVERIFY(!store.item(first.profile, RecordKind::Character, u"地"_s));
        QCOMPARE(store.events(ming).size(), 2);
        // There are 2 original profiles plus 2 imports.
        QCOMPARE(store.profiles().size(), 4);

        // Into another child's computer: the name as it was.
        QTemporaryDir elsewhere;
        RecordStore fresh(elsewhere.path(), time.clock());
        const RecordStore::ImportResult moved = fresh.importProfile(file);
        // In a store that has no clash, the name is kept as it was, and the picture, book and open
        // mistake all come along.
        QCOMPARE(moved.name, u"小明"_s);
        QCOMPARE(fresh.profiles().value(0).picture, 5);
        QCOMPARE(fresh.profiles().value(0).book, 3);
        QCOMPARE(fresh.mistakeCount(moved.profile), 1);
    }

    void importRefusals_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("message");
        // Each row either runs one SQL statement on the exported file or, for the "garbage" row,
        // overwrites it with 4096 'x' bytes. The message is a fragment that the refusal must
        // contain.
        QTest::addRow("newer schema") << u"PRAGMA user_version = 99"_s << u"来自更新版本"_s;
        // A second profile row makes the file hold more than one child.
        QTest::addRow("two children") << u"INSERT INTO profiles (name) VALUES ('小红')"_s << u"不止一个孩子"_s;
        QTest::addRow("no child") << u"DELETE FROM profiles"_s << u"没有孩子"_s;
        QTest::addRow("not a record") << u"garbage"_s << u"不是晨读乐园的学习记录"_s;
    }
    void importRefusals()
    {
        QFETCH(QString, make);
        QFETCH(QString, message);
        QTemporaryDir dir;
        TestClock time;
        RecordStore store(dir.path(), time.clock());
        const qint64 ming = store.addProfile(u"小明"_s);
        store.record(answerOf(ming, u"天"_s, RecordResult::Right));
        const QString file = dir.filePath(u"export.sqlite"_s);
        QVERIFY(store.exportProfile(ming, file));
        if (make == u"garbage"_s)
            writeFile(dir.path(), u"export.sqlite"_s, QByteArray(4096, 'x'));
        else
            querySide(file, make);
        // The file's bytes are read before the import, so the test can show that a refused import
        // does not modify them.
        const QByteArray before = readFile(file);
        const RecordStore::ImportResult result = store.importProfile(file);
        QCOMPARE(result.profile, 0);
        QVERIFY2(result.message.contains(message), qPrintable(result.message));
        // A refused import adds no profile.
        QCOMPARE(store.profiles().size(), 1);
        QCOMPARE(readFile(file), before);
    }
};

QTEST_GUILESS_MAIN(TestRecordStore)
#include "test_recordstore.moc"
