// A test paper of 200 mixed questions (every type of the per-lesson window,
// a third of them with a picture) built and laid out as Tfrm_mkcy builds it:
// every control created, placed and tied to its answer slot. Off screen.
#include "exams/QuestionBank.h"
#include "exams/ui/PaperView.h"

#include "ServicesRig.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The services a window is handed, over a data folder with one picture.
struct Services
{
    QTemporaryDir dir;
    ServicesRig rig{dir.path()};

    Services()
    {
        QDir().mkpath(dir.path() + u"/Data/TestPicture/rj"_s);
        QImage picture(140, 120, QImage::Format_ARGB32);
        picture.fill(QColor(250, 180, 60));
        picture.save(dir.path() + u"/Data/TestPicture/rj/picture.png"_s);
    }
};

TestQuestion question(int type, int number)
{
    static const QStringList places{u"left"_s, u"right"_s, u"top"_s, u"bottom"_s};
    TestQuestion q;
    q.type = type;
    q.bt = u"第"_s + QString::number(number) + u"题，请认真作答。"_s;
    const auto set = [&q](int item, const QString &text) { q.items[static_cast<std::size_t>(item)] = text; };
    switch (type) {
    case 1:
    case 10:
        set(1, u"秋天来了，（　　　）黄了。\r\n大雁（　　　）南飞，（　　）凉了。"_s);
        set(2, type == 1 ? u"树叶"_s : u"√"_s);
        set(3, type == 1 ? u"排队"_s : u"×"_s);
        set(4, type == 1 ? u"天"_s : u"√"_s);
        break;
    case 9:
        set(1, u"qiū tiān shù yè\r\n（　　　）（　　　）"_s);
        set(2, u"秋天"_s);
        set(3, u"树叶"_s);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        set(1, u"下面哪一个是秋天的景色？"_s);
        set(2, u"树叶黄了"_s);
        set(3, u"雪花飘了"_s);
        set(4, u"荷花开了"_s);
        set(5, u"大雁南飞"_s);
        set(6, type == 2 || type == 4 ? u"A"_s : u"风筝飞了"_s);
        set(8, u"14"_s);
        break;
    case 6:
        for (int n = 1; n <= 8; ++n)
            set(n, u"词语"_s + QString::number(n));
        set(9, u"12345678"_s);
        break;
    case 7:
        set(1, u"秋天来了，树叶"_s);
        set(2, u"黄"_s);
        set(3, u"皇"_s);
        set(4, u"了，大雁"_s);
        set(5, u"在"_s);
        set(6, u"再"_s);
        set(7, u"往南飞。"_s);
        set(8, u"24"_s);
        break;
    case 8:
        set(1, u"秋天"_s);
        break;
    case 11:
        set(1, u"说一说你眼中的秋天。"_s);
        set(2, u"秋天的天很蓝。"_s);
        break;
    }
    if (number % 3 == 0 && type != 4 && type != 5 && type != 6 && type != 8) {
        q.item11 = places.at(number % 4);
        q.item12 = u"picture.png"_s;
    }
    return q;
}

QList<TestQuestion> mixedPaper(int count)
{
    QList<TestQuestion> questions;
    for (int i = 0; i < count; ++i)
        questions.append(question(i % 11 + 1, i + 1));
    return questions;
}

void BM_PaperLayout(benchmark::State &state)
{
    static Services services;
    const QList<TestQuestion> questions = mixedPaper(static_cast<int>(state.range(0)));
    QWidget window;
    window.resize(1280, 700);
    for (auto _ : state) {
        auto *paper = new PaperView(services.rig.services, PaperView::Style::lessonTest(), &window);
        paper->setGeometry(0, 0, 1280, 700);
        paper->build(questions, 89);
        benchmark::DoNotOptimize(paper->sheet().size());
        state.PauseTiming();
        delete paper;
        state.ResumeTiming();
    }
    state.counters["questions"] = static_cast<double>(questions.size());
}
BENCHMARK(BM_PaperLayout)->Name("PaperLayout")->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
