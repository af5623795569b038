#pragma once
// Paints the practice sheet of the new-character table: per character one row
// of 田字格, the character in grey 楷体 in the first box to trace over, empty
// boxes after it; a heading on every page and the page number at the foot.
// It paints on any paged device: the print preview's printer, or a PDF.

#include <QSizeF>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;

// All pages, starting a new page of `device` after each; returns the number
// of pages. `painter` must be active on `device`.
int PaintPracticeSheet(QPainter &painter, QPagedPaintDevice &device, const QStringList &characters,
                       const QString &heading);

// One page (0-based) on a page of `pageSize` in the painter's units.
void PaintPracticePage(QPainter &painter, QSizeF pageSize, const QStringList &characters, const QString &heading,
                       int page);
