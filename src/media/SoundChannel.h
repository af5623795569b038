#pragma once
// One sound channel: holds at most one sound (an MP3 or WAV file, a byte range
// of one, or a WAV in memory) and plays it. The program's two shared channels,
// `WordSoundStream` and `LessonSoundStream`, are two of these owned by the main
// window; the match game's music, the reader's sentences and the recording
// playback use channels of their own. Starting a sound frees what the channel
// held. A missing or unreadable file plays nothing and reports nothing: errors
// of the audio layer are swallowed here, as the program never shows them.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "Mp3Frames.h"

#include <memory>
#include <vector>

class QAudioBuffer;
class QAudioDecoder;
class QAudioSink;
class QFile;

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
    class Reader;
    friend class Reader;

    void remember(const QString &source, qint64 offset, qint64 length, Looping looping);
    bool load(Looping looping);
    void startPass(qint64 origin, qint64 fromFrame = 0);
    qint64 cutFor(qint64 frame);
    void stopDecoding();
    void pull();
    void takeDecoded();
    void append(const QAudioBuffer &buffer);
    void passEnded(bool failed);
    void seekFrame(double frame);
    void turnLoop();
    void startSinkWhenReady();
    void startSink();
    void stopSink();
    void releaseRetired();
    void onSinkState();
    qint64 readFrames(char *data, qint64 maxSize);
    double heardFrame() const;
    qint64 heldFrames() const { return m_pcm.size() / 4; }
    qint64 decodedTo() const { return m_first + heldFrames(); }
    qint64 aheadFrames() const;
    qint64 behindFrames() const;

    // The sound is decoded as it plays into 44.1 kHz stereo PCM and fed to the
    // sink through a resampler whose step is the rate. The channel holds a
    // window of decoded frames around the play position; a sound short
    // enough to fit the window is kept whole, so that it loops and seeks
    // without decoding again. A position outside the window is reached by
    // decoding again (a "pass") and dropping what comes before it: from the
    // start, or for an MP3 from a frame shortly before the position. Frames
    // are counted from the sound's start, except that the frames of a looping
    // sound's next pass follow on after its last frame until the play
    // position turns over to them. A stopped sink is kept, detached from the
    // channel, until the event loop lets it go.
    std::unique_ptr<QFile> m_file; // the sound file, or nothing for a sound in memory
    qint64 m_rangeOffset = 0;
    qint64 m_rangeLength = 0;
    QByteArray m_data;             // a sound in memory
    Mp3Frames m_mp3;               // the frames of an MP3 file, read at its first far seek
    bool m_mp3Scanned = false;

    std::unique_ptr<QAudioDecoder> m_decoder;
    int m_pass = 0;             // tells a finished pass's late signals apart
    qint64 m_passOrigin = 0;    // where the current pass's sound starts
    bool m_passCut = false;     // the current pass starts at an MP3 frame further on
    bool m_passDone = false;    // the current pass reached the end of the sound
    bool m_anyDecoded = false;  // some frames came out since the sound was loaded
    bool m_loaded = false;

    QByteArray m_pcm;           // decoded frames from m_first on
    qint64 m_first = 0;
    qint64 m_total = -1;        // frames in the sound, once a pass reached its end
    qint64 m_end = -1;          // setEnd(): where the sound ends, in frames
    bool m_whole = false;       // m_pcm holds the whole sound from its first frame

    std::unique_ptr<QAudioSink> m_sink;
    Reader *m_reader = nullptr; // belongs to m_sink
    std::vector<std::unique_ptr<QAudioSink>> m_retired; // stopped, not yet destroyed
    bool m_active = false;
    bool m_reachedEnd = false;
    qint64 m_tailFrames = 0; // silence still to feed after the end
    double m_frame = 0;      // next frame the resampler reads
    qreal m_rate = 1.0;

    QString m_source;
    qint64 m_offset = 0;
    qint64 m_length = 0;
    Looping m_looping = Looping::Once;
};
