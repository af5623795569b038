#include "lesson/ReaderNavigation.h"

void ReaderNavigation::openBook(int first, int last, const QList<LessonStart> &starts)
{
    m_grid = PageGrid(first, last);
    m_starts = starts;
    goToContents();
}

void ReaderNavigation::goToContents()
{
    m_cell = {0, 0};
    m_pageKey = kContentsKey;
    m_lessonId = kContentsKey;
    m_previousLessonId.clear();
}

ReaderNavigation::Outcome ReaderNavigation::choose(GridCell chosen)
{
    switch (m_grid.choose(m_cell, chosen)) {
    case PageGrid::Choice::LastPageMessage:
        return Outcome::LastPageMessage;
    case PageGrid::Choice::Refuse:
        return Outcome::Unchanged;
    case PageGrid::Choice::Show:
        break;
    }
    m_cell = chosen;
    m_pageKey = m_grid.cellText(chosen);
    m_previousLessonId.clear();
    if (m_pageKey == kContentsKey) {
        m_lessonId = kContentsKey;
    } else {
        const ResolvedLesson resolved = ResolveLesson(m_starts, m_pageKey);
        m_lessonId = resolved.lessonId;
        m_previousLessonId = resolved.previousLessonId;
    }
    return Outcome::Shown;
}

ReaderNavigation::Outcome ReaderNavigation::next()
{
    const PageGrid::Move move = m_grid.next(m_cell);
    if (move.kind == PageGrid::Move::LastPageMessage)
        return Outcome::LastPageMessage;
    return choose(move.cell);
}

ReaderNavigation::Outcome ReaderNavigation::previous()
{
    const PageGrid::Move move = m_grid.previous(m_cell);
    if (move.kind == PageGrid::Move::ContentsMessage)
        return Outcome::ContentsMessage;
    return choose(move.cell);
}

ReaderNavigation::Outcome ReaderNavigation::goTo(const QString &pageKey)
{
    const auto cell = m_grid.cellOf(pageKey);
    return cell ? choose(*cell) : Outcome::Unchanged;
}

QString ReaderNavigation::readingLesson(bool onLeftPage) const
{
    return !m_previousLessonId.isEmpty() && onLeftPage ? m_previousLessonId : m_lessonId;
}
