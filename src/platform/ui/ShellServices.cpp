#include "platform/ui/ShellServices.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"

bool playCharacterSound(ShellServices &services, const QString &name)
{
    services.wordSound.free();
    const QString path = CharacterSoundFile(services.paths, services.state.editionCode, name);
    return !path.isEmpty() && services.wordSound.playFile(path);
}
