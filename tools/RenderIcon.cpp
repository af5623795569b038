// Renders SVG icons as pictures.
//   chendu-render-icon ICON.svg OUT_DIR SIZE...
//     PNG files at the sizes of the hicolor icon theme:
//     OUT_DIR/<SIZE>x<SIZE>/apps/<icon name>.png
//   chendu-render-icon --raw ICON.svg SIZE OUT_FILE
//     the bare pixels of one SIZE x SIZE picture, as the program's resources
//     keep its first screen's icons: rows of 32-bit premultiplied ARGB words
//     in this machine's byte order, nothing before or after them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

bool readSize(const QString &text, int &size, QTextStream &err)
{
    bool ok = false;
    size = text.toInt(&ok);
    if (ok && size > 0 && size <= 4096)
        return true;
    err << text << ": not an icon size\n";
    return false;
}

QImage render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

bool writeRaw(const QImage &image, const QString &file, QTextStream &err)
{
    QFile out(file);
    if (QDir().mkpath(QFileInfo(file).absolutePath()) && out.open(QIODevice::WriteOnly)) {
        const qint64 length = qint64(image.width()) * 4;
        bool written = true;
        for (int y = 0; y < image.height() && written; ++y)
            written = out.write(reinterpret_cast<const char *>(image.constScanLine(y)), length) == length;
        if (written && out.flush())
            return true;
    }
    err << file << ": cannot be written\n";
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    QTextStream err(stderr);
    const bool raw = args.size() > 1 && args.at(1) == QStringLiteral("--raw");
    if (raw)
        args.removeAt(1);
    if (args.size() < 4 || (raw && args.size() != 4)) {
        err << "usage: chendu-render-icon ICON.svg OUT_DIR SIZE...\n"
               "       chendu-render-icon --raw ICON.svg SIZE OUT_FILE\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << args.at(1) << ": not a readable SVG picture\n";
        return 1;
    }
    int size = 0;
    if (raw) {
        if (!readSize(args.at(2), size, err))
            return 2;
        return writeRaw(render(renderer, size), args.at(3), err) ? 0 : 1;
    }
    const QString name = QFileInfo(args.at(1)).completeBaseName();
    for (qsizetype i = 3; i < args.size(); ++i) {
        if (!readSize(args.at(i), size, err))
            return 2;
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        const QString file = folder + u'/' + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !render(renderer, size).save(file)) {
            err << file << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
