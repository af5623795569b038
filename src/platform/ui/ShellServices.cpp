/*
 * Plays a character's sound on a given channel or else on the word channel, freeing that channel
 * first so it falls silent even when the sound is missing.
 */
#include "platform/ui/ShellServices.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"

bool playCharacterSound(ShellServices &services, const QString &name, SoundChannel *channel)
{
    SoundChannel &played = channel ? *channel : services.wordSound;
    played.free();
    const QString path = CharacterSoundFile(services.paths, services.state.editionCode, name);
    return !path.isEmpty() && played.playFile(path);
}
