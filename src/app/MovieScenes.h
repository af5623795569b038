#pragma once
// Every built-in movie scene of the program, by movie kind: the splash's own
// and each feature's.

// Fills the movie host's scene registry; the application calls it once at
// start, before the splash shows. Only factories are kept: no scene is made
// before a window loads its movie.
void registerMovieScenes();
