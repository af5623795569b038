/*
 * Paints the shared pieces of the built-in scenes with a QPainter: backgrounds, sun, clouds,
 * stars, the writing grid through Look's 田字格 painter, buttons whose labels go through SceneCanvas
 * so they are recorded, and a speaker. Pieces that change pens, brushes or transforms save and
 * restore the painter around the change.
 */
#include "platform/ui/SceneArt.h"

#include "platform/ui/Look.h"
#include "platform/ui/SceneCanvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace SceneArt {

QString kaiFamily()
{
    return u"楷体"_s;
}

QString heiFamily()
{
    return u"黑体"_s;
}

qreal noise(int i)
{
    // Multiplies and xor-shifts the index to scatter its bits, then keeps the low 24 bits over
    // 2^24, so the result lies in [0, 1) and is the same for the same i.
    quint32 x = quint32(i) * 2654435761u + 0x9e3779b9u;
    x ^= x >> 15;
    x *= 0x2c1b3c6du;
    x ^= x >> 12;
    x *= 0x297a2d39u;
    x ^= x >> 15;
    return (x & 0xffffffu) / qreal(0x1000000);
}

void sky(QPainter &painter, const QRectF &area, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(area, gradient);
}

void hills(QPainter &painter, const QRectF &area, qreal baseY)
{
    const qreal left = area.left();
    const qreal right = area.right();
    const qreal width = right - left;
    painter.save();
    painter.setPen(Qt::NoPen);
    QPainterPath back;
    // The back hill starts 10 below baseY at the left and ends 10 above it at the right. The front
    // hill, drawn over it, starts 40 below and ends 25 below. Both are closed down to the area's
    // bottom.
    back.moveTo(left, baseY + 10);
    back.cubicTo(left + width * 0.25, baseY - 45, left + width * 0.45, baseY - 30, left + width * 0.6, baseY);
    back.cubicTo(left + width * 0.75, baseY + 25, left + width * 0.85, baseY - 40, right, baseY - 10);
    back.lineTo(right, area.bottom());
    back.lineTo(left, area.bottom());
    back.closeSubpath();
    painter.setBrush(QColor(0x9c, 0xd8, 0x6b));
    painter.drawPath(back);
    QPainterPath front;
    front.moveTo(left, baseY + 40);
    front.cubicTo(left + width * 0.3, baseY + 5, left + width * 0.6, baseY + 55, right, baseY + 25);
    front.lineTo(right, area.bottom());
    front.lineTo(left, area.bottom());
    front.closeSubpath();
    QLinearGradient green(0, baseY, 0, area.bottom());
    green.setColorAt(0, QColor(0x7c, 0xc5, 0x4a));
    green.setColorAt(1, QColor(0x4f, 0x9e, 0x2f));
    painter.setBrush(green);
    painter.drawPath(front);
    painter.restore();
}

void sun(QPainter &painter, QPointF centre, qreal radius, qreal rayAngle)
{
    painter.save();
    // The glow fades from part-opaque at the centre to fully transparent at kSunGlow radii, e.g.
    // 22 pixels out for a radius of 10.
    QRadialGradient glow(centre, radius * kSunGlow);
    glow.setColorAt(0, QColor(255, 240, 150, 160));
    glow.setColorAt(1, QColor(255, 240, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * kSunGlow, radius * kSunGlow);
    // Rays are drawn in a frame centred on the sun and turned by rayAngle, twelve in all, each 30
    // degrees on from the last and reaching from 1.15 to 1.6 radii.
    painter.translate(centre);
    painter.rotate(rayAngle);
    painter.setBrush(QColor(0xff, 0xc1, 0x07));
    for (int i = 0; i < 12; ++i) {
        QPainterPath ray;
        ray.moveTo(radius * 1.15, -radius * 0.12);
        ray.lineTo(radius * 1.6, 0);
        ray.lineTo(radius * 1.15, radius * 0.12);
        ray.closeSubpath();
        painter.drawPath(ray);
        painter.rotate(30);
    }
    QRadialGradient body(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.3);
    body.setColorAt(0, QColor(0xff, 0xf1, 0x76));
    body.setColorAt(1, QColor(0xff, 0xb3, 0x00));
    painter.setBrush(body);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.restore();
}

void cloud(QPainter &painter, QPointF centre, qreal width, qreal opacity)
{
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.setPen(Qt::NoPen);
    // All shapes are in units of a sixth of the width: a width of 120 gives u = 20 and a base bar
    // 104 wide.
    const qreal u = width / 6;
    QPainterPath path;
    path.addEllipse(centre + QPointF(-1.8 * u, 0.2 * u), 1.2 * u, 0.9 * u);
    path.addEllipse(centre + QPointF(-0.4 * u, -0.5 * u), 1.5 * u, 1.3 * u);
    path.addEllipse(centre + QPointF(1.2 * u, -0.1 * u), 1.3 * u, 1.0 * u);
    path.addRoundedRect(QRectF(centre.x() - 2.6 * u, centre.y(), 5.2 * u, 1.0 * u), 0.5 * u, 0.5 * u);
    // Winding fill keeps the overlaps of the puffs filled instead of cutting them out, and
    // simplified() merges the shapes into one outline.
    path.setFillRule(Qt::WindingFill);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawPath(path.simplified());
    painter.restore();
}

void star(QPainter &painter, QPointF centre, qreal radius, const QColor &color, qreal rotation)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? radius : radius * 0.45;
        // Points alternate between the full radius and 0.45 of it every 36 degrees. Starting at
        // rotation - 90 puts the first tip straight up when rotation is 0, since y grows downward.
        const qreal angle = qDegreesToRadians(rotation - 90 + i * 36.0);
        const QPointF p = centre + QPointF(r * qCos(angle), r * qSin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    painter.save();
    painter.setPen(QPen(color.darker(125), radius * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPath(path);
    painter.restore();
}

void tianZiGe(QPainter &painter, const QRectF &box, const QColor &line, const QColor &fill)
{
    const qreal w = box.width();
    Look::TianZiGePens pens;
    pens.frame = QPen(line, w * 0.018);
    pens.middle = QPen(line, w * 0.008, Qt::CustomDashLine);
    pens.middle.setDashPattern({4, 3});
    pens.fill = fill;
    Look::paintTianZiGe(painter, box, pens);
}

QPointF buttonShift(bool hovered, bool pressed)
{
    // Pressed wins over hovered: the face moves down 2 when pressed and up 3 when only hovered.
    if (pressed)
        return {0, 2};
    return hovered ? QPointF(0, -3) : QPointF(0, 0);
}

void button(SceneCanvas &canvas, const QRectF &rect, const QString &label, const QColor &base,
            bool hovered, bool pressed, qreal fontPixels, qreal radius)
{
    QPainter &painter = canvas.painter();
    const QRectF face = rect.translated(buttonShift(hovered, pressed));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, pressed ? 40 : 60));
    // The shadow stays at the unshifted rectangle, 6 below it or 3 when pressed, so a pressed face
    // sits closer to its shadow.
    painter.drawRoundedRect(rect.translated(0, pressed ? 3 : 6), radius, radius);
    const QColor top = hovered ? base.lighter(125) : base.lighter(110);
    const QColor bottom = hovered ? base : base.darker(110);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setBrush(gradient);
    painter.setPen(QPen(hovered ? QColor(255, 255, 255) : base.darker(130), hovered ? 4 : 2));
    painter.drawRoundedRect(face, radius, radius);
    // A glossy band along the top edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRoundedRect(QRectF(face.left() + 6, face.top() + 4, face.width() - 12, face.height() * 0.35),
                            radius * 0.7, radius * 0.7);
    painter.restore();
    if (!label.isEmpty()) {
        // The label goes through the canvas so it is recorded with the scene's texts; its outline
        // is 12% of the font size.
        canvas.outlinedText(face, Qt::AlignCenter, label, sceneFont(kaiFamily(), fontPixels, true),
                            Qt::white, base.darker(160), fontPixels * 0.12);
    }
}

void speaker(QPainter &painter, const QRectF &box, const QColor &body, qreal waves)
{
    painter.save();
    const qreal u = box.height() / 10;
    const QPointF c = box.center();
    const qreal left = box.left() + box.width() * 0.08;
    painter.setPen(QPen(body.darker(140), u * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(left, c.y() - 1.6 * u, 2.2 * u, 3.2 * u), u * 0.4, u * 0.4);
    QPainterPath cone;
    cone.moveTo(left + 2.0 * u, c.y() - 1.6 * u);
    cone.lineTo(left + 4.6 * u, c.y() - 3.8 * u);
    cone.lineTo(left + 4.6 * u, c.y() + 3.8 * u);
    cone.lineTo(left + 2.0 * u, c.y() + 1.6 * u);
    cone.closeSubpath();
    painter.drawPath(cone);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Each arc's opacity is waves minus its index, clamped to [0, 1]. Waves of 1.5 give the
        // first arc at full opacity and the second at half, and the loop stops before the third.
        const qreal visible = qBound<qreal>(0, waves - i, 1);
        if (visible <= 0)
            break;
        QColor wave = body;
        wave.setAlphaF(visible);
        painter.setPen(QPen(wave, u * 0.55, Qt::SolidLine, Qt::RoundCap));
        const qreal r = (1.6 + 1.4 * i) * u;
        const QPointF mouth(left + 4.9 * u, c.y());
        // Angles are in sixteenths of a degree; the span runs from -45 to +45 degrees, so the arcs
        // open to the right around the cone's mouth.
        painter.drawArc(QRectF(mouth.x() - r, mouth.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    painter.restore();
}

} // namespace SceneArt
