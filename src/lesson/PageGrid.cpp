#include "lesson/PageGrid.h"

#include "catalogue/BookRules.h"
#include "catalogue/ProgramState.h"


using namespace Qt::StringLiterals;

PageGrid::PageGrid(int first, int last)
    : m_first(first)
    , m_last(last)
    , m_rows(qMax(0, (last - first + 10) / 8))
{
}

QString PageGrid::cellText(GridCell cell) const
{
    if (cell.row < 0 || cell.row >= m_rows || cell.column < 0 || cell.column >= kColumns)
        return {};
    const int k = cell.row * kColumns + cell.column;
    if (k == 0)
        return u"目录"_s;
    const int page = m_first - 2 + 2 * k;
    if (page < m_last)
        return QString::number(page) + u'-' + QString::number(page + 1);
    if (page == m_last)
        return QString::number(page);
    return {};
}

std::optional<GridCell> PageGrid::cellOf(const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (cellText({row, column}) == key)
                return GridCell{row, column};
        }
    }
    return std::nullopt;
}

PageGrid::Choice PageGrid::choose(GridCell current, GridCell chosen) const
{
    if (!isEmpty(chosen))
        return Choice::Show;
    // The original tested the cell being left, with its own arithmetic.
    return current.row * 8 + current.column + 3 >= m_last ? Choice::LastPageMessage : Choice::Refuse;
}

PageGrid::Move PageGrid::next(GridCell current) const
{
    if (current.column < kColumns - 1)
        return {Move::Select, {current.row, current.column + 1}};
    if (current.row >= m_rows - 1)
        return {Move::LastPageMessage, current};
    return {Move::Select, {current.row + 1, 0}};
}

PageGrid::Move PageGrid::previous(GridCell current) const
{
    if (current.column > 0)
        return {Move::Select, {current.row, current.column - 1}};
    if (current.row == 0)
        return {Move::ContentsMessage, current};
    return {Move::Select, {current.row - 1, kColumns - 1}};
}

QString BookDirName(int book)
{
    return BookRules::HasTextbookPages(book) ? BookName(book) : QString();
}

QString BookCaption(int book)
{
    return u"《"_s + BookName(book) + u"》▼"_s;
}
