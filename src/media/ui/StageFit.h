#pragma once
// Where a movie's stage lands in its player. Every player scales "show all":
// the whole stage is visible, scaled uniformly and centred, and the rest of the
// player is left as letterbox bands in the background colour.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

struct StageFit
{
    qreal scale = 1.0;
    QPointF offset; // widget position of the stage's top-left corner

    QPointF toWidget(QPointF stagePoint) const { return offset + stagePoint * scale; }
    QRectF toWidget(const QRectF &stageRect) const
    {
        return {toWidget(stageRect.topLeft()), stageRect.size() * scale};
    }
    QPointF toStage(QPointF widgetPoint) const { return (widgetPoint - offset) / scale; }
    QRectF toStage(const QRectF &widgetRect) const
    {
        return {toStage(widgetRect.topLeft()), widgetRect.size() / scale};
    }
};

// The stage fills the player's height when the player is wider than the stage
// (bands left and right), else its width (bands above and below). An empty
// stage or player gives scale 0 at the player's centre.
StageFit fitShowAll(const QSizeF &stage, const QSizeF &player);
