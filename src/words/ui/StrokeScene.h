#pragma once
// Stands in for a stroke-order movie "DATA\hzbs\<edition>\<character>.swf".
// It reads "<character>.json" beside it (the .json alone will do when the
// .swf is missing): the 田字格 with the whole character in light grey, then
// stroke after stroke filled along its median at a child's pace, each
// numbered as it starts; after a pause it starts over. GotoFrame(0) and Play
// restart it. Without usable data the character stands still in the grid.

#include "media/ui/MovieHost.h"

#include "words/StrokeData.h"

#include <QPainterPath>

#include <memory>
#include <optional>

class StrokeScene final : public MovieScene
{
public:
    StrokeScene(QString character, std::optional<StrokeData> data);

    // Null when neither the movie nor its data file exists.
    static std::unique_ptr<StrokeScene> fromMoviePath(const QString &path);
    // A stroke's outline as a path in the 1024-unit box.
    static QPainterPath outlinePath(const QList<StrokePathCommand> &commands);

    QSizeF stageSize() const override { return {200, 200}; }
    void paint(SceneCanvas &canvas, const SceneState &state) const override;
    qint64 loopMs() const override { return m_timeline.loopMs(); }
    bool animates(const SceneState &state) const override;

    bool hasStrokeData() const { return !m_outlines.isEmpty(); }
    const StrokeTimeline &timeline() const { return m_timeline; }

private:
    QString m_character;
    std::optional<StrokeData> m_data;
    QList<QPainterPath> m_outlines; // 1024-unit box, y down
    StrokeTimeline m_timeline;
};
