#pragma once
// The state of the topic chooser (zhuanti = 专题, the special topics), read by
// the synonym and antonym study and the match-pairs game: the book whose words
// are used, the kind of words ("近义词" or "反义词"), the range of records of
// the word-pair table that belong to the book, and the title they go under.
// The book set-up applies a row of the book table to it.

#include <QList>
#include <QString>

struct WordPair;

struct TopicRange
{
    int lo = 0; // inclusive
    int hi = 0; // inclusive
    int size() const { return hi >= lo ? hi - lo + 1 : 0; }
    bool contains(int index) const { return index >= lo && index <= hi; }
    friend bool operator==(const TopicRange &, const TopicRange &) = default;
};

struct TopicState
{
    int TopicBook = 1;  // 1..12
    QString TopicKind;  // "近义词", "反义词" or empty
    TopicRange range;   // TopicRange, clamped to the table's size
    QString TopicTitle; // e.g. 一年级上册·近义词
    QString bookLabel;  // e.g. "一年级上 ▼"
};

// The book set-up: the label and title of TopicBook's row of the book table,
// and the row's range of the kind. An empty kind keeps the range; "多音字"
// gives 0–0. A range running past its table ends at the table's last record.
void TopicBookSetup(TopicState &state, const QString &kind);

// The table of TopicKind: SynonymTable for "近义词", AntonymTable otherwise.
const QList<WordPair> &TopicTable(const TopicState &state);

// The book menu's caption of a book: "一年级上" … "六年级下".
QString TopicBookCaption(int book);
