#pragma once
// The pictures of the tests: question pictures drawn from the colour emoji
// font (a picture list by Chinese name, so that teachers write 苹果, not a
// code), and the seven marks the paper shows at hand-in. Drawing needs a
// QGuiApplication.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The emoji a picture name stands for, if it is in the list.
std::optional<QString> TestPictureArt(const QString &name);
QStringList TestPictureNames();

// A PNG of `size` with the picture in it on a transparent ground; a wide one
// shows the picture once for every height's worth of its width (800 × 160:
// five times). Without the emoji font the picture is a coloured card with
// the name on it, and `usedFallback` says so.
QByteArray DrawTestPicture(const QString &name, QSize size, bool *usedFallback = nullptr);

// The mark pictures by file name (dui.png, cuo.png, dsmall.png, csmall.png,
// hssmall.png, hslarge.png, nokey.png) as PNG.
QStringList MarkPictureFiles();
QByteArray DrawMarkPicture(const QString &file);
