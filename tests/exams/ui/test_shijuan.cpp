// The comprehensive test paper Tfrm_shijuan: the sample final paper of book 1
// answered through input events with some wrong answers and handed in
// (deducted score, marks, counts with the answers to check, the explanation
// box, the refused second hand-in and print), scores past both ends of the
// points, the frame, the missing paper, printing, and the paper opened and
// closed from the main window's menu.

#include "MainWindowProbe.h"
#include "ShellFixture.h"
#include "SampleWindow.h"
#include "TestWindowRig.h"

#include "content/EncodedField.h"
#include "exams/PaperFiles.h"
#include "exams/ui/Tfrm_shijuan.h"
#include "exams/ui/TestResultPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A paper window in a panel of 1200 × 800.
struct PaperWindow : TestWindowRig<Tfrm_shijuan>
{
    explicit PaperWindow(const QString &root, int book = 1)
        : TestWindowRig(root, book, QSize(1200, 800))
    {
    }

    void open(const QString &paper, int book = 1) { openPaper(paper, book); }

    QList<QLabel *> marks() const
    {
        return window->ScrollBox1->paper()->findChildren<QLabel *>(QRegularExpression(u"^mark\\d+$"_s));
    }
};

const QStringList kFinalKey{
    u"第1题：小，下"_s, u"第2题：明"_s,     u"第3题：人，山"_s, u"第4题：AC"_s,      u"第5题：1423"_s,
    u"第6题：A"_s,      u"第7题：水，和"_s, u"第8题：×"_s,      u"第9题：阴止"_s, u"第10题：出来"_s,
    u"第11题：喜欢，因为春天很美。"_s,
};

} // namespace

class TestShijuan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFileInfo::exists(dataFile(u"rj/ceshi/book1/期末测试.xml"_s)), "build the sample_data target first");
        installFontSubstitutions();
    }

    // The final paper of book 1 holds the paper-only types 12, 13, 14 and 16
    // among the others; five answers are wrong, worth 5 + 5 + 10 + 5 + 5 points.
    void answerTheFinalPaperAndHandIn()
    {
        PaperWindow t(sampleDataRoot());
        t.open(u"期末测试"_s);
        Tfrm_shijuan &w = *t.window;
        QCOMPARE(w.lblbiaoti->text(), u"一年级上册————期末测试"_s);
        QCOMPARE(w.lbl_time->text(), u"计时开始"_s);
        QVERIFY(w.Timer1.isActive());
        QCOMPARE(w.pnl_result->width(), 0);
        QCOMPARE(w.AnswerKeyMemo->toPlainText(), kFinalKey.join(u'\n'));
        QCOMPARE(t.find<QLabel>(u"lbl_pnl2"_s)->text(), u"1. 写出意思相反的字。"_s);

        // 13: one right, one wrong.
        typeChinese(t.find<QLineEdit>(u"txt_blank2_1"_s), u"小"_s);
        typeChinese(t.find<QLineEdit>(u"txt_blank2_2"_s), u"上"_s);
        // 2 (type 1): wrong. 16: checked by hand, whatever is written.
        typeChinese(t.find<QLineEdit>(u"txt_blank3_1"_s), u"吃"_s);
        typeChinese(t.find<QLineEdit>(u"txt_blank4_1"_s), u"米"_s);
        // 5: A and C.
        t.choose(5, u"(C):花儿红了"_s);
        t.choose(5, u"(A):小草绿了"_s);
        // 6: 小鸟 with 飞, 小鱼 with 游.
        const auto label = [&](int n) { return t.find<QLabel>(u"lbl_lx6_"_s + QString::number(n)); };
        t.click(label(1));
        t.click(label(4));
        t.click(label(3));
        t.click(label(2));
        // 2: wrong.
        t.choose(9, u"(B):睡觉"_s);
        // 1: both right, one in full-width spaces.
        typeChinese(t.find<QLineEdit>(u"txt_blank10_1"_s), u"水"_s);
        typeChinese(t.find<QLineEdit>(u"txt_blank10_2"_s), u"　和"_s);
        // 10: √ where × is right.
        auto *trueFalse = t.find<QComboBox>(u"txt_blank11_1"_s);
        QTest::keyClick(trueFalse, Qt::Key_Down);
        QTest::keyClick(trueFalse, Qt::Key_Down);
        QCOMPARE(trueFalse->currentText(), u"√"_s);
        // 7: the first pair right, the second left alone.
        t.click(t.find<QLabel>(u"lbl_nr3_12"_s));
        // 8 and 11.
        typeChinese(t.find<QLineEdit>(u"txtself_13"_s), u"出来"_s);
        typeChinese(t.find<QPlainTextEdit>(u"txt_free14"_s), u"喜欢。"_s);

        t.click(w.btn_jiaojuan);
        QVERIFY(w.isHandedIn());
        QVERIFY(!w.Timer1.isActive());
        QCOMPARE(w.pnl_result->width(), 200);
        QVERIFY(w.pnl_result->isVisible());
        QCOMPARE(w.pnl_result->lbl_score->text(), u"70分"_s);
        QCOMPARE(w.pnl_result->lbl_right->text(), u"7题"_s);
        QCOMPARE(w.pnl_result->lbl_wrong->text(), u"5题"_s);
        QCOMPARE(w.pnl_result->lbl_check->text(), u"3题"_s);
        QCOMPARE(t.rig.wordSound.currentSource(), dataFile(u"sndsoft/test4.mp3"_s));
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QCOMPARE(t.rig.dialogs.shown[0].caption, u"试卷判断说明"_s);
        QVERIFY(t.rig.dialogs.shown[0].text.startsWith(u"【特别说明】：\r\r1、在交卷判分时"_s));
        // The toolbar stays.
        for (QToolButton *button : {w.btn_bg, w.btn_hand, w.btn_print, w.btn_info, w.btn_jiaojuan, w.btn_exit})
            QVERIFY(button->isVisible());

        // Seven right, five wrong and two boxes to check, each with its mark;
        // the free answer's large mark too.
        const QList<QLabel *> marks = t.marks();
        QCOMPARE(marks.size(), 15);
        QStringList pictures;
        for (QLabel *mark : marks)
            pictures.append(mark->property("markPicture").toString());
        QCOMPARE(pictures.count(u"Data\\hssmall.png"_s), 2);
        QCOMPARE(pictures.count(u"Data\\hslarge.png"_s), 1);
        // A wrong blank's mark: at its right edge, 8 pixels up from under it.
        const QRect box = t.find<QLineEdit>(u"txt_blank2_2"_s)->geometry();
        bool placed = false;
        for (QLabel *mark : marks)
            placed = placed || mark->geometry().topLeft() == QPoint(box.x() + box.width(), box.y() + box.height() - 8);
        QVERIFY(placed);

        // A second hand-in is refused and changes nothing.
        t.rig.dialogs.shown.clear();
        typeChinese(t.find<QLineEdit>(u"txt_blank2_2"_s), u"下"_s);
        t.click(w.btn_jiaojuan);
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QCOMPARE(t.rig.dialogs.shown[0].caption, u"晨读乐园说明！"_s);
        QCOMPARE(t.rig.dialogs.shown[0].text, u"交卷后，不能重复再交卷啦！"_s);
        QCOMPARE(w.pnl_result->lbl_score->text(), u"70分"_s);
        QCOMPARE(t.marks().size(), 15);

        // Nor does a paper handed in print.
        t.rig.dialogs.shown.clear();
        t.click(w.btn_print);
        QVERIFY(!w.printPreview());
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QCOMPARE(t.rig.dialogs.shown[0].caption, u"试卷打印说明！"_s);
        QCOMPARE(t.rig.dialogs.shown[0].text, u"试卷测试完成后不能再打印了！\r\r\r请在试卷测试之前进行试卷打印！"_s);
    }

    // Points come from "item13" of each question and are taken from 100,
    // never from what the paper's points add up to.
    void deductedScore_data()
    {
        QTest::addColumn<QByteArray>("points");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("sound");
        QTest::addRow("paper of 60 points, all right") << QByteArray("30") << true << u"100分"_s << u"test1"_s;
        QTest::addRow("wrong answers worth 160") << QByteArray("80") << false << u"-60分"_s << u"test9"_s;
        QTest::addRow("wrong answers worth 20") << QByteArray("10") << false << u"80分"_s << u"test3"_s;
        QTest::addRow("points that are no number") << QByteArray("十") << false << u"100分"_s << u"test1"_s;
    }
    void deductedScore()
    {
        QFETCH(QByteArray, points);
        QFETCH(bool, answer);
        QFETCH(QString, score);
        QFETCH(QString, sound);
        QTemporaryDir dir;
        writeFile(dir.path(), u"Data/rj/ceshi/book1/小测.xml"_s,
                  "<p>"
                      + PaperQuestionXml(u"4"_s, u"一、选一选。"_s,
                                 {{"item1", u"哪个是“天”？"_s}, {"item2", u"天"_s}, {"item3", u"地"_s}, {"item6", u"A"_s}},
                                 points)
                      + PaperQuestionXml(u"1"_s, u"二、填一填。"_s, {{"item1", u"（　　）地"_s}, {"item2", u"天"_s}}, points)
                      + "</p>");
        writeFile(dir.path(), u"Data/sndsoft/"_s + sound + u".mp3"_s, "not really an mp3");
        PaperWindow t(dir.path());
        t.open(u"小测"_s);
        if (answer) {
            t.choose(1, u"(A):天"_s);
            typeChinese(t.find<QLineEdit>(u"txt_blank2_1"_s), u"天"_s);
        }
        t.click(t.window->btn_jiaojuan);
        QCOMPARE(t.window->pnl_result->lbl_score->text(), score);
        QCOMPARE(t.rig.wordSound.currentSource(), dir.path() + u"/Data/sndsoft/"_s + sound + u".mp3"_s);
    }

    void missingPaper()
    {
        PaperWindow t(sampleDataRoot());
        t.open(u"没有这张试卷"_s);
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QCOMPARE(t.rig.dialogs.shown[0].caption, u"测试文件丢失或损坏"_s);
        QCOMPARE(t.rig.dialogs.shown[0].text, u"没有找到本测试文件！\r请重新安装软件，或与客服联系。"_s);
        QTRY_VERIFY(t.window.isNull());
    }

    // The toolbar in its order with the time label filling the rest, the
    // title and the footer across the paper, the rules box, the clock.
    void frame()
    {
        PaperWindow t(sampleDataRoot());
        t.open(u"第1单元测试"_s);
        Tfrm_shijuan &w = *t.window;
        QCOMPARE(w.windowTitle(), u"《晨读乐园》——综合测试"_s);
        QCOMPARE(w.ToolBar1->geometry(), QRect(0, 0, w.width(), 56));
        const QList<QToolButton *> buttons{w.btn_bg, w.btn_hand, w.btn_print, w.btn_info, w.btn_jiaojuan, w.btn_exit};
        const QStringList captions{u"  背  景  "_s, u"手 写 板"_s, u"  打   印  "_s,
                                   u"说　明"_s,     u"   交  卷   "_s, u"  退  出  "_s};
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons.at(i)->text(), captions.at(i));
            QCOMPARE(buttons.at(i)->size(), QSize(103, 55));
            if (i > 0)
                QVERIFY(buttons.at(i)->x() > buttons.at(i - 1)->x());
        }
        QCOMPARE(w.btn_hand->toolTip(), u"打开或关闭手写板"_s);
        QCOMPARE(w.lbl_time->x() + w.lbl_time->width(), w.ToolBar1->width() - 20);
        QCOMPARE(w.lbl_time->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        w.TimeCount = 74;
        w.Timer1Timer();
        QCOMPARE(w.lbl_time->text(), u"用时：01分15秒"_s);

        const int paperWidth = w.ScrollBox1->paper()->width();
        QCOMPARE(w.lblbiaoti->geometry(), QRect(0, 0, paperWidth, 89));
        QCOMPARE(w.Shape1->width(), paperWidth);
        QCOMPARE(t.find<QLabel>(u"lbl_pnl1"_s)->y(), w.Shape1->y() + 28);
        QCOMPARE(w.pnl_footer->width(), paperWidth);
        QVERIFY(w.pnl_footer->text().contains(u"一年级上册"_s));
        QVERIFY(w.pnl_footer->text().contains(u"第1单元测试"_s));
        QVERIFY(w.pnl_footer->text().contains(u"姓名："_s));
        QCOMPARE(w.pnl_footer->y() + w.pnl_footer->height(), w.ScrollBox1->paper()->height());
        QCOMPARE(w.pnl_footer->height(), 70);
        QCOMPARE(w.ScrollBox1->paper()->palette().color(QPalette::Window), QColor(238, 249, 253));

        t.click(w.btn_info);
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QCOMPARE(t.rig.dialogs.shown[0].caption, u"试卷判断说明"_s);
        QVERIFY(t.rig.dialogs.shown[0].text.startsWith(u"１、因为采用电脑进行判断，有些答案内容不固定，无\r\r　　法准确判断。"_s));

        // The background goes into PaperColor; the window follows its panel.
        t.rig.dialogs.colours = {QColor(255, 240, 200)};
        t.click(w.btn_bg);
        QCOMPARE(w.ScrollBox1->paperColour(), QColor(255, 240, 200));
        QCOMPARE(t.rig.state.testLook.paperColor, 0xFFF0C8u);
        t.panel->resize(1000, 700);
        QCOMPARE(w.size(), QSize(1000, 700));
        QCOMPARE(w.lbl_time->x() + w.lbl_time->width(), 1000 - 20);
        QCOMPARE(w.lblbiaoti->width(), w.ScrollBox1->paper()->width());

        t.click(w.btn_exit);
        QTRY_VERIFY(t.window.isNull());
    }

    // Before hand-in the paper prints as it stands, from its top.
    void printsThePaper()
    {
        PaperWindow t(sampleDataRoot());
        t.open(u"期末测试"_s);
        typeChinese(t.find<QLineEdit>(u"txt_blank2_1"_s), u"小"_s);
        const QString file = screenshotFolder() + u"/shijuan-print.pdf"_s;
        {
            QPdfWriter writer(file);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                             QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
            writer.setTitle(u"晨读乐园试卷打印"_s);
            QPainter painter(&writer);
            const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
            const int pages = t.window->paintPaper(painter, page, [&writer] { return writer.newPage(); });
            QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        }
        QVERIFY(readFile(file).startsWith("%PDF"));

        t.window->ScrollBox1->verticalScrollBar()->setValue(100);
        t.click(t.window->btn_print);
        QVERIFY(t.window->printPreview());
        QCOMPARE(t.window->ScrollBox1->verticalScrollBar()->value(), 0);
        t.window->printPreview()->close();
        QTRY_VERIFY(!t.window->printPreview());
    }

    // From the main window's menu: the paper covers the window and its
    // status bar until it closes; a missing paper closes itself.
    void openedFromTheMenu()
    {
        Shell shell;
        writeFile(shell.dir.path(), u"Data/rj/ceshi/book9/五上期末.xml"_s,
                  "<p>" + PaperQuestionXml(u"14"_s, u"一、基础知识"_s, {}, "") + "</p>");
        Tfrm_Main &w = *shell.window;
        w.show();
        shell.chooseGrade(7);
        startSequence(w).buildPaperMenu();
        QAction *book9 = ui(w).pop_ceshi->actions().at(8);
        QVERIFY(book9->menu());
        book9->menu()->actions().first()->trigger();
        Tfrm_shijuan *paper = ui(w).pnl_shijuan->findChild<Tfrm_shijuan *>();
        QVERIFY(paper && paper->isVisible());
        QPointer<Tfrm_shijuan> watched = paper;
        QCOMPARE(paper->paperFolder(), u"book9"_s);
        QCOMPARE(paper->lblbiaoti->text(), u"五年级上册————五上期末"_s);
        QCOMPARE(paper->lbl_time->text(), u"计时开始"_s);
        QVERIFY(ui(w).pnl_shijuan->isVisible());
        QCOMPARE(ui(w).pnl_shijuan->geometry(), w.rect());
        QCOMPARE(paper->geometry(), ui(w).pnl_shijuan->rect());
        QVERIFY(!w.statusBar()->isVisible());
        QVERIFY(!ui(w).pnltime->isVisible());
        QVERIFY(shell.dialogs.shown.isEmpty());

        QTest::mouseClick(paper->btn_exit, Qt::LeftButton);
        QTRY_VERIFY(watched.isNull());
        QVERIFY(!ui(w).pnl_shijuan->isVisible());
        QVERIFY(w.statusBar()->isVisible());

        // The file went away after the menu was built.
        QFile::remove(shell.dir.path() + u"/Data/rj/ceshi/book9/五上期末.xml"_s);
        book9->menu()->actions().first()->trigger();
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"测试文件丢失或损坏"_s);
        QTRY_VERIFY(!ui(w).pnl_shijuan->isVisible());
        QVERIFY(w.statusBar()->isVisible());
        QVERIFY(!w.paperWindow());
    }

    // Pictures of the final paper before and after hand-in, in the main
    // window on the sample content, for people to look at.
    void screenshots()
    {
        SampleWindow sample;
        QVERIFY(sample.open());
        Tfrm_Main &w = *sample.window;
        startSequence(w).buildPaperMenu();
        QAction *paperItem = nullptr;
        for (QAction *item : ui(w).pop_ceshi->actions()) {
            if (item->text() == u"期末测试")
                paperItem = item;
        }
        QVERIFY(paperItem);
        paperItem->trigger();
        auto *paper = qobject_cast<Tfrm_shijuan *>(w.paperWindow());
        QVERIFY(paper && paper->isVisible());
        paper->TimeCount = 74;
        paper->Timer1Timer();
        QVERIFY(w.grab().save(screenshotFolder() + u"/shijuan-before.png"_s));

        const auto box = [&](const QString &name) { return paper->findChild<QLineEdit *>(name); };
        typeChinese(box(u"txt_blank2_1"_s), u"小"_s);
        typeChinese(box(u"txt_blank2_2"_s), u"上"_s);
        typeChinese(box(u"txt_blank3_1"_s), u"吃"_s);
        typeChinese(box(u"txt_blank10_1"_s), u"绿"_s);
        typeChinese(box(u"txtself_13"_s), u"春天"_s);
        paper->btn_jiaojuanClick();
        paper->ScrollBox1->verticalScrollBar()->setValue(0);
        QVERIFY(w.grab().save(screenshotFolder() + u"/shijuan-after.png"_s));
        paper->ScrollBox1->verticalScrollBar()->setValue(paper->ScrollBox1->verticalScrollBar()->maximum() / 2);
        QVERIFY(w.grab().save(screenshotFolder() + u"/shijuan-after-middle.png"_s));
        paper->ScrollBox1->verticalScrollBar()->setValue(paper->ScrollBox1->verticalScrollBar()->maximum());
        QVERIFY(w.grab().save(screenshotFolder() + u"/shijuan-after-end.png"_s));
    }
};

QTEST_MAIN(TestShijuan)
#include "test_shijuan.moc"
