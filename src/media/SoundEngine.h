#pragma once
// What the program's sound classes ask of the sound module, the library
// (libchendu-sound) that plays, records and decodes on Qt Multimedia. The
// program does not link Qt Multimedia: the libraries behind it cost every
// start several milliseconds before the first window, and nothing of them is
// needed until a sound is played. SoundChannel, Recorder and SoundDiagnosis
// each hold one of these objects, made when they are first used
// (SoundModule loads the library then); only Qt Core types cross, and both
// sides are built together from this header.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class SoundEngine
{
public:
    // Raised whenever a class below changes: a module of another version is
    // refused rather than called.
    static constexpr int kVersion = 1;
    // The one symbol the module exports, an Entry (extern "C"): its engine,
    // which lives as long as the process, or nullptr when `version` is not
    // the module's kVersion.
    static constexpr const char *kEntry = "chendu_sound_engine";
    using Entry = SoundEngine *(*)(int version);

    // One sound channel: SoundChannel without what it remembers of the
    // sounds asked for. open() and openData() free what it held first.
    class Channel
    {
    public:
        virtual ~Channel() = default;
        virtual bool open(const QString &path, qint64 offset, qint64 length, bool looping) = 0;
        virtual bool openData(const QByteArray &bytes) = 0;
        virtual void play(bool restart) = 0;
        virtual void stop() = 0;
        virtual void free() = 0;
        virtual bool isActive() const = 0;
        virtual bool isLoaded() const = 0;
        virtual qint64 position() const = 0;
        virtual void setPosition(qint64 ms) = 0;
        virtual qint64 duration() const = 0;
        virtual void setEnd(qint64 ms) = 0;
        virtual qreal rate() const = 0;
        virtual void setRate(qreal factor) = 0;
    };

    // One recorder's inputs and its recording.
    class Capture
    {
    public:
        virtual ~Capture() = default;
        // The recording inputs' names, read on the first call (it may wait
        // for the sound server) and the same list from then on: start()
        // takes an index into it. `preferred` is the system's default
        // input, -1 when it is not in the list.
        virtual QStringList inputs(int &preferred) = 0;
        // Records signed 16-bit samples from an input; false when the audio
        // layer refuses. The bytes go to `received` as they come, on the
        // thread that owns the capture, not cut to whole frames.
        virtual bool start(int input, int sampleRate, int channelCount, qreal volume,
                           std::function<void(const QByteArray &)> received) = 0;
        virtual void setVolume(qreal volume) = 0;
        // Hands over what is still waiting, then stops.
        virtual void stop() = 0;
    };

    // Whether an MP3 decodes: done(true) once it gives samples, done(false)
    // when it cannot be read or decoded. Called once at most, possibly before
    // checkMp3() returns; never after the check is destroyed.
    class Check
    {
    public:
        virtual ~Check() = default;
    };

    virtual ~SoundEngine() = default;

    // `finished`: the channel's sound played to its end.
    virtual std::unique_ptr<Channel> createChannel(std::function<void()> finished) = 0;
    virtual std::unique_ptr<Capture> createCapture() = 0;
    // There is at least one sound output (asking may wait for the sound server).
    virtual bool hasOutput() = 0;
    virtual std::unique_ptr<Check> checkMp3(const QString &path, std::function<void(bool)> done) = 0;
};

