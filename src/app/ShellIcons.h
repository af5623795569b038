#pragma once
// The icons of the first screen: the toolbar's, the overflow chevrons and the
// window's. They are drawn from their SVG pictures when the program is built
// and kept as bare pixels (see cmake/ShellIcons.cmake), at one and two times
// their size, so that showing them needs no picture reader at start.

#include <QIcon>
#include <QString>

// The icon kept under `name` (the SVG file's name without ".svg"); an empty
// icon for a name that was not drawn. The picture at two times the size is
// taken only where a screen has more than one pixel to a point.
QIcon shellIcon(const QString &name);
// The same with the pictures up to `largestScale` (1 or 2) times the size.
QIcon shellIcon(const QString &name, int largestScale);
