// The per-lesson test window Tfrm_mkcy: the sample review lesson answered
// through input events and handed in (marks, counts, score, answer list,
// feedback sound), the load error, a lesson without questions, the clock,
// the background colour, heading sounds, the wheel, printing to PDF, and the
// leave-test question of the main window with a running test.

#include "MainWindowProbe.h"
#include "ShellFixture.h"
#include "SampleWindow.h"
#include "TestWindowRig.h"

#include "exams/QuestionBank.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/Tfrm_mkcy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The per-lesson window in a panel of 1100 × 760.
struct TestWindow : TestWindowRig<Tfrm_mkcy>
{
    // The panel is fixed at 1100 × 760. That is wider than 1024, so on a wide screen
    // floatingButtons expects the hand-in button at 1100 − 125 = 975.
    explicit TestWindow(const QString &root, int book = 1)
        : TestWindowRig(root, book, QSize(1100, 760))
    {
    }

    // The title defaults to the review heading that answerTheReviewAndHandIn checks. The question
    // file name is taken from rig.state.currentBook, so the bank that is read follows the rig's
    // book.
    void open(const QString &key, const QString &title = u"【复习】测验"_s)
    {
        window->setTitleText(title);
        window->setLessonKey(key);
        window->setQuestionFile(LessonTestFileName(rig.state.currentBook));
        // Showing comes last. Right after open, the tests expect the paper to be built, the test
        // running, Timer1 active and the shell's time text set to 计时开始.
        window->show();
    }
};

// The answer-key memo expected for lesson c8s3 has one line per question 1 to 11, joined with '\n'
// when compared. The free answer of question 11 has 略 in place of a key.
const QStringList kReviewKey{
    u"第1题：二，四"_s, u"第2题：B"_s,        u"第3题：AC"_s,  u"第4题：C"_s,
    u"第5题：AC"_s,     u"第6题：1423"_s,     u"第7题：再"_s,  u"第8题：大人"_s,
    u"第9题：山水，日月"_s, u"第10题：√"_s, u"第11题：略"_s,
};

} // namespace

class TestMkcy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Qt's test mode sends QStandardPaths locations to test folders, so settings written by
        // the windows do not land in the user's real ones.
        QStandardPaths::setTestModeEnabled(true);
        // Every test except missingQuestionBank reads the generated sample data, so its absence
        // stops the run here with a hint.
        QVERIFY2(QFileInfo::exists(dataFile(u"rj/xml/LessonTest1.xml"_s)), "build the sample_data target first");
        installFontSubstitutions();
    }

    // The review lesson of book 1 holds one question of every type 1 to 11.
    void answerTheReviewAndHandIn()
    {
        TestWindow t(sampleDataRoot());
        // c8s3 is the review lesson of book 1 whose key is kReviewKey.
        t.open(u"c8s3"_s);
        Tfrm_mkcy &w = *t.window;
        QCOMPARE(w.lblbiaoti->text(), u"【复习】测验"_s);
        QVERIFY(w.isTestRunning());
        QCOMPARE(t.rig.shell.timeText, u"计时开始"_s);
        QVERIFY(w.Timer1.isActive());
        // The result panel has width 0 before hand-in and is widened to 200 afterwards.
        QCOMPARE(w.pnl_result->width(), 0);
        QCOMPARE(w.AnswerKeyMemo->toPlainText(), kReviewKey.join(u'\n'));
        QCOMPARE(t.find<QLabel>(u"lbl_pnl1"_s)->text(), u" 1、填一填。"_s);

        // 1: both blanks right.
        typeChinese(t.find<QLineEdit>(u"txt_blank1_1"_s), u"二"_s);
        // The spaces around 四 do not make this blank wrong: the final count of 10 right answers
        // includes both blanks of question 1.
        typeChinese(t.find<QLineEdit>(u"txt_blank1_2"_s), u" 四 "_s);
        // 2: the picture is the sun.
        t.choose(2, u"(B):太阳"_s);
        // 3: both characters to write.
        t.choose(3, u"(C):人"_s);
        t.choose(3, u"(A):天"_s);
        t.choose(3, u"(B):地"_s);
        // B is clicked a second time. Question 3 still counts as right against the key AC, so the
        // second click leaves only A and C chosen.
        t.choose(3, u"(B):地"_s);
        // 4: wrong on purpose.
        t.choose(4, u"(A):一个"_s);
        // 5: C first, then A.
        t.choose(5, u"(C):森"_s);
        // Question 5 is also keyed AC and counts as right although C was chosen before A.
        t.choose(5, u"(A):林"_s);
        // 6: (1) then (3) moves the selection; linked wrongly, cleared, linked right.
        const auto label = [&](int n) { return t.find<QLabel>(u"lbl_lx6_"_s + QString::number(n)); };
        t.click(label(1));
        t.click(label(3));
        QCOMPARE(label(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Clicking label 3 while label 1 is selected moves the red selection to 3 and turns 1 back
        // to black.
        QCOMPARE(label(3)->palette().color(QPalette::WindowText), QColor(Qt::red));
        t.click(label(4));
        t.click(label(1));
        t.click(label(2));
        const int linking = 8; // after the 4 boxes of question 1 and the groups of 2 to 5
        QCOMPARE(t.window->ScrollBox1->sheet().at(linking).kind, SlotKind::Linking);
        QCOMPARE(t.window->ScrollBox1->sheet().at(linking).connections, u"3412"_s);
        // The linking slot already records its connections and a Wrong state before hand-in.
        QCOMPARE(t.window->ScrollBox1->sheet().at(linking).state, SlotState::Wrong);
        // The clear button resets the links and the label colours, so the second round of clicks
        // starts from nothing.
        t.click(t.find<QPushButton>(u"btn_clear6"_s));
        QCOMPARE(label(3)->palette().color(QPalette::WindowText), QColor(Qt::black));
        t.click(label(4));
        t.click(label(1));
        t.click(label(3));
        t.click(label(2));
        // 7: strike out the wrong 再.
        QLabel *wrongWord = t.find<QLabel>(u"lbl_nr3_7"_s);
        t.click(wrongWord);
        // Clicking a word of question 7 marks it by striking it out.
        QVERIFY(wrongWord->font().strikeOut());
        // 8: dictation.
        typeChinese(t.find<QLineEdit>(u"txtself_8"_s), u"大人"_s);
        // 9: one right, one wrong.
        typeChinese(t.find<QLineEdit>(u"txt_blank9_1"_s), u"山水"_s);
        QLineEdit *wrongBox = t.find<QLineEdit>(u"txt_blank9_2"_s);
        typeChinese(wrongBox, u"日日"_s);
        // 10: the drop-down, by keyboard: × then √.
        auto *trueFalse = t.find<QComboBox>(u"txt_blank10_1"_s);
        // The drop-down starts with no choice (index −1, as wheelScrollsThePaper also shows), so
        // the first Down gives × and the second gives √.
        QTest::keyClick(trueFalse, Qt::Key_Down);
        QTest::keyClick(trueFalse, Qt::Key_Down);
        QCOMPARE(trueFalse->currentText(), u"√"_s);
        // 11: a free answer.
        typeChinese(t.find<QPlainTextEdit>(u"txt_free11"_s), u"天、地、人"_s);
        // Question 1 shows only as many boxes as it has blanks; its third box exists but stays
        // hidden.
        QVERIFY(!t.find<QLineEdit>(u"txt_blank1_3"_s)->isVisible()); // the spare boxes

        // After hand-in the test stops, the clock stops and the floating buttons are hidden.
        t.click(w.btn_jiaojuan);
        QVERIFY(w.isHandedIn());
        QVERIFY(!w.isTestRunning());
        QVERIFY(!w.Timer1.isActive());
        for (QPushButton *button : {w.btn_jiaojuan, w.btn_print, w.btn_bg, w.btn_hand})
            QVERIFY(button->isHidden());
        QCOMPARE(w.pnl_result->width(), 200);
        QVERIFY(w.pnl_result->isVisible());
        QCOMPARE(w.lbl_right->text(), u"10题"_s);
        QCOMPARE(w.lbl_wrong->text(), u"2题"_s);
        // Twelve graded answers with 10 right give 10 × 100 / 12 = 83.3, shown as 83分. The free
        // answer is not counted on either side.
        QCOMPARE(w.lbl_score->text(), u"83分"_s);
        // The feedback sound for this result is test3.mp3 under the data folder.
        QCOMPARE(t.rig.wordSound.currentSource(), dataFile(u"sndsoft/test3.mp3"_s));

        // Twelve graded answers and the free answer's no-key picture.
        const QList<QLabel *> marks = w.ScrollBox1->paper()->findChildren<QLabel *>(
            QRegularExpression(u"^mark\\d+$"_s));
        // There is one mark per graded answer, twelve in all: two blanks each for questions 1 and
        // 9 plus one each for the other eight. The thirteenth is the no-key picture of question
        // 11.
        QCOMPARE(marks.size(), 13);
        int wrongMarks = 0;
        // A mark counts as wrong when its picture name contains cuo or csmall. Each bool adds 0 or
        // 1.
        for (QLabel *mark : marks)
            wrongMarks += mark->property("markPicture").toString().contains(u"cuo"_s)
                || mark->property("markPicture").toString().contains(u"csmall"_s);
        // The two wrong marks are those of question 4 and the second box of question 9, matching
        // the 2题 shown.
        QCOMPARE(wrongMarks, 2);
        // The wrong box's mark: at its right edge, just under it.
        const QRect box = wrongBox->geometry();
        QLabel *boxMark = nullptr;
        for (QLabel *mark : marks) {
            // A box's mark is placed with its top-left corner on the box's bottom-right corner.
            if (mark->geometry().topLeft() == QPoint(box.x() + box.width(), box.y() + box.height()))
                boxMark = mark;
        }
        QVERIFY(boxMark);
        // A wrong text box gets the small cross picture, whose path is stored with a backslash.
        QCOMPARE(boxMark->property("markPicture").toString(), u"Data\\csmall.png"_s);
        QVERIFY(!boxMark->pixmap().isNull());
    }

    void missingQuestionBank()
    {
        QTemporaryDir dir;
        // The file is malformed XML because the c1s1 element is never closed. The second root has
        // no file at all, and both roots must lead to the same dialog.
        writeFile(dir.path(), u"Data/rj/xml/LessonTest1.xml"_s, "<broken><c1s1 ty=\"MQ==\"></broken>");
        for (const QString &root : {dir.path(), QString(dir.path() + u"/none"_s)}) {
            TestWindow t(root);
            t.open(u"c1s1"_s);
            QCOMPARE(t.rig.dialogs.shown.size(), 1);
            QCOMPARE(t.rig.dialogs.shown[0].caption, u"题库文件丢失或损坏"_s);
            QCOMPARE(t.rig.dialogs.shown[0].text,
                     u"没有找到题库文件（或者是您的题库结构已经损坏）！\r请重新安装软件，或与客服联系。"_s);
            // QTRY_VERIFY polls while processing events, so the window may be removed through the
            // event loop rather than at once. The test then never starts, and the shell's time
            // text stays empty.
            QTRY_VERIFY(t.window.isNull());
            QVERIFY(t.rig.shell.timeText.isEmpty());
        }
    }

    // A lesson without questions: the title only, and handing it in gives
    // no score and plays nothing.
    void lessonWithoutQuestions()
    {
        TestWindow t(sampleDataRoot());
        // c2s1 has no questions in the sample bank. It opens without a dialog and with an empty
        // answer key.
        t.open(u"c2s1"_s, u"【a o e】测验"_s);
        QVERIFY(t.rig.dialogs.shown.isEmpty());
        QVERIFY(t.window->AnswerKeyMemo->toPlainText().isEmpty());
        t.click(t.window->btn_jiaojuan);
        // With nothing to grade, no score text is set, the right count reads 0题, score() is false
        // and no sound source is set.
        QCOMPARE(t.window->lbl_score->text(), QString());
        QCOMPARE(t.window->lbl_right->text(), u"0题"_s);
        QVERIFY(!t.window->score());
        QVERIFY(t.rig.wordSound.currentSource().isEmpty());
    }

    void clock_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("text");
        QTest::addRow("first tick") << 0 << u"用时：00分01秒"_s;
        QTest::addRow("75 seconds") << 74 << u"用时：01分15秒"_s;
        // 5999 seconds plus this tick make 6000 = 100 minutes 0 seconds. The minute field keeps
        // only two digits, so it reads 00分00秒.
        QTest::addRow("100 minutes") << 5999 << u"用时：00分00秒"_s;
    }
    void clock()
    {
        QFETCH(int, before);
        QFETCH(QString, text);
        TestWindow t(sampleDataRoot());
        t.open(u"c1s1"_s);
        // Setting TimeCount and calling the tick slot directly checks the text without waiting for
        // the timer. For example, 74 becomes 75 seconds, shown as 01分15秒.
        t.window->TimeCount = before;
        t.window->Timer1Timer();
        QCOMPARE(t.rig.shell.timeText, text);
        // Hiding the window stops its clock.
        t.window->hide();
        QVERIFY(!t.window->Timer1.isActive());
    }

    void backgroundColour()
    {
        TestWindow t(sampleDataRoot());
        t.open(u"c1s1"_s);
        t.rig.dialogs.colours = {QColor(255, 240, 200)};
        t.click(t.window->btn_bg);
        QCOMPARE(t.window->ScrollBox1->paperColour(), QColor(255, 240, 200));
        QCOMPARE(t.window->ScrollBox1->paper()->palette().color(QPalette::Window), QColor(255, 240, 200));
        // The colour is stored packed as 0xRRGGBB: 255, 240 and 200 are FF, F0 and C8.
        QCOMPARE(t.rig.state.testLook.lessonTestColor, 0xFFF0C8u);
    }

    // "手写板" opens the pad and closes it again; a pad that cannot start says so.
    void padButton()
    {
        class StandInPad final : public BuiltInPad
        {
        public:
            // The assignment yields true, so opening this pad always succeeds and marks it open.
            bool openPad() override { return open = true; }
            void closePad() override { open = false; }
            bool isPadOpen() const override { return open; }
            bool open = false;
        };
        TestWindow t(sampleDataRoot());
        t.open(u"c1s1"_s);
        // The rig starts with no built-in pad, so the first click shows one dialog and starts
        // nothing.
        t.click(t.window->btn_hand);
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QVERIFY(!t.rig.pad.isRunning());
        t.rig.dialogs.shown.clear();
        t.rig.pad.setBuiltInPad([] { return std::make_unique<StandInPad>(); });
        t.click(t.window->btn_hand);
        QVERIFY(t.rig.pad.isRunning());
        // A second click on the same button closes the running pad, with no dialog on either
        // click.
        t.click(t.window->btn_hand);
        QVERIFY(!t.rig.pad.isRunning());
        QVERIFY(t.rig.dialogs.shown.isEmpty());
    }

    void headingSound_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<bool>("plays");
        QTest::addRow("book 1 reads its headings") << 1 << true;
        // Both rows open c1s1. Only book 1 has a sound for the first heading's text.
        QTest::addRow("book 7 does not") << 7 << false;
    }
    void headingSound()
    {
        QFETCH(int, book);
        QFETCH(bool, plays);
        TestWindow t(sampleDataRoot(), book);
        t.open(u"c1s1"_s);
        QLabel *heading = t.find<QLabel>(u"lbl_pnl1"_s);
        // Local, scene and global positions are the same point. Only the entering matters here,
        // because it turns the heading red.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(heading, &enter);
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(heading, &leave);
        // Leaving turns the heading back to its green (0, 128, 0).
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        t.click(heading);
        const QString expected = book == 1 ? dataFile(u"rj/sound/看图，填上合适的字。.mp3"_s) : QString();
        QCOMPARE(t.rig.wordSound.currentSource(), expected);
        // For book 7 the source is empty and QFileInfo::exists on an empty path is false, which
        // matches plays = false.
        QCOMPARE(QFileInfo::exists(expected), plays);
    }

    // The wheel over a drop-down box scrolls the paper one step and leaves
    // the box's choice alone.
    void wheelScrollsThePaper()
    {
        TestWindow t(sampleDataRoot());
        t.open(u"c8s3"_s);
        QScrollBar *bar = t.window->ScrollBox1->verticalScrollBar();
        // The paper must scroll well past 30 so that one step down from 20 is not clipped by the
        // maximum.
        QVERIFY(bar->maximum() > 30);
        auto *trueFalse = t.find<QComboBox>(u"txt_blank10_1"_s);
        bar->setValue(20);
        // An angle delta of −120 is one wheel notch down. Sent to the combo box, it moves the bar
        // from 20 to 30 and leaves the box at index −1.
        QWheelEvent down(QPointF(5, 5), trueFalse->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(trueFalse, &down);
        QCOMPARE(bar->value(), 30);
        QCOMPARE(trueFalse->currentIndex(), -1);
        QWheelEvent up(QPointF(5, 5), t.window->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        // A notch up over the title label, outside the paper, still scrolls the paper back by the
        // same step of 10.
        QApplication::sendEvent(t.window->lblbiaoti, &up);
        QCOMPARE(bar->value(), 20);
    }

    void floatingButtons()
    {
        TestWindow t(sampleDataRoot());
        t.open(u"c1s1"_s);
        Tfrm_mkcy &w = *t.window;
        // Both the offsets and the gaps depend on the screen width. Above 1024 px, the hand-in
        // button sits 125 from the right edge with 20 px gaps; otherwise it sits 100 from the edge
        // with 8 px gaps.
        const bool wide = w.screen()->geometry().width() > 1024;
        const int gap = wide ? 20 : 8;
        QCOMPARE(w.btn_jiaojuan->x(), w.width() - (wide ? 125 : 100));
        // The four buttons are chained right to left: hand-in, print, background, hand pad.
        QCOMPARE(w.btn_print->x() + w.btn_print->width() + gap, w.btn_jiaojuan->x());
        QCOMPARE(w.btn_bg->x() + w.btn_bg->width() + gap, w.btn_print->x());
        QCOMPARE(w.btn_hand->x() + w.btn_hand->width() + gap, w.btn_bg->x());
        for (QPushButton *button : {w.btn_jiaojuan, w.btn_print, w.btn_bg, w.btn_hand}) {
            QCOMPARE(button->y(), 32);
            QVERIFY(button->isVisible());
        }
        // The window follows its panel.
        t.panel->resize(900, 600);
        QCOMPARE(w.size(), QSize(900, 600));
        QCOMPARE(w.btn_jiaojuan->x(), 900 - (wide ? 125 : 100));
    }

    // The paper as it stands, answers included, printed to PDF; the preview
    // opens with its caption.
    void printsThePaper()
    {
        TestWindow t(sampleDataRoot());
        t.open(u"c8s3"_s);
        // One typed answer goes onto the paper so that the print shows answers as they stand.
        typeChinese(t.find<QLineEdit>(u"txt_blank1_1"_s), u"二"_s);
        const QString file = screenshotFolder() + u"/mkcy-print.pdf"_s;
        QPdfWriter writer(file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
        writer.setTitle(u"晨读乐园试卷打印"_s);
        int pages = 0;
        {
            QPainter painter(&writer);
            // The paint rectangle is taken in device pixels at the writer's resolution. The 12.7
            // mm margins are already taken off, so the paper is laid out inside them.
            const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
            // paintPaper asks for each further page through the callback and returns how many
            // pages it drew. The painter's scope ends before the file is read, so the PDF is
            // finished first.
            pages = t.window->paintPaper(painter, page, [&writer] { return writer.newPage(); });
        }
        // The paper is longer than one landscape page at the page width.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        const QByteArray pdf = readFile(file);
        // The written file must start with the PDF header.
        QVERIFY(pdf.startsWith("%PDF"));

        t.click(t.window->btn_print);
        QVERIFY(t.window->printPreview());
        QCOMPARE(t.window->printPreview()->windowTitle(), u"打印预览"_s);
        // Opening the preview leaves the paper scrolled to the top.
        QCOMPARE(t.window->ScrollBox1->verticalScrollBar()->value(), 0);
        t.window->printPreview()->close();
        // Closing the preview clears printPreview(), possibly only after events run, hence the
        // polling check.
        QTRY_VERIFY(!t.window->printPreview());
    }

    // In the main window: a running test asks before word learning; Cancel
    // stays, OK hides the test and its clock.
    void leaveTestQuestion()
    {
        Shell shell;
        writeFile(shell.dir.path(), u"Data/rj/xml/LessonTest1.xml"_s,
                  "<t><c2s1_1 ty=\"" + EncodeField(u"8"_s).toLatin1() + "\" bt=\"" + EncodeField(u"听写"_s).toLatin1()
                      + "\" item1=\"" + EncodeField(u"天地"_s).toLatin1() + "\"/></t>");
        Tfrm_Main &w = *shell.window;
        w.show();
        shell.chooseGrade(1);
        const QModelIndex book = w.catalogue().index(0, 0);
        // The lesson is row 0 under row 1 of the first book in the catalogue.
        ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(0, 0, w.catalogue().index(1, 0, book))); // 天地人
        w.tbtestClick();
        QPointer<Tfrm_mkcy> test = ui(w).pnl_rszc->findChild<Tfrm_mkcy *>();
        QVERIFY(test);
        QVERIFY(test->isVisible());
        QCOMPARE(test->lblbiaoti->text(), u"【天地人】测验"_s);
        QCOMPARE(test->AnswerKeyMemo->toPlainText(), u"第1题：天地"_s);
        QVERIFY(ui(w).pnltime->isVisible());
        QCOMPARE(ui(w).pnltime->text(), u"计时开始"_s);

        shell.dialogs.shown.clear();
        // The first answer is Cancel, so the question is asked once and the test window stays
        // visible with its toolbar button still checked.
        shell.dialogs.answers = {Dialogs::Answer::Cancel};
        w.tb_zcxxClick();
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"确定要进入字词学习吗？"_s);
        QVERIFY(test->isVisible());
        QVERIFY(ui(w).tbtest->isChecked());

        shell.dialogs.answers = {Dialogs::Answer::Ok};
        // With OK the test window hides, its clock stops and the time panel hides, but the panel
        // keeps its 计时开始 text.
        w.tb_zcxxClick();
        QVERIFY(!test->isVisible());
        QVERIFY(!test->Timer1.isActive());
        QVERIFY(!ui(w).pnltime->isVisible());
        QCOMPARE(ui(w).pnltime->text(), u"计时开始"_s);

        // A new opening replaces the window; after hand-in nothing is asked.
        w.tbtestClick();
        // Opening the test again replaces the old window, which the QPointer shows by becoming
        // null.
        QTRY_VERIFY(test.isNull());
        test = ui(w).pnl_rszc->findChild<Tfrm_mkcy *>();
        QVERIFY(test && test->isVisible());
        // Once the new test is handed in, leaving asks nothing and simply hides the window.
        test->btn_jiaojuanClick();
        shell.dialogs.shown.clear();
        w.tb_zcxxClick();
        QVERIFY(shell.dialogs.shown.isEmpty());
        QVERIFY(!test->isVisible());
    }

    // Pictures of the review paper before and after hand-in, in the main
    // window on the sample content, for people to look at.
    void screenshots()
    {
        SampleWindow sample;
        QVERIFY(sample.open());
        Tfrm_Main &w = *sample.window;
        const QModelIndex book = w.catalogue().index(0, 0);
        // Row 2 under row 7 of the first book is the lesson whose title is 复习.
        ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(2, 0, w.catalogue().index(7, 0, book))); // 复习
        QCOMPARE(w.state().lessonTitle, u"复习"_s);
        // The catalogue has come in beside the content panel: let the frame settle.
        QCoreApplication::sendPostedEvents();
        w.tbtestClick();
        Tfrm_mkcy *test = ui(w).pnl_rszc->findChild<Tfrm_mkcy *>();
        QVERIFY(test && test->isVisible());
        test->TimeCount = 74;
        // One tick from 74 puts 用时：01分15秒 on the first picture.
        test->Timer1Timer();
        QVERIFY(w.grab().save(screenshotFolder() + u"/mkcy-before.png"_s));

        const auto box = [&](const QString &name) { return test->findChild<QLineEdit *>(name); };
        typeChinese(box(u"txt_blank1_1"_s), u"二"_s);
        typeChinese(box(u"txt_blank1_2"_s), u"三"_s);
        // Question 2's option is clicked directly among the buttons of its panel pnl2, without
        // going through the rig.
        for (QAbstractButton *option : test->findChild<QWidget *>(u"pnl2"_s)->findChildren<QAbstractButton *>()) {
            if (option->text() == u"(B):太阳")
                option->click();
        }
        typeChinese(box(u"txtself_8"_s), u"大人"_s);
        typeChinese(box(u"txt_blank9_1"_s), u"山水"_s);
        QTest::mouseClick(test->findChild<QLabel *>(u"lbl_nr3_7"_s), Qt::LeftButton);
        test->btn_jiaojuanClick();
        // Three pictures are taken after hand-in: at the top, halfway down and at the end of the
        // paper.
        test->ScrollBox1->verticalScrollBar()->setValue(0);
        QVERIFY(w.grab().save(screenshotFolder() + u"/mkcy-after.png"_s));
        test->ScrollBox1->verticalScrollBar()->setValue(test->ScrollBox1->verticalScrollBar()->maximum() / 2);
        QVERIFY(w.grab().save(screenshotFolder() + u"/mkcy-after-middle.png"_s));
        test->ScrollBox1->verticalScrollBar()->setValue(test->ScrollBox1->verticalScrollBar()->maximum());
        QVERIFY(w.grab().save(screenshotFolder() + u"/mkcy-after-end.png"_s));
    }
};

QTEST_MAIN(TestMkcy)
#include "test_mkcy.moc"
