#pragma once
// The movie scenes of the word windows: the word-learning board (and its
// pinyin chart in the lessons of the unit 汉语拼音), the stroke animations in
// it, the drill feedback and the dictation speaker.

// Adds them to the movie host's scenes; the application calls it once at start.
void registerWordScenes();
