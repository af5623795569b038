#pragma once
// Paged printing of the windows that print a long sheet (the test papers,
// the study of antonyms and synonyms): A4 landscape with margins of 12.7 mm,
// the sheet scaled to the page width and cut into pages between its controls,
// and the print preview that paints it anew for every preview and print.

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

// Paints `paper` scaled to the width of `page` (in the painter's coordinates),
// cut into as many pages as its height takes, never through a control that
// fits on a page; `newPage` starts the next page and may refuse. Returns the
// number of pages painted.
int PaintPaper(QPainter &painter, QWidget &paper, const QRectF &page, const std::function<bool()> &newPage);
