#include "topics/ui/WrongPickScene.h"

#include "platform/ui/SceneArt.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

using namespace Qt::StringLiterals;

void WrongPickScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    const qreal t = state.timeMs;
    // Grows in fast, then shakes its head and calms down.
    const qreal grow = qBound<qreal>(0, t / 180.0, 1);
    const qreal shake = t > 180 ? 14 * qSin((t - 180) / 45.0) * qMax<qreal>(0, 1 - (t - 180) / 600.0) : 0;
    const QPointF centre(100, 82);
    painter.save();
    painter.translate(centre + QPointF(shake, 0));
    painter.scale(grow, grow);
    QRadialGradient fill(QPointF(-18, -18), 80);
    fill.setColorAt(0, QColor(0xff, 0x8a, 0x80));
    fill.setColorAt(1, QColor(0xd3, 0x2f, 0x2f));
    painter.setPen(QPen(Qt::white, 6));
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(0, 0), 62, 62);
    painter.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-26, -26), QPointF(26, 26));
    painter.drawLine(QPointF(26, -26), QPointF(-26, 26));
    painter.restore();
    if (t > 250) {
        canvas.outlinedText(QRectF(0, 148, 200, 44), Qt::AlignHCenter | Qt::AlignTop, u"不对哦！"_s,
                            sceneFont(SceneArt::kaiFamily(), 34, true), QColor(0xd3, 0x2f, 0x2f), Qt::white, 5);
    }
}
