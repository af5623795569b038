/*
 * Works out the match-pairs board from book and difficulty, fills it with pairs from a record
 * callback, and plays it. The free functions give board sizes and pixel rectangles.
 * PlaceMatchPairs builds a MatchLayout, and MatchGame takes it over by move; from then on only
 * click() changes the cells. Cell indices keep their fill order throughout, so the index passed to
 * click() is the layout's index, while row and column say where the cell is drawn.
 */
#include "topics/MatchGame.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

MatchBoardSize MatchBoardSizeFor(int book, int difficulty)
{
    // Out-of-range difficulties are clamped, so 0 plays as 1 and 7 as 3; any book but 1, including
    // 0, gets the larger boards.
    const int d = qBound(1, difficulty, 3);
    if (book == 1) {
        // Entries are {rows, columns, pairs}, and in both tables pairs is half the cells, e.g. 4 ×
        // 3 = 12 cells for 6 pairs.
        static const MatchBoardSize firstBook[] = {{4, 3, 6}, {5, 4, 10}, {6, 5, 15}};
        return firstBook[d - 1];
    }
    static const MatchBoardSize otherBooks[] = {{5, 4, 10}, {6, 5, 15}, {7, 6, 21}};
    return otherBooks[d - 1];
}

QRect MatchBoardArea(int book, int difficulty, QSize window)
{
    const int w = window.width();
    const int h = window.height();
    // Example for book 2, difficulty 1 in a 1100 × 650 window: areaA(20) gives left 150 + 11 =
    // 161, top 100 + 20 = 120, width 800 and height 450; t only moves the top down.
    const auto areaA = [&](int t) { return QRect(w * 3 / 22 + 11, h * 2 / 13 + t, w * 8 / 11, h * 9 / 13); };
    const auto areaB = [&](int t) { return QRect(w / 11 + 11, h * 3 / 26 + t, w * 9 / 11, h * 10 / 13); };
    const QRect areaC(w / 22 + 11, h / 13 + 30, w * 10 / 11, h * 11 / 13);
    const int d = qBound(1, difficulty, 3);
    if (book == 1)
        return d == 1 ? areaA(20) : d == 2 ? areaA(26) : areaB(30);
    // Book 1 reaches areaB one difficulty later than the other books, and never uses areaC.
    return d == 1 ? areaA(20) : d == 2 ? areaB(26) : areaC;
}

QSize MatchCellSize(const MatchBoardSize &board, const QRect &area)
{
    // A default board would divide by zero, so it yields an empty size.
    if (board.rows <= 0 || board.columns <= 0)
        return {};
    // With the 800 × 450 area and a 5-row, 4-column board, a cell is 800 / 4 − 5 = 195 wide and
    // 450 / 5 − 5 = 85 high.
    return {area.width() / board.columns - 5, area.height() / board.rows - 5};
}

QRect MatchCellRect(const MatchBoardSize &board, const QRect &area, int row, int column)
{
    const QSize cell = MatchCellSize(board, area);
    // Continuing the example, row 1, column 2 lies at (161 + 2 × 194, 120 + 1 × 84) = (549, 204).
    return {area.left() + column * (cell.width() - 1), area.top() + row * (cell.height() - 1), cell.width(),
            cell.height()};
}

QRect MatchRewardRect(const MatchBoardSize &board, const QRect &area)
{
    const QSize cell = MatchCellSize(board, area);
    // The 2-pixel step makes the example's reward 4 × 193 = 772 by 5 × 83 = 415.
    return {area.topLeft(), QSize(board.columns * (cell.width() - 2), board.rows * (cell.height() - 2))};
}

MatchLayout PlaceMatchPairs(const MatchBoardSize &board, int lo, int hi, const MatchRecord &record,
                            QRandomGenerator &random, const SecondAnswerRule &secondAnswer)
{
    const int rows = board.rows;
    const int columns = board.columns;
    MatchLayout layout;
    // Cells start hidden; only cells that receive a pair become visible, so a range that runs out
    // leaves the rest hidden.
    layout.cells.resize(qsizetype(rows) * columns);
    for (qsizetype k = 0; k < layout.cells.size(); ++k) {
        layout.cells[k].row = int(k / columns);
        layout.cells[k].column = int(k % columns);
        layout.cells[k].visible = false;
    }
    // An inverted range counts as empty: nothing fits, the first cell ends the fill, and
    // random.bounded is never called with 0.
    const int available = hi >= lo ? hi - lo + 1 : 0;
    // The word's half of the board: the left columns when the rows are odd,
    // the upper rows otherwise.
    const int wordRows = rows % 2 == 1 ? rows : rows / 2;
    // With 5 rows and 4 columns the word half is 5 rows × 2 columns = 10 cells; with 4 rows and 3
    // columns it is 2 rows × 3 = 6 cells.
    const int wordColumns = rows % 2 == 1 ? columns / 2 : columns;
    QList<std::pair<QString, QString>> placed;
    // A record whose words may join the board: none of them is there already
    // and no word there is a second right partner of either.
    const auto fits = [&](int x) {
        // A drawn record is refused again, so no index appears twice in usedIndices.
        if (layout.usedIndices.contains(x))
            return false;
        if (!secondAnswer)
            return true;
        // Named copies, not a structured binding: clang before 16 (the
        // fuzzing build) cannot capture one in the lambda below.
        const std::pair<QString, QString> entry = record(x);
        const QString &word = entry.first;
        const QString &partner = entry.second;
        return std::none_of(placed.cbegin(), placed.cend(), [&](const std::pair<QString, QString> &there) {
            for (const QString &other : {there.first, there.second}) {
                // With PairRelations::rule this also refuses a word equal to one already on the
                // board, because isSecondAnswer counts other == word.
                if (secondAnswer(word, partner, other) || secondAnswer(partner, word, other))
                    return true;
            }
            return false;
        });
    };
    bool full = false;
    // full stops both loops at the first cell that no record fits, and pairs then stays below
    // board.pairs.
    for (int i = 0; i < wordRows && !full; ++i) {
        for (int j = 0; j < wordColumns; ++j) {
            bool anyFits = false;
            // This scan guarantees that some record fits, so the rejection loop below ends.
            for (int x = lo; x <= hi && !anyFits; ++x)
                anyFits = fits(x);
            if (!anyFits) {
                full = true;
                break;
            }
            int x = lo + int(random.bounded(available));
            while (!fits(x))
                x = lo + int(random.bounded(available));
            layout.usedIndices.append(x);
            const auto [word, partner] = record(x);
            MatchCell &first = layout.cells[qsizetype(i) * columns + j];
            // The partner goes to the point mirror through the board's centre: on 5 × 4, cell (0,
            // 1) pairs with (4, 2).
            MatchCell &second = layout.cells[qsizetype(rows - 1 - i) * columns + (columns - 1 - j)];
            first.caption = word;
            first.hint = partner;
            second.caption = partner;
            second.hint = word;
            first.visible = second.visible = true;
            placed.append({word, partner});
            ++layout.pairs;
        }
    }
    // Every cell in turn swaps its place with a cell drawn from the whole board.
    const int count = int(layout.cells.size());
    // Only row and column are swapped, never the cells, so index k keeps its pair while its drawn
    // place changes; hidden cells are shuffled too.
    for (int k = 0; k < count; ++k) {
        const int other = int(random.bounded(rows)) * columns + int(random.bounded(columns));
        std::swap(layout.cells[k].row, layout.cells[other].row);
        std::swap(layout.cells[k].column, layout.cells[other].column);
    }
    return layout;
}

MatchGame::MatchGame(MatchLayout layout)
    : m_cells(std::move(layout.cells))
    , m_pairs(layout.pairs)
{
}

int MatchGame::selectedCell() const
{
    // Looked for row by row, as the board is read.
    int found = -1;
    for (qsizetype k = 0; k < m_cells.size(); ++k) {
        const MatchCell &cell = m_cells[k];
        if (!cell.visible || !cell.selected)
            continue;
        // With several selected cells, the one with the smallest (row, column) place on screen
        // wins, not the smallest index.
        if (found < 0 || std::pair(cell.row, cell.column) < std::pair(m_cells[found].row, m_cells[found].column))
            found = int(k);
    }
    return found;
}

MatchGame::Click MatchGame::click(int index)
{
    Click result;
    // An out-of-range index returns the default Click: Ignored, no penalty, partner -1.
    if (index < 0 || index >= m_cells.size())
        return result;
    MatchCell &clicked = m_cells[index];
    // Once every pair is matched, all clicks are ignored; with zero pairs this holds from the
    // start.
    if (!clicked.visible || clicked.selected || m_matched >= m_pairs)
        return result;
    // A selected word whose text is not the clicked word's partner costs time.
    for (const MatchCell &cell : std::as_const(m_cells)) {
        // With one cell selected, this costs PenaltySeconds exactly when that cell is not the
        // clicked cell's partner; a first click costs nothing.
        if (cell.visible && cell.selected && cell.caption != clicked.hint)
            result.penaltySeconds += PenaltySeconds;
    }
    const int selected = selectedCell();
    result.partner = selected;
    if (selected < 0) {
        clicked.selected = true;
        result.outcome = Outcome::Selected;
        return result;
    }
    MatchCell &before = m_cells[selected];
    if (before.caption == clicked.hint) {
        // Texts are compared, so a word that is in two records matches either way.
        before.caption.clear();
        clicked.caption.clear();
        before.visible = clicked.visible = false;
        before.selected = false;
        // The clicked cell was never marked selected, so after a match no cell is selected.
        ++m_matched;
        result.outcome = Outcome::Matched;
        // After the winning match, further clicks are ignored by the guard above.
        result.won = m_matched == m_pairs;
        return result;
    }
    // partner tells the caller which previously selected cell to redraw.
    before.selected = false;
    clicked.selected = true;
    result.outcome = Outcome::Mismatched;
    return result;
}

QString MatchRecordSection(const QString &topicKind)
{
    return topicKind + u"对对碰"_s;
}

QString MatchRecordKey(int book, int difficulty)
{
    // Book 3, difficulty 2 gives "book3_2".
    return u"book"_s + QString::number(book) + u'_' + QString::number(difficulty);
}

namespace {

// A stored best time in seconds; 0 when there is none.
int bestSeconds(const QString &bestTime)
{
    bool ok = false;
    const int seconds = bestTime.trimmed().toInt(&ok);
    // " 125 " reads as 125; "abc", "0" and "-3" all give 0, meaning no record.
    return ok && seconds >= 1 ? seconds : 0;
}

} // namespace

bool IsNewMatchRecord(int seconds, const QString &bestTime)
{
    const int best = bestSeconds(bestTime);
    // A tie is no new record: 125 against "125" gives false, while 124 gives true.
    return best == 0 || seconds < best;
}

QString MatchBestTimeText(const QString &bestTime)
{
    // A stored 0 or a negative value is no record, as at the win.
    const int seconds = bestSeconds(bestTime);
    if (seconds == 0)
        return u"创造新记录，我行！"_s;
    // 125 seconds gives "02分05秒"; the width 2 is only a minimum, so 6000 seconds gives "100分00秒".
    return u"本难度最快记录:"_s + QStringLiteral("%1").arg(seconds / 60, 2, 10, QChar(u'0')) + u"分"_s
        + QStringLiteral("%1").arg(seconds % 60, 2, 10, QChar(u'0')) + u"秒"_s;
}
