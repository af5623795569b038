// The review logic of the record: grades from answers, the 错题本 and 今日复习.
#include "RecordFixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The slots cover how one answer is graded, how graded items are scheduled, how the mistake book
// is grouped and left, the order of today's reviews, and how profiles are kept apart.
class TestRecordReview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Wrong gives 1, a hint gives 2 and right gives 3. A right character slower than
    // kSlowCharacterMs drops to 2. Words get more time: at 11 000 ms a word is still 3, but at 16
    // 000 ms it drops to 2. ToCheck gets no grade.
    void gradeOfAnAnswer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<int>("grade"); // 0: not graded
        QTest::addRow("wrong") << int(RecordKind::Character) << int(RecordResult::Wrong) << qint64(2000) << 1;
        QTest::addRow("right after a hint") << int(RecordKind::Character) << int(RecordResult::Hint) << qint64(2000) << 2;
        QTest::addRow("right") << int(RecordKind::Character) << int(RecordResult::Right) << qint64(2000) << 3;
        // An answer taking exactly kSlowCharacterMs still counts as fast, so the limit is
        // inclusive.
        QTest::addRow("right at the limit") << int(RecordKind::Character) << int(RecordResult::Right) << kSlowCharacterMs << 3;
        QTest::addRow("character right but slow") << int(RecordKind::Character) << int(RecordResult::Right)
                                                  << qint64(11'000) << 2;
        QTest::addRow("word in the same time") << int(RecordKind::Word) << int(RecordResult::Right) << qint64(11'000) << 3;
        QTest::addRow("word right but slow") << int(RecordKind::Word) << int(RecordResult::Right) << qint64(16'000) << 2;
        QTest::addRow("checked by hand") << int(RecordKind::Word) << int(RecordResult::ToCheck) << qint64(2000) << 0;
    }
    void gradeOfAnAnswer()
    {
        QFETCH(int, kind);
        QFETCH(int, result);
        QFETCH(qint64, durationMs);
        QFETCH(int, grade);
        RecordEvent event = answerOf(1, u"天"_s, RecordResult(result), {}, RecordKind(kind));
        event.durationMs = durationMs;
        const std::optional<FsrsGrade> given = GradeOf(event);
        // An empty optional is mapped to 0, so graded and ungraded rows share one int column.
        QCOMPARE(given ? int(*given) : 0, grade);
    }

    // At 25 000 ms a right answer exceeds the character limit, so it is graded as hard.
    void aSlowAnswerIsScheduledAsHard()
    {
        RecordRig rig;
        auto &[dir, time, store, child] = rig;
        RecordEvent slow = answerOf(child, u"森"_s, RecordResult::Right);
        slow.durationMs = 25'000;
        store.record(slow);
        // The ToCheck answer is recorded beside it to show that an answer can be met without ever
        // being graded.
        store.record(answerOf(child, u"林"_s, RecordResult::ToCheck, u"材"_s));
        const std::optional<ItemState> hard = store.item(child, RecordKind::Character, u"森"_s);
        QVERIFY(hard);
        // A first hard review takes the second default weight as its stability.
        QCOMPARE(hard->card.stability, Fsrs::kDefaultWeights[1]); // S0(hard)
        // A stability of 1.2931 days rounds to a due date one day later.
        QCOMPARE(hard->card.due, time.today().addDays(1));        // round(1.2931)
        // Met but not graded: in the record, not in the schedule.
        const std::optional<ItemState> unchecked = store.item(child, RecordKind::Character, u"林"_s);
        QVERIFY(unchecked);
        // With reps at 0 the item exists and keeps its first-met time, but it is not scheduled, so
        // nothing is due.
        QCOMPARE(unchecked->card.reps, 0);
        QCOMPARE(unchecked->firstMet, time.now);
        QCOMPARE(store.dueCount(child), 0);
    }

    // Four words are written 20 s apart and two of them are wrong. No book or lesson is set on the
    // events, yet the group is expected under book 1 and lesson101.
    void aDictationWithTwoWrongWords()
    {
        RecordRig rig;
        auto &[dir, time, store, child] = rig;
        const QList<std::pair<QString, QString>> written{
            {u"天地"_s, u"天地"_s}, {u"大人"_s, u"大入"_s}, {u"你们"_s, u"你门"_s}, {u"上下"_s, u"上下"_s}};
        for (const auto &[word, answer] : written) {
            store.record(answerOf(child, word, answer == word ? RecordResult::Right : RecordResult::Wrong, answer,
                                  RecordKind::Word));
            // The clock moves forward after each word, so the entries have distinct times and are
            // expected in recording order.
            time.now = time.now.addSecs(20);
        }
        const QList<MistakeGroup> groups = store.mistakes(child);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0].book, 1);
        QCOMPARE(groups[0].lesson, u"lesson101"_s);
        QCOMPARE(groups[0].entries.size(), 2);
        QCOMPARE(groups[0].entries[0].item, u"大人"_s);
        QCOMPARE(groups[0].entries[0].wrongAnswer, u"大入"_s);
        QCOMPARE(groups[0].entries[0].key, u"大人"_s);
        QCOMPARE(groups[0].entries[0].kind, RecordKind::Word);
        QCOMPARE(groups[0].entries[1].item, u"你们"_s);
        QCOMPARE(groups[0].entries[1].wrongAnswer, u"你门"_s);
        QCOMPARE(store.mistakeCount(child), 2);
    }

    // Four wrong characters across three lessons are recorded out of order, each 60 s after the
    // one before.
    void mistakesAreGroupedByBookAndLesson()
    {
        RecordRig rig;
        auto &[dir, time, store, child] = rig;
        const QList<std::tuple<int, QString, QString>> wrong{
            {3, u"lesson102"_s, u"秋"_s}, {1, u"lesson103"_s, u"木"_s}, {3, u"lesson102"_s, u"叶"_s},
            {1, u"lesson101"_s, u"天"_s}};
        for (const auto &[book, lesson, item] : wrong) {
            RecordEvent event = answerOf(child, item, RecordResult::Wrong, u"x"_s);
            event.book = book;
            event.lesson = lesson;
            store.record(event);
            time.now = time.now.addSecs(60);
        }
        QStringList seen;
        for (const MistakeGroup &group : store.mistakes(child)) {
            QStringList items;
            for (const MistakeEntry &entry : group.entries)
                items.append(entry.item);
            seen.append(u"%1/%2: %3"_s.arg(group.book).arg(group.lesson, items.join(u' ')));
        }
        // Groups come sorted by book and then by lesson. Inside a group, entries keep recording
        // order, so 秋 comes before 叶.
        QCOMPARE(seen, (QStringList{u"1/lesson101: 天"_s, u"1/lesson103: 木"_s, u"3/lesson102: 秋 叶"_s}));
    }

    // After a wrong answer on day 0, the answers of the row ("1R": right on
    // day 1, "2W" wrong on day 2, "3H" right after a hint on day 3).
    void leavingTheMistakes_data()
    {
        // A mistake closes after right answers on two different days, and the mistake's own day
        // counts. A wrong answer restarts the count, while a hinted answer neither counts nor
        // resets it.
        QTest::addColumn<QString>("answers");
        QTest::addColumn<bool>("open");
        QTest::addRow("right on two days") << u"1R 2R"_s << false;
        QTest::addRow("right twice on the same day") << u"1R 1R"_s << true;
        QTest::addRow("right on the day of the mistake and the next") << u"0R 1R"_s << false;
        QTest::addRow("a wrong answer in between starts again") << u"1R 2W 3R"_s << true;
        QTest::addRow("and two more days close it") << u"1R 2W 3R 5R"_s << false;
        QTest::addRow("a hinted answer does not count") << u"1H 2R"_s << true;
        QTest::addRow("nor does it reset") << u"1R 2H 3R"_s << false;
    }
    void leavingTheMistakes()
    {
        QFETCH(QString, answers);
        QFETCH(bool, open);
        RecordRig rig;
        auto &[dir, time, store, child] = rig;
        const QDateTime start = time.now;
        store.record(answerOf(child, u"鸟"_s, RecordResult::Wrong, u"乌"_s));
        const QStringList steps = answers.split(u' ');
        for (int i = 0; i < steps.size(); ++i) {
            const QString &step = steps.at(i);
            // The number is the step's day offset. Each step also adds 600·(i+1) seconds, so "1R
            // 1R" falls at day 1 +600 s and day 1 +1200 s: distinct times, both after the mistake.
            time.now = start.addDays(step.left(step.size() - 1).toInt()).addSecs(600 * (i + 1));
            const QChar kind = step.back();
            // Any letter other than R or W is taken as a hint.
            const RecordResult result = kind == u'R' ? RecordResult::Right
                                        : kind == u'W' ? RecordResult::Wrong
                                                       : RecordResult::Hint;
            store.record(answerOf(child, u"鸟"_s, result, result == RecordResult::Wrong ? u"乌"_s : u"鸟"_s));
        }
        QCOMPARE(store.mistakeCount(child), open ? 1 : 0);
        QCOMPARE(store.mistakes(child).isEmpty(), !open);
        // Every answer is graded, so reps equals the number of steps plus the first wrong answer.
        // For example, "1R 2W 3R" gives 4.
        QCOMPARE(store.item(child, RecordKind::Character, u"鸟"_s)->card.reps, steps.size() + 1);
    }

    void todaysReviewsInOrder()
    {
        RecordRig rig;
        auto &[dir, time, store, child] = rig;
        const QDateTime start = time.now;
        // Day 0: ten right after a hint (due day 1), ten right (due day 2).
        for (int i = 0; i < 10; ++i) {
            // Hinted answers are expected due on day 1 and plain right answers on day 2.
            store.record(answerOf(child, characterNumber(i), RecordResult::Hint));
            store.record(answerOf(child, characterNumber(10 + i), RecordResult::Right));
        }
        // Day 3: five wrong (due day 4, open mistakes); day 5: five right (due day 7).
        time.now = start.addDays(3);
        for (int i = 0; i < 5; ++i)
            store.record(answerOf(child, characterNumber(20 + i), RecordResult::Wrong, u"x"_s));
        time.now = start.addDays(5);
        for (int i = 0; i < 5; ++i)
            store.record(answerOf(child, characterNumber(25 + i), RecordResult::Right));

        time.now = start.addDays(1);
        QCOMPARE(store.dueCount(child), 10);
        time.now = start.addDays(10);
        // On day 1 only the ten hinted items are due. By day 10 all of them are due: 10 + 10 + 5 +
        // 5 = 30.
        QCOMPARE(store.dueCount(child), 30);
        // With no limit given, the list is capped at 20 of the 30 due items. Open mistakes come
        // first, then the earliest due dates, so the day-7 items are left out.
        const QList<DueItem> due = store.dueToday(child);
        QCOMPARE(due.size(), 20);
        QStringList expected;
        for (int i = 20; i < 25; ++i) // the mistakes, though due later
            expected.append(characterNumber(i));
        for (int i = 0; i < 15; ++i) // then the earliest due: day 1, then day 2
            expected.append(characterNumber(i));
        QStringList items;
        for (const DueItem &item : due)
            items.append(item.item);
        QCOMPARE(items, expected);
        QVERIFY(due[0].openMistake);
        QVERIFY(!due[5].openMistake);
        QCOMPARE(due[5].due, start.date().addDays(1));
        QCOMPARE(due[19].due, start.date().addDays(2));
        // Ten days after a hard start (S = 1.2931): (1 + f*10/1.2931)**-0.1542.
        QVERIFY(qAbs(due[5].retrievability - 0.7178696551429408) < 1e-9);
        // An explicit limit of 3 cuts the list to three items.
        QCOMPARE(store.dueToday(child, 3).size(), 3);
    }

    void twoProfilesKeepSeparateRecords()
    {
        QTemporaryDir dir;
        TestClock time;
        RecordStore store(dir.path(), time.clock());
        const qint64 ming = store.addProfile(u"小明"_s);
        // The second argument is the picture, as the export test shows when it reads the picture
        // back after import.
        const qint64 hong = store.addProfile(u"小红"_s, 3);
        store.record(answerOf(ming, u"天"_s, RecordResult::Wrong, u"夭"_s));
        store.record(answerOf(hong, u"天"_s, RecordResult::Right));
        store.record(answerOf(hong, u"地"_s, RecordResult::Right));
        QCOMPARE(store.mistakeCount(ming), 1);
        QCOMPARE(store.mistakeCount(hong), 0);
        QCOMPARE(store.events(ming).size(), 1);
        QCOMPARE(store.events(hong).size(), 2);
        // Lapses stay at 0 even though the first answer on 天 was wrong.
        QCOMPARE(store.item(ming, RecordKind::Character, u"天"_s)->card.lapses, 0);
        QVERIFY(store.item(ming, RecordKind::Character, u"天"_s)->openMistake);
        QVERIFY(!store.item(hong, RecordKind::Character, u"天"_s)->openMistake);
        // 地 was answered only under the other profile, so this profile has no item for it.
        QVERIFY(!store.item(ming, RecordKind::Character, u"地"_s));
        time.advanceDays(5);
        // After five days every graded item of each profile is due: one for the first profile, two
        // for the second.
        QCOMPARE(store.dueCount(ming), 1);
        QCOMPARE(store.dueCount(hong), 2);
        QCOMPARE(store.report(ming, 7).charactersMet, 1);
        QCOMPARE(store.report(hong, 7).charactersMet, 2);
    }
};

QTEST_GUILESS_MAIN(TestRecordReview)
#include "test_recordreview.moc"
