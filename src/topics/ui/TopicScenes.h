#pragma once
// The movie scenes of the special topics: the lesson of one pinyin element
// and the match game's wrong pick.

// Adds them to the movie host's scenes; the application calls it once at start.
void registerTopicScenes();
