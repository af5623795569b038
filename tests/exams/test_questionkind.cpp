// The question kinds: every type number of both tables, numbers the tables do
// not have, and how a kind's points count on a paper.
#include "exams/QuestionKind.h"

#include <QTest>

#include <climits>

using enum QuestionKind;

class TestQuestionKind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each table lists its kinds in type order, so type n maps to list entry n − 1. Table A has 16
    // entries and table B 15.
    void kinds_data()
    {
        QTest::addColumn<TypeTable>("table");
        QTest::addColumn<int>("type");
        QTest::addColumn<QuestionKind>("kind");
        const QList<QuestionKind> a{Brackets,          SingleChoiceList,  MultipleChoiceList, SingleChoiceRow,
                                    MultipleChoiceRow, Linking,           StrikeOut,          Dictation,
                                    PinyinBrackets,    TrueFalseBrackets, OpenAnswer,         Reading,
                                    LowLine,           SectionTitle,      ParentBrackets,     ParentLowLine};
        const QList<QuestionKind> b{Brackets,        WavyLine,       MediaChoice,  MultipleChoiceList, MultipleChoiceRow,
                                    Linking,         StrikeOut,      TrueFalseBox, OpenAnswer,         Reading,
                                    ParentBrackets,  ParentWavyLine, SectionTitle, UnderlinedWords,    FilledPassage};
        for (int type = 1; type <= a.size(); ++type)
            QTest::addRow("A %d", type) << TypeTable::A << type << a.at(type - 1);
        for (int type = 1; type <= b.size(); ++type)
            QTest::addRow("B %d", type) << TypeTable::B << type << b.at(type - 1);
        // Numbers just outside each table (0, 17 for A; 0, 16 for B) and the int extremes must all
        // map to Unknown, never to a neighbouring entry.
        for (const int type : {INT_MIN, -1, 0, 17, 99})
            QTest::addRow("A %d unknown", type) << TypeTable::A << type << Unknown;
        for (const int type : {-1, 0, 16, INT_MAX})
            QTest::addRow("B %d unknown", type) << TypeTable::B << type << Unknown;
    }
    void kinds()
    {
        QFETCH(TypeTable, table);
        QFETCH(int, type);
        QFETCH(QuestionKind, kind);
        // Both sides are compared as ints.
        QCOMPARE(int(KindOf(table, type)), int(kind));
    }

    // Every row uses 3 blanks and 2 strike-out pairs. Blank kinds count per blank, strike-out per
    // pair, and choices, dictation and open answers count once. Deducted slots can be fewer than
    // scored ones: a parent's blanks and an open answer score but cost nothing.
    void pointSlots_data()
    {
        QTest::addColumn<QuestionKind>("kind");
        QTest::addColumn<int>("scored");
        QTest::addColumn<int>("deducted");
        // Each question has 3 blanks and 2 strike-out pairs written.
        QTest::addRow("brackets: every blank") << Brackets << 3 << 3;
        QTest::addRow("true or false: every box") << TrueFalseBox << 3 << 3;
        QTest::addRow("a parent's blanks cost nothing") << ParentWavyLine << 3 << 0;
        QTest::addRow("strike-out: every pair") << StrikeOut << 2 << 2;
        QTest::addRow("a choice once") << MediaChoice << 1 << 1;
        QTest::addRow("a dictation once") << Dictation << 1 << 1;
        QTest::addRow("an open answer costs nothing") << OpenAnswer << 1 << 0;
        QTest::addRow("reading has no points") << Reading << 0 << 0;
        QTest::addRow("nor a filled passage") << FilledPassage << 0 << 0;
        QTest::addRow("nor an unknown type") << Unknown << 0 << 0;
    }
    void pointSlots()
    {
        QFETCH(QuestionKind, kind);
        QFETCH(int, scored);
        QFETCH(int, deducted);
        QCOMPARE(ScoredSlots(kind, 3, 2), scored);
        QCOMPARE(DeductedSlots(kind, 3, 2), deducted);
        // FactsOf(kind).points is None exactly when no slot is scored, which ties the kind facts
        // to ScoredSlots.
        QCOMPARE(FactsOf(kind).points != PointsCount::None, scored > 0);
    }
};

QTEST_APPLESS_MAIN(TestQuestionKind)
#include "test_questionkind.moc"
