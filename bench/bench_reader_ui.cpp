// Laying out a spread of the lesson page reader with 320 zones (ShowPage): the
// picture loaded, both lessons' zone files read and parsed, and the zones
// moved, shown and bound. The spread is shared by two lessons, 160 zones
// each, on a printed page of the sample's size.
#include "content/EncodedField.h"
#include "lesson/ui/Tfrm_LessonClick.h"

#include "ServicesRig.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A zone file of `count` zones on the spread, on the left or the right page:
// sentences, words and translations, as a lesson has them.
QByteArray zoneFile(int count, bool right)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const int x = (right ? 800 : 40) + (i % 8) * 85;
        const int y = 60 + (i / 8) * 52;
        QString line;
        switch (i % 3) {
        case 0:
            line = QStringLiteral("｛4-5,%1,%2,80,48,2｝[0:%3.10,0:%3.90]＠第%4句的注释").arg(x).arg(y).arg(i % 50 + 10).arg(i);
            break;
        case 1:
            line = QStringLiteral("｛4-5,%1,%2,80,48,1｝天空").arg(x).arg(y);
            break;
        default:
            line = QStringLiteral("｛4-5,%1,%2,80,48,3｝[0:%3.10,0:%3.90]＠一句较长的译文，说明这一句的意思").arg(x).arg(y).arg(i % 50 + 10);
            break;
        }
        bytes += EncodeField(line).remove(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    }
    return bytes;
}

QByteArray spreadPicture()
{
    QImage image(1530, 1116, QImage::Format_RGB32);
    image.fill(QColor(255, 253, 246));
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(40);
    painter.setFont(font);
    for (int line = 0; line < 18; ++line)
        painter.drawText(60, 100 + line * 56, QStringLiteral("天在上，地在下，人在中间。你和我，还有他。"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_Indexed8).save(&buffer, "PNG");
    return bytes;
}

void ReaderPage(benchmark::State &state)
{
    const int zones = int(state.range(0));
    QTemporaryDir dir;
    const QString lessons = dir.path() + QStringLiteral("/Data/rj/Lesson/一年级上册/Lesson/");
    const QString pictures = dir.path() + QStringLiteral("/Data/rj/Lesson/一年级上册/picture/");
    writeBytes(lessons + QStringLiteral("目录.lrc"),
               EncodeField(QStringLiteral("｛目录,1,1,1,1,0｝<2-3>lesson101＠")).toUtf8() + "\r\n"
                   + EncodeField(QStringLiteral("｛目录,1,2,1,1,0｝<4-5>lesson102＠")).toUtf8() + "\r\n");
    writeBytes(lessons + QStringLiteral("lesson101.lrc"), zoneFile(zones / 2, false));
    writeBytes(lessons + QStringLiteral("lesson102.lrc"), zoneFile(zones - zones / 2, true));
    writeBytes(pictures + QStringLiteral("4-5.png"), spreadPicture());

    ServicesRig rig(dir.path());
    QList<BookPages> pages(12, BookPages{100, 1});
    pages[0] = BookPages{11, 2};
    Tfrm_LessonClick reader(rig.services, pages, false);
    reader.show();
    if (!reader.GridCharSelectCell(0, 2) || reader.zones().size() != zones) {
        state.SkipWithError("the spread did not lay out its zones");
        return;
    }
    for (auto _ : state) {
        reader.ShowPage();
        benchmark::DoNotOptimize(reader.zones().size());
    }
    state.counters["zones"] = double(reader.zones().size());
}
BENCHMARK(ReaderPage)->Arg(320)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
