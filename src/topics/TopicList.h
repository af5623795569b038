#pragma once
// The word list of the topic chooser ("近义词列表", "反义词列表"): the records
// of the book's range, three to a row.

#include "topics/TopicState.h"

#include <QList>
#include <QString>

// The record indices of each row: full rows of three from the range's start,
// then one row with the one or two records left over.
QList<QList<int>> TopicListRows(TopicRange range);

// A word cell's text: the last six characters of the word + "——", so words
// of up to four characters are shown whole.
QString TopicListWordText(const QString &word);
