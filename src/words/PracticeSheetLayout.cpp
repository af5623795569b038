/*
 * Derives every position from the page size once in the constructor, so the painter only asks for
 * rectangles by row and column.
 */
#include "words/PracticeSheetLayout.h"

#include <algorithm>
#include <cmath>

PracticeSheetLayout::PracticeSheetLayout(QSizeF pageSize, int boxesPerRow)
    : m_boxesPerRow(std::max(1, boxesPerRow))
{
    const double margin = pageSize.width() * 0.04;
    const double width = std::max(1.0, pageSize.width() - 2 * margin);
    m_box = width / m_boxesPerRow;
    m_gap = m_box * 0.18;
    m_heading = QRectF(margin, 0, width, m_box * 0.9);
    m_footer = QRectF(margin, pageSize.height() - m_box * 0.5, width, m_box * 0.5);
    m_firstBox = QPointF(margin, m_heading.bottom() + m_gap);
    // At least one row, even on a page too short for it.
    const double rows = (m_footer.top() - m_firstBox.y()) / (m_box + m_gap);
    // A 210 × 297 page with 8 boxes gives 24.15-wide boxes, 4.35 gaps and 9 rows per page.
    m_rowsPerPage = std::max(1, int(std::floor(rows)));
}

int PracticeSheetLayout::pageCount(int characters) const
{
    // One row per character: 20 characters on 9 rows take 3 pages.
    return characters <= 0 ? 1 : (characters + m_rowsPerPage - 1) / m_rowsPerPage;
}

QRectF PracticeSheetLayout::boxRect(int rowOnPage, int column) const
{
    return QRectF(m_firstBox.x() + column * m_box, m_firstBox.y() + rowOnPage * (m_box + m_gap), m_box, m_box);
}
