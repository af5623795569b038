#pragma once
// What a book's number decides, for the program and the content compiler
// alike: which books have printed pages, which number their questions by the
// second table, which is the upper grades' book with lesson movies, and when
// a lesson movie stands still.

#include <QSize>

namespace BookRules {

// Book 7 (四年级上册): lesson movies with spoken readings, the 专项学习
// button and the twelve-book menus of the grades 4 to 6 catalogue.
inline constexpr int kUpperGradesBook = 7;
constexpr bool IsUpperGradesBook(int book)
{
    return book == kUpperGradesBook;
}

// Books 3 and 5 number their question types by the second table and have a
// lesson-test window and paper window of their own.
constexpr bool UsesSecondTypeTable(int book)
{
    return book == 3 || book == 5;
}

// Books 1, 3 and 5 have printed lesson pages in the page reader.
constexpr bool HasTextbookPages(int book)
{
    return book == 1 || book == 3 || book == 5;
}

// The size of a printed page of a book with pages; empty for the others.
QSize TextbookPageSize(int book);

// A lesson movie of book 9 or later (by its media code's book) stands still
// and does not follow the lesson's reading.
constexpr bool LessonMovieIsStill(int mediaBook)
{
    return mediaBook > 8;
}

// The headings of a paper are read aloud in the first grades (books 1 to 4)
// and in books 3 and 5, whose papers follow their lessons' tests.
constexpr bool SpeaksPaperHeadings(int book)
{
    return book < 5 || UsesSecondTypeTable(book);
}

} // namespace BookRules
