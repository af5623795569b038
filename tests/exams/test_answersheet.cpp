// Grading: normalisation of typed answers, the state rules of every kind of
// answer, hand-in counting and marks, both score rules and the feedback sound.
#include "exams/AnswerSheet.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

AnswerSlot slot(SlotKind kind, const QString &key, SlotState state, QRect rect = {}, int points = 0)
{
    AnswerSlot s;
    s.kind = kind;
    s.key = key;
    s.state = state;
    s.rect = rect;
    s.points = points;
    return s;
}

// Every mark picture 24 × 24, the big ones 60 × 50.
QSize markSize(MarkPicture picture)
{
    switch (picture) {
    case MarkPicture::Right:
    case MarkPicture::Wrong:
        return {60, 50};
    case MarkPicture::NoKey:
    case MarkPicture::LargeCheck:
        return {120, 40};
    default:
        return {24, 24};
    }
}

} // namespace

class TestAnswerSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedAnswers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("tableB");
        QTest::addColumn<bool>("right");
        QTest::addRow("same") << u"秋天"_s << u"秋天"_s << false << true;
        QTest::addRow("other word") << u"秋天"_s << u"春天"_s << false << false;
        QTest::addRow("full-width digits for ASCII key") << u"12"_s << u"１２"_s << false << true;
        QTest::addRow("spaces before, inside, after") << u"秋天"_s << u" 秋　天 "_s << false << true;
        QTest::addRow("spaces in the key") << u"a b"_s << u"ab"_s << false << true;
        QTest::addRow("full-width punctuation") << u"好!对,吗?是;"_s << u"好！对，吗？是；"_s << false << true;
        QTest::addRow("curly quotes") << u"\"天\""_s << u"“天”"_s << false << true;
        QTest::addRow("case counts") << u"A"_s << u"a"_s << false << false;
        QTest::addRow("full stop stays in table A") << u"好."_s << u"好。"_s << false << false;
        QTest::addRow("full stop is a dot in table B") << u"好."_s << u"好。"_s << true << true;
        QTest::addRow("tab is not a space") << u"ab"_s << u"a\tb"_s << false << false;
        QTest::addRow("empty for empty key") << QString() << u"　"_s << false << true;
    }
    void typedAnswers()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, tableB);
        QFETCH(bool, right);
        AnswerSheet sheet(tableB);
        const int box = sheet.add(slot(SlotKind::Blank, key, SlotState::Wrong));
        sheet.typed(box, typed);
        QCOMPARE(sheet.at(box).state, right ? SlotState::Right : SlotState::Wrong);
    }

    void normalisation()
    {
        QCOMPARE(NormaliseAnswer(u"０１２３４５６７８９"_s), u"0123456789"_s);
        QCOMPARE(NormaliseAnswer(u"“你好！”我说。"_s, true), u"\"你好!\"我说."_s);
    }

    void dictationUntouchedUntilTyped()
    {
        AnswerSheet sheet;
        const int box = sheet.add(slot(SlotKind::Dictation, u"秋天"_s, SlotState::Untouched, QRect(0, 0, 50, 30)));
        HandInResult result = HandIn(sheet, {}, markSize);
        QCOMPARE(result.right + result.wrong + result.needsCheck, 0);
        QVERIFY(result.marks.isEmpty());
        sheet.typed(box, u"秋"_s);
        sheet.typed(box, QString());
        result = HandIn(sheet, {}, markSize);
        QCOMPARE(result.wrong, 1);
    }

    void trueFalseAndChoice_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("right");
        QTest::addRow("tick right") << int(SlotKind::TrueFalse) << u"√"_s << QStringList{u"√"_s} << true;
        QTest::addRow("cross for tick") << int(SlotKind::TrueFalse) << u"√"_s << QStringList{u"×"_s} << false;
        QTest::addRow("changed to right") << int(SlotKind::TrueFalse) << u"×"_s << QStringList{u"√"_s, u"×"_s}
                                          << true;
        QTest::addRow("letter") << int(SlotKind::Choice) << u"B"_s << QStringList{u"B"_s} << true;
        QTest::addRow("other letter last") << int(SlotKind::Choice) << u"B"_s << QStringList{u"B"_s, u"C"_s}
                                           << false;
    }
    void trueFalseAndChoice()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QStringList, choices);
        QFETCH(bool, right);
        AnswerSheet sheet;
        const int index = sheet.add(slot(SlotKind(kind), key, SlotState::Wrong));
        for (const QString &choice : choices)
            sheet.chose(index, choice);
        QCOMPARE(sheet.at(index).state, right ? SlotState::Right : SlotState::Wrong);
    }

    void multipleChoice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<bool>>("ticked");
        QTest::addColumn<bool>("right");
        QTest::addRow("A and C, C ticked first") << u"13"_s << QList<bool>{true, false, true, false} << true;
        QTest::addRow("one missing") << u"134"_s << QList<bool>{true, false, true, false} << false;
        QTest::addRow("one too many") << u"13"_s << QList<bool>{true, true, true, false} << false;
        QTest::addRow("key written descending never matches") << u"31"_s << QList<bool>{true, false, true} << false;
        QTest::addRow("F") << u"6"_s << QList<bool>{false, false, false, false, false, true} << true;
    }
    void multipleChoice()
    {
        QFETCH(QString, key);
        QFETCH(QList<bool>, ticked);
        QFETCH(bool, right);
        AnswerSheet sheet;
        const int group = sheet.add(slot(SlotKind::MultipleChoice, key, SlotState::Wrong));
        // C first, then A: the order of the clicks does not count.
        QList<bool> partial(ticked.size(), false);
        for (qsizetype i = ticked.size() - 1; i >= 0; --i) {
            partial[i] = ticked[i];
            sheet.ticked(group, partial);
        }
        QCOMPARE(sheet.at(group).state, right ? SlotState::Right : SlotState::Wrong);
    }

    void linking_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("links"); // pairs of labels in the order linked
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("right");
        QTest::addRow("1-4 then 3-2") << u"1423"_s << QList<int>{1, 4, 3, 2} << false << true;
        QTest::addRow("3-2 then 4-1") << u"1423"_s << QList<int>{3, 2, 4, 1} << false << true;
        QTest::addRow("crossed") << u"1423"_s << QList<int>{1, 2, 3, 4} << false << false;
        QTest::addRow("half linked") << u"1423"_s << QList<int>{1, 4} << false << false;
        QTest::addRow("after 重新连线") << u"1423"_s << QList<int>{1, 4, 3, 2} << true << false;
        QTest::addRow("three pairs") << u"163425"_s << QList<int>{5, 2, 1, 6, 3, 4} << false << true;
        QTest::addRow("four pairs, one wrong")
            << u"12345678"_s << QList<int>{1, 2, 3, 4, 5, 8, 7, 6} << false << false;
        // A pair that runs across two pairs of the key ("23" in "1234") is no pair of it.
        QTest::addRow("no pair across the key's pairs") << u"1234"_s << QList<int>{3, 2, 1, 4} << false << false;
    }
    void linking()
    {
        QFETCH(QString, key);
        QFETCH(QList<int>, links);
        QFETCH(bool, cleared);
        QFETCH(bool, right);
        AnswerSheet sheet;
        const int group = sheet.add(slot(SlotKind::Linking, key, SlotState::Wrong));
        for (qsizetype i = 0; i + 1 < links.size(); i += 2)
            sheet.linked(group, links[i], links[i + 1]);
        if (cleared)
            sheet.unlinked(group);
        QCOMPARE(sheet.at(group).state, right ? SlotState::Right : SlotState::Wrong);
    }

    void linkingBoard()
    {
        LinkingBoard board(6);
        QCOMPARE(board.click(1), LinkingBoard::Click::Selected);
        QCOMPARE(board.click(3), LinkingBoard::Click::Selected); // same column: the selection moves
        QCOMPARE(board.selected(), 3);
        QCOMPARE(board.click(4), LinkingBoard::Click::Linked);
        QCOMPARE(board.selected(), 0);
        QVERIFY(board.isLinked(3) && board.isLinked(4) && !board.isLinked(1));
        QCOMPARE(board.click(4), LinkingBoard::Click::Ignored); // linked labels take no clicks
        QCOMPARE(board.click(6), LinkingBoard::Click::Selected);
        QCOMPARE(board.click(1), LinkingBoard::Click::Linked); // right to left links too
        QCOMPARE(board.links(), (QList<QPair<int, int>>{{3, 4}, {1, 6}}));
        QCOMPARE(board.click(7), LinkingBoard::Click::Ignored);
        board.clear();
        QVERIFY(!board.isLinked(3));
        QVERIFY(board.links().isEmpty());
        QCOMPARE(board.click(3), LinkingBoard::Click::Selected);
    }

    void linkingLabelCount_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("labels");
        QTest::addRow("4") << u"1423"_s << 4;
        QTest::addRow("5 shows 6") << u"14236"_s << 6;
        QTest::addRow("6") << u"163425"_s << 6;
        QTest::addRow("7 shows 6") << u"1634258"_s << 6;
        QTest::addRow("8") << u"18365472"_s << 8;
        QTest::addRow("9 shows 6") << u"183654729"_s << 6;
    }
    void linkingLabelCount()
    {
        QFETCH(QString, key);
        QFETCH(int, labels);
        QCOMPARE(LinkingLabelCount(key), labels);
    }

    void strikeOut_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("clicks"); // word numbers 1 … 4 in click order
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QList<int>>("gradedWords"); // the word of each pair that carries a mark
        QTest::addRow("left alone, one pair") << u"2"_s << QList<int>{} << 0 << 1 << QList<int>{1};
        QTest::addRow("left alone, two pairs") << u"23"_s << QList<int>{} << 0 << 2 << QList<int>{1, 3};
        QTest::addRow("right word struck") << u"2"_s << QList<int>{2} << 1 << 0 << QList<int>{2};
        QTest::addRow("wrong word struck") << u"2"_s << QList<int>{1} << 0 << 1 << QList<int>{2};
        QTest::addRow("changed mind to the right word") << u"1"_s << QList<int>{2, 1} << 1 << 0 << QList<int>{1};
        QTest::addRow("two pairs, one right") << u"14"_s << QList<int>{1, 3} << 1 << 1 << QList<int>{1, 4};
    }
    void strikeOut()
    {
        QFETCH(QString, key);
        QFETCH(QList<int>, clicks);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QList<int>, gradedWords);
        AnswerSheet sheet;
        QList<int> words; // slot of word 1 … 4
        for (int pair = 0; pair < (key.size() > 1 ? 2 : 1); ++pair) {
            const int first = sheet.addStrikePair(key, 2 * pair + 1, 2 * pair + 2, 0);
            words << first << first + 1;
        }
        for (int i = 0; i < words.size(); ++i)
            sheet.setRect(words[i], QRect(100 * i, 50, 40, 30));
        for (int word : clicks)
            sheet.struck(words[word - 1]);
        const HandInResult result = HandIn(sheet, {}, markSize);
        QCOMPARE(result.right, right);
        QCOMPARE(result.wrong, wrong);
        QList<int> marked;
        for (const PlacedMark &mark : result.marks) {
            marked.append(words.indexOf(mark.slot) + 1);
            QCOMPARE(mark.topLeft.y(), 40); // word top − 10
        }
        QCOMPARE(marked, gradedWords);
    }

    void handInMarks()
    {
        AnswerSheet sheet;
        sheet.add(slot(SlotKind::Blank, u"天"_s, SlotState::Right, QRect(100, 200, 60, 30)));
        sheet.add(slot(SlotKind::Blank, u"地"_s, SlotState::Wrong, QRect(100, 300, 60, 30)));
        sheet.add(slot(SlotKind::TrueFalse, u"√"_s, SlotState::Wrong, QRect(10, 400, 50, 30)));
        sheet.add(slot(SlotKind::Blank, u"x"_s, SlotState::NeedsCheck, QRect(0, 90, 30, 30)));
        AnswerSlot spare = slot(SlotKind::Blank, u"y"_s, SlotState::Wrong, QRect(0, 0, 30, 30));
        spare.visible = false;
        sheet.add(spare);
        sheet.add(slot(SlotKind::Choice, u"A"_s, SlotState::Right, QRect(40, 500, 200, 100)));
        sheet.add(slot(SlotKind::Linking, u"1423"_s, SlotState::Wrong, QRect(0, 700, 400, 120)));
        sheet.add(slot(SlotKind::Free, QString(), SlotState::Untouched, QRect(54, 900, 500, 108)));

        MarkRules lesson;
        lesson.windowWidth = 1000;
        const HandInResult result = HandIn(sheet, lesson, markSize);
        QCOMPARE(result.right, 2);
        QCOMPARE(result.wrong, 3);
        QCOMPARE(result.needsCheck, 1);
        const QList<PlacedMark> expected{
            {0, MarkPicture::SmallRight, {160, 220}},  // right edge, top + 2/3 of 30
            {1, MarkPicture::SmallWrong, {160, 330}},  // under the box
            {2, MarkPicture::SmallWrong, {60, 430}},
            {3, MarkPicture::SmallCheck, {30, 110}},
            {5, MarkPicture::Right, {140, 470}},       // centre, top − 50 + 20
            {6, MarkPicture::Wrong, {200, 690}},       // centre, top − 50 + 40
            {7, MarkPicture::NoKey, {650, 840}},       // 1000 − 120 − 230, top − 60
        };
        QCOMPARE(result.marks.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(result.marks[i].slot, expected[i].slot);
            QCOMPARE(result.marks[i].picture, expected[i].picture);
            QCOMPARE(result.marks[i].topLeft, expected[i].topLeft);
        }

        // A paper window: blank boxes' wrong marks 8 higher, √/× boxes not;
        // the free answer needs a check.
        MarkRules paper;
        paper.blankWrongOffset = -8;
        paper.freeHasNoKey = false;
        const HandInResult onPaper = HandIn(sheet, paper, markSize);
        QCOMPARE(onPaper.marks[1].topLeft, QPoint(160, 322));
        QCOMPARE(onPaper.marks[2].topLeft, QPoint(60, 430));
        QCOMPARE(onPaper.marks.last().picture, MarkPicture::LargeCheck);
        QCOMPARE(onPaper.marks.last().topLeft, QPoint(500 - 120 - 30, 820));
        QCOMPARE(onPaper.needsCheck, 2);
    }

    void deductedPoints()
    {
        AnswerSheet sheet;
        sheet.add(slot(SlotKind::Blank, u"a"_s, SlotState::Wrong, {}, 40));
        sheet.add(slot(SlotKind::Blank, u"b"_s, SlotState::Wrong, {}, 40));
        sheet.add(slot(SlotKind::Choice, u"A"_s, SlotState::Wrong, {}, 30));
        sheet.add(slot(SlotKind::Choice, u"B"_s, SlotState::Right, {}, 30));
        sheet.add(slot(SlotKind::Blank, u"c"_s, SlotState::NeedsCheck, {}, 50));
        const HandInResult result = HandIn(sheet, {}, markSize);
        QCOMPARE(result.deducted, 110);
        QCOMPARE(DeductedScore(result.deducted), -10);
        QCOMPARE(FeedbackSound(DeductedScore(result.deducted)), u"DATA\\sndsoft\\test9.mp3"_s);
    }

    void shareOfRight_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("score");
        QTest::addRow("all right") << 7 << 0 << 100;
        QTest::addRow("one of three") << 1 << 2 << 33;
        QTest::addRow("two of three") << 2 << 1 << 66;
        QTest::addRow("none right") << 0 << 4 << 0;
    }
    void shareOfRight()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, score);
        QCOMPARE(ShareOfRightScore(right, wrong), std::optional<int>(score));
    }

    void scoresWithoutGradedAnswers()
    {
        QVERIFY(!ShareOfRightScore(0, 0));
        QVERIFY(!ShareWithChecksScore(0, 0, 0));
        QCOMPARE(ShareWithChecksScore(1, 2, 1), std::optional<int>(50));
        QCOMPARE(DeductedScore(0), 100);
    }

    void feedbackSound_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("file");
        QTest::addRow("100") << 100 << 1;
        QTest::addRow("99") << 99 << 2;
        QTest::addRow("90") << 90 << 2;
        QTest::addRow("89") << 89 << 3;
        QTest::addRow("80") << 80 << 3;
        QTest::addRow("79") << 79 << 4;
        QTest::addRow("70") << 70 << 4;
        QTest::addRow("69") << 69 << 5;
        QTest::addRow("60") << 60 << 5;
        QTest::addRow("59") << 59 << 6;
        QTest::addRow("41") << 41 << 6;
        QTest::addRow("40") << 40 << 7;
        QTest::addRow("21") << 21 << 7;
        QTest::addRow("20") << 20 << 8;
        QTest::addRow("1") << 1 << 8;
        QTest::addRow("0") << 0 << 9;
        QTest::addRow("-35") << -35 << 9;
    }
    void feedbackSound()
    {
        QFETCH(int, score);
        QFETCH(int, file);
        QCOMPARE(FeedbackSound(score), QString(u"DATA\\sndsoft\\test"_s + QString::number(file) + u".mp3"_s));
    }

    void markPictures()
    {
        QCOMPARE(MarkPicturePath(MarkPicture::Right), u"Data\\dui.png"_s);
        QCOMPARE(MarkPicturePath(MarkPicture::Wrong), u"Data\\cuo.png"_s);
        QCOMPARE(MarkPicturePath(MarkPicture::SmallRight), u"Data\\dsmall.png"_s);
        QCOMPARE(MarkPicturePath(MarkPicture::SmallWrong), u"Data\\csmall.png"_s);
        QCOMPARE(MarkPicturePath(MarkPicture::SmallCheck), u"Data\\hssmall.png"_s);
        QCOMPARE(MarkPicturePath(MarkPicture::LargeCheck), u"Data\\hslarge.png"_s);
        QCOMPARE(MarkPicturePath(MarkPicture::NoKey), u"Data\\nokey.png"_s);
    }
};

QTEST_GUILESS_MAIN(TestAnswerSheet)
#include "test_answersheet.moc"
