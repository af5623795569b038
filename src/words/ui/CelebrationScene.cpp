/*
 * Draws each frame of the celebration from the elapsed time alone, so the same time always gives
 * the same picture. A gradient badge grows in first, then 26 pieces of confetti and stars fly
 * outward and fall, and finally the text pops up with an overshoot and a slow wobble.
 */
#include "words/ui/CelebrationScene.h"

#include "platform/ui/Look.h"
#include "platform/ui/SceneArt.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

using namespace Qt::StringLiterals;

void CelebrationScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    const qreal t = state.timeMs;
    const QPointF centre(80, 88);

    // A sunny badge that grows in behind the text.
    const qreal grow = qBound<qreal>(0, t / 250.0, 1);
    // Grows over the first 250 ms to 1.1 times full size, e.g. 31.9 at 125 ms and about 63.8 just
    // before 250 ms, then settles at 58.
    const qreal badge = 58 * (grow < 1 ? grow * 1.1 : 1.0);
    QRadialGradient fill(centre - QPointF(15, 15), badge * 1.4);
    fill.setColorAt(0, QColor(0xff, 0xf5, 0x9d));
    fill.setColorAt(1, QColor(0xff, 0xb3, 0x00));
    painter.save();
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(fill);
    painter.drawEllipse(centre, badge, badge);
    painter.restore();

    // Confetti and stars fly out from the middle and fall a little.
    const QColor colours[] = {QColor(0xff, 0x52, 0x52), QColor(0x44, 0x8a, 0xff), QColor(0x69, 0xf0, 0xae),
                              QColor(0xff, 0xd7, 0x40), QColor(0xe0, 0x40, 0xfb), QColor(0xff, 0x6e, 0x40)};
    const qreal flight = t / 1000.0;
    for (int i = 0; i < 26; ++i) {
        const qreal angle = qDegreesToRadians(i * (360.0 / 26) + SceneArt::noise(i) * 12);
        const qreal speed = 70 + 50 * SceneArt::noise(i + 30);
        // Eases out towards `speed`. At 1 s a piece has covered about 96 % of its distance, since
        // e^−3.2 ≈ 0.04.
        const qreal d = speed * (1 - qExp(-3.2 * flight));
        const QPointF at = centre + QPointF(d * qCos(angle), d * qSin(angle) + 28 * flight * flight);
        // Fully opaque until 0.6 s, then fading linearly to nothing at 1.6 s.
        const qreal fade = qBound<qreal>(0, 1.6 - flight, 1);
        if (fade <= 0)
            continue;
        painter.save();
        painter.setOpacity(fade);
        // Every third piece is a spinning star. The rest are rotating rectangles, coloured in turn
        // from the six colours.
        if (i % 3 == 0) {
            SceneArt::star(painter, at, 8, colours[i % 6], t / 3.0 + i * 20);
        } else {
            painter.translate(at);
            painter.rotate(t / 2.0 + i * 40);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours[i % 6]);
            painter.drawRect(QRectF(-4, -2, 8, 4));
        }
        painter.restore();
    }

    // "真棒！" pops up, overshooting a little.
    const qreal pop = qBound<qreal>(0, (t - 120) / 380.0, 1);
    if (pop > 0) {
        // Rises to about 1.34 at pop ≈ 0.81, where the sine peaks, and ends at 1.25. Once the pop
        // is over, the text is drawn at 1.0.
        const qreal scale = pop < 1 ? 1.25 * qSin(pop * M_PI * 0.62) / qSin(M_PI * 0.62) : 1.0;
        const qreal wobble = 4 * qSin(t / 140.0);
        painter.save();
        painter.translate(centre);
        painter.rotate(wobble);
        painter.scale(scale, scale);
        canvas.outlinedText(QRectF(-80, -30, 160, 60), Qt::AlignCenter, u"真棒！"_s,
                            sceneFont(SceneArt::kaiFamily(), 40, true), Look::SceneRed, Qt::white, 6);
        painter.restore();
    }
}
