#include "app/ShellGeometry.h"

QRect BackgroundMovieRect(QSize panel, int wordBarHeight)
{
    return QRect(0, -17, panel.width(), panel.height() + 17 - wordBarHeight);
}

QRect StrokePlayerRect(int W, int H, bool onChoice)
{
    const int top = onChoice ? 73 : 69;
    const int sizeW = onChoice ? 200 : 195;
    const int sizeH = onChoice ? 199 : 195;
    if (H * 576 < W * 304) {
        const int x0 = (W - H * 576 / 304) / 2;
        return QRect(x0 + H * 29 / 304, H * top / 304, H * sizeW / 304, H * sizeH / 304);
    }
    return QRect(W * 29 / 576, (H - W * 304 / 576) / 2 + W * top / 576, W * sizeW / 576, W * sizeH / 576);
}
