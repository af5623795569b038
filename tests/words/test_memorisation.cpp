/*
 * Checks the timing, placement, status text and lesson stepping of the character-memorising view
 * against fixed numbers. speeds covers each speed's tick interval and the rule that only the first
 * tick's interval is replaced. drop moves a label from Memo::DropStart toward a target with
 * MemoDropTick until it reports rest, and counts the moves. placement and statusText each compare
 * single computed values. sequence walks a MemorisationSequence with an index the caller holds
 * until the sequence reports Finished.
 */
#include "words/Memorisation.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestMemorisation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a speed with the interval MemoSpeedInterval must return. The rows are named
    // with the on-screen speed words.
    void speeds_data()
    {
        QTest::addColumn<MemoSpeed>("speed");
        QTest::addColumn<int>("interval");
        QTest::addRow("慢") << MemoSpeed::Slow << 8000;
        QTest::addRow("中") << MemoSpeed::Normal << 4000;
        QTest::addRow("快") << MemoSpeed::Fast << 2000;
    }
    void speeds()
    {
        QFETCH(MemoSpeed, speed);
        QFETCH(int, interval);
        QCOMPARE(MemoSpeedInterval(speed), interval);
        // The first tick leaves the 400 ms wait for the speed; later ticks keep
        // what a click on a speed set, even another speed's interval.
        QCOMPARE(MemoNextInterval(Memo::FirstInterval, speed), interval);
        // 8000 and 2000 are Slow's and Fast's own intervals, so for Normal, 8000 comes back as
        // 8000 rather than 4000.
        QCOMPARE(MemoNextInterval(8000, speed), 8000);
        QCOMPARE(MemoNextInterval(2000, speed), 2000);
    }

    void drop_data()
    {
        QTest::addColumn<int>("layerHeight");
        QTest::addColumn<int>("restingTop");
        QTest::addColumn<int>("moves");
        // Target H/2 - 149/2 + 5; the label rests on the first of -151, -121, …
        // that is not above it.
        QTest::addRow("600 high") << 600 << 239 << 13;      // target 231
        QTest::addRow("odd height") << 451 << 179 << 11;     // target 156
        QTest::addRow("lands on the target") << 436 << 149 << 10; // target 149
        // Targets can be negative. For a 100-high layer the label stops at −1 after 5 moves.
        QTest::addRow("tiny layer") << 100 << -1 << 5;       // target -19
        QTest::addRow("no height") << 0 << -61 << 3;         // target -69
    }
    void drop()
    {
        QFETCH(int, layerHeight);
        QFETCH(int, restingTop);
        QFETCH(int, moves);
        const int target = MemoDropTarget(layerHeight, 149);
        int top = Memo::DropStart;
        int ticks = 0;
        // MemoDropTick moves top in place and returns true while it still moved. The counter caps
        // the loop at 1000, so a tick that never reports rest fails instead of hanging.
        while (MemoDropTick(top, target)) {
            ++ticks;
            QVERIFY(ticks < 1000);
        }
        QCOMPARE(top, restingTop);
        QCOMPARE(ticks, moves);
        // Whatever the height, the resting top is at the target or below it by less than one step,
        // never above it.
        QVERIFY(top >= target && top < target + Memo::DropStep);
        // A tick at rest changes nothing.
        QVERIFY(!MemoDropTick(top, target));
        QCOMPARE(top, restingTop);
    }

    void placement()
    {
        // This is the drop target's formula with 10 added instead of 5: 300 − 74 + 10 = 236.
        QCOMPARE(MemoEntryTop(600, 149), 236);
        QCOMPARE(MemoEntryTop(451, 149), 161); // 225 - 74 + 10: both halves round toward zero
        // Both expectations are 85 less than the top passed in, whether that top is the start −151
        // or the resting 239.
        QCOMPARE(MemoPinyinTop(Memo::DropStart, 70), -236);
        QCOMPARE(MemoPinyinTop(239, 70), 154);
    }

    void statusText()
    {
        // The lesson text gets its own 【】 even when it already holds brackets, and is followed by
        // the position and the total as given.
        QCOMPARE(MemoStatusText(u"一年级上册→【天地人】"_s, 2, 6),
                 u"学习内容：【一年级上册→【天地人】】，当前是第2个，字词总量：6"_s);
    }

    void sequence_data()
    {
        QTest::addColumn<QStringList>("characters");
        QTest::addColumn<QStringList>("pinyin");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<QStringList>("shown"); // "字:pinyin" until the round ends
        QTest::addRow("a whole round") << QStringList{u"天"_s, u"地"_s, u"人"_s}
                                       << QStringList{u"tiān"_s, u"dì"_s, u"rén"_s} << 0
                                       << QStringList{u"天:tiān"_s, u"地:dì"_s, u"人:rén"_s};
        QTest::addRow("one character") << QStringList{u"一"_s} << QStringList{u"yī"_s} << 0
                                       << QStringList{u"一:yī"_s};
        QTest::addRow("a reading missing") << QStringList{u"天"_s, u"地"_s} << QStringList{u"tiān"_s} << 0
                                           << QStringList{u"天:tiān"_s, u"地:"_s};
        QTest::addRow("from the middle") << QStringList{u"天"_s, u"地"_s, u"人"_s}
                                         << QStringList{u"tiān"_s, u"dì"_s, u"rén"_s} << 2
                                         << QStringList{u"人:rén"_s};
        // A start index past the end yields no characters at all, only Finished, and still resets
        // the index to 0.
        QTest::addRow("paused by the table") << QStringList{u"天"_s, u"地"_s} << QStringList{u"tiān"_s, u"dì"_s}
                                             << 100 << QStringList{};
        QTest::addRow("no characters") << QStringList{} << QStringList{} << 0 << QStringList{};
    }
    void sequence()
    {
        QFETCH(QStringList, characters);
        QFETCH(QStringList, pinyin);
        QFETCH(int, startIndex);
        QFETCH(QStringList, shown);
        // next takes the index by reference. It returns the step at that index and advances it; on
        // Finished it sets the index back to 0.
        MemorisationSequence sequence;
        sequence.setLesson(characters, pinyin);
        int index = startIndex;
        QStringList seen;
        for (;;) {
            const MemoStep step = sequence.next(index);
            if (step.kind == MemoStep::Kind::Finished)
                break;
            // position is the index before the call, so it is one less than the advanced index.
            QCOMPARE(step.position + 1, index);
            seen.append(step.character + u':' + step.pinyin);
            // This stops a sequence that never reports Finished once it has produced more steps
            // than there are characters.
            QVERIFY(seen.size() <= characters.size());
        }
        QCOMPARE(seen, shown);
        QCOMPARE(index, 0); // the end of a round starts the next from the first
        if (!characters.isEmpty())
            QCOMPARE(sequence.next(index).character, characters.first());
    }
};

QTEST_GUILESS_MAIN(TestMemorisation)
#include "test_memorisation.moc"
