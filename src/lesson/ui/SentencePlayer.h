#pragma once
// The lesson page reader's own sound (`FHandle`): a clicked sentence as a
// segment of its lesson's reading, or a clicked word's sound, at the reader's
// speed; a timer (`FTimer`) watches the segment until it ends.

#include "media/SoundChannel.h"

#include <QObject>
#include <QTimer>

class SentencePlayer final : public QObject
{
    Q_OBJECT

public:
    explicit SentencePlayer(QObject *parent = nullptr);
    ~SentencePlayer() override;

    // Plays `start` to `end` seconds of the reading `file` (end 0: to its
    // end), cutting off what played; nothing for a missing file or a segment
    // that is not playable.
    void playSegment(const QString &file, double start, double end, double rate);
    // Plays the sound file `file` from its start; silent when it is empty or
    // cannot be opened.
    void playWord(const QString &file, double rate);
    // A new speed applies at once to the sound playing.
    void setRate(double rate) { FHandle.setRate(rate); }
    // The reader closes: the sound stops and lets go of its file.
    void close();

    const SoundChannel &channel() const { return FHandle; }
    bool timerActive() const { return FTimer.isActive(); }

private:
    void FTimerTimer();

    SoundChannel FHandle;
    QTimer FTimer;
    // The bounds of the segment playing, in milliseconds of the sound (FEnd
    // 0 plays to the end).
    qint64 FStart = 0;
    qint64 FEnd = 0;
};
