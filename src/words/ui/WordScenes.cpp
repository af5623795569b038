/*
 * Registers the word windows' scenes with the movie host, each under its own MovieKind. The stroke
 * scene alone is built by a factory from the movie path, with its movie file marked optional.
 */
#include "words/ui/WordScenes.h"

#include "media/ui/MovieHost.h"
#include "words/ui/CelebrationScene.h"
#include "words/ui/PinyinChartScene.h"
#include "words/ui/SpeakerScene.h"
#include "words/ui/StrokeScene.h"
#include "words/ui/WordBoardScene.h"

void registerWordScenes()
{
    // Each scene type is bound to the kind of movie it paints.
    MovieSceneRegistry::add<WordBoardScene>(MovieKind::WordBoard);
    MovieSceneRegistry::add<PinyinChartScene>(MovieKind::PinyinChart);
    MovieSceneRegistry::add<CelebrationScene>(MovieKind::Celebration);
    MovieSceneRegistry::add<SpeakerScene>(MovieKind::Speaker);
    // A stroke movie's data file alone will do.
    MovieSceneRegistry::add(
        MovieKind::Stroke,
        [](const QString &path) -> std::unique_ptr<MovieScene> { return StrokeScene::fromMoviePath(path); },
        MovieSceneRegistry::MovieFile::Optional);
}
