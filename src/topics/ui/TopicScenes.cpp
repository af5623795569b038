#include "topics/ui/TopicScenes.h"

#include "media/ui/MovieHost.h"
#include "topics/ui/PinyinScene.h"
#include "topics/ui/WrongPickScene.h"

void registerTopicScenes()
{
    MovieSceneRegistry::add(MovieKind::PinyinLesson, [](const QString &path) -> std::unique_ptr<MovieScene> {
        return PinyinScene::fromMoviePath(path);
    });
    MovieSceneRegistry::add<WrongPickScene>(MovieKind::WrongPick);
}
