/*
 * Draws the pictures used by the tests and returns them as PNG bytes, each on a transparent ARGB
 * ground encoded through pngBytes. A picture name maps to an emoji through one static table.
 * DrawTestPicture renders that emoji once into an offscreen glyph and scales copies of it into
 * square tiles across the picture. When the name is unknown or the emoji font is not installed, it
 * paints a coloured card bearing the name instead. The mark pictures are red pen ticks and crosses
 * or framed word stamps, chosen by file name in DrawMarkPicture.
 */
#include "TestPictures.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

const QString kEmojiFamily = u"Noto Color Emoji"_s;
const QString kTextFamily = u"Noto Sans CJK SC"_s;

// Things a first-grader knows on sight, named as the lessons name them.
const std::map<QString, QString> &pictureArt()
{
    // Built on the first call and kept for the rest of the run. std::map orders its keys by
    // QString comparison, so TestPictureNames returns the names in that order, not in the order
    // they are written here.
    static const std::map<QString, QString> art{
        {u"太阳"_s, u"☀️"_s},   {u"月亮"_s, u"🌙"_s},   {u"星星"_s, u"⭐"_s},   {u"白云"_s, u"☁️"_s},
        {u"下雨"_s, u"🌧️"_s},   {u"雪花"_s, u"❄️"_s},   {u"彩虹"_s, u"🌈"_s},   {u"大山"_s, u"⛰️"_s},
        {u"大树"_s, u"🌳"_s},   {u"花朵"_s, u"🌸"_s},   {u"小草"_s, u"🌱"_s},   {u"落叶"_s, u"🍂"_s},
        {u"枫叶"_s, u"🍁"_s},   {u"苹果"_s, u"🍎"_s},   {u"西瓜"_s, u"🍉"_s},   {u"葡萄"_s, u"🍇"_s},
        {u"梨"_s, u"🍐"_s},     {u"桃子"_s, u"🍑"_s},   {u"小鱼"_s, u"🐟"_s},   {u"小鸟"_s, u"🐦"_s},
        {u"鸭子"_s, u"🦆"_s},   {u"青蛙"_s, u"🐸"_s},   {u"小狗"_s, u"🐶"_s},   {u"小猫"_s, u"🐱"_s},
        {u"小鸡"_s, u"🐤"_s},   {u"兔子"_s, u"🐰"_s},   {u"小马"_s, u"🐴"_s},   {u"牛"_s, u"🐮"_s},
        {u"山羊"_s, u"🐐"_s},   {u"猴子"_s, u"🐵"_s},   {u"熊猫"_s, u"🐼"_s},   {u"大象"_s, u"🐘"_s},
        {u"老虎"_s, u"🐯"_s},   {u"狐狸"_s, u"🦊"_s},   {u"松鼠"_s, u"🐿️"_s},   {u"蜗牛"_s, u"🐌"_s},
        {u"蝴蝶"_s, u"🦋"_s},   {u"蜜蜂"_s, u"🐝"_s},   {u"小船"_s, u"⛵"_s},   {u"火车"_s, u"🚂"_s},
        {u"书"_s, u"📚"_s},     {u"铅笔"_s, u"✏️"_s},   {u"房子"_s, u"🏠"_s},   {u"雪人"_s, u"☃️"_s},
        {u"水滴"_s, u"💧"_s},   {u"石头"_s, u"🪨"_s},   {u"火"_s, u"🔥"_s},     {u"耳朵"_s, u"👂"_s},
        {u"眼睛"_s, u"👀"_s},   {u"小手"_s, u"✋"_s},   {u"嘴巴"_s, u"👄"_s},   {u"足球"_s, u"⚽"_s},
        {u"雨伞"_s, u"☂️"_s},   {u"海浪"_s, u"🌊"_s},   {u"地球"_s, u"🌍"_s},   {u"灯笼"_s, u"🏮"_s},
        {u"玉米"_s, u"🌽"_s},   {u"萝卜"_s, u"🥕"_s},   {u"草莓"_s, u"🍓"_s},   {u"橘子"_s, u"🍊"_s},
        {u"小熊"_s, u"🐻"_s},   {u"公鸡"_s, u"🐓"_s},   {u"乌龟"_s, u"🐢"_s},   {u"老鼠"_s, u"🐭"_s},
        {u"书包"_s, u"🎒"_s},   {u"时钟"_s, u"⏰"_s},   {u"风车"_s, u"🎐"_s},   {u"风筝"_s, u"🪁"_s},
    };
    return art;
}

QByteArray pngBytes(const QImage &image)
{
    // The QBuffer writes into `bytes`, so the PNG encoding lands in the returned array. The buffer
    // has to be open for writing before save is called.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage transparentImage(int width, int height)
{
    // The transparent fill leaves every unpainted pixel fully clear, so only the drawn marks,
    // tiles and stamps are opaque in the PNG.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool hasEmojiFont()
{
    // Only an exact match on the family name counts. When it fails, DrawTestPicture paints name
    // cards instead of emoji.
    return QFontDatabase::families().contains(kEmojiFamily);
}

QFont textFont(int pixelSize, bool bold = true)
{
    QFont font(kTextFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A teacher's red pen: a tick or a cross with round ends.
QImage penMark(int width, int height, bool tick, qreal penWidth)
{
    QImage image = transparentImage(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(214, 24, 24), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal w = width;
    const qreal h = height;
    if (tick) {
        QPainterPath path;
        // The tick runs down from the left to its low point at 85% of the height, then curves up
        // to the top right. Every point is a fraction of the image size, so the large and small
        // ticks share one shape. For 72 × 60 it starts at (8.6, 33), bottoms at (28.8, 51) and
        // ends at (64.8, 7.2).
        path.moveTo(w * 0.12, h * 0.55);
        path.lineTo(w * 0.4, h * 0.85);
        path.quadTo(w * 0.6, h * 0.4, w * 0.9, h * 0.12);
        painter.drawPath(path);
    } else {
        // The cross is two diagonals inset 18% from each edge.
        painter.drawLine(QPointF(w * 0.18, h * 0.18), QPointF(w * 0.82, h * 0.82));
        painter.drawLine(QPointF(w * 0.82, h * 0.18), QPointF(w * 0.18, h * 0.82));
    }
    return image;
}

// A stamp: a rounded frame with a word in it.
QImage stamp(int width, int height, const QString &text, const QColor &colour, int pixelSize)
{
    QImage image = transparentImage(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.5));
    // White at alpha 200 lets whatever lies under the stamp show faintly. The frame is inset 1.5
    // px so the 2.5 px pen is not clipped at the image edges.
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(QRectF(1.5, 1.5, width - 3, height - 3), 6, 6);
    painter.setFont(textFont(pixelSize));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

} // namespace

std::optional<QString> TestPictureArt(const QString &name)
{
    const auto &art = pictureArt();
    const auto it = art.find(name);
    if (it == art.end())
        return std::nullopt;
    return it->second;
}

QStringList TestPictureNames()
{
    QStringList names;
    for (const auto &[name, emoji] : pictureArt())
        names.append(name);
    return names;
}

QByteArray DrawTestPicture(const QString &name, QSize size, bool *usedFallback)
{
    const std::optional<QString> emoji = TestPictureArt(name);
    QImage image = transparentImage(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The fallback is taken when the name is not in the table or the emoji font is missing.
    // `usedFallback` may be null, in which case nothing is reported.
    const bool fallback = !emoji || !hasEmojiFont();
    if (usedFallback)
        *usedFallback = fallback;
    QImage glyph;
    if (!fallback) {
        // The emoji font is a bitmap font: draw it at its own size and scale
        // the glyph to the picture.
        glyph = transparentImage(160, 160);
        // glyphPainter is destroyed at the end of this block, which finishes painting on `glyph`
        // before it is drawn into the tiles below.
        QPainter glyphPainter(&glyph);
        QFont font(kEmojiFamily);
        font.setPixelSize(109);
        glyphPainter.setFont(font);
        glyphPainter.drawText(glyph.rect(), Qt::AlignCenter, *emoji);
    }
    // A square tile for every height's worth of width, spread evenly.
    const int tile = std::min(size.width(), size.height());
    // Leftover width is shared out as gaps between tiles, with half a gap at each end. For 900 ×
    // 160: tile 160, count 5, gap (900 − 800) / 5 = 20, so squares start at x = 10, 190, 370, ….
    // For 160 × 800: one tile, centred at y = 320.
    const int count = size.width() / tile;
    const int gap = (size.width() - count * tile) / count;
    for (int i = 0; i < count; ++i) {
        const QRect square(gap / 2 + i * (tile + gap), (size.height() - tile) / 2, tile, tile);
        if (fallback) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 226, 150));
            // The card is inset 4 px with corners of tile/8. Its text is tile/4 pixels but never
            // below 14, so a 160 px tile gets 40 px text.
            painter.drawRoundedRect(QRectF(square).adjusted(4, 4, -4, -4), tile / 8.0, tile / 8.0);
            painter.setPen(QColor(120, 60, 0));
            painter.setFont(textFont(std::max(14, tile / 4)));
            painter.drawText(square, Qt::AlignCenter, name);
        } else {
            // The margin is tile/16, so 10 px at 160. The 160 × 160 glyph is scaled into the
            // remaining 140 × 140 square with smooth pixmap transform.
            const int margin = tile / 16;
            painter.drawImage(square.adjusted(margin, margin, -margin, -margin), glyph);
        }
    }
    // Painting is ended before encoding so the image holds everything drawn on it.
    painter.end();
    return pngBytes(image);
}

QStringList MarkPictureFiles()
{
    return {u"dui.png"_s,     u"cuo.png"_s,     u"dsmall.png"_s, u"csmall.png"_s,
            u"hssmall.png"_s, u"hslarge.png"_s, u"nokey.png"_s};
}

QByteArray DrawMarkPicture(const QString &file)
{
    const QColor blue(30, 90, 200);
    // A file name not in MarkPictureFiles leaves the image null, so the result is an empty byte
    // array.
    QImage image;
    if (file == u"dui.png")
        image = penMark(72, 60, true, 7);
    else if (file == u"cuo.png")
        image = penMark(60, 60, false, 7);
    else if (file == u"dsmall.png")
        image = penMark(28, 24, true, 3.5);
    else if (file == u"csmall.png")
        image = penMark(24, 24, false, 3.5);
    else if (file == u"hssmall.png")
        image = stamp(48, 26, u"核实"_s, blue, 15);
    else if (file == u"hslarge.png")
        image = stamp(220, 44, u"请人工给此题判分"_s, blue, 22);
    else if (file == u"nokey.png")
        image = stamp(170, 44, u"无固定答案"_s, QColor(128, 0, 0), 24);
    return image.isNull() ? QByteArray() : pngBytes(image);
}
