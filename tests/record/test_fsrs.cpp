// FSRS-6 against values worked out from the published formulas with the
// default weights (python3 as the calculator, not this code):
//   w = [0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722,
//        0.1666, 0.796, 1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729,
//        0.5425, 0.0912, 0.0658, 0.1542]
//   factor = 0.9**(-1/0.1542) - 1 = 0.9803464944134797
#include "record/Fsrs.h"

#include <QTest>

namespace {

// Absolute tolerance; the expected values carry about 16 significant digits, so 1e-9 allows only
// rounding-level differences.
constexpr double kTolerance = 1e-9;

bool near(double actual, double expected)
{
    return qAbs(actual - expected) < kTolerance;
}

// Data rows store grades as ints 1 to 4 and cast them straight to FsrsGrade; the row names pair 1
// with again up to 4 with easy.
FsrsGrade grade(int value)
{
    return static_cast<FsrsGrade>(value);
}

} // namespace

// Each slot uses a default-constructed Fsrs, so every expected value assumes the default weights.
class TestFsrs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void factorMakesRetrievabilityOfSNinety()
    {
        const Fsrs fsrs;
        QVERIFY(near(fsrs.factor(), 0.9803464944134797));
        // When the elapsed days equal the stability, retrievability is 0.9: here 7.5 days at
        // stability 7.5.
        QVERIFY(near(fsrs.retrievability(7.5, 7.5), 0.9));
    }

    void initialState_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<double>("stability");
        // D0 = 6.4133 - exp(0.8334*0) + 1 = 6.4133; S0 = w0
        QTest::addRow("again") << 1 << 6.4133 << 0.212;
        // D0 = 6.4133 - exp(0.8334*1) + 1 = 5.112170705601055; S0 = w1
        QTest::addRow("hard") << 2 << 5.112170705601055 << 1.2931;
        // D0 = 6.4133 - exp(0.8334*2) + 1 = 2.118103970459015; S0 = w2
        QTest::addRow("good") << 3 << 2.118103970459015 << 2.3065;
        // D0 = 6.4133 - exp(0.8334*3) + 1 = -4.771630703161737 → clamped to 1; S0 = w3
        QTest::addRow("easy, clamped") << 4 << 1.0 << 8.2956;
    }
    void initialState()
    {
        QFETCH(int, grade);
        QFETCH(double, difficulty);
        QFETCH(double, stability);
        const Fsrs fsrs;
        // On failure the message shows the actual difficulty to 17 significant digits, enough to
        // compare with the table digit for digit.
        QVERIFY2(near(fsrs.initialDifficulty(::grade(grade)), difficulty),
                 qPrintable(QString::number(fsrs.initialDifficulty(::grade(grade)), 'g', 17)));
        QVERIFY(near(fsrs.initialStability(::grade(grade)), stability));
    }

    void retrievability_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("expected");
        // (1 + f*0/5)**-0.1542
        QTest::addRow("just reviewed") << 0.0 << 5.0 << 1.0;
        // (1 + f*5/5)**-0.1542 = 0.9 by the choice of f
        QTest::addRow("after S days") << 5.0 << 5.0 << 0.9;
        // (1 + f*10/2.3065)**-0.1542
        QTest::addRow("ten days after a good start") << 10.0 << 2.3065 << 0.7743669167614039;
        // (1 + f*100/50)**-0.1542
        QTest::addRow("twice S") << 100.0 << 50.0 << 0.8458846451494336;
        // (1 + f*1/0.212)**-0.1542
        QTest::addRow("a day after a lapse") << 1.0 << 0.212 << 0.7661957302284143;
    }
    void retrievability()
    {
        QFETCH(double, days);
        QFETCH(double, stability);
        QFETCH(double, expected);
        // A temporary Fsrs is enough, because only the default weights matter.
        QVERIFY(near(Fsrs().retrievability(days, stability), expected));
    }

    void nextDifficulty_data()
    {
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<int>("grade");
        QTest::addColumn<double>("expected");
        // D0(4) unclamped = -4.771630703161737;
        // D' = D - 3.0194*(G-3)*(10-D)/9; D'' = 0.001*D0(4) + 0.999*D'
        // 5 + 2*3.0194*5/9 = 8.354444…; 0.001*-4.7716… + 0.999*8.35444… = 8.341762369296838
        QTest::addRow("again") << 5.0 << 1 << 8.341762369296838;
        // 5 + 3.0194*5/9 = 6.677222…; → 6.665995369296838
        QTest::addRow("hard") << 5.0 << 2 << 6.665995369296838;
        // D' = 5; 0.001*-4.7716… + 0.999*5 = 4.9902283692968386
        QTest::addRow("good reverts to the mean") << 5.0 << 3 << 4.9902283692968386;
        // 5 - 3.0194*5/9 = 3.322555…; → 3.3144613692968385
        QTest::addRow("easy") << 5.0 << 4 << 3.3144613692968385;
        // 9.5 + 2*3.0194*0.5/9 = 9.835522…; → 9.820881769296838 (damped near 10)
        QTest::addRow("again near the top") << 9.5 << 1 << 9.820881769296838;
        // 1.2 - 3.0194*8.8/9 = -1.752…; → below 1, clamped
        QTest::addRow("easy at the bottom, clamped") << 1.2 << 4 << 1.0;
    }
    void nextDifficulty()
    {
        QFETCH(double, difficulty);
        QFETCH(int, grade);
        QFETCH(double, expected);
        // Each of the four grades is tried at difficulty 5, plus one row near each end of the
        // range, the lower one clamped to 1.
        QVERIFY(near(Fsrs().nextDifficulty(difficulty, ::grade(grade)), expected));
    }

    void stabilityAfterSuccess_data()
    {
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("retrievability");
        QTest::addColumn<int>("grade");
        QTest::addColumn<double>("expected");
        // S*(exp(1.8722)*(11-D)*S**-0.1666*(exp(0.796*(1-R))-1)*[0.6014 hard]*[1.8729 easy] + 1)
        // 10*(6.5026…*6*0.68228…*0.082882… + 1)
        QTest::addRow("good") << 5.0 << 10.0 << 0.9 << 3 << 32.02672948198673;
        // the same growth × 0.6014
        QTest::addRow("hard penalty") << 5.0 << 10.0 << 0.9 << 2 << 23.246875110466817;
        // the same growth × 1.8729
        QTest::addRow("easy bonus") << 5.0 << 10.0 << 0.9 << 4 << 51.25386164681294;
        // 2.3065*(exp(1.8722)*3*2.3065**-0.1666*(exp(0.796*0.3)-1) + 1)
        QTest::addRow("late, hard item") << 8.0 << 2.3065 << 0.7 << 3 << 12.865269271091053;
    }
    void stabilityAfterSuccess()
    {
        QFETCH(double, difficulty);
        QFETCH(double, stability);
        QFETCH(double, retrievability);
        QFETCH(int, grade);
        QFETCH(double, expected);
        // Only grades 2 to 4 are tried here; hard scales the growth term by 0.6014 and easy by
        // 1.8729.
        QVERIFY(near(Fsrs().stabilityAfterSuccess(difficulty, stability, retrievability, ::grade(grade)), expected));
    }

    void stabilityAfterLapse_data()
    {
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("retrievability");
        QTest::addColumn<double>("expected");
        // 1.4835*D**-0.0614*((S+1)**0.2629-1)*exp(1.6483*(1-R)), then min with S
        // 1.4835*5**-0.0614*(11**0.2629-1)*exp(0.16483)
        QTest::addRow("forgotten while well known") << 5.0 << 10.0 << 0.9 << 1.3919869729546932;
        // 1.4835*8**-0.0614*(1.5**0.2629-1)*exp(0.82415)
        QTest::addRow("forgotten while fresh") << 8.0 << 0.5 << 0.5 << 0.33485631279376943;
        // 1.4835*3**-0.0614*(101**0.2629-1)*exp(0.32966)
        QTest::addRow("forgotten after a long time") << 3.0 << 100.0 << 0.8 << 4.55956360527703;
        // 1.4835*1*(1.1**0.2629-1)*exp(1.6483*0.9) = 0.16593297149169667 > S = 0.1 → 0.1
        QTest::addRow("never above S") << 1.0 << 0.1 << 0.1 << 0.1;
    }
    void stabilityAfterLapse()
    {
        QFETCH(double, difficulty);
        QFETCH(double, stability);
        QFETCH(double, retrievability);
        QFETCH(double, expected);
        // The result never exceeds the stability going in: in the last row, 0.1659… is cut to 0.1.
        QVERIFY(near(Fsrs().stabilityAfterLapse(difficulty, stability, retrievability), expected));
    }

    void shortTermStability_data()
    {
        QTest::addColumn<double>("stability");
        QTest::addColumn<int>("grade");
        QTest::addColumn<double>("expected");
        // S*exp(0.5425*(G-3+0.0912))*S**-0.0658
        // 2.3065*exp(0.5425*-1.9088)*2.3065**-0.0658
        QTest::addRow("again the same day") << 2.3065 << 1 << 0.7750839828558982;
        // 0.212*exp(0.5425*-0.9088)*0.212**-0.0658
        QTest::addRow("hard the same day") << 0.212 << 2 << 0.14339874769184835;
        // 2.3065*exp(0.5425*1.0912)*2.3065**-0.0658
        QTest::addRow("easy the same day") << 2.3065 << 4 << 3.9460540679694778;
        // 50*exp(0.5425*0.0912)*50**-0.0658 = 40.61298697423868 < 50: good keeps S
        QTest::addRow("good never lowers S") << 50.0 << 3 << 50.0;
    }
    void shortTermStability()
    {
        QFETCH(double, stability);
        QFETCH(int, grade);
        QFETCH(double, expected);
        // Good keeps S at 50 because the formula's 40.61… would lower it; the again, hard and easy
        // rows take the formula's value.
        QVERIFY(near(Fsrs().shortTermStability(stability, ::grade(grade)), expected));
    }

    void interval_data()
    {
        QTest::addColumn<double>("stability");
        QTest::addColumn<int>("days");
        // S/f*(0.9**(-1/0.1542)-1) = S at r = 0.9; rounded, 1…36500
        QTest::addRow("good start") << 2.3065 << 2;
        QTest::addRow("rounded down") << 10.4 << 10;
        QTest::addRow("rounded up") << 10.6 << 11;
        QTest::addRow("at least a day") << 0.212 << 1;
        // The limits: 0.212 rounds to 0 and is raised to 1, while 50000 is lowered to 36500.
        QTest::addRow("at most a hundred years") << 50000.0 << 36500;
    }
    void interval()
    {
        QFETCH(double, stability);
        QFETCH(int, days);
        // An exact integer compare, so 10.4 and 10.6 must round to 10 and 11.
        QCOMPARE(Fsrs().intervalDays(stability), days);
    }

    void reviewsOfOneCard()
    {
        const Fsrs fsrs;
        const QDateTime start(QDate(2026, 3, 2), QTime(8, 0));
        // A default FsrsCard counts as new, so the first review uses the initial difficulty and
        // stability.
        FsrsCard card;
        // New, good: D0(3), S0(3) = 2.3065, due in round(2.3065) = 2 days.
        card = fsrs.review(card, FsrsGrade::Good, start);
        QVERIFY(near(card.difficulty, 2.118103970459015));
        QVERIFY(near(card.stability, 2.3065));
        // due is compared as a date, 2 days after the start.
        QCOMPARE(card.due, start.date().addDays(2));
        // Three days later, good: R = (1+f*3/2.3065)**-0.1542 = 0.8809479557659419,
        // S = 13.826903694354572, D = 2.1112142357853942, due in 14 days.
        card = fsrs.review(card, FsrsGrade::Good, start.addDays(3));
        // Three days after the first review, R comes from the 3 elapsed days and the stored
        // stability, and the good grade takes the success formula.
        QVERIFY(near(card.stability, 13.826903694354572));
        QVERIFY(near(card.difficulty, 2.1112142357853942));
        // The new interval counts from the review day: 3 + round(13.83) = 17.
        QCOMPARE(card.due, start.date().addDays(3 + 14));
        // Seventeen days later, again: R = 0.8851901525920766,
        // S = min(1.7665255781987192, S), D = 7.392238132342694, due in 2 days.
        card = fsrs.review(card, FsrsGrade::Again, start.addDays(20));
        // Again, seventeen days later, takes the lapse formula; its result is below the old
        // stability, so the min keeps it.
        QVERIFY(near(card.stability, 1.7665255781987192));
        QVERIFY(near(card.difficulty, 7.392238132342694));
        // Due 20 + 2 = 22 days after the start.
        QCOMPARE(card.due, start.date().addDays(22));
        // Each review adds one rep; only the again adds a lapse.
        QCOMPARE(card.reps, 3);
        QCOMPARE(card.lapses, 1);
        // The same day again, later in the evening: the short-term formula,
        // 1.7665…*exp(0.5425*-1.9088)*1.7665…**-0.0658 = 0.6041392883367204.
        const FsrsCard evening = fsrs.review(card, FsrsGrade::Again, start.addDays(20).addSecs(10 * 3600));
        // Ten hours later on the same day, the short-term formula replaces the lapse formula and
        // starts from the 1.7665… just stored.
        QVERIFY(near(evening.stability, 0.6041392883367204));
        // evening is a separate result: card keeps its 1 lapse, and this review makes 2.
        QCOMPARE(evening.lapses, 2);
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestFsrs)
#include "test_fsrs.moc"
