/*
 * Paints 田字格 practice pages. PracticeSheetLayout turns the page size into heading, box and footer
 * rectangles and a row count per page. PaintPracticePage draws one page from it, and
 * PaintPracticeSheet loops over every page on a paged device. Each font size is a fraction of the
 * box width, so the sheet scales with the device's resolution.
 */
#include "words/ui/PracticeSheet.h"

#include "platform/ui/Look.h"
#include "words/PracticeSheetLayout.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QColor kGridColour(205, 70, 70);
const QColor kTraceColour(170, 170, 170);

void paintBox(QPainter &painter, const QRectF &box)
{
    // Line widths follow the box size: a 200-pixel box gets a 5-pixel frame and a 3-pixel dashed
    // middle cross.
    const double line = box.width() * 0.025;
    Look::TianZiGePens pens;
    pens.frame = QPen(kGridColour, line);
    pens.middle = QPen(kGridColour.lighter(130), line * 0.6, Qt::DashLine);
    pens.frameOnTop = true;
    Look::paintTianZiGe(painter, box, pens);
}

QFont pixelFont(const QString &family, double pixels, bool bold = false)
{
    // Truncates to whole pixels and never goes below 1, so 0.7 gives 1.
    return Look::pixelFont(family, std::max(1, int(pixels)), bold);
}

} // namespace

void PaintPracticePage(QPainter &painter, QSizeF pageSize, const QStringList &characters, const QString &heading,
                       int page)
{
    const PracticeSheetLayout layout(pageSize);
    const QRectF head = layout.headingRect();
    // The first box's width sets every font size on the page.
    const double box = layout.boxRect(0, 0).width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The heading on the band's upper line, the child's name and the date
    // on its lower line, so that a long heading never runs into them.
    const QRectF upper(head.left(), head.top(), head.width(), head.height() * 0.55);
    const QRectF lower(head.left(), upper.bottom(), head.width(), head.height() - upper.height());
    painter.setPen(Qt::black);
    painter.setFont(pixelFont(u"黑体"_s, box * 0.32, true));
    painter.drawText(upper, Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.setFont(pixelFont(u"宋体"_s, box * 0.2));
    painter.drawText(lower, Qt::AlignRight | Qt::AlignVCenter, u"姓名：__________　　日期：__________"_s);

    const QFont trace = pixelFont(u"楷体"_s, box * 0.78);
    // Only this page's characters are drawn: with 10 rows a page and 23 characters, page 2 covers
    // indices 20 to 22.
    const int first = page * layout.rowsPerPage();
    const int last = std::min<int>(int(characters.size()), first + layout.rowsPerPage());
    for (int index = first; index < last; ++index) {
        const int row = layout.rowOf(index);
        for (int column = 0; column < layout.boxesPerRow(); ++column)
            paintBox(painter, layout.boxRect(row, column));
        painter.setPen(kTraceColour);
        painter.setFont(trace);
        // Only the first box holds the grey character; the others stay empty for writing.
        painter.drawText(layout.boxRect(row, 0), Qt::AlignCenter, characters.at(index));
    }

    painter.setPen(Qt::darkGray);
    painter.setFont(pixelFont(u"宋体"_s, box * 0.22));
    const int pages = layout.pageCount(int(characters.size()));
    // Pages are numbered from 1 for the reader.
    painter.drawText(layout.footerRect(), Qt::AlignCenter,
                     u"第 "_s + QString::number(page + 1) + u" 页，共 "_s + QString::number(pages) + u" 页"_s);
    painter.restore();
}

int PaintPracticeSheet(QPainter &painter, QPagedPaintDevice &device, const QStringList &characters,
                       const QString &heading)
{
    // Device pixels of the printable area: fonts given in pixels follow them.
    const QSizeF pageSize(device.width(), device.height());
    const int pages = PracticeSheetLayout(pageSize).pageCount(int(characters.size()));
    for (int page = 0; page < pages; ++page) {
        // The device already stands on its first page, so a new page is started only between
        // pages.
        if (page > 0)
            device.newPage();
        PaintPracticePage(painter, pageSize, characters, heading, page);
    }
    return pages;
}
