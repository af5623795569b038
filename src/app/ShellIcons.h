#pragma once
// The icons of the first screen: the toolbar's, the overflow chevrons and the
// window's. They are drawn from their SVG pictures when the program is built
// and kept as bare pixels (see cmake/ShellIcons.cmake), at one and two times
// their size, so that showing them needs no picture reader at start.

#include <QIcon>
#include <QString>

// The icon kept under `name` (the SVG file's name without ".svg"); an empty
// icon for a name that was not drawn.
QIcon shellIcon(const QString &name);
