#pragma once
// The match game's short "ok" (a pair found) and "wrong" (a wrong partner)
// sounds. They are built into the program and share one channel of their own,
// so a new sound cuts off the one before, as the game expects.

#include "SoundChannel.h"

#include <QObject>
#include <QString>

class EffectSounds : public QObject
{
    Q_OBJECT

public:
    enum class Effect { Ok, Wrong };

    explicit EffectSounds(QObject *parent = nullptr);

    void play(Effect effect);
    void stop() { m_channel.free(); }

    bool isActive() const { return m_channel.isActive(); }
    // The resource path of the sound played last (":/media/ok.wav"), empty
    // before the first.
    QString currentSource() const { return m_channel.currentSource(); }

    static QString resourcePath(Effect effect);

private:
    SoundChannel m_channel;
};
