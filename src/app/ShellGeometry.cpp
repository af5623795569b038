#include "app/ShellGeometry.h"

QRect BackgroundMovieRect(QSize panel, int wordBarHeight)
{
    return QRect(0, -17, panel.width(), panel.height() + 17 - wordBarHeight);
}
