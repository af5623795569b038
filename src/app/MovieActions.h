#pragma once
// What the lesson movies' commands do in the main window: the lesson reading
// started and stopped with the movie, a sentence of it played alone, a
// character's sound. The commands that open windows or modes (key points,
// reader, memorisation) stay with the window, which owns those entries.

class MovieCommands;
class MovieHost;
class QString;
struct ShellServices;

#include <functional>

// `readingPath` gives the current lesson's reading (an MP3 beside its movie).
void ConnectLessonMovieSounds(MovieCommands &commands, ShellServices &services, MovieHost &movie,
                              std::function<QString()> readingPath);
