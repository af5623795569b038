// The child's record: one answer recorded on the calling thread (the window's
// cost), the report of a busy child's year, and the 错题本 of 2,000 open
// mistakes. The data is made once per run in a temporary folder.
#include "record/RecordStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// In the system's zone, as the store's own clock gives it.
const QDateTime kToday(QDate(2026, 12, 14), QTime(18, 0), QTimeZone::systemTimeZone());

QString characterNumber(int n)
{
    return QString(QChar(0x4E00 + n));
}

// A busy child's year: `events` answers spread evenly over 365 days, over
// 2,500 characters and 1,500 two-character words in four modes, one wrong in six, one
// finished paper a week.
void fillYear(RecordStore &store, qint64 child, int events)
{
    const QStringList modes{u"wnnx"_s, u"zclx"_s, u"mkcy"_s, u"zcsj"_s};
    const int perDay = events / 365;
    for (int day = 0; day < 365; ++day) {
        const QDateTime start = kToday.addDays(day - 364).addSecs(-8 * 3600);
        for (int i = 0; i < perDay; ++i) {
            const int n = day * perDay + i;
            RecordEvent event;
            event.profile = child;
            event.time = start.addSecs(i * 20);
            event.durationMs = 2000 + (n % 7) * 1500;
            event.mode = modes.at(n % 4);
            event.book = 1 + (n / 7919) % 12;
            event.lesson = u"lesson%1"_s.arg(101 + n % 30);
            const bool word = n % 8 == 5;
            event.kind = word ? RecordKind::Word : RecordKind::Character;
            const int k = (n * 37) % 2500;
            event.item = word ? characterNumber(k % 1500) + characterNumber(1000 + k % 1500) : characterNumber(k);
            event.key = event.item;
            event.result = n % 6 == 0 ? RecordResult::Wrong : RecordResult::Right;
            event.answer = event.result == RecordResult::Wrong ? u"x"_s : event.item;
            store.record(event);
        }
        if (day % 7 == 6) {
            RecordEvent paper;
            paper.profile = child;
            paper.time = start.addSecs(perDay * 20 + 60);
            paper.mode = u"shijuan"_s;
            paper.kind = RecordKind::Score;
            paper.item = u"第%1周测试"_s.arg(day / 7 + 1);
            paper.score = 70 + day % 31;
            store.record(paper);
        }
    }
    store.flush();
}

void RecordOneAnswer(benchmark::State &state)
{
    QTemporaryDir dir;
    RecordStore store(dir.path(), [] { return kToday; });
    const qint64 child = store.addProfile(u"小明"_s);
    int n = 0;
    for (auto _ : state) {
        RecordEvent event;
        event.profile = child;
        event.durationMs = 3000;
        event.mode = u"wnnx"_s;
        event.book = 1;
        event.lesson = u"lesson101"_s;
        event.item = characterNumber(n++ % 2500);
        event.key = event.item;
        event.answer = event.item;
        store.record(std::move(event));
    }
    // After the timed loop: the writer's catching up is not the window's cost.
    store.flush();
}
// A fixed number of answers: the queue must not outgrow memory while the
// writer catches up.
BENCHMARK(RecordOneAnswer)->Iterations(200'000)->Unit(benchmark::kMicrosecond);

// The writer's side: answers recorded and written until flush() returns.
void WriteAnswers(benchmark::State &state)
{
    QTemporaryDir dir;
    RecordStore store(dir.path(), [] { return kToday; });
    const qint64 child = store.addProfile(u"小明"_s);
    const int answers = int(state.range(0));
    for (auto _ : state)
        fillYear(store, child, answers);
    state.SetItemsProcessed(state.iterations() * answers);
}
BENCHMARK(WriteAnswers)->Arg(36'500)->Unit(benchmark::kMillisecond)->UseRealTime();

void YearReport(benchmark::State &state)
{
    QTemporaryDir dir;
    RecordStore store(dir.path(), [] { return kToday; });
    const qint64 child = store.addProfile(u"小明"_s);
    // Another child's year in the same file, for honest indexes.
    const qint64 sister = store.addProfile(u"小红"_s);
    fillYear(store, child, int(state.range(0)));
    fillYear(store, sister, 20'000);
    const int days = int(state.range(1));
    for (auto _ : state) {
        const RecordReport report = store.report(child, days);
        benchmark::DoNotOptimize(report.charactersMet);
    }
    const RecordReport report = store.report(child, days);
    state.counters["events"] = double(store.profileContents(child).events);
    state.counters["met"] = report.charactersMet;
    if (report.charactersMet == 0 || report.scores.isEmpty())
        state.SkipWithError("the report is empty");
}
BENCHMARK(YearReport)
    ->Args({200'000, 365})
    ->Args({200'000, 30})
    ->Args({200'000, 7})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void OpenMistakes(benchmark::State &state)
{
    QTemporaryDir dir;
    RecordStore store(dir.path(), [] { return kToday; });
    const qint64 child = store.addProfile(u"小明"_s);
    const int open = int(state.range(0));
    for (int n = 0; n < 2 * open; ++n) {
        RecordEvent event;
        event.profile = child;
        event.time = kToday.addSecs(-n * 60);
        event.mode = u"wnnx"_s;
        event.book = 1 + n % 12;
        event.lesson = u"lesson%1"_s.arg(101 + n % 20);
        event.item = characterNumber(n);
        event.key = event.item;
        // Every other one right: half the items are open mistakes.
        event.result = n % 2 ? RecordResult::Right : RecordResult::Wrong;
        event.answer = n % 2 ? event.item : u"x"_s;
        store.record(event);
    }
    store.flush();
    for (auto _ : state) {
        const QList<MistakeGroup> groups = store.mistakes(child);
        benchmark::DoNotOptimize(groups.size());
    }
    if (store.mistakeCount(child) != open)
        state.SkipWithError("not the number of open mistakes asked for");
}
BENCHMARK(OpenMistakes)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void TodaysReviews(benchmark::State &state)
{
    QTemporaryDir dir;
    RecordStore store(dir.path(), [] { return kToday; });
    const qint64 child = store.addProfile(u"小明"_s);
    fillYear(store, child, 200'000);
    for (auto _ : state) {
        const QList<DueItem> due = store.dueToday(child);
        benchmark::DoNotOptimize(due.size());
        benchmark::DoNotOptimize(store.dueCount(child));
    }
}
BENCHMARK(TodaysReviews)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The SQL driver is a plugin: an application object finds it.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
