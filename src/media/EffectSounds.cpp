#include "EffectSounds.h"

#include "MediaResources.h"

using namespace Qt::StringLiterals;

EffectSounds::EffectSounds(QObject *parent)
    : QObject(parent)
{
    initMediaResources();
}

void EffectSounds::play(Effect effect)
{
    m_channel.playFile(resourcePath(effect));
}

QString EffectSounds::resourcePath(Effect effect)
{
    return effect == Effect::Ok ? u":/media/ok.wav"_s : u":/media/wrong.wav"_s;
}
