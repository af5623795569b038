// Reading one lesson's lists from a book of 3,000 characters (ten times a real
// book): the first read (parse), repeated reads (cached document) and, for
// scale, only reading the file's bytes.
#include "BenchData.h"

#include "content/ContentReaders.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct GeneratedBook
{
    QTemporaryDir dir;
    QString path;
    explicit GeneratedBook(int characters) { path = writeGeneratedBook(dir.path(), 1, characters); }
};

GeneratedBook &book()
{
    static GeneratedBook generated(3000);
    return generated;
}

void readLesson(DocumentCache &cache, const QString &path)
{
    RequiredCharacters required;
    auto chars = ReadLessonWordList(cache, path, QStringLiteral("lesson203"), QStringLiteral("Chinese"), required);
    auto pinyin = ListChildAttribute(cache, path, QStringLiteral("lesson203"), QStringLiteral("PinYin1"));
    benchmark::DoNotOptimize(chars);
    benchmark::DoNotOptimize(pinyin);
}

void BM_LessonListsFirstRead(benchmark::State &state)
{
    const QString path = book().path;
    for (auto _ : state) {
        DocumentCache cache;
        readLesson(cache, path);
    }
}
BENCHMARK(BM_LessonListsFirstRead)->Unit(benchmark::kMillisecond);

void BM_LessonListsRepeatedRead(benchmark::State &state)
{
    const QString path = book().path;
    DocumentCache cache;
    readLesson(cache, path);
    for (auto _ : state)
        readLesson(cache, path);
}
BENCHMARK(BM_LessonListsRepeatedRead)->Unit(benchmark::kMicrosecond);

void BM_ReadFileBytes(benchmark::State &state)
{
    const QString path = book().path;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
