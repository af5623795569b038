#pragma once
// A sound channel of the sound module (SoundChannel's engine): decodes the
// sound with QAudioDecoder as it plays and feeds a QAudioSink through a
// resampler whose step is the rate. Errors of the audio layer are swallowed:
// a sound that cannot be decoded plays nothing.

#include "media/Mp3Frames.h"
#include "media/SoundEngine.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QAudioBuffer;
class QAudioDecoder;
class QAudioSink;
class QFile;

class DecodingChannel : public QObject, public SoundEngine::Channel
{
    Q_OBJECT

public:
    explicit DecodingChannel(std::function<void()> finished);
    ~DecodingChannel() override;

    bool open(const QString &path, qint64 offset, qint64 length, bool looping) override;
    bool openData(const QByteArray &bytes) override;
    void play(bool restart) override;
    void stop() override;
    void free() override;
    bool isActive() const override;
    bool isLoaded() const override;
    qint64 position() const override;
    void setPosition(qint64 ms) override;
    qint64 duration() const override;
    void setEnd(qint64 ms) override;
    qreal rate() const override;
    void setRate(qreal factor) override;

private:
    class Reader;
    friend class Reader;

    bool load(bool looping);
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

    std::function<void()> m_finished;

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
    bool m_looping = false;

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
};
