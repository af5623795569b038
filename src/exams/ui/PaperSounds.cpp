// PaperSounds: what a paper plays when a heading, a dictation loudspeaker or
// a listening button is clicked.
#include "exams/ui/PaperSounds.h"

#include "catalogue/ProgramState.h"
#include "exams/QuestionBank.h"
#include "media/SoundChannel.h"
#include "platform/ui/ShellServices.h"

PaperSounds::PaperSounds(ShellServices &services)
    : m_services(services)
{
}

void PaperSounds::playHeadingSound(const QString &soundName)
{
    SoundChannel &channel = m_services.wordSound;
    // Freeing the channel first stops the sound still playing; when no path is found, the click
    // only silences it.
    channel.free();
    const QString path = TestSoundPath(m_services.paths, m_services.state.editionCode, soundName);
    if (!path.isEmpty())
        channel.playFile(path);
}

void PaperSounds::playWordSound(const QString &name)
{
    // Dictation words go through the shared character-sound helper with no listening channel.
    playCharacterSound(m_services, name);
}

void PaperSounds::playListening(const QString &path)
{
    // A style without its own listening channel plays on the shared word channel instead.
    SoundChannel &channel = m_listening ? *m_listening : m_services.wordSound;
    channel.free();
    if (!path.isEmpty())
        channel.playFile(path);
}

void PaperSounds::playListeningWord(const QString &name)
{
    playCharacterSound(m_services, name, m_listening);
}
