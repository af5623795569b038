#pragma once
// The sounds of a paper: a heading read aloud and a dictation word on the
// word channel, family B's listening buttons and options on the style's
// listening channel (WordSoundStream when the style has none).

#include <QString>

class SoundChannel;
struct ShellServices;

class PaperSounds
{
public:
    explicit PaperSounds(ShellServices &services);

    // The listening channel of the paper's style; none: the word channel.
    void setListening(SoundChannel *channel) { m_listening = channel; }

    // A heading's sound from the edition's test sounds.
    void playHeadingSound(const QString &soundName);
    // A dictation word's own sound.
    void playWordSound(const QString &name);
    // A listening file; an empty path only stops what plays.
    void playListening(const QString &path);
    // A listening button that speaks a character or word: its own sound.
    void playListeningWord(const QString &name);

private:
    ShellServices &m_services;
    SoundChannel *m_listening = nullptr;
};
