#pragma once
// Loads the sound module (libchendu-sound, see SoundEngine.h) when a sound
// class first needs it, from where the package installs it as seen from the
// program's own folder; the build tree puts it at the same place as seen from
// the program, the tests and the benchmarks. It is never unloaded. When it
// cannot be loaded (a broken install) one line naming the file and the reason
// goes to the error output, every sound stays silent, and the sound diagnosis
// says so in the status bar; it is not tried again.

#include <QString>

class SoundEngine;

namespace SoundModule {

// The module's engine, loading the module on the first call; nullptr when it
// could not be loaded.
SoundEngine *engine();
// Whether engine() has been called and found the module, without loading it.
bool isLoaded();
// The module's file: beside the program, or the one set for testing.
QString file();

// Tests: from now on the module is loaded from `path` (empty: its usual place),
// as if it had not been asked for yet. A module loaded before stays in memory,
// and what was made from it goes on working.
void setFileForTesting(const QString &path);

} // namespace SoundModule
