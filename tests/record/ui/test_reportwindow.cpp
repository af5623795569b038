// The 学习报告 window over a child's record: the numbers it shows, the week and
// the month, the kind sentence of an empty report, the PDF and the print
// preview.
#include "RecordFixture.h"
#include "record/ReportChart.h"
#include "record/ui/ReportCanvas.h"
#include "record/ui/ReportWindow.h"

#include "ScriptedDialogs.h"
#include "app/Fonts.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// Takes the event by value, so the caller's event is left alone and a changed copy comes back with
// the mode and a duration in milliseconds.
RecordEvent inMode(RecordEvent event, const QString &mode, qint64 ms)
{
    event.mode = mode;
    event.durationMs = ms;
    return event;
}

// Builds a score event for a named paper or lesson. Its duration is always 300'000 ms, which is 5
// minutes of learning time in the report.
RecordEvent scoreOf(qint64 profile, const QString &mode, const QString &name, int score)
{
    RecordEvent event;
    event.profile = profile;
    event.mode = mode;
    event.kind = RecordKind::Score;
    event.item = name;
    event.score = score;
    event.durationMs = 300'000;
    return event;
}

// What the canvas paints, as the child would read it.
QStringList paintedTexts(ReportCanvas &canvas)
{
    // The canvas is painted into an offscreen 960×600 image first, and paintedTexts() is read only
    // after that paint.
    QImage image(960, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    canvas.paint(painter, image.rect());
    return canvas.paintedTexts();
}

QPushButton *button(ReportWindow &window, const QString &name)
{
    auto *found = window.findChild<QPushButton *>(name);
    // qFatal stops the whole run, so a renamed or missing button fails loudly instead of handing a
    // null pointer to a click.
    if (!found)
        qFatal("no button %s", qPrintable(name));
    return found;
}

} // namespace

class TestReportWindow : public QObject
{
    Q_OBJECT

    // 小明 learnt twenty days ago, three days ago and today.
    void fillRecord(RecordRig &rig)
    {
        // Moves the rig's clock back to write older events and returns it to today at the end. The
        // 20-day-old 田 answer and the score of 70 fall inside a 30-day report but outside a 7-day
        // one.
        auto &[dir, time, store, child] = rig;
        const QDateTime today = time.now;
        time.now = today.addDays(-20);
        store.record(inMode(answerOf(child, u"田"_s, RecordResult::Wrong, u"由"_s), u"wnnx"_s, 120'000));
        store.record(scoreOf(child, u"mkcy"_s, u"第1课"_s, 70));
        time.now = today.addDays(-3);
        store.record(inMode(answerOf(child, u"水"_s, RecordResult::Right), u"tyrz"_s, 60'000));
        store.record(inMode(answerOf(child, u"火"_s, RecordResult::Wrong, u"人"_s), u"tyrz"_s, 60'000));
        time.now = today;
        store.record(inMode(answerOf(child, u"山"_s, RecordResult::Right), u"wnnx"_s, 90'000));
        store.record(inMode(answerOf(child, u"石"_s, RecordResult::Wrong, u"右"_s), u"wnnx"_s, 30'000));
        store.record(inMode(answerOf(child, u"石"_s, RecordResult::Wrong, u"百"_s), u"wnnx"_s, 60'000));
        store.record(scoreOf(child, u"shijuan"_s, u"期中测试"_s, 96));
        // The windows are built from the store afterwards, so the events are flushed here and the
        // flush must succeed.
        QVERIFY(store.flush());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt's test mode points standard locations at test folders, so the run does not write into
        // the user's own.
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }

    void showsTheWeekAndTheMonth()
    {
        RecordRig rig;
        fillRecord(rig);
        ScriptedDialogs dialogs;
        ReportWindow window(rig.store, rig.child, u"小明"_s, dialogs, nullptr);
        QCOMPARE(window.windowTitle(), u"学习报告 — 小明"_s);
        // A new window starts on the 7-day range with the week button checked.
        QCOMPARE(window.days(), 7);
        QVERIFY(button(window, u"btn_week"_s)->isChecked());

        const ReportChart &week = window.canvas()->chart();
        QCOMPARE(week.days.size(), 7);
        // Days run oldest first with today last, so in a 7-day chart the day three days ago is
        // index 6 − 3 = 3.
        QCOMPARE(week.days.last().day, rig.time.today());
        QCOMPARE(week.days.last().total, 8.0); // 3 minutes of 我念你写 and the paper's 5
        QCOMPARE(week.days[3].total, 2.0);                          // 听发音认汉字, three days ago
        // The week met 水, 火, 山 and 石, with 石 counted once although it was answered twice. Of
        // these, only 水 and 山 were right.
        QCOMPARE(week.charactersMet, 4);
        QCOMPARE(week.charactersRight, 2);
        // Most missed is ordered by misses: 石 was wrong twice today and 火 once three days ago.
        QCOMPARE(week.mostMissed.size(), 2);
        QCOMPARE(week.mostMissed[0].item, u"石"_s);
        QCOMPARE(week.mostMissed[0].misses, 2);
        QCOMPARE(week.scores.size(), 1);

        const QStringList texts = paintedTexts(*window.canvas());
        // 33% fits one right answer out of today's three wnnx answers. 96 is the week's only
        // score.
        for (const QString &expected : {u"小明的学习报告"_s, u"听发音认汉字"_s, u"我念你写"_s, u"综合测试"_s,
                                        u"学过的字"_s, u"答对的字"_s, u"石"_s, u"错2次"_s, u"火"_s,
                                        u"错1次"_s, u"50%"_s, u"33%"_s, u"96"_s, u"今天"_s})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        // The heading spans the 7 days ending today and counts only days with learning: 2 days,
        // and 8 + 2 = 10 minutes.
        QVERIFY(texts.contains(u"2026年12月8日 — 12月14日　学了 2 天，一共 10 分钟"_s));
        QVERIFY(!texts.contains(ReportCanvas::emptyText()));
        // 田 was missed 20 days ago, outside the week, so it must not be painted.
        QVERIFY(!texts.contains(u"田"_s));

        // Switching to the month rebuilds the chart, and the two range buttons act as one
        // exclusive choice.
        QTest::mouseClick(button(window, u"btn_month"_s), Qt::LeftButton);
        QCOMPARE(window.days(), 30);
        QVERIFY(!button(window, u"btn_week"_s)->isChecked());
        const ReportChart &month = window.canvas()->chart();
        QCOMPARE(month.days.size(), 30);
        // 田 joins the week's four characters, and the 70 from twenty days ago comes first of the
        // two scores.
        QCOMPARE(month.charactersMet, 5);
        QCOMPARE(month.scores.size(), 2);
        QCOMPARE(month.scores.first().score, 70);
        QVERIFY(paintedTexts(*window.canvas()).contains(u"田"_s));

        QTest::mouseClick(button(window, u"btn_week"_s), Qt::LeftButton);
        QCOMPARE(window.days(), 7);
        QCOMPARE(window.canvas()->chart().scores.size(), 1);
        // Changing the range must show no dialog at all.
        QVERIFY(dialogs.shown.isEmpty());
    }

    void anEmptyReportSaysSoKindly()
    {
        RecordRig rig;
        ScriptedDialogs dialogs;
        ReportWindow window(rig.store, rig.child, u"小明"_s, dialogs, nullptr);
        // A store with no events gives an empty chart. The kind sentence and the heading are still
        // painted, but 每天学习几分钟 is not.
        QVERIFY(window.canvas()->chart().isEmpty());
        const QStringList texts = paintedTexts(*window.canvas());
        QVERIFY(texts.contains(u"还没有学习记录，快去学一学吧！"_s));
        QVERIFY(texts.contains(u"小明的学习报告"_s));
        QVERIFY(!texts.contains(u"每天学习几分钟"_s));
    }

    void savesAPdf()
    {
        RecordRig rig;
        fillRecord(rig);
        ScriptedDialogs dialogs;
        ReportWindow window(rig.store, rig.child, u"小明"_s, dialogs, nullptr);
        const QString file = rig.dir.filePath(u"报告.pdf"_s);
        // Written without its ending: the window adds it.
        dialogs.savePaths = {rig.dir.filePath(u"报告"_s)};
        QTest::mouseClick(button(window, u"btn_pdf"_s), Qt::LeftButton);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with %PDF, and the size check asks for more than a bare header.
        QVERIFY(pdf.read(4) == "%PDF");
        QVERIFY(pdf.size() > 1000);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].icon, Dialogs::Icon::Information);
        // Exactly one information dialog appears, and it names the full path with the added .pdf
        // ending.
        QVERIFY(dialogs.shown[0].text.endsWith(file));

        // Saving over it asks first; "否" leaves it.
        dialogs.savePaths = {file};
        dialogs.answers = {Dialogs::Answer::No};
        QTest::mouseClick(button(window, u"btn_pdf"_s), Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 2);
        // The question quotes only the file name. Answering No adds no further dialog, so the
        // count stays at 2.
        QVERIFY(dialogs.shown[1].isQuestion);
        QCOMPARE(dialogs.shown[1].text, u"“报告.pdf”已经有了，要换成这份报告吗？"_s);

        // A folder that cannot be written says so.
        QVERIFY(!window.savePdf(rig.dir.filePath(u"没有/报告.pdf"_s)));
        QCOMPARE(dialogs.shown.size(), 3);
        QCOMPARE(dialogs.shown[2].icon, Dialogs::Icon::Error);
    }

    void printsOnePage()
    {
        RecordRig rig;
        fillRecord(rig);
        ScriptedDialogs dialogs;
        ReportWindow window(rig.store, rig.child, u"小明"_s, dialogs, nullptr);
        QTest::mouseClick(button(window, u"btn_print"_s), Qt::LeftButton);
        QPrintPreviewDialog *preview = window.printPreview();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), u"打印学习报告"_s);
        auto *pages = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(pages);
        // The preview lays out its pages after it opens, so QTRY_COMPARE polls until the count
        // reaches 1 or the timeout fails the test.
        QTRY_COMPARE(pages->pageCount(), 1);
        preview->close();
    }
};

// QTEST_MAIN makes the application object and runs the private slots in order, initTestCase first.
QTEST_MAIN(TestReportWindow)
#include "test_reportwindow.moc"
