#pragma once
// The match game's reward pictures "Data\Res\ddp\1.png" … "20.png": cheerful
// scenes (a sky or sea, a rainbow, an animal or a toy large in front) that the
// board uncovers pair by pair.

#include <QByteArray>

constexpr int kRewardPictureCount = 20;

// Picture n (1 to 20) as PNG bytes; empty for any other n.
QByteArray DrawRewardPicture(int n);
