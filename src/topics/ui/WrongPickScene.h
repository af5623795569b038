#pragma once
// Stands in for "Data\Res\ddp\wrong.swf", the match game's wrong-pick movie on
// a square 200 × 200 stage: a red cross that shakes its head and a little
// "不对哦！". One second long, looping like every movie.

#include "media/ui/MovieHost.h"

class WrongPickScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {200, 200}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    qint64 loopMs() const override { return 1000; }
};
