#include "app/ShellIcons.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cmath>

using namespace Qt::StringLiterals;

QIcon shellIcon(const QString &name)
{
    return shellIcon(name, qGuiApp->devicePixelRatio() > 1 ? 2 : 1);
}

QIcon shellIcon(const QString &name, int largestScale)
{
    QIcon icon;
    for (int scale = 1; scale <= largestScale; ++scale) {
        const QResource pixels(u":/icons/raw/"_s + name + (scale == 1 ? u".argb"_s : u"@2x.argb"_s));
        const QByteArray bytes = pixels.uncompressedData();
        // A square of 32-bit pixels: its side follows from its length.
        const int side = int(std::lround(std::sqrt(double(bytes.size()) / 4)));
        if (side == 0 || qsizetype(side) * side * 4 != bytes.size())
            continue;
        const QImage image(reinterpret_cast<const uchar *>(bytes.constData()), side, side, side * 4,
                           QImage::Format_ARGB32_Premultiplied);
        QPixmap pixmap = QPixmap::fromImage(image.copy());
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}
