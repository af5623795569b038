/*
 * Defaults for scenes: no buttons, always animating, call-frame ignored.
 */
#include "media/ui/MovieScene.h"

QList<SceneButton> MovieScene::buttons(const SceneState &) const
{
    return {};
}

bool MovieScene::animates(const SceneState &) const
{
    return true;
}

void MovieScene::callFrame(const QString &, int, qint64) {}
