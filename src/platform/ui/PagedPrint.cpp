/*
 * Sets up A4 landscape printers and a print preview that paints pages through a PaintPages
 * callback. PaintPaper is such a callback for a widget sheet: it scales the sheet to the page
 * width and cuts it into bands at the tops PageTops chooses from the visible controls.
 */
#include "platform/ui/PagedPrint.h"

#include "exams/PaperLayout.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

void SetUpPaperPrinter(QPrinter &printer, const QString &documentName)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    printer.setDocName(documentName);
}

QPrintPreviewDialog *OpenPrintPreview(QWidget *owner, const QString &caption, const QString &documentName,
                                      const PaintPages &paint)
{
    // Made on the heap because the preview outlives this call; it is deleted when the preview is
    // destroyed.
    auto *printer = new QPrinter(QPrinter::HighResolution);
    SetUpPaperPrinter(*printer, documentName);
    auto *preview = new QPrintPreviewDialog(printer, owner);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(caption);
    // The printer goes with the preview.
    QObject::connect(preview, &QObject::destroyed, [printer] { delete printer; });
    // Painted anew for every preview and print, so it shows the paper as it is then.
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview, [paint](QPrinter *target) {
        QPainter painter(target);
        // The page is the printer's page rectangle in device pixels, placed at the painter's
        // origin.
        const QRectF page(QPointF(0, 0), target->pageRect(QPrinter::DevicePixel).size());
        paint(painter, page, [target] { return target->newPage(); });
    });
    preview->open();
    return preview;
}

int PaintPaper(QPainter &painter, QWidget &paper, const QRectF &page, const std::function<bool()> &newPage)
{
    if (paper.width() <= 0 || paper.height() <= 0 || page.width() <= 0 || page.height() <= 0)
        return 0;
    // One paper pixel becomes `scale` page units, and `slice` is how many paper pixels fit on one
    // page. A 500-wide paper on a 1000-wide, 700-high page gives scale 2 and slice 350; slice is
    // at least 1.
    const qreal scale = page.width() / paper.width();
    const int slice = std::max(1, static_cast<int>(page.height() / scale));
    QList<QPair<int, int>> controls;
    for (const QWidget *child : paper.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            controls.append({child->y(), child->y() + child->height()});
    }
    const QList<int> tops = PageTops(controls, paper.height(), slice);
    int pages = 0;
    for (qsizetype i = 0; i < tops.size(); ++i) {
        // The first page needs no newPage; a refusal ends painting and the pages painted so far
        // are counted.
        if (pages > 0 && !newPage())
            break;
        const int top = tops.at(i);
        const int bottom = i + 1 < tops.size() ? tops.at(i + 1) : paper.height();
        painter.save();
        painter.translate(page.topLeft());
        painter.scale(scale, scale);
        paper.render(&painter, QPoint(0, 0), QRegion(0, top, paper.width(), bottom - top),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.restore();
        ++pages;
    }
    return pages;
}
