#pragma once
// The built-in pictures a child's profile can take, by index (emoji, drawn
// by the system's colour emoji font).

#include <QFont>
#include <QString>
#include <QStringList>

QStringList ProfilePictures();
// The picture of `index`; an index out of range takes the nearest one.
QString ProfilePicture(int index);
// The font to draw a picture in: the colour emoji font first (a text font
// such as DejaVu Sans has plain outlines of some of the animals).
QFont ProfilePictureFont(int pixels);
