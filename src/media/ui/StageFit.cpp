/*
 * Computes the show-all fit: uniform scale, centred stage, bands on the spare side.
 */
#include "media/ui/StageFit.h"

StageFit fitShowAll(const QSizeF &stage, const QSizeF &player)
{
    StageFit fit;
    // Degenerate sizes give scale 0 centred in the player, with negative sizes treated as 0.
    if (stage.width() <= 0 || stage.height() <= 0 || player.width() <= 0 || player.height() <= 0) {
        fit.scale = 0;
        fit.offset = QPointF(qMax<qreal>(player.width(), 0) / 2, qMax<qreal>(player.height(), 0) / 2);
        return fit;
    }
    // Cross-multiplying compares aspect ratios without dividing. A 1000x500 player and an 800x600
    // stage give 400000 < 600000, so the scale is 500/600, about 0.833, and x is about 166.7.
    if (player.height() * stage.width() < player.width() * stage.height()) {
        fit.scale = player.height() / stage.height();
        fit.offset = QPointF((player.width() - stage.width() * fit.scale) / 2, 0);
    } else {
        fit.scale = player.width() / stage.width();
        fit.offset = QPointF(0, (player.height() - stage.height() * fit.scale) / 2);
    }
    return fit;
}
