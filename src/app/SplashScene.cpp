#include "app/SplashScene.h"

#include "platform/ui/SceneArt.h"

#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Ease out with a little bounce: 0 -> 1 with an overshoot near the end.
qreal bounce(qreal t)
{
    t = qBound<qreal>(0, t, 1);
    const qreal s = 1.70158 * 1.5;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

} // namespace

void SplashScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    const qreal t = state.timeMs;
    const QRectF area = state.visibleStage;

    // Twinkling stars over the whole player.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(area.left() + SceneArt::noise(i) * area.width(),
                         area.top() + SceneArt::noise(i + 500) * area.height() * 0.8);
        const qreal phase = SceneArt::noise(i + 900) * 6.28;
        const qreal glow = 0.35 + 0.65 * (0.5 + 0.5 * qSin(t / 420.0 + phase));
        const qreal fadeIn = qBound<qreal>(0, t / 600.0 - SceneArt::noise(i + 77) * 0.5, 1);
        if (fadeIn <= 0)
            continue; // not risen yet: at the start the sky is still dark
        painter.save();
        painter.setOpacity(glow * fadeIn);
        SceneArt::star(painter, at, 2.5 + SceneArt::noise(i + 300) * 4, QColor(255, 250, 200), t / 40.0 + i * 17);
        painter.restore();
    }

    // The sun rises from just below the player's lower edge and comes to
    // rest behind the title. Until it comes up the sky stays dark: the first
    // frame, painted while the program starts, is quick to paint (the sun's
    // glow is not).
    const qreal rise = bounce((t - 200) / 1400.0);
    const qreal sunRadius = 70;
    const qreal glowRadius = sunRadius * SceneArt::kSunGlow;
    const qreal below = qMax<qreal>(700, area.bottom() + glowRadius + 1);
    const QPointF sunAt(384, below - (below - 230) * rise);
    if (sunAt.y() - glowRadius < area.bottom())
        SceneArt::sun(painter, sunAt, sunRadius, t / 60.0);

    // 晨 读 乐 园 drop in one after the other, each in its own colour.
    const QString title = u"晨读乐园"_s;
    const QColor colours[] = {QColor(0xff, 0x6f, 0x61), QColor(0x4f, 0xc3, 0xf7), QColor(0x8b, 0xd8, 0x4a),
                              QColor(0xff, 0xca, 0x28)};
    const qreal size = 118;
    for (int i = 0; i < 4; ++i) {
        const qreal drop = bounce((t - 700 - i * 280) / 650.0);
        if (t < 700 + i * 280)
            continue;
        const qreal x = 384 + (i - 1.5) * (size + 18);
        const qreal y = 230 - (1 - drop) * 260;
        // After landing, each letter bobs gently.
        const qreal bob = t > 2600 ? 5 * qSin((t - 2600) / 380.0 + i * 1.3) : 0;
        const QRectF cell(x - size / 2 - 10, y - size / 2 + bob - 10, size + 20, size + 20);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours[i].darker(150));
        painter.drawRoundedRect(cell.translated(0, 7), 26, 26);
        painter.setBrush(colours[i]);
        painter.drawRoundedRect(cell, 26, 26);
        painter.restore();
        canvas.outlinedText(cell, Qt::AlignCenter, title.mid(i, 1), sceneFont(SceneArt::kaiFamily(), size * 0.8, true),
                            Qt::white, colours[i].darker(170), 6);
    }

    const qreal tagline = qBound<qreal>(0, (t - 2300) / 700.0, 1);
    if (tagline > 0) {
        painter.save();
        painter.setOpacity(tagline);
        canvas.text(QRectF(0, 340, 768, 50), Qt::AlignCenter, u"小学语文同步学习 · 天天进步一点点"_s,
                    sceneFont(SceneArt::kaiFamily(), 32, true), QColor(0xff, 0xf5, 0x9d));
        painter.restore();
    }
}
