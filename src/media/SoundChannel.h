#pragma once
// One sound channel: holds at most one sound (an MP3 or WAV file, a byte range
// of one, or a WAV in memory) and plays it. The program's two shared channels,
// `WordSoundStream` and `LessonSoundStream`, are two of these owned by the main
// window; the match game's music, the reader's sentences and the recording
// playback use channels of their own. Starting a sound frees what the channel
// held. A missing or unreadable file plays nothing and reports nothing: errors
// of the audio layer are swallowed here, as the program never shows them.
// The sound itself is played by the sound module, loaded when a channel first
// opens a sound; without the module every sound is a sound that cannot be
// opened.

#include "SoundEngine.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class SoundChannel : public QObject
{
    Q_OBJECT

public:
    enum class Looping { Once, Forever };

    explicit SoundChannel(QObject *parent = nullptr);
    ~SoundChannel() override;

    // Frees what the channel held and loads a file without playing it: the
    // whole file, or `length` bytes from byte `offset` (length 0: to the end).
    // A range is cut from the file's bytes, so it suits MP3, whose frames
    // resynchronise. Paths starting with ":" are Qt resources. Returns false
    // (and holds nothing) when the file is missing or unreadable, or the range
    // lies outside it.
    bool open(const QString &path, qint64 offset = 0, qint64 length = 0,
              Looping looping = Looping::Once);
    // Frees what the channel held and loads a whole sound file kept in memory
    // (a recording); `name` is what currentSource() then reports.
    bool openData(const QByteArray &bytes, const QString &name = {});

    // open() followed by play(): what nearly every caller wants.
    bool playFile(const QString &path, qint64 offset = 0, qint64 length = 0,
                  Looping looping = Looping::Once);

    // Starts the loaded sound, or resumes it where stop() left it; with
    // `restart` it starts from the beginning. Does nothing when empty.
    void play(bool restart = false);
    // Stops; the sound stays loaded and keeps its position.
    void stop();
    // Stops and releases the sound. Harmless when the channel is empty.
    void free();

    bool isActive() const; // playing now
    bool isLoaded() const; // holds a sound (playing or not)

    // Play position and length of the loaded sound in milliseconds, on the
    // sound's own time line (a range counts from its own start). position()
    // is what is heard now; duration() is 0 until the sound has been decoded
    // to its end once (a short sound at once, a long one as it plays).
    qint64 position() const;
    void setPosition(qint64 ms);
    qint64 duration() const;

    // Ends the loaded sound at `ms` of its time line, as if it ended there:
    // what comes before is heard to its last sample, then the sound is over
    // (finished()). A stop by a timer watching position() would cut off what
    // the sound server still holds. 0 or less: the sound's own end. Ignored
    // for a looping sound; a newly loaded sound has none.
    void setEnd(qint64 ms);

    // Speed as a factor of the sound's own rate (1.0 = as recorded); like a
    // change of sample rate, it changes the pitch too. It takes effect at once
    // on a playing sound; every newly loaded sound starts at 1. Ignored while
    // the channel is empty.
    qreal rate() const;
    void setRate(qreal factor);

    // What the channel was last asked to play, kept after stop() and free()
    // and also when the file could not be opened: the path (or the name given
    // to openData()), the byte range, and whether it loops.
    QString currentSource() const { return m_source; }
    qint64 currentOffset() const { return m_offset; }
    qint64 currentLength() const { return m_length; }
    bool isLooping() const { return m_looping == Looping::Forever; }

Q_SIGNALS:
    // The sound played to its end (never emitted for a looping sound).
    void finished();

private:
    void remember(const QString &source, qint64 offset, qint64 length, Looping looping);
    // The module's channel, made on the first open; false without the module.
    bool ensureEngine();

    std::unique_ptr<SoundEngine::Channel> m_engine;
    QString m_source;
    qint64 m_offset = 0;
    qint64 m_length = 0;
    Looping m_looping = Looping::Once;
};
