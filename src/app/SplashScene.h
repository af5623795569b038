#pragma once
// Stands in for "ST.txt", the splash window's movie: on the black splash the
// title 晨读乐园 drops in letter by letter under a rising sun and twinkling
// stars, then the tagline fades in.

#include "media/ui/MovieHost.h"

class SplashScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {768, 480}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
};
