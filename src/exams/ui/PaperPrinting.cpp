/*
 * Sets up the A4 landscape page shared by the test windows and opens a print preview that deletes
 * itself on close and repaints through the caller's callback on each preview or print request; the
 * heap printer it creates is deleted along with the dialog.
 */
#include "exams/ui/PaperPrinting.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

void SetUpPaperPrinter(QPrinter &printer, const QString &documentName)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    printer.setDocName(documentName);
}

QPrintPreviewDialog *OpenPrintPreview(QWidget *owner, const QString &caption, const QString &documentName,
                                      const PaintPages &paint)
{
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
        // The page handed to the callback starts at (0,0) and has the printer's page-rect size in
        // device pixels.
        const QRectF page(QPointF(0, 0), target->pageRect(QPrinter::DevicePixel).size());
        paint(painter, page, [target] { return target->newPage(); });
    });
    preview->open();
    return preview;
}
