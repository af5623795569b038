#pragma once
// The lesson reading of the page reader: every sentence of a lesson (its
// title first) spoken on its own, then joined with short pauses into one
// sound, "<lesson id>.mp3", so that where each sentence lies in it is known to
// the sample. Beside it, how a text is cut into sentences and how its pinyin
// is printed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Cuts a paragraph after every 。！？；… (and the closing quotes right after
// one); what is left without such a mark is a sentence too.
QStringList SplitSentences(const QString &paragraph);

// A tone-number syllable as printed: "tian1" -> "tiān", "lv4" -> "lǜ",
// "men5" -> "men". Anything else comes back unchanged.
QString ToneMarkSyllable(const QString &toneNumbers);

// The printed pinyin of each character of `text` (SplitCharacters) from its
// speech (ReadingTable): a syllable for each Chinese character, empty for the
// others. Empty when the speech does not have a syllable for every character.
QStringList CharacterPinyin(const QString &text, const QString &speech);

// A time in a reading as a zone file writes it: "M:SS.ss".
QString TimingText(double seconds);

// 16-bit PCM of a WAV file.
struct WavPcm
{
    int rate = 0;
    int channels = 0;
    QByteArray samples;

    double seconds() const { return rate > 0 && channels > 0 ? samples.size() / (2.0 * channels * rate) : 0; }
};
// Reads a RIFF WAV of 16-bit PCM; no value for anything else. A data chunk
// whose size runs past the file (a synthesiser that streamed it) ends with it.
std::optional<WavPcm> ReadWav(const QByteArray &bytes);
QByteArray WavBytes(const WavPcm &pcm);

struct JoinedReading
{
    WavPcm pcm;
    struct Bounds
    {
        double start = 0;
        double end = 0;
    };
    QList<Bounds> sentences; // seconds in the joined sound
};
// The sentences one after another: `afterFirst` seconds of silence after the
// first (the title), `between` seconds after each of the others. No value
// when they differ in rate or channels.
std::optional<JoinedReading> JoinSentences(const QList<WavPcm> &sentences, double afterFirst, double between);

// Encodes a reading as MP3 (lame, mono, 32 kbit/s), kept in `cacheFolder`
// under a name made from its samples, so that a rebuild only copies it.
bool EncodeReading(const WavPcm &pcm, const QString &cacheFolder, QString &cachedMp3, QString &error);
