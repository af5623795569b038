#pragma once
// The two built-in word-pair tables of the special topics: antonyms
// (反义词) and synonyms (近义词). Each record holds the book number as text
// ("1" to "12"), a word and its partner. Records are ordered by book; the
// features reach them through fixed index ranges per book, never through the
// book field.

#include <QList>
#include <QString>

struct WordPair
{
    QString book;
    QString word;
    QString partner;
};

const QList<WordPair>& AntonymTable();   // 956 records, index 0..955
const QList<WordPair>& SynonymTable();   // 1012 records, index 0..1011

// One table as stored: UTF-8, one record per line, "book<TAB>word<TAB>partner",
// line order = record index. A line short of fields still makes a record (its
// missing fields empty), so that no later record moves to another index.
QList<WordPair> ParseWordPairs(const QByteArray& utf8);
