// The report's chart data: the scale of the minutes, the modes' names and
// colours, the stacked days and what makes a report empty.
#include "record/ReportChart.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 14);

// Builds an otherwise default report whose period ends on kToday and spans `days` days, counting
// both ends. From is to plus (1 - days), so 7 starts six days earlier and 1 makes from equal to.
RecordReport reportOf(int days)
{
    RecordReport report;
    report.to = kToday;
    report.from = kToday.addDays(1 - days);
    return report;
}

} // namespace

class TestReportChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a top with the axis max and step expected from NiceScale. Max never falls
    // below top, and nothing or half a minute still gets 5 in steps of 1. Every max is a whole
    // number of steps: 12 rounds up to 15 in steps of 5, and 51 rounds up to 60 in steps of 20.
    void niceScale_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::addRow("nothing") << 0.0 << 5.0 << 1.0;
        QTest::addRow("half a minute") << 0.5 << 5.0 << 1.0;
        QTest::addRow("five") << 5.0 << 5.0 << 1.0;
        QTest::addRow("just above five") << 5.5 << 6.0 << 2.0;
        QTest::addRow("seven") << 7.0 << 8.0 << 2.0;
        QTest::addRow("twelve") << 12.0 << 15.0 << 5.0;
        QTest::addRow("forty-eight") << 48.0 << 50.0 << 10.0;
        QTest::addRow("fifty") << 50.0 << 50.0 << 10.0;
        QTest::addRow("fifty-one") << 51.0 << 60.0 << 20.0;
        QTest::addRow("two hundred and ten") << 210.0 << 250.0 << 50.0;
    }
    void niceScale()
    {
        QFETCH(double, top);
        const ChartScale scale = NiceScale(top);
        QTEST(scale.max, "max");
        QTEST(scale.step, "step");
    }

    void modeNames_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("title");
        // known and titles are read by the same index, so the two lists must keep one length and
        // one order.
        const QStringList known{u"tyrz"_s, u"kyrz"_s, u"tyby"_s, u"kzry"_s, u"wnnx"_s, u"mkcy"_s,
                                u"shijuan"_s, u"wlx"_s, u"fuxi"_s, u"ddp"_s, u"jinfanci"_s};
        const QStringList titles{u"听发音认汉字"_s, u"看拼音认汉字"_s, u"听发音认拼音"_s, u"看汉字认拼音"_s,
                                 u"我念你写"_s,     u"每课测验"_s,     u"综合测试"_s,     u"我来写"_s,
                                 u"复习"_s,         u"对对碰"_s,       u"近义词反义词"_s};
        for (qsizetype i = 0; i < known.size(); ++i)
            QTest::addRow("%s", qPrintable(known[i])) << known[i] << titles[i];
        // A mode outside the list gets its own code back as its title.
        QTest::addRow("unknown") << u"zclx"_s << u"zclx"_s;
    }
    void modeNames()
    {
        QFETCH(QString, mode);
        QTEST(ModeTitle(mode), "title");
    }

    void everyKnownModeHasItsOwnColour()
    {
        QSet<quint32> colours;
        for (const QString &mode : {u"tyrz"_s, u"kyrz"_s, u"tyby"_s, u"kzry"_s, u"wnnx"_s, u"mkcy"_s, u"shijuan"_s,
                                    u"wlx"_s, u"fuxi"_s, u"ddp"_s, u"jinfanci"_s})
            colours.insert(ModeColour(mode));
        // The set drops repeats, so 11 entries for 11 modes means no two known modes share a
        // colour.
        QCOMPARE(colours.size(), 11);
        // An unknown mode keeps one colour, not one of the known modes'.
        QCOMPARE(ModeColour(u"zclx"_s), ModeColour(u"zclx"_s));
        QVERIFY(!colours.contains(ModeColour(u"zclx"_s)));
    }

    void stackedDays()
    {
        RecordReport report = reportOf(7);
        // Traced in the legend order kyrz, wnnx, zclx. Six days back holds zclx 3 and wnnx 4.5,
        // giving {0, 4.5, 3} and a total of 7.5. Two days back holds kyrz 10, and today holds wnnx
        // 2 and a zero for kyrz. The period's total is 3 + 4.5 + 10 + 2 = 19.5, and three days
        // have minutes. The highest day, 10, gives a scale of 10 in steps of 2.
        report.minutes = {{kToday.addDays(-6), u"zclx"_s, 3.0},
                          {kToday.addDays(-6), u"wnnx"_s, 4.5},
                          {kToday.addDays(-2), u"kyrz"_s, 10.0},
                          {kToday, u"wnnx"_s, 2.0},
                          {kToday, u"kyrz"_s, 0.0},
                          {kToday.addDays(3), u"wnnx"_s, 99.0}}; // outside the period: left out
        // The expectations read each entry as a mode and three counts, with the first count over
        // their sum. kyrz is 1 of 3, which rounds to 33 percent with 3 answers; wnnx is 2 of 4, or
        // 50; zclx is 1 of 1, or 100. ddp, with 0 in all three, is dropped.
        report.accuracy = {{u"zclx"_s, 1, 0, 0}, {u"wnnx"_s, 2, 1, 1}, {u"kyrz"_s, 1, 0, 2}, {u"ddp"_s, 0, 0, 0}};
        // The second score, 120, lies above the chart's top of 100.
        report.scores = {{QDateTime(kToday, QTime(10, 0)), u"shijuan"_s, u"期中测试"_s, 96},
                         {QDateTime(kToday, QTime(11, 0)), u"mkcy"_s, u"第1课"_s, 120}};
        const ReportChart chart = BuildReportChart(report);

        // The legend: known modes in the menu's order, then the others.
        QStringList modes;
        for (const ReportChart::Series &series : chart.series)
            modes.append(series.mode);
        QCOMPARE(modes, (QStringList{u"kyrz"_s, u"wnnx"_s, u"zclx"_s}));
        QCOMPARE(chart.series[0].title, u"看拼音认汉字"_s);
        QCOMPARE(chart.series[0].colour, ModeColour(u"kyrz"_s));

        // Every day of the period gets an entry, in order from the first day to today, even a day
        // without minutes such as days[5].
        QCOMPARE(chart.days.size(), 7);
        QCOMPARE(chart.days.first().day, kToday.addDays(-6));
        QCOMPARE(chart.days.last().day, kToday);
        QCOMPARE(chart.days[0].minutes, (QList<double>{0.0, 4.5, 3.0}));
        QCOMPARE(chart.days[0].total, 7.5);
        QCOMPARE(chart.days[4].minutes, (QList<double>{10.0, 0.0, 0.0}));
        QCOMPARE(chart.days[5].total, 0.0);
        QCOMPARE(chart.days[6].minutes, (QList<double>{0.0, 2.0, 0.0}));
        QCOMPARE(chart.totalMinutes, 19.5);
        QCOMPARE(chart.daysStudied, 3);
        QCOMPARE(chart.scale.max, 10.0);
        QCOMPARE(chart.scale.step, 2.0);

        // Accuracy in the legend's order, rounded; a mode without graded answers is left out.
        QCOMPARE(chart.accuracy.size(), 3);
        QCOMPARE(chart.accuracy[0].title, u"看拼音认汉字"_s);
        QCOMPARE(chart.accuracy[0].percent, 33);
        QCOMPARE(chart.accuracy[0].answers, 3);
        QCOMPARE(chart.accuracy[1].percent, 50);
        QCOMPARE(chart.accuracy[2].mode, u"zclx"_s);
        QCOMPARE(chart.accuracy[2].percent, 100);

        QCOMPARE(chart.scores.size(), 2);
        QCOMPARE(chart.scores[0].score, 96);
        QCOMPARE(chart.scores[1].score, 100); // a score beyond the scale stays on it
        QVERIFY(!chart.isEmpty());
    }

    // The last day, today, is always labelled, and longer periods count back from it. Two weeks
    // label 13, 10, 7, 4 and 1; a month labels 29 down to 4 in fives.
    void dateLabels_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<int>>("labelled");
        QTest::addRow("a week: every day") << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::addRow("one day") << 1 << QList<int>{0};
        QTest::addRow("two weeks: every third, today's included") << 14 << QList<int>{1, 4, 7, 10, 13};
        QTest::addRow("a month: every fifth, today's included") << 30 << QList<int>{4, 9, 14, 19, 24, 29};
    }
    void dateLabels()
    {
        QFETCH(int, days);
        const ReportChart chart = BuildReportChart(reportOf(days));
        QCOMPARE(chart.days.size(), days);
        QList<int> labelled;
        for (qsizetype i = 0; i < chart.days.size(); ++i) {
            if (chart.days[i].labelled)
                labelled.append(int(i));
        }
        QTEST(labelled, "labelled");
    }

    // A report is empty only when nothing in it counts. Characters mastered before the period, or
    // a single score, make it non-empty, while a minutes entry of zero does not.
    void emptiness_data()
    {
        QTest::addColumn<RecordReport>("report");
        QTest::addColumn<bool>("empty");
        QTest::addRow("a new child") << reportOf(7) << true;
        RecordReport mastered = reportOf(7);
        mastered.charactersMastered = 12;
        QTest::addRow("nothing this week, characters mastered before") << mastered << false;
        RecordReport score = reportOf(7);
        score.scores = {{QDateTime(kToday, QTime(9, 0)), u"mkcy"_s, u"第1课"_s, 80}};
        QTest::addRow("a score only") << score << false;
        RecordReport zero = reportOf(7);
        zero.minutes = {{kToday, u"wnnx"_s, 0.0}};
        QTest::addRow("no minutes in any mode") << zero << true;
    }
    void emptiness()
    {
        QFETCH(RecordReport, report);
        const ReportChart chart = BuildReportChart(report);
        QTEST(chart.isEmpty(), "empty");
    }
};

// RecordReport must be registered as a metatype to serve as a QTest data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(RecordReport)

QTEST_GUILESS_MAIN(TestReportChart)
#include "test_reportchart.moc"
