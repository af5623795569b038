#pragma once
// Where the lesson page reader is in its book: the spread on show, its cell of
// the page grid, its lesson and the lesson before it on a shared spread, and
// the moves between spreads ("目录", "上一页", "下一页", a grid cell, a
// contents entry) with the messages at either end.

#include "lesson/PageGrid.h"
#include "lesson/ZoneFile.h"

#include <QList>
#include <QString>

// The contents page: its grid cell's text, page key and lesson id.
inline const QString kContentsKey = QStringLiteral("目录");

class ReaderNavigation
{
public:
    // What a move did. Shown: a spread was chosen and is to be laid out;
    // Unchanged: nothing moved; the two messages move nothing either.
    enum class Outcome { Shown, Unchanged, LastPageMessage, ContentsMessage };

    // A book from page `first` to page `last` whose contents list the lesson
    // starts `starts`; on its contents page.
    void openBook(int first, int last, const QList<LessonStart> &starts);

    const PageGrid &grid() const { return m_grid; }
    GridCell cell() const { return m_cell; }
    QString pageKey() const { return m_pageKey; }
    QString lessonId() const { return m_lessonId; }
    QString previousLessonId() const { return m_previousLessonId; }

    // "目录": back to the contents page.
    void goToContents();
    bool onContentsCell() const { return m_cell == GridCell{0, 0}; }
    // A grid cell chosen (GridCharSelectCell), as PageGrid::choose rules.
    Outcome choose(GridCell chosen);
    // "下一页" and "上一页": the neighbouring cell chosen, or a message.
    Outcome next();
    Outcome previous();
    // A contents entry: the spread `pageKey`; unchanged when the grid has none.
    Outcome goTo(const QString &pageKey);

    // The earlier lesson placed no zone on the spread: the spread is the
    // current lesson's alone.
    void dropPreviousLesson() { m_previousLessonId.clear(); }
    // The lesson whose reading a sentence zone plays: on a spread shared with
    // the lesson before, the left page is that lesson's.
    QString readingLesson(bool onLeftPage) const;

private:
    PageGrid m_grid{0, 0};
    QList<LessonStart> m_starts;
    GridCell m_cell;
    // Empty until a book is open.
    QString m_pageKey;
    QString m_lessonId;
    QString m_previousLessonId;
};
