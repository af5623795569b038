#include "RewardPictures.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
const QString kEmojiFamily = u"Noto Color Emoji"_s;

struct Theme
{
    QColor top;
    QColor bottom;
    bool sea;       // water instead of hills
    bool rainbow;
    bool night;     // stars and a moon instead of the sun
    const char16_t *hero;
    const char16_t *friends[3];
};

const Theme kThemes[kRewardPictureCount] = {
    {QColor(0x81, 0xd4, 0xfa), QColor(0xe1, 0xf5, 0xfe), false, true, false, u"🐼", {u"🎋", u"🌸", u"🦋"}},
    {QColor(0x4f, 0xc3, 0xf7), QColor(0xb3, 0xe5, 0xfc), true, false, false, u"🐬", {u"🐠", u"🐚", u"⛵"}},
    {QColor(0xff, 0xcc, 0x80), QColor(0xff, 0xf3, 0xe0), false, false, false, u"🦁", {u"🌴", u"🦒", u"🌞"}},
    {QColor(0x1a, 0x23, 0x7e), QColor(0x53, 0x6d, 0xfe), false, false, true, u"🚀", {u"⭐", u"🪐", u"🌙"}},
    {QColor(0xa5, 0xd6, 0xa7), QColor(0xf1, 0xf8, 0xe9), false, true, false, u"🐰", {u"🥕", u"🌷", u"🍄"}},
    {QColor(0x80, 0xde, 0xea), QColor(0xe0, 0xf7, 0xfa), true, true, false, u"🐳", {u"🐟", u"🐙", u"🌊"}},
    {QColor(0xf4, 0x8f, 0xb1), QColor(0xfc, 0xe4, 0xec), false, true, false, u"🦄", {u"🌈", u"🎀", u"🍭"}},
    {QColor(0x90, 0xca, 0xf9), QColor(0xe3, 0xf2, 0xfd), false, false, false, u"🐘", {u"🌳", u"🐦", u"🌼"}},
    {QColor(0xff, 0xe0, 0x82), QColor(0xff, 0xf8, 0xe1), false, false, false, u"🐝", {u"🌻", u"🌼", u"🍯"}},
    {QColor(0x28, 0x35, 0x93), QColor(0x79, 0x86, 0xcb), false, false, true, u"🦉", {u"⭐", u"🌙", u"🌲"}},
    {QColor(0xb3, 0x9d, 0xdb), QColor(0xed, 0xe7, 0xf6), false, true, false, u"🦋", {u"🌸", u"🌺", u"🌷"}},
    {QColor(0x81, 0xc7, 0x84), QColor(0xe8, 0xf5, 0xe9), false, false, false, u"🐸", {u"🪷", u"🐞", u"🍀"}},
    {QColor(0x4d, 0xd0, 0xe1), QColor(0xe0, 0xf7, 0xfa), true, false, false, u"🐢", {u"🐚", u"🦀", u"🐠"}},
    {QColor(0xff, 0xab, 0x91), QColor(0xfb, 0xe9, 0xe7), false, true, false, u"🐱", {u"🧶", u"🐟", u"🌼"}},
    {QColor(0x64, 0xb5, 0xf6), QColor(0xe3, 0xf2, 0xfd), false, false, false, u"🐧", {u"❄️", u"⛄", u"🐟"}},
    {QColor(0xae, 0xd5, 0x81), QColor(0xf1, 0xf8, 0xe9), false, true, false, u"🐶", {u"🦴", u"⚽", u"🌳"}},
    {QColor(0xff, 0xd5, 0x4f), QColor(0xff, 0xf8, 0xe1), false, false, false, u"🚂", {u"🚃", u"🚃", u"🌞"}},
    {QColor(0x4f, 0xc3, 0xf7), QColor(0xe1, 0xf5, 0xfe), true, true, false, u"⛵", {u"🐬", u"🌞", u"🐚"}},
    {QColor(0xce, 0x93, 0xd8), QColor(0xf3, 0xe5, 0xf5), false, true, false, u"🎠", {u"🎈", u"🎈", u"🎉"}},
    {QColor(0x80, 0xcb, 0xc4), QColor(0xe0, 0xf2, 0xf1), false, false, false, u"🦕", {u"🌴", u"🌋", u"🥚"}},
};

qreal noise(int i)
{
    quint32 x = quint32(i) * 2654435761u + 0x9e3779b9u;
    x ^= x >> 15;
    x *= 0x2c1b3c6du;
    x ^= x >> 13;
    return (x & 0xffffu) / qreal(0x10000);
}

// The emoji font is a bitmap font: draw a glyph at its own size, scale the image.
QImage emojiGlyph(const QString &emoji)
{
    QImage glyph(160, 160, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    QFont font(kEmojiFamily);
    font.setPixelSize(109);
    painter.setFont(font);
    painter.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    return glyph;
}

void drawRainbow(QPainter &painter)
{
    const QColor bands[] = {QColor(0xef, 0x53, 0x50), QColor(0xff, 0xa7, 0x26), QColor(0xff, 0xee, 0x58),
                            QColor(0x66, 0xbb, 0x6a), QColor(0x42, 0xa5, 0xf5), QColor(0x7e, 0x57, 0xc2)};
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        QColor c = bands[i];
        c.setAlpha(170);
        painter.setPen(QPen(c, 18));
        const qreal r = 330 - i * 18;
        painter.drawArc(QRectF(kWidth / 2.0 - r, 420 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    painter.restore();
}

void drawGround(QPainter &painter, bool sea)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QPainterPath path;
    path.moveTo(0, 430);
    for (int x = 0; x <= kWidth; x += 20)
        path.lineTo(x, (sea ? 430 : 440) + (sea ? 8 : 30) * std::sin(x / (sea ? 40.0 : 130.0)));
    path.lineTo(kWidth, kHeight);
    path.lineTo(0, kHeight);
    path.closeSubpath();
    QLinearGradient fill(0, 420, 0, kHeight);
    fill.setColorAt(0, sea ? QColor(0x29, 0xb6, 0xf6) : QColor(0x9c, 0xcc, 0x65));
    fill.setColorAt(1, sea ? QColor(0x01, 0x57, 0x9b) : QColor(0x55, 0x8b, 0x2f));
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void drawSky(QPainter &painter, const Theme &theme, int n)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, theme.top);
    sky.setColorAt(1, theme.bottom);
    painter.fillRect(QRect(0, 0, kWidth, kHeight), sky);
    painter.save();
    painter.setPen(Qt::NoPen);
    if (theme.night) {
        for (int i = 0; i < 60; ++i) {
            painter.setBrush(QColor(255, 255, 220, 120 + int(135 * noise(n * 100 + i))));
            const qreal r = 1.5 + 2.5 * noise(n * 300 + i);
            painter.drawEllipse(QPointF(noise(n * 500 + i) * kWidth, noise(n * 700 + i) * 400), r, r);
        }
        painter.setBrush(QColor(0xff, 0xf5, 0x9d));
        painter.drawEllipse(QPointF(660, 100), 50, 50);
        painter.setBrush(theme.top);
        painter.drawEllipse(QPointF(685, 85), 44, 44);
    } else {
        QRadialGradient glow(QPointF(100, 90), 110);
        glow.setColorAt(0, QColor(0xff, 0xee, 0x58));
        glow.setColorAt(0.5, QColor(0xff, 0xca, 0x28));
        glow.setColorAt(1, QColor(0xff, 0xca, 0x28, 0));
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(100, 90), 110, 110);
        painter.setBrush(QColor(255, 255, 255, 220));
        for (int i = 0; i < 3; ++i) {
            const QPointF c(260 + i * 200 + 60 * noise(n * 11 + i), 70 + 60 * noise(n * 13 + i));
            painter.drawEllipse(c, 50, 26);
            painter.drawEllipse(c + QPointF(-38, 8), 34, 20);
            painter.drawEllipse(c + QPointF(40, 6), 38, 22);
        }
    }
    painter.restore();
}

} // namespace

QByteArray DrawRewardPicture(int n)
{
    if (n < 1 || n > kRewardPictureCount)
        return {};
    const Theme &theme = kThemes[n - 1];
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawSky(painter, theme, n);
    if (theme.rainbow)
        drawRainbow(painter);
    drawGround(painter, theme.sea);
    if (QFontDatabase::families().contains(kEmojiFamily)) {
        // Friends around, the hero large in front.
        for (int i = 0; i < 3; ++i) {
            const QRectF box(60 + i * 250 + 40 * noise(n * 31 + i), 300 + 120 * noise(n * 37 + i), 120, 120);
            painter.drawImage(box, emojiGlyph(QString::fromUtf16(theme.friends[i])));
        }
        painter.drawImage(QRectF(250, 170, 300, 300), emojiGlyph(QString::fromUtf16(theme.hero)));
    } else {
        // Without the emoji font: a big smiling sun face.
        painter.setPen(QPen(QColor(0x6d, 0x4c, 0x41), 8));
        painter.setBrush(QColor(0xff, 0xd5, 0x4f));
        painter.drawEllipse(QPointF(400, 320), 130, 130);
        painter.drawArc(QRectF(320, 300, 160, 100), 200 * 16, 140 * 16);
        painter.setBrush(QColor(0x6d, 0x4c, 0x41));
        painter.drawEllipse(QPointF(355, 285), 12, 12);
        painter.drawEllipse(QPointF(445, 285), 12, 12);
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
