/*
 * Splits a book's record range into rows of three for the word list, and pads each word cell's
 * text.
 */
#include "topics/TopicList.h"

using namespace Qt::StringLiterals;

QList<QList<int>> TopicListRows(TopicRange range)
{
    QList<QList<int>> rows;
    const int fullRows = range.size() / 3;
    for (int i = 0; i < fullRows; ++i)
        rows.append(QList<int>{range.lo + 3 * i, range.lo + 3 * i + 1, range.lo + 3 * i + 2});
    // Example: range 10–16 holds 7 records, giving rows 10–12 and 13–15, then a row with 16 alone.
    switch (range.size() % 3) {
    case 1:
        rows.append(QList<int>{range.hi});
        break;
    case 2:
        rows.append(QList<int>{range.hi - 1, range.hi});
        break;
    default:
        break;
    }
    return rows;
}

QString TopicListWordText(const QString &word)
{
    return QString(word + u"——"_s).right(6);
}
