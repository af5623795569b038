// The topic chooser's book set-up: every row of the book table, the clamping
// of a range that runs past its table, the empty kind and "多音字".
#include "topics/TopicState.h"
#include "topics/WordPairTables.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers TopicRange with the meta-type system so a QTest data column can hold it; the QCOMPARE
// calls below then compare two ranges with their == operator.
Q_DECLARE_METATYPE(TopicRange)

class TestTopicState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bookTable_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<TopicRange>("synonyms");
        QTest::addColumn<TopicRange>("antonyms");
        // Adds one row per book, with the label and title prefix turned from UTF-16 literals into
        // QStrings and the expected lowest and highest record index of the synonym and antonym
        // ranges.
        const auto row = [](int book, const char16_t *label, const char16_t *prefix, TopicRange synonyms,
                            TopicRange antonyms) {
            QTest::addRow("book %d", book) << book << QString::fromUtf16(label) << QString::fromUtf16(prefix)
                                           << synonyms << antonyms;
        };
        row(1, u"一年级上 ▼", u"一年级上册·", {0, 24}, {0, 42});
        row(2, u"一年级下 ▼", u"一年级下册·", {34, 110}, {94, 162});
        row(3, u"二年级上 ▼", u"二年级上册·", {111, 176}, {163, 238});
        row(4, u"二年级下 ▼", u"二年级下册·", {177, 269}, {239, 331});
        row(5, u"三年级上 ▼", u"三年级上册·", {270, 367}, {332, 420});
        row(6, u"三年级下 ▼", u"三年级下册·", {368, 451}, {421, 496});
        row(7, u"四年级上 ▼", u"四年级上册·", {452, 544}, {497, 603});
        row(8, u"四年级下 ▼", u"四年级下册·", {545, 631}, {604, 699});
        row(9, u"五年级上 ▼", u"五年级上册·", {632, 729}, {700, 796});
        row(10, u"五年级下 ▼", u"五年级下册·", {730, 839}, {797, 860});
        row(11, u"六年级上 ▼", u"六年级上册·", {840, 918}, {861, 934});
        // The antonym range of book 12 (935–1018) ends at the table's last record.
        row(12, u"六年级下 ▼", u"六年级下册·", {919, 996}, {935, 955});
    }
    // Sets up one state twice, first for synonyms and then for antonyms, so the test also checks
    // that a second set-up replaces the title, the range and the table left by the first.
    void bookTable()
    {
        QFETCH(int, book);
        QFETCH(QString, label);
        QFETCH(QString, prefix);
        QFETCH(TopicRange, synonyms);
        QFETCH(TopicRange, antonyms);
        TopicState state;
        state.TopicBook = book;
        TopicBookSetup(state, u"近义词"_s);
        QCOMPARE(state.bookLabel, label);
        QCOMPARE(state.TopicTitle, prefix + u"近义词"_s);
        QCOMPARE(state.TopicKind, u"近义词"_s);
        QCOMPARE(state.range, synonyms);
        // The addresses are compared, so the state must refer to the built-in table itself, not to
        // a copy of it.
        QCOMPARE(&TopicTable(state), &SynonymTable());
        TopicBookSetup(state, u"反义词"_s);
        QCOMPARE(state.TopicTitle, prefix + u"反义词"_s);
        QCOMPARE(state.range, antonyms);
        QCOMPARE(&TopicTable(state), &AntonymTable());
        // This is where clamping shows: the antonym table has 956 records, so book 12's range of
        // 935 to 1018 ends at index 955.
        QVERIFY(state.range.hi < AntonymTable().size());
        // The chooser's label is the book caption with " ▼" after it, for example "一年级上" becoming
        // "一年级上 ▼".
        QCOMPARE(TopicBookCaption(book) + u" ▼"_s, label);
    }

    // The set-up for book 3 antonyms gives the range 163 to 238; the second call below has an
    // empty kind and must not replace it.
    void emptyKindKeepsTheRange()
    {
        TopicState state;
        state.TopicBook = 3;
        TopicBookSetup(state, u"反义词"_s);
        // Showing the chooser for another book only changes the label and title.
        state.TopicBook = 5;
        // With no kind, the title is just the new book's prefix, and the kind stays "反义词" from the
        // first call.
        TopicBookSetup(state, QString());
        QCOMPARE(state.range, (TopicRange{163, 238}));
        QCOMPARE(state.TopicKind, u"反义词"_s);
        QCOMPARE(state.bookLabel, u"三年级上 ▼"_s);
        QCOMPARE(state.TopicTitle, u"三年级上册·"_s);
    }

    void polyphonicKindGivesTheFirstRecordOnly()
    {
        TopicState state;
        state.TopicBook = 9;
        TopicBookSetup(state, u"近义词"_s);
        // Switching to "多音字" after a synonym set-up must drop the synonym range, not keep it.
        TopicBookSetup(state, u"多音字"_s);
        // The range {0, 0} still names index 0 while the table is empty, so code that reads
        // records must check the table before indexing it.
        QCOMPARE(state.range, (TopicRange{0, 0}));
        QCOMPARE(state.TopicTitle, u"五年级上册·多音字"_s);
        QVERIFY(TopicTable(state).isEmpty()); // no table of that kind
    }
};

QTEST_MAIN(TestTopicState)
#include "test_topicstate.moc"
