// The per-lesson test window of books 3 and 5, TFrm_Chinese_LessonTest_Preview:
// a book-3 lesson with every type 1 to 15 answered through input events and
// handed in (marks, counts with the needs-check line, score, feedback sound,
// answer list, the explanation box), its listening buttons and what they
// played, a question whose answers do not match its brackets, a media-choice
// question without its options a row, the load error, and the print copy at
// two font sizes to PDF with its preview.

#include "MainWindowProbe.h"
#include "ShellFixture.h"
#include "SampleWindow.h"
#include "ServicesRig.h"
#include "TestWindowRig.h"

#include "content/EncodedField.h"
#include "exams/MeasuredLayout.h"
#include "exams/PaperLayout.h"
#include "exams/QuestionBank.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/PrintCopy.h"
#include "exams/ui/TFrm_Chinese_LessonTest_Preview.h"
#include "exams/ui/Tfrm_mkcy.h"
#include "platform/ui/PagedPrint.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Attributes = QList<QPair<QString, QString>>;

// Renders a solid-colour image into PNG bytes in memory through a QBuffer, so picture labels and
// mark images load real pixels.
QByteArray png(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One question element; every value but "item13" encoded as the files are.
QByteArray element(const QString &name, const Attributes &attributes)
{
    // The byte-level form of the question encoder: every value except item13 goes through
    // EncodeField, and each element ends its own line.
    QByteArray xml = "<" + name.toUtf8();
    for (const auto &[key, value] : attributes)
        xml += " " + key.toUtf8() + "=\"" + (key == u"item13" ? value : EncodeField(value)).toUtf8() + "\"";
    return xml + "/>\n";
}

// Lesson c1s1 of book 3: every type 1 to 15, a fill-in whose answers do not
// match its brackets and a media choice without its options a row; c2s1 has
// a question of its own.
QByteArray lessonTest()
{
    // The order matters: entry i becomes element c1s1_(i+1). The second entry has three brackets
    // but two answers. The fourth, c1s1_4, has an item7 that is no number, which draws the warning
    // the tests ignore.
    const QList<Attributes> questions{
        {{u"ty"_s, u"1"_s}, {u"bt"_s, u"一、听一听，填一填。"_s}, {u"topicsnd"_s, u"t1"_s}, {u"snd_type"_s, u"内容"_s},
         {u"item1"_s, u"春天来了，(  )开了，(  )绿了。"_s}, {u"item2"_s, u"花|草"_s}},
        {{u"ty"_s, u"1"_s}, {u"bt"_s, u"多出来的括号"_s}, {u"item1"_s, u"(  )(  )(  )"_s}, {u"item2"_s, u"a|b"_s}},
        {{u"ty"_s, u"2"_s}, {u"bt"_s, u"二、读一读，写一写。"_s}, {u"topicsnd"_s, u"春天"_s}, {u"snd_type"_s, u"词语"_s},
         {u"item1"_s, u"读句子：﹏_"_s}, {u"item2"_s, u"天亮了."_s}},
        {{u"ty"_s, u"3"_s}, {u"bt"_s, u"没有每行几项"_s}, {u"item1"_s, u"选一选"_s}, {u"item2"_s, u"甲"_s},
         {u"item3"_s, u"乙"_s}, {u"item6"_s, u"A"_s}, {u"item7"_s, u"两"_s}},
        {{u"ty"_s, u"3"_s}, {u"bt"_s, u"三、听一听，选一选。"_s}, {u"topicsnd"_s, u"t3"_s},
         {u"item1"_s, u"小猫在哪里？"_s}, {u"item2"_s, u"在树上"_s}, {u"item3"_s, u"cat.png"_s},
         {u"item4"_s, u"b1.mp3"_s}, {u"item5"_s, u"在床下"_s}, {u"item6"_s, u"B"_s}, {u"item7"_s, u"2"_s}},
        {{u"ty"_s, u"4"_s}, {u"bt"_s, u"四、选出写春天的词语。"_s}, {u"item1"_s, u"哪些是春天的景色？"_s},
         {u"item2"_s, u"春暖花开"_s}, {u"item3"_s, u"白雪皑皑"_s}, {u"item4"_s, u"柳绿花红"_s},
         {u"item5"_s, u"秋高气爽"_s}, {u"item8"_s, u"13"_s}, {u"item11"_s, u"right"_s}, {u"item12"_s, u"spring.png"_s}},
        {{u"ty"_s, u"5"_s}, {u"bt"_s, u"五、选出带三点水的字。"_s}, {u"item1"_s, u"选一选"_s}, {u"item2"_s, u"河"_s},
         {u"item3"_s, u"林"_s}, {u"item4"_s, u"湖"_s}, {u"item5"_s, u"松"_s}, {u"item8"_s, u"13"_s}},
        {{u"ty"_s, u"6"_s}, {u"bt"_s, u"六、连一连。"_s}, {u"item1"_s, u"红红的"_s}, {u"item2"_s, u"太阳"_s},
         {u"item3"_s, u"绿绿的"_s}, {u"item4"_s, u"小草"_s}, {u"item9"_s, u"1234"_s}},
        {{u"ty"_s, u"7"_s}, {u"bt"_s, u"七、划去括号里用错的字。"_s}, {u"item1"_s, u"我们"_s}, {u"item2"_s, u"在"_s},
         {u"item3"_s, u"再"_s}, {u"item4"_s, u"学校读书。"_s}, {u"item8"_s, u"2"_s}},
        {{u"ty"_s, u"8"_s}, {u"bt"_s, u"八、判断对错。"_s},
         {u"item1"_s, u"“春”字有九画。(     )\r\n“天”字有四画。(     )"_s}, {u"item2"_s, u"√|√"_s}},
        {{u"ty"_s, u"9"_s}, {u"bt"_s, u"九、写一写春天。"_s}, {u"item1"_s, u"用几句话写写春天。"_s},
         {u"item2"_s, u"作文"_s}},
        {{u"ty"_s, u"10"_s}, {u"bt"_s, u"春天的故事"_s}, {u"item1"_s, u"春天来了，小草绿了，花儿开了。"_s}},
        {{u"ty"_s, u"11"_s}, {u"bt"_s, u"十、听录音，填一填。"_s}, {u"topicsnd"_s, u"t11"_s},
         {u"snd_type"_s, u"听录音"_s}, {u"item1"_s, u"录音里说的是(  )。"_s}, {u"item2"_s, u"春雨"_s}},
        {{u"ty"_s, u"12"_s}, {u"bt"_s, QString()}, {u"item1"_s, u"春风﹏_地吹着。"_s}, {u"item2"_s, u"轻轻"_s}},
        {{u"ty"_s, u"13"_s}, {u"bt"_s, u"第二部分　阅读"_s}, {u"item1"_s, u"读一读，想一想。"_s}},
        {{u"ty"_s, u"14"_s}, {u"bt"_s, u"十一、读短文。"_s}, {u"item1"_s, u"春天到了，燕子飞回来了。"_s},
         {u"item2"_s, u"燕子|春天"_s}},
        {{u"ty"_s, u"15"_s}, {u"bt"_s, u"十二、读一读。"_s}, {u"item1"_s, u"小河_______地流着。"_s},
         {u"item2"_s, u"哗哗"_s}},
    };
    // Naming every question c1s1_ puts all seventeen under the key c1s1. The c2s1_1 element after
    // them is picked only by the key c2s1.
    QByteArray xml = "<LessonTest>\n";
    for (qsizetype i = 0; i < questions.size(); ++i)
        xml += element(u"c1s1_"_s + QString::number(i + 1), questions.at(i));
    xml += element(u"c2s1_1"_s, {{u"ty"_s, u"9"_s}, {u"bt"_s, u"另一课"_s}, {u"item1"_s, u"x"_s}});
    return xml + "</LessonTest>\n";
}

void writeData(const QString &root)
{
    writeFile(root, u"Data/rj/xml/LessonTest3.xml"_s, lessonTest());
    // Mark pictures whose names end in "small" are 16 wide and the rest 40. All are 40 tall.
    for (const QString &mark : {u"dui"_s, u"cuo"_s, u"dsmall"_s, u"csmall"_s, u"hssmall"_s, u"hslarge"_s, u"nokey"_s})
        writeFile(root, u"Data/"_s + mark + u".png"_s, png(mark.endsWith(u"small") ? 16 : 40, 40, Qt::red));
    writeFile(root, u"Data/rj/TestPicture/book3/cat.png"_s, png(90, 70, Qt::darkYellow));
    writeFile(root, u"Data/rj/TestPicture/book3/spring.png"_s, png(120, 120, Qt::green));
    // The sound files only need to exist. The tests compare the path a channel was given, not the
    // audio.
    for (const QString &sound : {u"t1"_s, u"t3"_s, u"t11"_s, u"b1"_s})
        writeFile(root, u"Data/rj/TestSound/book3/"_s + sound + u".mp3"_s, "ID3");
    // 春天.mp3 is the word sound for topicsnd 春天 (snd_type 词语). test4.mp3 under sndsoft is the sound
    // played after hand-in.
    writeFile(root, u"Data/rj/sound/春天.mp3"_s, "ID3");
    writeFile(root, u"Data/sndsoft/test4.mp3"_s, "ID3");
}

// The window in a panel of 1100 × 760 over a data directory.
struct TestWindow : TestWindowRig<TFrm_Chinese_LessonTest_Preview>
{
    // Book 3 by default, in a panel of fixed size so that positions and sizes checked in the tests
    // are stable.
    explicit TestWindow(const QString &root, int book = 3)
        : TestWindowRig(root, book, QSize(1100, 760))
    {
    }

    // The title, key, question file and paper folder are all set before show(). The load dialogs
    // are already recorded when open returns.
    void open(const QString &key = u"c1s1"_s)
    {
        window->setTitleText(u"【春天来了】测验"_s);
        window->setLessonKey(key);
        window->setQuestionFile(LessonTestFileName(rig.state.currentBook));
        window->setPaperFolder(u"book"_s + QString::number(rig.state.currentBook));
        window->show();
    }

    // The window's own listening channel, which is separate from the rig's shared wordSound
    // channel.
    QString played() const { return window->listening().currentSource(); }
    // Resolves a backslash-separated path under the data root, the same form the window hands to
    // its channels.
    QString file(const QString &relative) const { return rig.paths.resolve(relative); }
};

// Eleven lines from seventeen elements. The mismatched fill-in and c1s1_4 get none, nor do types
// 10, 13, 14 and 15, which table B gives no key line. A stored "|" shows here as "，".
const QStringList kAnswerList{
    u"第1题：花，草"_s, u"第2题：天亮了."_s, u"第3题：B"_s,    u"第4题：AC"_s,  u"第5题：AC"_s,   u"第6题：1234"_s,
    u"第7题：再"_s,     u"第8题：√，√"_s,    u"第9题：作文"_s, u"第10题：春雨"_s, u"第11题：轻轻"_s,
};

} // namespace

class TestLessonTestPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths lookups away from the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
        QVERIFY(m_dir.isValid());
        writeData(m_dir.path());
    }

    void answerTheLessonAndHandIn()
    {
        TestWindow t(m_dir.path());
        // The warning about c1s1_4's item7 comes while the paper loads, so it must be ignored
        // before open.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"c1s1_4.*item7"_s));
        t.open();
        TFrm_Chinese_LessonTest_Preview &w = *t.window;
        QCOMPARE(w.windowTitle(), u"语文每课测试"_s);
        QCOMPARE(w.lblbiaoti->text(), u"【春天来了】测验"_s);
        QCOMPARE(w.lblbiaoti->font().family(), u"微软雅黑"_s);
        QCOMPARE(w.lblbiaoti->font().pixelSize(), 37);
        QCOMPARE(w.lblbiaoti->height(), 70);
        QCOMPARE(w.ScrollBox1->paperColour(), QColor(238, 249, 253));
        QVERIFY(w.isTestRunning());
        QCOMPARE(t.rig.shell.timeText, u"计时开始"_s);
        // The question whose answers do not match its brackets said so and was left out.
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QCOMPARE(t.rig.dialogs.shown[0].caption, u"特别说明！"_s);
        QCOMPARE(t.rig.dialogs.shown[0].text, u"题目的答案数量和括号数量不匹配，请核实一下！"_s);
        // With both the mismatched question and c1s1_4 left out, fifteen questions remain, so no
        // sixteenth panel exists.
        QVERIFY(!w.findChild<QLabel *>(u"lbl_pnl16"_s));
        QCOMPARE(w.AnswerKeyMemo->toPlainText(), kAnswerList.join(u'\n'));
        // Headings as stored, navy; the first question 28 below the dotted line.
        QLabel *first = t.find<QLabel>(u"lbl_pnl1"_s);
        QCOMPARE(first->text(), u"一、听一听，填一填。"_s);
        QCOMPARE(first->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(first->y(), w.shpline->y() + 28);
        QCOMPARE(t.find<QLabel>(u"lbl_pnl12"_s)->text(), u" "_s); // the empty heading

        // Listening: the content button, the word speaker, the long button, an option, a caption.
        t.click(t.find<QToolButton>(u"btn_listen1"_s));
        // The played source is the resolved backslash path under the book's TestSound folder.
        QCOMPARE(t.played(), t.file(u"Data\\rj\\TestSound\\book3\\t1.mp3"_s));
        QCOMPARE(t.find<QToolButton>(u"btn_listen1"_s)->size(), QSize(45, 46));
        t.click(t.find<QToolButton>(u"btn_listen2"_s));
        QCOMPARE(t.played(), t.file(u"Data\\rj\\sound\\春天.mp3"_s));
        t.click(t.find<QToolButton>(u"btn_listen3"_s));
        QCOMPARE(t.played(), t.file(u"Data\\rj\\TestSound\\book3\\t3.mp3"_s));
        QCOMPARE(t.find<QToolButton>(u"btn_listen3"_s)->text(), u"　点击播放本题听力部分"_s);
        auto *optionSound = t.find<QPushButton>(u"btn_option3_C"_s);
        QCOMPARE(optionSound->text(), u"播放本选项听力"_s);
        t.click(optionSound);
        QCOMPARE(t.played(), t.file(u"Data\\rj\\TestSound\\book3\\b1.mp3"_s));
        t.click(t.find<QToolButton>(u"btn_listen11"_s));
        QCOMPARE(t.find<QToolButton>(u"btn_listen11"_s)->text(), u"听录音"_s);
        QCOMPARE(t.played(), t.file(u"Data\\rj\\TestSound\\book3\\t11.mp3"_s));
        QVERIFY(t.rig.wordSound.currentSource().isEmpty()); // none of them on the shared channel

        // 1: one right, one wrong; the boxes sit on the text's line.
        QLineEdit *box1 = t.find<QLineEdit>(u"txt_blank1_1"_s);
        QWidget *text1 = t.find<QWidget>(u"lbl_nr1"_s);
        // A blank sits on the same line as its text, to the right of it.
        QCOMPARE(box1->y(), text1->y());
        QVERIFY(box1->x() > text1->x());
        typeChinese(box1, u"花"_s);
        QLineEdit *wrongBox = t.find<QLineEdit>(u"txt_blank1_2"_s);
        typeChinese(wrongBox, u"树"_s);
        // 2: a full stop is the key's dot here.
        typeChinese(t.find<QLineEdit>(u"txt_blank2_1"_s), u"天亮了。"_s);
        // 3: the picture option.
        QVERIFY(!t.find<QLabel>(u"img_option3_B"_s)->pixmap().isNull());
        // Option B of this question is only a picture, so its label reads "(B):" with no text.
        t.choose(3, u"(B):"_s);
        // 4: C, then A.
        t.choose(4, u"(C):柳绿花红"_s);
        t.choose(4, u"(A):春暖花开"_s);
        // 5: A only, wrong.
        t.choose(5, u"(A):河"_s);
        // 6: (1)-(2), (3)-(4).
        const auto label = [&](int n) { return t.find<QLabel>(u"lbl_lx6_"_s + QString::number(n)); };
        // Labels are linked by clicking them two at a time. The second pair is clicked 4 then 3
        // and still makes the 3–4 link, so the answer matches "1234".
        t.click(label(1));
        t.click(label(2));
        t.click(label(4));
        t.click(label(3));
        // 7: strike out 再.
        t.click(t.find<QLabel>(u"lbl_nr3_7"_s));
        // 8: √ for the first, wrong × for the second.
        auto *trueFalse1 = t.find<QComboBox>(u"txt_blank8_1"_s);
        // From the start, one Down gives × and two give √.
        QTest::keyClick(trueFalse1, Qt::Key_Down);
        QTest::keyClick(trueFalse1, Qt::Key_Down);
        QCOMPARE(trueFalse1->currentText(), u"√"_s);
        auto *trueFalse2 = t.find<QComboBox>(u"txt_blank8_2"_s);
        QTest::keyClick(trueFalse2, Qt::Key_Down);
        QCOMPARE(trueFalse2->currentText(), u"×"_s);
        QVERIFY(trueFalse2->y() > trueFalse1->y()); // on the second line
        // 9: a composition box.
        auto *free = t.find<QPlainTextEdit>(u"txt_free9"_s);
        // The composition box has a fixed height of 400.
        QCOMPARE(free->height(), 400);
        typeChinese(free, u"春天真美。"_s);
        // 11 and 12: blanks checked by hand.
        typeChinese(t.find<QLineEdit>(u"txt_blank11_1"_s), u"春雨"_s);
        // The passages: underlined words, a filled blank.
        auto *underlined = t.find<QTextBrowser>(u"txt_passage14"_s);
        QCOMPARE(underlined->toPlainText(), u"春天到了，燕子飞回来了。"_s);
        auto *filled = t.find<QTextBrowser>(u"txt_passage15"_s);
        // The filled passage shows its answer in place of the underscores, with two spaces on each
        // side.
        QCOMPARE(filled->toPlainText(), u"小河  哗哗  地流着。"_s);

        t.click(w.btn_jiaojuan);
        QVERIFY(w.isHandedIn());
        QVERIFY(!w.isTestRunning());
        QVERIFY(!w.Timer1.isActive());
        for (QPushButton *button : {w.btn_jiaojuan, w.btn_print, w.btn_bg, w.btn_hand})
            QVERIFY(button->isHidden());
        QCOMPARE(w.pnl_result->width(), 200);
        // Counted per graded answer. Right: the first blank of 1, 2, 3, 4, 6, 7 and the first box
        // of 8, which is 7. Wrong: the 树 blank, 5 (A where AC is due) and the × box, which is 3.
        // Needs check: 9, 11 and 12, which is 3.
        QCOMPARE(w.lbl_right->text(), u"7题"_s);
        QCOMPARE(w.lbl_wrong->text(), u"3题"_s);
        QCOMPARE(w.lbl_check->text(), u"3题"_s);
        // (7 + 3) × 100 div 13.
        QCOMPARE(w.lbl_score->text(), u"76分"_s);
        QCOMPARE(w.score(), std::optional<int>(76));
        // The hand-in sound goes to the shared channel, not the window's listening channel.
        QCOMPARE(t.rig.wordSound.currentSource(), t.file(u"Data\\sndsoft\\test4.mp3"_s));
        QCOMPARE(t.rig.dialogs.shown.size(), 2);
        QCOMPARE(t.rig.dialogs.shown[1].caption, u"试卷判断说明"_s);
        QCOMPARE(t.rig.dialogs.shown[1].text, ExplanationText());

        // Thirteen graded answers; the free answer's large needs-check picture.
        const QList<QLabel *> marks =
            w.ScrollBox1->paper()->findChildren<QLabel *>(QRegularExpression(u"^mark\\d+$"_s));
        QCOMPARE(marks.size(), 13);
        // A control's mark is the one whose left edge starts at the control's right edge. It
        // returns null when none does.
        const auto markOf = [&](QWidget *control) -> QLabel * {
            for (QLabel *mark : marks) {
                if (mark->x() == control->x() + control->width())
                    return mark;
            }
            return nullptr;
        };
        // A wrong blank's mark 8 above its bottom.
        QLabel *wrongMark = markOf(wrongBox);
        QVERIFY(wrongMark);
        QCOMPARE(wrongMark->property("markPicture").toString(), u"Data\\csmall.png"_s);
        QCOMPARE(wrongMark->y(), wrongBox->y() + wrongBox->height() - 8);
        int large = 0;
        // Each match adds 1, so exactly one mark, the composition's, uses the large needs-check
        // picture.
        for (QLabel *mark : marks)
            large += mark->property("markPicture").toString() == u"Data\\hslarge.png";
        QCOMPARE(large, 1);
    }

    // The main window opens this window for books 3 and 5, with the lesson's
    // title, its question key and the book's folders; Tfrm_mkcy for the others.
    void mainWindowOpensItForBooks3And5()
    {
        Shell shell;
        writeData(shell.dir.path());
        writeFile(shell.dir.path(), u"Data/rj/xml/unit3.xml"_s,
                  QString(u"<root><b text=\"二年级上册\"><u text=\"第一单元\"><l text=\"春天来了\"/></u>"
                          "<u text=\"第二单元\"><l text=\"秋天到\"/></u></b></root>"_s)
                      .toUtf8());
        Tfrm_Main &w = *shell.window;
        w.show();
        // Under the chosen book, the second unit's first lesson is 秋天到. Its test opens on lesson
        // c2s1, whose only question gives "第1题：略".
        shell.chooseGrade(3);
        const QModelIndex book = w.catalogue().index(0, 0);
        ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(0, 0, w.catalogue().index(1, 0, book)));
        w.tbtestClick();
        auto *test = ui(w).pnl_rszc->findChild<TFrm_Chinese_LessonTest_Preview *>();
        QVERIFY(test && test->isVisible());
        QCOMPARE(test->lblbiaoti->text(), u"【秋天到】测验"_s);
        QVERIFY(test->ScrollBox1);
        QCOMPARE(test->ScrollBox1->style().pictureFolder, u"Data\\rj\\TestPicture\\book3"_s);
        // Lesson c2s1's own question, a free answer only.
        QCOMPARE(test->AnswerKeyMemo->toPlainText(), u"第1题：略"_s);
        QVERIFY(!ui(w).pnl_rszc->findChild<Tfrm_mkcy *>());

        // Book 1 opens Tfrm_mkcy in its place.
        w.TBlessonClick();
        shell.chooseGrade(1);
        // Choosing book 1 and its second unit's first lesson opens Tfrm_mkcy. The book-3 window
        // stays alive but hidden.
        ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(0, 0, w.catalogue().index(1, 0, w.catalogue().index(0, 0))));
        w.tbtestClick();
        auto *mkcy = ui(w).pnl_rszc->findChild<Tfrm_mkcy *>();
        QVERIFY(mkcy && mkcy->isVisible());
        QVERIFY(!test->isVisible());
    }

    void missingTestFile()
    {
        QTemporaryDir dir;
        TestWindow t(dir.path());
        t.open();
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QCOMPARE(t.rig.dialogs.shown[0].caption, u"测试文件丢失或损坏"_s);
        QCOMPARE(t.rig.dialogs.shown[0].text, u"没有找到本测试文件！\r请重新安装软件，或与客服联系。"_s);
        // QTRY_VERIFY gives the event loop time to remove the window after the error dialog.
        QTRY_VERIFY(t.window.isNull());
    }

    // Another lesson: its own question only, a free answer that counts whole.
    void lessonWithOnlyAFreeAnswer()
    {
        TestWindow t(m_dir.path());
        t.open(u"c2s1"_s);
        QCOMPARE(t.window->AnswerKeyMemo->toPlainText(), u"第1题：略"_s);
        t.click(t.window->btn_jiaojuan);
        // One free answer, needing a check: all of it counts.
        QCOMPARE(t.window->lbl_check->text(), u"1题"_s);
        // A needs-check answer counts toward the score, so one such answer out of one gives 1 ×
        // 100 div 1.
        QCOMPARE(t.window->lbl_score->text(), u"100分"_s);
    }

    // "打印" offers five sizes; each builds a white copy 704 wide without
    // answer controls, previewed as "试卷打印系统" and gone when it closes.
    void printCopy_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("size");
        // Rows run in the order added, so "default" records m_defaultCopyHeight before "large"
        // compares against it.
        QTest::addRow("default") << u"采用默认字号"_s << 13;
        QTest::addRow("large") << u"采用大字号"_s << 18;
    }
    void printCopy()
    {
        QFETCH(QString, entry);
        QFETCH(int, size);
        TestWindow t(m_dir.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"item7"_s));
        t.open();
        typeChinese(t.find<QLineEdit>(u"txt_blank1_1"_s), u"花"_s);
        t.click(t.window->btn_print);
        QMenu *menu = t.window->printMenu();
        QTRY_VERIFY(menu->isVisible());
        // The menu opens with its top at the print button's bottom edge.
        QCOMPARE(menu->y(), t.window->btn_print->mapToGlobal(QPoint(0, t.window->btn_print->height())).y());
        QStringList captions;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            // Separators are recorded as "-" and each entry as its text plus its status tip, which
            // holds the point size.
            captions.append(action->isSeparator() ? u"-"_s : action->text() + u' ' + action->statusTip());
            if (action->text() == entry)
                chosen = action;
        }
        QCOMPARE(captions, (QStringList{u"采用默认字号 13"_s, u"-"_s, u"采用较小字号 11"_s, u"采用小字号 9"_s, u"-"_s,
                                        u"采用稍大字号 15"_s, u"采用大字号 18"_s}));
        QVERIFY(chosen);
        // Clicking at the entry's centre runs the menu's own trigger path.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());

        QTRY_VERIFY(t.window->printPreview());
        QPrintPreviewDialog *preview = t.window->printPreview();
        QCOMPARE(preview->windowTitle(), u"试卷打印系统"_s);
        PrintCopy *copy = t.window->printCopy();
        QVERIFY(copy);
        QCOMPARE(copy->width(), 704);
        QCOMPARE(copy->fontSize(), size);
        QCOMPARE(copy->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(copy->findChildren<QLineEdit *>().isEmpty());
        QVERIFY(copy->findChildren<QComboBox *>().isEmpty());
        QVERIFY(copy->findChildren<QToolButton *>().isEmpty());
        QVERIFY(copy->findChildren<QPushButton *>().isEmpty());
        QStringList texts;
        for (QTextBrowser *box : copy->findChildren<QTextBrowser *>())
            texts.append(box->toPlainText());
        const QString all = texts.join(u'\n');
        QVERIFY(all.contains(u"读句子：___"_s)); // the wavy line printed as a low line
        QVERIFY(!all.contains(u"﹏"_s));
        QVERIFY(all.contains(u"春天来了，(  )开了，(  )绿了。"_s)); // brackets as written, no answer
        QVERIFY(!all.contains(u"春天来了，(  )开了，(  )绿了。花"_s));
        QVERIFY(all.contains(u"(A):春暖花开"_s));
        QVERIFY(all.contains(u"(2) 太阳"_s));
        QVERIFY(all.contains(u"小河  哗哗  地流着。"_s));
        auto *title = copy->findChild<QLabel *>(u"lbl_title"_s);
        QCOMPARE(title->text(), u"【春天来了】测验"_s);
        // The title is two points larger than the body, converted to pixels by EmPixels.
        QCOMPARE(title->font().pixelSize(), EmPixels(size + 2));

        // The copy printed to a PDF, landscape, scaled to the page width.
        const QString file = screenshotFolder() + u"/lessontest-print-"_s + QString::number(size) + u".pdf"_s;
        QPdfWriter writer(file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
        writer.setTitle(u"试卷打印系统"_s);
        int pages = 0;
        {
            QPainter painter(&writer);
            // The page is the printable rectangle in device pixels at the writer's resolution.
            // PaintPaper asks for new pages through the callback and returns how many it used.
            const QRectF page(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
            pages = PaintPaper(painter, *copy, page, [&writer] { return writer.newPage(); });
        }
        QVERIFY(pages >= 2);
        QVERIFY(readFile(file).startsWith("%PDF"));
        // The larger the font, the longer the copy.
        if (size == 18)
            QVERIFY(copy->height() > m_defaultCopyHeight);
        else
            m_defaultCopyHeight = copy->height();

        // The copy is watched through a QPointer so that its deletion when the preview closes can
        // be observed.
        const QPointer<PrintCopy> gone = copy;
        preview->close();
        QTRY_VERIFY(!t.window->printPreview());
        QTRY_VERIFY(gone.isNull());
    }

    // Closing the window frees its own listening channel.
    void closingFreesTheListening()
    {
        TestWindow t(m_dir.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"item7"_s));
        t.open();
        t.click(t.find<QToolButton>(u"btn_listen1"_s));
        // The channel is captured before close so that the test can see it freed together with the
        // window.
        QPointer<SoundChannel> channel = &t.window->listening();
        t.window->close();
        QTRY_VERIFY(t.window.isNull());
        QVERIFY(channel.isNull());
    }

private:
    // One data directory for all the tests, written once in initTestCase.
    QTemporaryDir m_dir;
    // The copy height at the default size, kept for the large-size row.
    int m_defaultCopyHeight = 0;
};

QTEST_MAIN(TestLessonTestPreview)
#include "test_lessontestpreview.moc"
