#pragma once
// Stands in for "zcxx.swf", the board of the lessons in the unit 汉语拼音: a
// chart of the 声母, the 韵母 and the 整体认读音节 on the board's 576 × 304
// stage. It sets no variables and sends no commands.

#include "media/ui/MovieHost.h"

class PinyinChartScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {576, 304}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    bool animates(const SceneState &state) const override;
};
