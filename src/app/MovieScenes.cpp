#include "app/MovieScenes.h"

#include "app/SplashScene.h"
#include "lesson/ui/LessonScenes.h"
#include "media/ui/MovieHost.h"
#include "topics/ui/TopicScenes.h"
#include "words/ui/WordScenes.h"

void registerMovieScenes()
{
    MovieSceneRegistry::add<SplashScene>(MovieKind::Splash);
    registerLessonScenes();
    registerWordScenes();
    registerTopicScenes();
}
