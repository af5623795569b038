/*
 * Gives eight animal emoji by index, clamping out-of-range indices, and a pixel-sized font to draw
 * them.
 */
#include "record/ui/ProfilePictures.h"

using namespace Qt::StringLiterals;

QStringList ProfilePictures()
{
    return {u"🐼"_s, u"🐯"_s, u"🐰"_s, u"🐱"_s, u"🐶"_s, u"🐸"_s, u"🦊"_s, u"🐵"_s};
}

QString ProfilePicture(int index)
{
    const QStringList pictures = ProfilePictures();
    // Clamped: index -3 gives the panda, and index 12 gives the monkey.
    return pictures.at(qBound(0, index, int(pictures.size()) - 1));
}

QFont ProfilePictureFont(int pixels)
{
    QFont font;
    font.setFamilies({u"Noto Color Emoji"_s, u"Apple Color Emoji"_s, u"Segoe UI Emoji"_s});
    font.setPixelSize(pixels);
    return font;
}
