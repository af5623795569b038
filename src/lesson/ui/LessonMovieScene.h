#pragma once
// Stands in for the lesson movies of grades 4 to 6
// ("...\lesson\book7\<LessonMediaCode>.swf"): the lesson title (variable
// "LessonTitle") on a blackboard in the meadow, and the reading controls:
// "听朗读" sends "read_lx" "true", "停一停" sends "read_lx" "false". Notes float
// up from the open book while the movie plays.

#include "media/ui/MovieHost.h"

class LessonMovieScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {800, 500}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    QList<SceneButton> buttons(const SceneState &state) const override;
    int tickMs() const override { return 50; }
};
