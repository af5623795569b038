#pragma once
// The page grid of the lesson page reader (`GridChar`): every spread of the
// book in four columns, the contents page first, and the rules of moving
// through it with "下一页", "上一页" and a click on a cell.

#include <QString>

#include <optional>

struct GridCell
{
    int row = 0;
    int column = 0;
    bool operator==(const GridCell &) const = default;
};

class PageGrid
{
public:
    static constexpr int kColumns = 4;

    // A book from page `first` to page `last` (the page table of Set.ini).
    PageGrid(int first, int last);

    int rows() const { return m_rows; }
    int firstPage() const { return m_first; }
    int lastPage() const { return m_last; }

    // "目录" for cell 0, "P-Q" for a spread, "P" for a last page alone, empty
    // past the last page (and outside the grid).
    QString cellText(GridCell cell) const;
    bool isEmpty(GridCell cell) const { return cellText(cell).isEmpty(); }
    // The cell whose text is `key`; no value when none is.
    std::optional<GridCell> cellOf(const QString &key) const;

    // Choosing an empty cell changes nothing; leaving `current` for it shows
    // the last-page message when the original's test on the cell being left
    // (row × 8 + column + 3 reaching the last page) holds.
    enum class Choice { Show, Refuse, LastPageMessage };
    Choice choose(GridCell current, GridCell chosen) const;

    // What "下一页" and "上一页" do from `current`: select a cell (which is
    // then chosen as above), or show a message.
    struct Move
    {
        enum Kind { Select, LastPageMessage, ContentsMessage } kind = Select;
        GridCell cell;
    };
    Move next(GridCell current) const;
    Move previous(GridCell current) const;

private:
    int m_first;
    int m_last;
    int m_rows;
};

// The texts of the reader's messages.
inline const QString kBrowseCaption = QStringLiteral("浏览说明！");
inline const QString kLastPageText = QStringLiteral("已经到最后一页了！\r\r\r请点击其它页进行学习！");
inline const QString kContentsPageText = QStringLiteral("已经是目录了！\r\r\r目录前面没有内容了！");
inline const QString kFontSizeCaption = QStringLiteral("字体大小说明！");
inline const QString kLargestFontText = QStringLiteral("您调的字体大小已经非常大了。\r\r不能再大了噢！");
inline const QString kSmallestFontText = QStringLiteral("当前提示的字体大小已经非常小了。\r\r不能再小了噢！");

// The names of the reader's three books: "一年级上册", "二年级上册" and
// "三年级上册" for books 1, 3 and 5 (BookDirName); empty for any other.
QString BookDirName(int book);
// The book caption over the grid: "《" + the book's name + "》▼".
QString BookCaption(int book);
