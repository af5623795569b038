#pragma once
// The match-pairs game 对对碰 (ddp) without its window: board sizes and areas,
// the point-symmetric placement of the pairs and the shuffle, the clicks with
// their penalties, and the best-time records of "Data\systxt\MyGame.ini".

#include "topics/PairRelations.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

class QRandomGenerator;

struct MatchBoardSize
{
    int rows = 0;
    int columns = 0;
    int pairs = 0;
    bool operator==(const MatchBoardSize &) const = default;
};

// Difficulty 1 "简单", 2 "一般", 3 "稍难"; book 1 has the smaller boards.
MatchBoardSize MatchBoardSizeFor(int book, int difficulty);
// Where the board lies in a game window of the given size.
QRect MatchBoardArea(int book, int difficulty, QSize window);

// The cells of a board laid out as a grid with overlapping borders: cell
// (0, 0) at the area's top left, each next one 1 pixel inside the last.
QSize MatchCellSize(const MatchBoardSize &board, const QRect &area);
QRect MatchCellRect(const MatchBoardSize &board, const QRect &area, int row, int column);
// The reward picture under the cells, as large as the cells cover.
QRect MatchRewardRect(const MatchBoardSize &board, const QRect &area);

struct MatchCell
{
    QString caption; // the word shown
    QString hint;    // the word that matches it
    int row = 0;     // grid place after the shuffle
    int column = 0;
    bool visible = true;
    bool selected = false;
};

// A record of the word-pair table: its word and its partner.
using MatchRecord = std::function<std::pair<QString, QString>(int index)>;

struct MatchLayout
{
    // Row by row in the order the cells were filled (cell k was filled at row
    // k / columns, column k % columns), each with its place after the shuffle.
    QList<MatchCell> cells;
    QList<int> usedIndices; // the records placed, in the order drawn
    int pairs = 0;
};

// Places the pairs point-symmetrically (a word at (i, j), its partner at
// (R − 1 − i, C − 1 − j)) with records drawn from lo..hi without repeats,
// then shuffles the places. A range with fewer records than the board has
// pairs fills only as many pairs as it holds; the other cells stay hidden.
// With `secondAnswer` (the program always gives it) a record is also drawn
// again while one of its words is already on the board or would be a second
// right partner of a word there, or a word there would be one of its words';
// when no record of the range fits any more, the board has fewer pairs.
MatchLayout PlaceMatchPairs(const MatchBoardSize &board, int lo, int hi, const MatchRecord &record,
                            QRandomGenerator &random, const SecondAnswerRule &secondAnswer = {});

// The board being played: selection, matches, mismatches and penalties.
class MatchGame
{
public:
    static constexpr int PenaltySeconds = 10;

    enum class Outcome {
        Ignored,   // the cell is already selected, hidden or not on the board
        Selected,  // no cell was selected: this one is now
        Matched,   // the selected cell's word is this cell's partner: both go
        Mismatched // the selected cell returns to normal, this one is selected
    };
    struct Click
    {
        Outcome outcome = Outcome::Ignored;
        int penaltySeconds = 0;
        int partner = -1; // the cell that was selected before, if any
        bool won = false;
    };

    MatchGame() = default;
    explicit MatchGame(MatchLayout layout);

    Click click(int cell);

    const QList<MatchCell> &cells() const { return m_cells; }
    int pairs() const { return m_pairs; }
    int matched() const { return m_matched; }
    int selectedCell() const;

private:
    QList<MatchCell> m_cells;
    int m_pairs = 0;
    int m_matched = 0;
};

// The records file: section "近义词对对碰" or "反义词对对碰", key "book3_2".
QString MatchRecordSection(const QString &topicKind);
QString MatchRecordKey(int book, int difficulty);
// Whether a win in `seconds` sets a new record over the stored `bestTime`:
// always when there is none (blank, not a number or below 1).
bool IsNewMatchRecord(int seconds, const QString &bestTime);
// The message line at the start: "本难度最快记录:02分05秒" or "创造新记录，我行！".
QString MatchBestTimeText(const QString &bestTime);
