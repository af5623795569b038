#include "EffectSounds.h"

using namespace Qt::StringLiterals;

// The library is static: the resource object is only linked when something
// calls its initialiser, and this must stand outside any namespace.
static void initMediaResources()
{
    Q_INIT_RESOURCE(media);
}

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
