#pragma once
// The practice sheet a parent prints from the new-character table: one row of
// 田字格 per character, the character in the first box to trace over and empty
// boxes after it. This is where the boxes go on each page; the painting is
// words/ui/PracticeSheet.

#include <QRectF>

class PracticeSheetLayout
{
public:
    // A page of `pageSize` (any unit; the painter picks one), boxes per row.
    PracticeSheetLayout(QSizeF pageSize, int boxesPerRow = 8);

    int boxesPerRow() const { return m_boxesPerRow; }
    int rowsPerPage() const { return m_rowsPerPage; }
    int pageCount(int characters) const;

    // The heading band at the top of every page.
    QRectF headingRect() const { return m_heading; }
    // The band at the bottom of every page (the page number).
    QRectF footerRect() const { return m_footer; }
    // Box `column` of row `rowOnPage` (both from 0).
    QRectF boxRect(int rowOnPage, int column) const;
    // The page and row of the character at `index` in the list.
    int pageOf(int index) const { return index / m_rowsPerPage; }
    int rowOf(int index) const { return index % m_rowsPerPage; }

private:
    int m_boxesPerRow;
    int m_rowsPerPage = 1;
    double m_box = 0;
    double m_gap = 0;
    QRectF m_heading;
    QRectF m_footer;
    QPointF m_firstBox;
};
