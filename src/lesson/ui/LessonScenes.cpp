#include "lesson/ui/LessonScenes.h"

#include "lesson/ui/LessonMovieScene.h"
#include "lesson/ui/MenuScene.h"
#include "media/ui/MovieHost.h"

void registerLessonScenes()
{
    MovieSceneRegistry::add<MenuScene>(MovieKind::Menu);
    MovieSceneRegistry::add<LessonMovieScene>(MovieKind::LessonMovie);
}
