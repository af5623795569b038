/*
 * Draws the dictation speaker scene from the shared scene state and reports its three click areas.
 * While the "playing" variable is "1", the drawing follows timeMs through a 1200 ms phase that
 * matches loopMs, and animates asks for redraws only then.
 */
#include "words/ui/SpeakerScene.h"

#include "platform/ui/SceneArt.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QRectF speakerRect(55, 24, 140, 140);
const QRectF readRect(12, 182, 110, 54);
const QRectF nextRect(128, 182, 110, 54);

// Only the exact string "1" counts as playing.
bool soundPlaying(const SceneState &state)
{
    return state.variable(u"playing"_s) == u"1";
}

} // namespace

void SpeakerScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    const bool playing = soundPlaying(state);
    // phase runs from 0 to just under 1 every 1200 ms; at timeMs 1500 it is 0.25. Hover index 0 is
    // the speaker itself, following the order that buttons returns.
    const qreal phase = playing ? (state.timeMs % 1200) / 1200.0 : 0;
    const bool hovered = state.hoverButton == 0;

    // A glowing disc behind the speaker; it breathes while the word is read.
    const qreal pulse = playing ? 1 + 0.07 * qSin(phase * 2 * M_PI) : 1.0;
    const QPointF c = speakerRect.center();
    // The disc radius swings 7 % about 66: at phase 0.25 it is about 70.6, at 0.75 about 61.4.
    const qreal r = 66 * pulse;
    QRadialGradient glow(c, r);
    glow.setColorAt(0, hovered ? QColor(0x80, 0xd8, 0xff) : QColor(0x4f, 0xc3, 0xf7));
    glow.setColorAt(0.85, QColor(0x02, 0x88, 0xd1));
    glow.setColorAt(1, QColor(0x01, 0x57, 0x9b));
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, hovered ? 255 : 170), 3));
    painter.setBrush(glow);
    painter.drawEllipse(c, r, r);
    if (playing) {
        // Rings spread out from the speaker.
        for (int i = 0; i < 2; ++i) {
            // Two rings half a cycle apart; each grows from 4 to 30 beyond the disc while it fades
            // from alpha 200 to 0.
            const qreal p = std::fmod(phase + i * 0.5, 1.0);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0xff, 0xeb, 0x3b, int(200 * (1 - p))), 3));
            painter.drawEllipse(c, r + 4 + p * 26, r + 4 + p * 26);
        }
    }
    painter.restore();
    // waves climbs from 1 toward 3.99 over each cycle and stays at 1 when silent.
    const qreal waves = playing ? 1 + 2.99 * phase : 1;
    SceneArt::speaker(painter, QRectF(c.x() - 50, c.y() - 45, 100, 90), QColor(0xff, 0xeb, 0x3b), waves);

    SceneArt::button(canvas, readRect, u"再听一次"_s, QColor(0xff, 0x8a, 0x3d), state.hoverButton == 1,
                     state.pressedButton == 1, 24);
    SceneArt::button(canvas, nextRect, u"下一个"_s, QColor(0x43, 0xb0, 0x4a), state.hoverButton == 2,
                     state.pressedButton == 2, 24);
}

QList<SceneButton> SpeakerScene::buttons(const SceneState &) const
{
    // The speaker and the 再听一次 button both report btnread; the list order gives the hover and
    // pressed indices used in paint.
    return {{speakerRect, u"btnread"_s, {}, {}},
            {readRect, u"btnread"_s, {}, {}},
            {nextRect, u"btnnext"_s, {}, {}}};
}

bool SpeakerScene::animates(const SceneState &state) const
{
    return soundPlaying(state);
}
