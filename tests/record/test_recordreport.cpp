// The report of a child's record over the last 7 and 30 days.
#include "RecordFixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

RecordEvent timed(RecordEvent event, const QString &mode, qint64 ms)
{
    event.mode = mode;
    event.durationMs = ms;
    return event;
}

RecordEvent scoreOf(qint64 profile, const QString &paper, int score, qint64 ms)
{
    RecordEvent event;
    event.profile = profile;
    event.mode = u"shijuan"_s;
    event.kind = RecordKind::Score;
    event.item = paper;
    event.score = score;
    event.durationMs = ms;
    return event;
}

} // namespace

class TestRecordReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aWeekAndAMonth()
    {
        RecordRig rig;
        auto &[dir, time, store, child] = rig;
        const qint64 other = store.addProfile(u"小红"_s);
        const QDateTime today = time.now;

        // Ten days ago: a dictation, outside the week.
        time.now = today.addDays(-10);
        store.record(timed(answerOf(child, u"田"_s, RecordResult::Wrong, u"由"_s), u"wnnx"_s, 60'000));
        store.record(scoreOf(child, u"第一单元测试"_s, 85, 600'000));
        // Five days ago: drills.
        time.now = today.addDays(-5);
        store.record(timed(answerOf(child, u"水"_s, RecordResult::Right), u"zclx"_s, 30'000));
        store.record(timed(answerOf(child, u"火"_s, RecordResult::Hint), u"zclx"_s, 30'000));
        // Today: a dictation and a paper.
        time.now = today;
        store.record(timed(answerOf(child, u"山"_s, RecordResult::Right), u"wnnx"_s, 90'000));
        store.record(timed(answerOf(child, u"石"_s, RecordResult::Wrong, u"右"_s), u"wnnx"_s, 30'000));
        store.record(timed(answerOf(child, u"q1"_s, RecordResult::ToCheck, u"…"_s, RecordKind::Question),
                           u"shijuan"_s, 0));
        store.record(scoreOf(child, u"期中测试"_s, 96, 1'200'000));
        // Another child's answers never count.
        store.record(timed(answerOf(other, u"山"_s, RecordResult::Wrong, u"出"_s), u"wnnx"_s, 600'000));

        const RecordReport week = store.report(child, 7);
        QCOMPARE(week.from, today.date().addDays(-6));
        QCOMPARE(week.to, today.date());
        QCOMPARE(week.minutesOn(today.date()), 2.0 + 20.0);
        QCOMPARE(week.minutesOn(today.date().addDays(-5)), 1.0);
        QCOMPARE(week.minutesIn(u"wnnx"_s), 2.0);
        QCOMPARE(week.minutesIn(u"shijuan"_s), 20.0);
        QCOMPARE(week.minutes.size(), 3);
        // The paper's slot to check by hand and its score count nowhere.
        QCOMPARE(week.accuracy.size(), 2);
        QCOMPARE(week.accuracy[0].mode, u"wnnx"_s);
        QCOMPARE(week.accuracy[0].right, 1);
        QCOMPARE(week.accuracy[0].wrong, 1);
        QCOMPARE(week.accuracy[0].accuracy(), 0.5);
        QCOMPARE(week.accuracy[1].mode, u"zclx"_s);
        QCOMPARE(week.accuracy[1].right, 1);
        QCOMPARE(week.accuracy[1].hint, 1);
        QCOMPARE(week.accuracy[1].accuracy(), 0.5);
        QCOMPARE(week.charactersMet, 4);   // 山 水 火 石
        QCOMPARE(week.charactersRight, 2); // 山 水
        QCOMPARE(week.mostMissed.size(), 1);
        QCOMPARE(week.mostMissed[0].item, u"石"_s);
        QCOMPARE(week.scores.size(), 1);
        QCOMPARE(week.scores[0].score, 96);
        QCOMPARE(week.scores[0].name, u"期中测试"_s);
        QCOMPARE(week.scores[0].time, today);
        // Mastered today: 山 (right today, t = 0). 水 (S = 2.3065, five days
        // ago) and 火 (S = 1.2931) have faded below 0.9; 石 and 田 are open
        // mistakes.
        QCOMPARE(week.charactersMastered, 1);

        const RecordReport month = store.report(child, 30);
        QCOMPARE(month.minutesIn(u"wnnx"_s), 3.0);
        QCOMPARE(month.minutesIn(u"shijuan"_s), 30.0);
        QCOMPARE(month.charactersMet, 5);
        QCOMPARE(month.mostMissed.size(), 2);
        QCOMPARE(month.mostMissed[0].item, u"田"_s); // one miss each: by the character
        QCOMPARE(month.mostMissed[1].item, u"石"_s);
        QCOMPARE(month.scores.size(), 2);
        QCOMPARE(month.scores[0].score, 85);
        QCOMPARE(month.scores[1].score, 96);
    }

    void theTenMissedMost()
    {
        RecordRig rig;
        auto &[dir, time, store, child] = rig;
        // Character n is missed n + 1 times, for n = 0…11.
        for (int n = 0; n < 12; ++n) {
            for (int miss = 0; miss <= n; ++miss)
                store.record(answerOf(child, characterNumber(n), RecordResult::Wrong, u"x"_s));
        }
        // Words are not characters.
        for (int i = 0; i < 20; ++i)
            store.record(answerOf(child, u"大人"_s, RecordResult::Wrong, u"x"_s, RecordKind::Word));
        const RecordReport report = store.report(child, 7);
        QCOMPARE(report.mostMissed.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(report.mostMissed[i].item, characterNumber(11 - i));
            QCOMPARE(report.mostMissed[i].misses, 12 - i);
        }
        QCOMPARE(report.charactersMet, 12);
        QCOMPARE(report.charactersRight, 0);
    }
};

QTEST_GUILESS_MAIN(TestRecordReport)
#include "test_recordreport.moc"
