// One recognition on the built-in handwriting pad: the pad asks after every
// stroke, so a whole character of ten strokes has to be read within a frame.
#include "handwriting/HandwritingRecognizer.h"
#include "words/StrokeData.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A character's medians as pen paths in a 1024-unit box; `step` > 0 puts a
// point every `step` units, as a mouse reports.
QList<PenStroke> penStrokes(const QString &character, qreal step)
{
    const auto data = StrokeData::load(QStringLiteral(CHENDU_SOURCE_DIR) + u"/node_modules/hanzi-writer-data/"
                                       + character + u".json");
    QList<PenStroke> strokes;
    if (!data)
        return strokes;
    for (const Stroke &stroke : data->strokes) {
        PenStroke pen{stroke.median.first()};
        for (qsizetype i = 1; i < stroke.median.size(); ++i) {
            const QPointF d = stroke.median[i] - stroke.median[i - 1];
            const int n = step > 0 ? std::max(1, int(std::hypot(d.x(), d.y()) / step)) : 1;
            for (int k = 1; k <= n; ++k)
                pen.append(stroke.median[i - 1] + d * (qreal(k) / n));
        }
        strokes.append(pen);
    }
    return strokes;
}

void recognizeCharacter(benchmark::State &state, const QString &character, qreal step)
{
    const HandwritingRecognizer recognizer;
    if (!recognizer.isOpen()) {
        state.SkipWithError(qPrintable(recognizer.errorString()));
        return;
    }
    const QList<PenStroke> strokes = penStrokes(character, step);
    if (strokes.isEmpty()) {
        state.SkipWithError("no stroke data");
        return;
    }
    for (auto _ : state) {
        auto found = recognizer.recognize(strokes, 1024);
        benchmark::DoNotOptimize(found);
    }
    state.counters["strokes"] = double(strokes.size());
}

// 家: ten strokes, one point at each turn of a stroke.
void RecognizeTenStrokes(benchmark::State &state)
{
    recognizeCharacter(state, QStringLiteral("家"), 0);
}
BENCHMARK(RecognizeTenStrokes)->Unit(benchmark::kMillisecond);

// 家 written with a mouse: a point every three units, about one a pixel.
void RecognizeTenStrokesMousePath(benchmark::State &state)
{
    recognizeCharacter(state, QStringLiteral("家"), 3);
}
BENCHMARK(RecognizeTenStrokesMousePath)->Unit(benchmark::kMillisecond);

// 警: nineteen strokes, the far end of what a pupil writes.
void RecognizeNineteenStrokes(benchmark::State &state)
{
    recognizeCharacter(state, QStringLiteral("警"), 3);
}
BENCHMARK(RecognizeNineteenStrokes)->Unit(benchmark::kMillisecond);

// Opening the model, once when the pad is first shown.
void OpenModel(benchmark::State &state)
{
    for (auto _ : state) {
        const HandwritingRecognizer recognizer;
        benchmark::DoNotOptimize(recognizer.isOpen());
    }
}
BENCHMARK(OpenModel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
