#include "app/MovieActions.h"

#include "app/MovieCommands.h"
#include "catalogue/BookRules.h"
#include "catalogue/ProgramState.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/ShellServices.h"

void ConnectLessonMovieSounds(MovieCommands &commands, ShellServices &services, MovieHost &movie,
                              std::function<QString()> readingPath)
{
    SoundChannel &reading = services.lessonSound;
    const auto stillMovie = [&services] { return BookRules::LessonMovieIsStill(services.state.mediaBook()); };
    QObject::connect(&commands, &MovieCommands::lessonReadingToggled, &movie,
                     [&services, &reading, &movie, readingPath, stillMovie](bool play) {
                         if (play) {
                             reading.free();
                             reading.playFile(readingPath());
                             if (!stillMovie()) {
                                 movie.GotoFrame(1);
                                 movie.Play();
                             }
                         } else {
                             services.wordSound.stop();
                             reading.stop();
                             movie.Stop();
                         }
                     });
    QObject::connect(&commands, &MovieCommands::lessonPageShown, &movie, [&reading, &movie, stillMovie] {
        if (!stillMovie()) {
            reading.stop();
            movie.Stop();
        }
    });
    QObject::connect(&commands, &MovieCommands::characterSoundRequested, &movie,
                     [&services] { playCharacterSound(services, services.state.currentCharSound); });
    QObject::connect(&commands, &MovieCommands::lessonSegmentRequested, &movie,
                     [&reading, &movie, readingPath](int start, int end) {
                         reading.free();
                         // A range that ends before it starts plays nothing.
                         if (end == 0 || end > start)
                             reading.playFile(readingPath(), start, end == 0 ? 0 : end - start);
                         movie.Stop();
                     });
}
