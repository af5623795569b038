#pragma once
// The new-character table (生字表, `shengzi`): all new characters of one book
// in a grid of ten to a row, narrowed to one unit by a list. This is what the
// window Tfrm_shengzi computes: the unit list of each book, the element key an
// item selects, the characters file, and the sizes of the grid.

#include <QString>
#include <QStringList>

// The items of the unit list of book "1" … "12" (`TableUnits`): item 0 is the
// whole book, item k selects unit k whatever its label says. Any other book
// gives an empty list.
QStringList TableUnits(const QString &tableBook);

// The characters file of a book (`TableFile`), as a Windows path under the
// data directory.
QString TableFile(const QString &editionCode, const QString &tableBook);

// The element-name fragment item k selects: "lesson" for the whole book,
// "lesson" + k for unit k.
QString TableKey(int item);

inline constexpr int TableColumns = 10;

// Width of the unit list beside the grid, from the window's width.
int TableUnitListWidth(int windowWidth);

struct TableGridSize
{
    int columnWidth = 0; // also the row height
    int rowCount = 0;
    int fontPoints = 0;
};

// The grid's sizes for `count` characters in a grid `gridWidth` wide: when
// the window is shown the characters are drawn at half the column width,
// after a resize at 14/25 of it (a difference the system has, kept on purpose).
TableGridSize TableSizeOnShow(int gridWidth, int count);
TableGridSize TableSizeOnResize(int gridWidth, int count);

// The status panel's text for `count` characters on show.
QString TableStatusText(int count);
