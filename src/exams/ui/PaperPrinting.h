#pragma once
// The print preview of the test windows: A4 landscape with margins of
// 12.7 mm, the paper painted anew for every preview and print, scaled to the
// page width.

#include <functional>

class QPainter;
class QPrintPreviewDialog;
class QPrinter;
class QRectF;
class QString;
class QWidget;

// A4 landscape, margins of 12.7 mm, the document's caption.
void SetUpPaperPrinter(QPrinter &printer, const QString &documentName);

// Paints onto pages of `page` (the painter's coordinates); `newPage` starts
// the next and may refuse. Returns the pages painted.
using PaintPages = std::function<int(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage)>;

// Opens the preview over `owner` with its caption; it goes, and its printer
// with it, when it closes.
QPrintPreviewDialog *OpenPrintPreview(QWidget *owner, const QString &caption, const QString &documentName,
                                      const PaintPages &paint);
