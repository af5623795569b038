#pragma once
// Stands in for "laba.swf", the dictation speaker on its black 250 × 250
// player: a big speaker (a click on it is "btnread") and two buttons,
// "再听一次" ("btnread") and "下一个" ("btnnext"). While the variable
// "playing" is "1" the speaker pulses and sends out sound waves.

#include "media/ui/MovieHost.h"

class SpeakerScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {250, 250}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    QList<SceneButton> buttons(const SceneState &state) const override;
    bool animates(const SceneState &state) const override;
    qint64 loopMs() const override { return 1200; }
};
