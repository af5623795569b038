// The built-in word-pair tables: their sizes, what every record holds, and how
// the records of each book lie in that book's index range.
#include "topics/WordPairTables.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Both lo and hi are record indices inside the range, so the loops below run from lo up to and
// including hi.
struct BookRange
{
    int lo;
    int hi;
};

// The index ranges of books 1 to 12, inclusive, as the topics read them.
const BookRange kSynonymRanges[12] = {{0, 24},    {34, 110},  {111, 176}, {177, 269},
                                      {270, 367}, {368, 451}, {452, 544}, {545, 631},
                                      {632, 729}, {730, 839}, {840, 918}, {919, 996}};
// Book 12's antonyms end at 1018, past the last of the 956 records; range() clamps this. The
// ranges also leave gaps, such as synonyms 25 to 33 between books 1 and 2, and bookRanges never
// reads those records.
const BookRange kAntonymRanges[12] = {{0, 42},    {94, 162},  {163, 238}, {239, 331},
                                      {332, 420}, {421, 496}, {497, 603}, {604, 699},
                                      {700, 796}, {797, 860}, {861, 934}, {935, 1018}};

const QList<WordPair>& table(bool antonyms)
{
    return antonyms ? AntonymTable() : SynonymTable();
}

// Takes a book from 1 to 12, since it indexes the arrays with book - 1. It lowers hi to the
// table's last index: antonyms of book 12 give min(1018, 955) = 955.
BookRange range(bool antonyms, int book)
{
    BookRange r = (antonyms ? kAntonymRanges : kSynonymRanges)[book - 1];
    r.hi = std::min<int>(r.hi, table(antonyms).size() - 1);
    return r;
}

// Works on UCS-4 code points, so a character outside the Basic Multilingual Plane counts as one
// code point and not as two surrogates. An empty string passes, because all_of is true over no
// elements, so emptiness is checked on its own.
bool isHanOnly(const QString& text)
{
    const QList<uint> codes = text.toUcs4();
    return std::all_of(codes.begin(), codes.end(),
                       [](uint c) { return QChar::script(c) == QChar::Script_Han; });
}

// The index fills %1 first; the multi-argument arg() then fills %2 to %4 with the book, the word
// and the partner, giving a failure message such as "7: 1 / a / b".
QString show(int index, const WordPair& p)
{
    return u"%1: %2 / %3 / %4"_s.arg(index).arg(p.book, p.word, p.partner);
}

// Adds the one-column data set that everyRecord uses, with one row per table.
void addKindRows()
{
    QTest::addColumn<bool>("antonyms");
    QTest::addRow("antonyms") << true;
    QTest::addRow("synonyms") << false;
}

} // namespace

class TestWordPairTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void counts()
    {
        // These sizes fix where the clamped last ranges end: with 956 antonyms, book 12 stops at
        // index 955.
        QCOMPARE(AntonymTable().size(), 956);
        QCOMPARE(SynonymTable().size(), 1012);
    }

    void everyRecord_data() { addKindRows(); }
    void everyRecord()
    {
        QFETCH(bool, antonyms);
        const QList<WordPair>& pairs = table(antonyms);
        QVERIFY(!pairs.isEmpty());
        // Starting at 1 and carrying the book forward makes the book numbers non-decreasing down
        // the table; a record may skip ahead, but it may never go back.
        int previousBook = 1;
        for (int i = 0; i < pairs.size(); ++i) {
            const WordPair& p = pairs[i];
            bool numeric = false;
            const int book = p.book.toInt(&numeric);
            // toInt accepts text such as "01", so the round trip through QString::number makes the
            // book a plain decimal number.
            QVERIFY2(numeric && book >= 1 && book <= 12 && p.book == QString::number(book),
                     qPrintable(show(i, p)));
            QVERIFY2(book >= previousBook, qPrintable(u"out of book order at "_s + show(i, p)));
            previousBook = book;
            QVERIFY2(!p.word.isEmpty() && !p.partner.isEmpty(), qPrintable(show(i, p)));
            QVERIFY2(isHanOnly(p.word) && isHanOnly(p.partner), qPrintable(show(i, p)));
            QVERIFY2(p.word != p.partner, qPrintable(show(i, p)));
            // The first grade meets short words; the last two grades idioms.
            if (book <= 2)
                QVERIFY2(p.word.size() <= 2 && p.partner.size() <= 2, qPrintable(show(i, p)));
            // size() counts UTF-16 units, so these length checks assume one unit for each Han
            // character, and a character outside the Basic Multilingual Plane would count as two.
            if (book >= 9)
                QVERIFY2(p.word.size() == 4 && p.partner.size() == 4, qPrintable(show(i, p)));
        }
    }

    void bookRanges_data()
    {
        QTest::addColumn<bool>("antonyms");
        QTest::addColumn<int>("book");
        for (int book = 1; book <= 12; ++book) {
            QTest::addRow("antonyms, book %d", book) << true << book;
            QTest::addRow("synonyms, book %d", book) << false << book;
        }
    }
    // A book's range holds only that book's records, and no word twice: the
    // list, the exercise and the game of one book never meet a pair twice nor
    // one word with two partners.
    void bookRanges()
    {
        QFETCH(bool, antonyms);
        QFETCH(int, book);
        const QList<WordPair>& pairs = table(antonyms);
        const BookRange r = range(antonyms, book);
        // Fails if clamping left a book with no records at all.
        QVERIFY(r.lo <= r.hi);
        QSet<QString> pairsSeen;
        QSet<QString> wordsSeen;
        for (int i = r.lo; i <= r.hi; ++i) {
            const WordPair& p = pairs[i];
            QVERIFY2(p.book == QString::number(book), qPrintable(show(i, p)));
            // Puts the smaller word first, so that A/B and B/A give one key and a pair listed the
            // other way round counts as the same pair.
            const QString key = p.word < p.partner ? p.word + u'/' + p.partner
                                                   : p.partner + u'/' + p.word;
            QVERIFY2(!pairsSeen.contains(key), qPrintable(u"pair twice at "_s + show(i, p)));
            pairsSeen.insert(key);
            // The words of both sides go into one set, so a word that is the word of one record
            // and the partner of another also fails.
            for (const QString& w : {p.word, p.partner}) {
                QVERIFY2(!wordsSeen.contains(w), qPrintable(u"word twice at "_s + show(i, p)));
                wordsSeen.insert(w);
            }
        }
    }

    void knownRecords_data()
    {
        QTest::addColumn<bool>("antonyms");
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("partner");
        QTest::addRow("上/下") << true << 1 << u"上"_s << u"下"_s;
        QTest::addRow("分/合") << true << 1 << u"分"_s << u"合"_s;
        QTest::addRow("斩钉截铁/优柔寡断") << true << 12 << u"斩钉截铁"_s << u"优柔寡断"_s;
        QTest::addRow("站/立") << false << 1 << u"站"_s << u"立"_s;
        QTest::addRow("许多/很多") << false << 1 << u"许多"_s << u"很多"_s;
        QTest::addRow("司空见惯/屡见不鲜") << false << 12 << u"司空见惯"_s << u"屡见不鲜"_s;
    }
    void knownRecords()
    {
        QFETCH(bool, antonyms);
        QFETCH(int, book);
        QFETCH(QString, word);
        QFETCH(QString, partner);
        const QList<WordPair>& pairs = table(antonyms);
        const BookRange r = range(antonyms, book);
        bool found = false;
        // Stops at the first match. Only the word→partner direction given in the row is searched,
        // so a record stored the other way round is not found.
        for (int i = r.lo; i <= r.hi && !found; ++i)
            found = pairs[i].word == word && pairs[i].partner == partner;
        QVERIFY(found);
    }

    void parsing_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Each expected record is written as book|word|partner; missing fields show up as empty
        // text between the bars.
        QTest::addColumn<QStringList>("records"); // book|word|partner per record
        QTest::addRow("empty") << QByteArray() << QStringList{};
        QTest::addRow("one line, no final newline")
            << QByteArray("1\t\xe4\xb8\x8a\t\xe4\xb8\x8b") << QStringList{u"1|上|下"_s};
        QTest::addRow("CRLF lines")
            << QByteArray("1\t\xe4\xb8\x8a\t\xe4\xb8\x8b\r\n2\t\xe5\xa4\xa7\t\xe5\xb0\x8f\r\n")
            << QStringList{u"1|上|下"_s, u"2|大|小"_s};
        // A line with two fields gives a record with an empty partner, and an empty line gives a
        // record with all three fields empty, so records stay one per line and the third line's
        // record is at index 2.
        QTest::addRow("short line keeps the next record's index")
            << QByteArray("1\t\xe4\xb8\x8a\n\n2\t\xe5\xa4\xa7\t\xe5\xb0\x8f\n")
            << QStringList{u"1|上|"_s, u"||"_s, u"2|大|小"_s};
    }
    void parsing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, records);
        QStringList got;
        // Joins the parsed fields in the same book|word|partner form as the expected rows, so the
        // two lists compare directly.
        for (const WordPair& p : ParseWordPairs(text))
            got << p.book + u'|' + p.word + u'|' + p.partner;
        QCOMPARE(got, records);
    }
};

QTEST_GUILESS_MAIN(TestWordPairTables)
#include "test_wordpairtables.moc"
