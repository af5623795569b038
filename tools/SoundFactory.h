#pragma once
// Makes the sounds of the data directory: speech by espeak-ng, tones by sox,
// MP3 by lame. Every sound is made once into a cache folder under a name
// derived from how it is made, so a rebuild copies instead of synthesising;
// the jobs run in parallel.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct SoundRecipe
{
    enum class Kind { Speech, Tone };
    Kind kind = Kind::Speech;
    QStringList arguments; // Speech: the text; Tone: sox effects after "-n"
    bool mp3 = true;       // otherwise WAV

    QString cacheName() const;
    bool operator==(const SoundRecipe &other) const = default;
};

class SoundFactory
{
public:
    explicit SoundFactory(QString cacheFolder);

    // Adds a sound for a file of the data directory. A second recipe for the
    // same file is ignored when equal and reported when different.
    bool add(const QString &outputPath, const SoundRecipe &recipe, QString &error);

    // Makes the missing cached sounds; false with the first error message.
    bool build(QString &error);

    // Cached file of a registered output, after build().
    QString cachedFile(const QString &outputPath) const;

    const QMap<QString, SoundRecipe> &outputs() const { return m_outputs; }
    int madeCount() const { return m_made; }

private:
    QString m_cacheFolder;
    QMap<QString, SoundRecipe> m_outputs;
    int m_made = 0;
};

// A spoken recipe for tone-number pinyin or Chinese text.
SoundRecipe SpeechRecipe(const QString &text);
