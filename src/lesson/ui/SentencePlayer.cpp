#include "lesson/ui/SentencePlayer.h"

#include "lesson/ZoneFile.h"

#include <QFileInfo>

SentencePlayer::SentencePlayer(QObject *parent)
    : QObject(parent)
{
    FTimer.setInterval(10);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &SentencePlayer::FTimerTimer);
}

SentencePlayer::~SentencePlayer()
{
    FTimer.stop();
}

void SentencePlayer::playSegment(const QString &file, double start, double end, double rate)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    FTimer.stop();
    FHandle.stop();
    const bool opened = FHandle.open(file);
    FHandle.setRate(rate);
    const SegmentTiming timing{start, end};
    if (!opened || !IsPlayableSegment(timing))
        return;
    FStart = qRound64(start * 1000);
    FEnd = qRound64(end * 1000);
    FHandle.setPosition(FStart);
    // The channel ends the sentence itself, to the sample.
    FHandle.setEnd(FEnd);
    FHandle.play();
    if (FHandle.isActive())
        FTimer.start();
}

// Watches the segment until it is over. The channel itself ends it at FEnd:
// stopping it here when its position passes FEnd would cut off the last
// tenth of a second that the sound server still holds.
void SentencePlayer::FTimerTimer()
{
    if (!FHandle.isActive())
        FTimer.stop();
}

void SentencePlayer::playWord(const QString &file, double rate)
{
    FTimer.stop();
    FHandle.free();
    if (file.isEmpty() || !FHandle.open(file))
        return;
    FHandle.setRate(rate);
    FHandle.play(true);
}

void SentencePlayer::close()
{
    FTimer.stop();
    FHandle.free();
}
