#pragma once
// Stands in for "main.dat". Without a lesson title it is the resting screen:
// a sunny landscape with the program's name. Once the main window sets
// "LessonTitle" it is the lesson menu: the title on a banner and three big
// buttons that send "btnkwxx" (课文学习), "btnbkyd" (本课要点) and "btnzcsj"
// (字词速记).

#include "media/ui/MovieHost.h"

#include <utility>

class MenuScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {800, 500}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    QList<SceneButton> buttons(const SceneState &state) const override;
    int tickMs() const override { return 66; }
};

// The landscape shared with the lesson movies: sky, drifting clouds, sun and
// hills, filling the whole player.
void paintMeadow(QPainter &painter, const SceneState &state, qreal hillY);

// A lesson title fitted to a width: one line down to smallestOneLine pixels,
// else two lines. Returns the text to draw (with a line break) and its size.
std::pair<QString, qreal> fitTitle(const QString &title, qreal width, qreal largest, qreal smallestOneLine);
