#pragma once
// The movie scenes of the lessons: the resting screen that becomes the lesson
// menu ("main.dat") and the lesson movies of grades 4 to 6.

// Adds them to the movie host's scenes; the application calls it once at start.
void registerLessonScenes();
