#include "lesson/ui/LessonMovieScene.h"

#include "lesson/ui/MenuScene.h"
#include "platform/ui/SceneArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QRectF boardRect(120, 36, 560, 250);
const QRectF playRect(190, 340, 190, 86);
const QRectF stopRect(420, 340, 190, 86);

void paintNote(QPainter &painter, QPointF at, qreal size, const QColor &colour)
{
    painter.save();
    painter.setPen(QPen(colour, size * 0.14, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(colour);
    painter.drawEllipse(at, size * 0.34, size * 0.26);
    painter.drawLine(at + QPointF(size * 0.3, 0), at + QPointF(size * 0.3, -size));
    painter.drawLine(at + QPointF(size * 0.3, -size), at + QPointF(size * 0.65, -size * 0.7));
    painter.restore();
}

} // namespace

void LessonMovieScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    paintMeadow(painter, state, 300);

    // The blackboard with a wooden frame.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawRoundedRect(boardRect.translated(0, 8), 18, 18);
    painter.setBrush(QColor(0xa1, 0x6b, 0x3c));
    painter.drawRoundedRect(boardRect, 18, 18);
    painter.setBrush(QColor(0x2e, 0x6b, 0x4a));
    painter.drawRoundedRect(boardRect.adjusted(14, 14, -14, -14), 8, 8);
    painter.restore();

    QString title = state.variable(u"LessonTitle"_s).trimmed();
    if (title.isEmpty())
        title = u"课文朗读"_s;
    const auto [shown, titleSize] = fitTitle(title, boardRect.width() - 70, 60, 40);
    canvas.text(boardRect.adjusted(20, 24, -20, -96), Qt::AlignCenter, shown,
                sceneFont(SceneArt::kaiFamily(), titleSize, true), QColor(0xff, 0xfd, 0xe7));
    canvas.text(boardRect.adjusted(20, 150, -20, -24), Qt::AlignCenter, u"听一听，读一读"_s,
                sceneFont(SceneArt::kaiFamily(), 32), QColor(0xff, 0xe0, 0x82));

    // An open book on the grass beside the board; notes rise from it while
    // the movie plays.
    const QPointF book(62, 350);
    painter.save();
    painter.translate(book);
    painter.scale(0.62, 0.62);
    painter.setPen(QPen(QColor(0x5d, 0x40, 0x37), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(0, 0);
    page.cubicTo(-30, -16, -62, -12, -74, -4);
    page.lineTo(-74, 22);
    page.cubicTo(-60, 14, -30, 12, 0, 26);
    page.closeSubpath();
    painter.drawPath(page);
    painter.scale(-1, 1);
    painter.drawPath(page);
    painter.restore();
    if (state.playing) {
        const QColor colours[] = {QColor(0xff, 0x40, 0x81), QColor(0xff, 0xc4, 0x00), QColor(0x29, 0x79, 0xff)};
        for (int i = 0; i < 5; ++i) {
            const qreal p = std::fmod(state.timeMs / 2200.0 + i / 5.0, 1.0);
            const QPointF at = book + QPointF((i - 2) * 9 + 12 * qSin(p * 6 + i), -24 - p * 130);
            painter.save();
            painter.setOpacity(qMin<qreal>(1, (1 - p) * 2.5));
            paintNote(painter, at, 22, colours[i % 3]);
            painter.restore();
        }
    }

    SceneArt::button(canvas, playRect, u"听朗读"_s, QColor(0xff, 0x8a, 0x3d), state.hoverButton == 0,
                     state.pressedButton == 0, 38, 24);
    SceneArt::button(canvas, stopRect, u"停一停"_s, QColor(0x3d, 0x8b, 0xff), state.hoverButton == 1,
                     state.pressedButton == 1, 38, 24);
}

QList<SceneButton> LessonMovieScene::buttons(const SceneState &) const
{
    return {{playRect, u"read_lx"_s, u"true"_s, {}}, {stopRect, u"read_lx"_s, u"false"_s, {}}};
}
