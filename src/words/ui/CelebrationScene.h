#pragma once
// Stands in for "lose.txt", the drill feedback movie shown where a right
// answer stood: a burst of stars and confetti around a popping "真棒！".
// It starts over each time its player is shown.

#include "media/ui/MovieHost.h"

class CelebrationScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {160, 160}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    qint64 loopMs() const override { return 1800; }
    bool restartsWhenShown() const override { return true; }
};
