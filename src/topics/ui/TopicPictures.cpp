/*
 * Paints the chooser's pictures with QPainter onto transparent pixmaps, so no image files are
 * needed. Each tile is a rounded card with a gradient from rowColour, warm for antonyms and cool
 * for synonyms, holding a small drawing of the list, the exercise or the game. TopicFocusPicture
 * gives the hover glow, and roundButton builds the pill-shaped 返回 and 打印 buttons from a colour, a
 * caption and a glyph callback.
 */
#include "topics/ui/TopicPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The light shade tops a tile's gradient; the dark one is its bottom, its border and the list's
// signs.
QColor rowColour(bool antonyms, bool light)
{
    if (antonyms)
        return light ? QColor(255, 178, 92) : QColor(236, 96, 64);
    return light ? QColor(110, 196, 255) : QColor(52, 118, 214);
}

QFont kaiFont(qreal pixels, bool bold = true)
{
    QFont font(u"楷体_GB2312"_s);
    // Sizes are rounded and held at 1 pixel or more, since QFont does not accept a smaller pixel
    // size.
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// A white sheet of paper with a folded corner.
void drawSheet(QPainter &p, const QRectF &r)
{
    QPainterPath sheet;
    // The fold is 18% of the width: a 100-pixel sheet loses an 18-pixel corner, which a grey
    // triangle fills.
    const qreal fold = r.width() * 0.18;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(225, 225, 225));
    p.drawPolygon(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)}));
}

// A word list: three pairs joined by the sign of the kind.
void drawList(QPainter &p, const QRectF &r, bool antonyms)
{
    drawSheet(p, r);
    const QStringList pairs = antonyms ? QStringList{u"上"_s, u"下"_s, u"大"_s, u"小"_s, u"多"_s, u"少"_s}
                                       : QStringList{u"站"_s, u"立"_s, u"美"_s, u"丽"_s, u"看"_s, u"望"_s};
    const QString sign = antonyms ? u"↔"_s : u"≈"_s;
    // Dividing by 3.4 leaves margins around three rows: the first starts 0.25 row down and the
    // last ends at 3.25, leaving 0.15 below.
    const qreal rowHeight = r.height() / 3.4;
    p.setFont(kaiFont(rowHeight * 0.72));
    for (int i = 0; i < 3; ++i) {
        const QRectF row(r.left() + 4, r.top() + rowHeight * (0.25 + i), r.width() - 8, rowHeight);
        p.setPen(QColor(40, 40, 40));
        // Each word takes the outer 36% of its side, while the sign is centred in the whole row
        // between them.
        p.drawText(QRectF(row.left(), row.top(), row.width() * 0.36, row.height()), Qt::AlignCenter, pairs.at(2 * i));
        p.drawText(QRectF(row.right() - row.width() * 0.36, row.top(), row.width() * 0.36, row.height()),
                   Qt::AlignCenter, pairs.at(2 * i + 1));
        p.setPen(rowColour(antonyms, false));
        p.drawText(row, Qt::AlignCenter, sign);
    }
}

// An exercise: options A to D, one ticked, and a pencil.
void drawTraining(QPainter &p, const QRectF &r, bool antonyms)
{
    drawSheet(p, r);
    // With step = height / 4.6 the options sit at 0.8, 1.8, 2.8 and 3.8 steps, and the last
    // reaches 4.12 with its radius, still inside the sheet.
    const qreal step = r.height() / 4.6;
    const qreal radius = step * 0.32;
    p.setFont(kaiFont(radius * 1.3));
    for (int i = 0; i < 4; ++i) {
        const QPointF centre(r.left() + r.width() * 0.22, r.top() + step * (0.8 + i));
        // The third option, C, is filled green, and the tick is drawn at its height, 2.8 steps.
        const bool chosen = i == 2;
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        p.setBrush(chosen ? QColor(70, 180, 90) : Qt::white);
        p.drawEllipse(centre, radius, radius);
        p.setPen(chosen ? Qt::white : QColor(60, 60, 60));
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                   QString(QChar(u'A' + i)));
        p.setPen(QPen(QColor(190, 190, 190), 2));
        p.drawLine(QPointF(centre.x() + radius * 1.8, centre.y()), QPointF(r.right() - r.width() * 0.12, centre.y()));
    }
    // The tick of the right answer.
    p.setPen(QPen(QColor(214, 24, 24), r.width() * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF at(r.left() + r.width() * 0.55, r.top() + step * 2.8);
    p.drawPolyline(QPolygonF({at, at + QPointF(step * 0.3, step * 0.35), at + QPointF(step * 0.9, -step * 0.45)}));
    // The pencil.
    p.save();
    p.translate(r.right() - r.width() * 0.05, r.bottom() - r.height() * 0.05);
    // Turned by −135°, the body drawn along +x runs up and left across the sheet, and the tip,
    // drawn towards −x, points down-right.
    p.rotate(-135);
    const qreal length = r.height() * 0.55;
    const qreal thick = r.width() * 0.12;
    p.setPen(QPen(QColor(80, 60, 20), 1));
    p.setBrush(antonyms ? QColor(255, 210, 60) : QColor(255, 170, 200));
    p.drawRect(QRectF(0, -thick / 2, length, thick));
    p.setBrush(QColor(240, 200, 150));
    p.drawPolygon(QPolygonF({QPointF(0, -thick / 2), QPointF(0, thick / 2), QPointF(-thick, 0)}));
    p.restore();
}

// The game: two cards of a pair with a star between them.
void drawGame(QPainter &p, const QRectF &r, bool antonyms)
{
    const QStringList words = antonyms ? QStringList{u"黑"_s, u"白"_s} : QStringList{u"快"_s, u"迅"_s};
    const qreal w = r.width() * 0.42;
    const qreal h = r.height() * 0.62;
    const QColor cards[] = {QColor(255, 236, 120), QColor(170, 235, 160)};
    for (int i = 0; i < 2; ++i) {
        p.save();
        // The cards are centred at 28% and 72% of the width and tilted 12° each way; the word font
        // is 68% of a card's width.
        p.translate(r.left() + r.width() * (i == 0 ? 0.28 : 0.72), r.top() + r.height() * 0.55);
        p.rotate(i == 0 ? -12 : 12);
        const QRectF card(-w / 2, -h / 2, w, h);
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(cards[i]);
        p.drawRoundedRect(card, 6, 6);
        p.setPen(QColor(40, 40, 40));
        p.setFont(kaiFont(w * 0.68));
        p.drawText(card, Qt::AlignCenter, words.at(i));
        p.restore();
    }
    // The star of a match.
    QPolygonF star;
    const QPointF centre(r.center().x(), r.top() + r.height() * 0.18);
    const qreal outer = r.width() * 0.17;
    // Ten points alternate between the outer radius and 45% of it, 36° apart starting straight up;
    // y is negated because screen y grows downward.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : outer * 0.45;
        const qreal angle = M_PI / 2 + i * M_PI / 5;
        star.append(centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle)));
    }
    p.setPen(QPen(QColor(200, 120, 0), 1.2));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(star);
}

QPixmap roundButton(const QString &caption, const QColor &colour, const std::function<void(QPainter &, QRectF)> &glyph)
{
    QPixmap pixmap(104, 44);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 44);
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(fill);
    // A 21-pixel radius on a 42-pixel-high rect rounds the ends fully; the glyph gets the 28-pixel
    // square at the left and the caption the 60 pixels after it.
    p.drawRoundedRect(QRectF(1, 1, 102, 42), 21, 21);
    glyph(p, QRectF(10, 8, 28, 28));
    p.setPen(Qt::white);
    p.setFont(kaiFont(22));
    p.drawText(QRectF(40, 0, 60, 44), Qt::AlignVCenter | Qt::AlignLeft, caption);
    return pixmap;
}

} // namespace

QPixmap TopicTilePicture(TopicTile tile, bool antonyms, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The 2-pixel inset keeps the card's 2-pixel border from being clipped at the pixmap's edge.
    const QRectF card(2, 2, size.width() - 4, size.height() - 4);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, rowColour(antonyms, true));
    fill.setColorAt(1, rowColour(antonyms, false));
    p.setPen(QPen(rowColour(antonyms, false).darker(130), 2));
    p.setBrush(fill);
    p.drawRoundedRect(card, 18, 18);
    // The list and exercise use this area, inset 16% at the sides, 12% at the top and 10% at the
    // bottom; the game uses the card inset 8 pixels instead.
    const QRectF inner = card.adjusted(card.width() * 0.16, card.height() * 0.12, -card.width() * 0.16,
                                       -card.height() * 0.1);
    switch (tile) {
    case TopicTile::List:
        drawList(p, inner, antonyms);
        break;
    case TopicTile::Training:
        drawTraining(p, inner, antonyms);
        break;
    case TopicTile::Game:
        drawGame(p, card.adjusted(8, 8, -8, -8), antonyms);
        break;
    }
    return pixmap;
}

QPixmap TopicFocusPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i) {
        // Four passes over one rect narrow the pen from 8 to 2 pixels as alpha rises from 90 to
        // 240, so the frame is brightest along its centre line and fades outward.
        p.setPen(QPen(QColor(255, 230, 40, 90 + 50 * i), 8 - 2 * i));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 18, 18);
    }
    return pixmap;
}

QPixmap TopicReturnPicture()
{
    return roundButton(u"返回"_s, QColor(46, 150, 80), [](QPainter &p, QRectF r) {
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // A left-pointing chevron with a shaft to the right edge.
        p.drawPolyline(QPolygonF({QPointF(r.center().x() + 4, r.top() + 4), QPointF(r.left() + 6, r.center().y()),
                                  QPointF(r.center().x() + 4, r.bottom() - 4)}));
        p.drawLine(QPointF(r.left() + 6, r.center().y()), QPointF(r.right(), r.center().y()));
    });
}

QPixmap TopicPrintPicture()
{
    return roundButton(u"打印"_s, QColor(60, 110, 200), [](QPainter &p, QRectF r) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        // The printer glyph: the paper on top, the outlined body, and a filled sheet coming out.
        p.drawRect(QRectF(r.left() + 7, r.top() + 2, r.width() - 14, 9));
        p.drawRoundedRect(QRectF(r.left() + 1, r.top() + 10, r.width() - 2, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + 7, r.top() + 17, r.width() - 14, 9));
    });
}
