/*
 * Maps a book number and a unit-list item to what the table window needs: the unit captions, the
 * characters file path, the element key, and sizes derived from widths; nothing here keeps state
 * between calls.
 */
#include "words/NewCharacterTable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList TableUnits(const QString &tableBook)
{
    // As the system stores them. The groups of books 9 to 11 skip a number:
    // an item keeps its position as unit number, not its label.
    static const char16_t *const lists[] = {
        u"一年级上册,识字(一),汉语拼音(一),汉语拼音(二),课文(一),识字(二),课文(二),课文(三),课文(四)",
        u"一年级下册,识字(一),课文(一),课文(二),课文(三),识字(二),课文(四),课文(五),课文(六)",
        u"二年级上册,第一单元,第二单元,第三单元,第四单元,第五单元,第六单元,第七单元,第八单元",
        u"二年级下册,第一单元,第二单元,第三单元,第四单元,第五单元,第六单元,第七单元,第八单元",
        u"三年级上册,第一单元,第二单元,第三单元,第四单元,第五单元,第六单元,第七单元,第八单元",
        u"三年级下册,第一单元,第二单元,第三单元,第四单元,第五单元,第六单元,第七单元,第八单元",
        u"四年级上册,第一组,第二组,第三组,第四组,第五组,第六组,第七组,第八组",
        u"四年级下册,第一组,第二组,第三组,第四组,第五组,第六组,第七组,第八组",
        u"五年级上册,第一组,第二组,第三组,第四组,第六组,第七组,第八组",
        u"五年级下册,第一组,第二组,第三组,第四组,第五组,第七组,第八组",
        u"六年级上册,第一组,第二组,第三组,第四组,第五组,第七组,第八组",
        u"六年级下册,第一组,第二组,第三组,第四组,第五组",
    };
    bool ok = false;
    const int book = tableBook.toInt(&ok);
    // A non-number, or a book outside 1 to 12, gives no items before the array is indexed.
    if (!ok || book < 1 || book > 12)
        return {};
    return QString::fromUtf16(lists[book - 1]).split(u',');
}

QString TableFile(const QString &editionCode, const QString &tableBook)
{
    return u"Data\\"_s + editionCode + u"\\xml\\hanzi"_s + tableBook + u".xml"_s;
}

QString TableKey(int item)
{
    // Item 0 gives "lesson" and item 3 gives "lesson3".
    return item == 0 ? u"lesson"_s : u"lesson"_s + QString::number(item);
}

int TableUnitListWidth(int windowWidth)
{
    // A 768-pixel window gives 190 and a 1268-pixel one 290; narrower windows shrink the list, 700
    // giving 177.
    return (windowWidth - 768) / 5 + 190;
}

namespace {

TableGridSize sizeFor(int gridWidth, int count, int fontNumerator, int fontDenominator)
{
    TableGridSize size;
    // With a 640-wide grid each column is (640 − 40) / 10 = 60; 23 characters round up to 3 rows;
    // the show font is 30 points and the resize font 60 × 14 / 25 = 33.
    size.columnWidth = std::max(1, (gridWidth - 40) / TableColumns);
    size.rowCount = (std::max(0, count) + TableColumns - 1) / TableColumns;
    size.fontPoints = std::max(1, size.columnWidth * fontNumerator / fontDenominator);
    return size;
}

} // namespace

TableGridSize TableSizeOnShow(int gridWidth, int count)
{
    return sizeFor(gridWidth, count, 1, 2);
}

TableGridSize TableSizeOnResize(int gridWidth, int count)
{
    return sizeFor(gridWidth, count, 14, 25);
}

QString TableStatusText(int count)
{
    return u"当前所选的内容中，共有生字数为："_s + QString::number(count) + u" 个"_s;
}
