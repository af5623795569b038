// Selecting a lesson in the catalogue of a book of 3,000 characters (ten times
// a real book) whose files were read once before: the cost a child waits for
// on every click in the tree.
#include "BenchData.h"

#include "catalogue/CatalogueModel.h"
#include "catalogue/LessonSelection.h"
#include "content/DataPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

void LessonSelection(benchmark::State &state)
{
    const int characters = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    writeGeneratedBook(dir.path(), 1, characters);
    // The generated book has ten characters a lesson and four lessons a unit.
    const int lessons = (characters + 9) / 10;
    pugi::xml_document catalogue;
    pugi::xml_node book = catalogue.append_child("mulu").append_child("book");
    book.append_attribute("text") = "一年级上册";
    pugi::xml_node unit;
    for (int i = 0; i < lessons; ++i) {
        if (i % 4 == 0)
            unit = book.append_child("unit");
        unit.append_child("lesson").append_attribute("text") = i;
    }
    CatalogueModel model;
    model.XML2Tree(catalogue);
    const DataPaths paths(dir.path());
    DocumentCache cache;
    ProgramState programState;
    const QModelIndex bookIndex = model.index(0, 0);
    // Read once before, as the first selection of a run does.
    SelectLesson(programState, model, model.index(0, 0, model.index(0, 0, bookIndex)), paths, cache);
    int step = 0;
    for (auto _ : state) {
        const int lesson = (step++ * 37) % lessons;
        const QModelIndex index = model.index(lesson % 4, 0, model.index(lesson / 4, 0, bookIndex));
        const auto result = SelectLesson(programState, model, index, paths, cache);
        benchmark::DoNotOptimize(result);
    }
    if (programState.lessonChars.isEmpty())
        state.SkipWithError("no characters were read");
}
BENCHMARK(LessonSelection)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
