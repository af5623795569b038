/*
 * Turns a book number into its fixed row of record ranges and applies that row to the topic
 * chooser's state: the label, the title, and the synonym or antonym range clamped to the loaded
 * table. TopicTable then returns the table for the stored kind, or an empty list for any other
 * kind.
 */
#include "topics/TopicState.h"

#include "catalogue/ProgramState.h"
#include "topics/WordPairTables.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct BookRow
{
    TopicRange synonyms;
    TopicRange antonyms;
};

// The record ranges of the twelve books. They are fixed index ranges: they do
// not follow the records' book field, and neighbouring books overlap a little.
constexpr BookRow kBookTable[12] = {
    {{0, 24}, {0, 42}},       {{34, 110}, {94, 162}},   {{111, 176}, {163, 238}},
    {{177, 269}, {239, 331}}, {{270, 367}, {332, 420}}, {{368, 451}, {421, 496}},
    {{452, 544}, {497, 603}}, {{545, 631}, {604, 699}}, {{632, 729}, {700, 796}},
    {{730, 839}, {797, 860}}, {{840, 918}, {861, 934}}, {{919, 996}, {935, 1018}},
};

// Only the upper end is clamped, so a table shorter than lo leaves hi below lo and size() gives 0;
// {919, 996} with 950 records becomes {919, 949}.
TopicRange clamped(TopicRange range, qsizetype tableSize)
{
    range.hi = std::min<int>(range.hi, int(tableSize) - 1);
    return range;
}

} // namespace

QString TopicBookCaption(int book)
{
    return BookName(book).chopped(1); // without "册"
}

void TopicBookSetup(TopicState &state, const QString &kind)
{
    // Book numbers outside 1 to 12 fall back to the nearest end, so the table index stays in
    // range.
    const int book = std::clamp(state.TopicBook, 1, 12);
    const BookRow &row = kBookTable[book - 1];
    state.bookLabel = TopicBookCaption(book) + u" ▼"_s;
    state.TopicTitle = BookName(book) + u"·"_s + kind;
    if (kind == u"近义词")
        state.range = clamped(row.synonyms, SynonymTable().size());
    else if (kind == u"反义词")
        state.range = clamped(row.antonyms, AntonymTable().size());
    else if (kind == u"多音字")
        state.range = {0, 0};
    if (!kind.isEmpty())
        state.TopicKind = kind;
}

const QList<WordPair> &TopicTable(const TopicState &state)
{
    static const QList<WordPair> none;
    if (state.TopicKind == u"近义词")
        return SynonymTable();
    if (state.TopicKind == u"反义词")
        return AntonymTable();
    return none;
}
