// The comprehensive test paper of books 3 and 5, Tfrm_shijuan2: a table-B
// paper answered through input events and handed in (points of the wrong
// answers off 100, answers checked by hand costing nothing, wrong marks 20
// above a box's bottom, listening on the shared word channel, the answer
// list with "，"), printed at a size from its menu after hand-in; its title
// in the label laid over the emptied one, narrowing by the result panel's 200
// pixels at hand-in; its red clock; and closing it from the main window
// brings back the per-lesson test's clock when that test's button is down.

#include "MainWindowProbe.h"
#include "ShellFixture.h"
#include "TestWindowRig.h"

#include "exams/PaperFiles.h"
#include "exams/ui/Tfrm_shijuan2.h"
#include "exams/ui/TestResultPanel.h"

#include "app/Fonts.h"
#include "exams/MeasuredLayout.h"
#include "exams/ui/PrintCopy.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QTextBrowser>
#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString kLongOption = u"小猫在院子里的大树下面，眯着眼睛晒太阳，一会儿又跑到花丛里去捉蝴蝶了，玩得可开心啦"_s;

// A unit test of book 3 worth 50 points in all: a section header, two
// listening blanks of 10, a listening choice of 10, a true-or-false of 5, a
// linking of 10, a blank checked by hand (10, never taken off) and a
// strike-out of 5. The linking question has its picture on the left.
QByteArray unitPaper()
{
    return "<p>"
        + PaperQuestionXml(u"13"_s, u"第一部分　基础"_s, {{"item1", u"认真读题，仔细作答。"_s}}, "")
        + PaperQuestionXml(u"1"_s, u"一、听一听，填一填。"_s,
                           {{"topicsnd", u"p1"_s}, {"snd_type", u"内容"_s},
                            {"item1", u"春天来了，(  )开了，(  )绿了。"_s}, {"item2", u"花|草"_s}},
                           "10")
        + PaperQuestionXml(u"3"_s, u"二、听一听，选一选。"_s,
                           {{"topicsnd", u"p3"_s}, {"item1", u"小猫在哪里？"_s}, {"item2", u"在树上"_s},
                            {"item3", u"在床下"_s}, {"item4", kLongOption}, {"item6", u"B"_s}, {"item7", u"2"_s}},
                           "10")
        + PaperQuestionXml(u"8"_s, u"三、判断对错。"_s, {{"item1", u"“春”字有九画。(     )"_s}, {"item2", u"√"_s}}, "5")
        + PaperQuestionXml(u"6"_s, u"四、连一连。"_s,
                           {{"item1", u"红红的"_s}, {"item2", u"太阳"_s}, {"item3", u"绿绿的"_s}, {"item4", u"小草"_s},
                            {"item9", u"1234"_s}, {"item11", u"left"_s}, {"item12", u"sun.png"_s}},
                           "10")
        + PaperQuestionXml(u"11"_s, u"五、听录音，填一填。"_s,
                           {{"topicsnd", u"p6"_s}, {"snd_type", u"听录音"_s}, {"item1", u"录音里说的是(  )。"_s},
                            {"item2", u"春雨"_s}},
                           "10")
        + PaperQuestionXml(u"7"_s, u"六、划去括号里用错的字。"_s,
                           {{"item1", u"我们"_s}, {"item2", u"在"_s}, {"item3", u"再"_s}, {"item4", u"学校读书。"_s},
                            {"item8", u"2"_s}},
                           "5")
        + "</p>";
}

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestShijuan2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }

    void answerAPaperAndHandIn()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"Data/rj/ceshi/book3/第1单元测试.xml"_s, unitPaper());
        for (const QString &sound : {u"p1"_s, u"p3"_s, u"p6"_s})
            writeFile(dir.path(), u"Data/rj/TestSound/book3/"_s + sound + u".mp3"_s, "ID3");
        for (const QString &mark : {u"dui"_s, u"cuo"_s, u"dsmall"_s, u"csmall"_s, u"hssmall"_s, u"hslarge"_s})
            writeFile(dir.path(), u"Data/"_s + mark + u".png"_s, png(mark.endsWith(u"small") ? 16 : 40, 40));
        writeFile(dir.path(), u"Data/sndsoft/test3.mp3"_s, "ID3");
        writeFile(dir.path(), u"Data/rj/TestPicture/book3/sun.png"_s, png(120, 90));
        TestWindowRig<Tfrm_shijuan2> t(dir.path(), 3, QSize(1200, 800));
        t.openPaper(u"第1单元测试"_s, 3);
        Tfrm_shijuan2 &w = *t.window;
        QVERIFY(t.rig.dialogs.shown.isEmpty());
        QCOMPARE(w.AnswerKeyMemo->toPlainText(),
                 u"第1题：花，草\n第2题：B\n第3题：√\n第4题：1234\n第5题：春雨\n第6题：再"_s);
        QCOMPARE(t.find<QLabel>(u"lbl_pnl2"_s)->text(), u"一、听一听，填一填。"_s);

        // Listening plays on the shared word channel.
        t.click(t.find<QToolButton>(u"btn_listen2"_s));
        QCOMPARE(t.rig.wordSound.currentSource(), t.rig.paths.resolve(u"Data\\rj\\TestSound\\book3\\p1.mp3"_s));
        t.click(t.find<QToolButton>(u"btn_listen3"_s));
        QCOMPARE(t.rig.wordSound.currentSource(), t.rig.paths.resolve(u"Data\\rj\\TestSound\\book3\\p3.mp3"_s));

        typeChinese(t.find<QLineEdit>(u"txt_blank2_1"_s), u"花"_s);
        QLineEdit *wrongBox = t.find<QLineEdit>(u"txt_blank2_2"_s);
        typeChinese(wrongBox, u"树"_s); // -10
        // A long text option wraps, and a click on its last line chooses it.
        QAbstractButton *shortOption = t.option(3, u"(A):在树上"_s);
        QAbstractButton *longOption = t.option(3, u"(C):"_s + kLongOption);
        QVERIFY(longOption->height() >= 2 * shortOption->height() - 10);
        QCOMPARE(longOption->width(), shortOption->width());
        const QImage drawn = longOption->grab().toImage();
        int lowGreen = 0; // green caption pixels in the lowest quarter: the second line
        for (int y = drawn.height() * 3 / 4; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                lowGreen += pixel.green() > pixel.red() + 60 && pixel.green() > pixel.blue() + 60;
            }
        }
        QVERIFY(lowGreen > 20);
        t.click(longOption, QPoint(longOption->width() / 2, longOption->height() - 8));
        QVERIFY(longOption->isChecked());
        t.choose(3, u"(B):在床下"_s);
        auto *trueFalse = t.find<QComboBox>(u"txt_blank4_1"_s);
        QTest::keyClick(trueFalse, Qt::Key_Down);
        QCOMPARE(trueFalse->currentText(), u"×"_s); // -5
        // The linking panel stands where a question text would, right of its picture.
        QLabel *picture = t.find<QLabel>(u"img_pic5"_s);
        QWidget *linking = t.find<QWidget>(u"pnl5"_s);
        QCOMPARE(picture->geometry().topLeft(), QPoint(10, t.find<QLabel>(u"lbl_pnl5"_s)->geometry().bottom() + 21));
        QCOMPARE(picture->size(), QSize(120, 90));
        QCOMPARE(linking->x(), picture->geometry().right() + 1 + 10);
        QCOMPARE(linking->y(), picture->y());
        const auto label = [&](int n) { return t.find<QLabel>(u"lbl_lx5_"_s + QString::number(n)); };
        t.click(label(1));
        t.click(label(2));
        t.click(label(3));
        t.click(label(4));
        typeChinese(t.find<QLineEdit>(u"txt_blank6_1"_s), u"小雨"_s); // checked by hand
        // The strike-out is left alone: -5.

        QTest::mouseClick(w.btn_jiaojuan, Qt::LeftButton);
        QVERIFY(w.isHandedIn());
        QCOMPARE(w.score(), std::optional<int>(80));
        QCOMPARE(w.pnl_result->lbl_score->text(), u"80分"_s);
        QCOMPARE(w.pnl_result->lbl_right->text(), u"3题"_s);
        QCOMPARE(w.pnl_result->lbl_wrong->text(), u"3题"_s);
        QCOMPARE(w.pnl_result->lbl_check->text(), u"1题"_s);
        QCOMPARE(t.rig.wordSound.currentSource(), t.rig.paths.resolve(u"Data\\sndsoft\\test3.mp3"_s));
        QCOMPARE(t.rig.dialogs.shown.size(), 1);
        QCOMPARE(t.rig.dialogs.shown[0].caption, u"试卷判断说明"_s);
        QCOMPARE(t.rig.dialogs.shown[0].text, ExplanationText());
        // A wrong blank's mark stands 20 above the box's bottom.
        QLabel *wrongMark = nullptr;
        for (QLabel *mark : w.ScrollBox1->paper()->findChildren<QLabel *>(QRegularExpression(u"^mark\\d+$"_s))) {
            if (mark->x() == wrongBox->x() + wrongBox->width())
                wrongMark = mark;
        }
        QVERIFY(wrongMark);
        QCOMPARE(wrongMark->property("markPicture").toString(), u"Data\\csmall.png"_s);
        QCOMPARE(wrongMark->y(), wrongBox->y() + wrongBox->height() - 20);
        // A second hand-in is refused and keeps the result.
        QTest::mouseClick(w.btn_jiaojuan, Qt::LeftButton);
        QCOMPARE(t.rig.dialogs.shown.last().text, u"交卷后，不能重复再交卷啦！"_s);
        QCOMPARE(w.score(), std::optional<int>(80));

        // Printing stays after hand-in: a copy of every question, without answers.
        QAction *large = nullptr;
        for (QAction *action : w.pop_print->actions()) {
            if (action->text() == u"采用大字号")
                large = action;
        }
        QVERIFY(large);
        large->trigger();
        QTRY_VERIFY(w.printCopy());
        PrintCopy *copy = w.printCopy();
        QCOMPARE(copy->fontSize(), 18);
        QCOMPARE(copy->parentWidget()->windowTitle(), u"试卷打印系统"_s);
        QStringList texts;
        for (QWidget *child : copy->findChildren<QWidget *>()) {
            if (auto *box = qobject_cast<QTextBrowser *>(child))
                texts.append(box->toPlainText());
            else if (auto *text = qobject_cast<QLabel *>(child))
                texts.append(text->text());
        }
        const QString all = texts.join(u'\n');
        QVERIFY2(all.contains(u"二年级上册————第1单元测试"_s), qPrintable(all));
        QVERIFY(all.contains(u"春天来了，(  )开了，(  )绿了。"_s));
        QVERIFY(all.contains(u"(A):在树上"_s));
        QVERIFY(!all.contains(u"小雨"_s)); // what the child wrote stays on the screen
        QVERIFY(copy->findChildren<QLineEdit *>().isEmpty());
        static_cast<QWidget *>(copy->parent())->close();
        QTRY_VERIFY(!w.printCopy());
    }

    void titleNarrowsWithTheResultPanel()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"Data/rj/ceshi/book3/第1单元测试.xml"_s, "<p/>");
        TestWindowRig<Tfrm_shijuan2> t(dir.path(), 3, QSize(1200, 800));
        t.openPaper(u"第1单元测试"_s, 3);
        Tfrm_shijuan2 &w = *t.window;
        QVERIFY(t.rig.dialogs.shown.isEmpty());
        QCOMPARE(w.lblbiaoti->text(), QString());
        QCOMPARE(w.lblbiaoti_show->text(), u"二年级上册————第1单元测试"_s);
        QVERIFY(w.lblbiaoti_show->isVisible());
        QCOMPARE(w.lblbiaoti_show->width(), w.width() - 10);
        QCOMPARE(w.lbl_time->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        w.btn_jiaojuanClick();
        QCOMPARE(w.pnl_result->width(), 200);
        QCOMPARE(w.lblbiaoti_show->width(), w.width() - 200 - 10);
        QVERIFY(w.pnl_result->lbl_check);
        t.panel->resize(1000, 700);
        QCOMPARE(w.lblbiaoti_show->width(), 1000 - 200 - 10);

        // The print sizes, in the menu's order; printing stays after hand-in.
        QCOMPARE(w.btn_print->menu(), w.pop_print);
        QStringList entries;
        for (QAction *item : w.pop_print->actions())
            entries.append(item->isSeparator() ? u"-"_s : item->text() + u' ' + item->data().toString());
        QCOMPARE(entries, (QStringList{u"采用默认字号 13"_s, u"-"_s, u"采用较小字号 11"_s, u"采用小字号 9"_s, u"-"_s,
                                       u"采用稍大字号 15"_s, u"采用大字号 18"_s}));
        QVERIFY(w.btn_print->isEnabled());
    }

    // Closing the paper shows the status bar again and, with " 每课测验 "
    // down, the per-lesson test's clock over it.
    void closingBringsBackTheLessonClock()
    {
        Shell shell;
        writeFile(shell.dir.path(), u"Data/rj/ceshi/book3/期末测试.xml"_s, "<p/>");
        Tfrm_Main &w = *shell.window;
        w.show();
        shell.chooseGrade(1);
        ui(w).tbtest->setChecked(true);
        ui(w).pnltime->setText(u"用时：00分09秒"_s);
        Q_EMIT w.paperChosen(3, u"期末测试"_s);
        auto *paper = qobject_cast<Tfrm_shijuan2 *>(w.paperWindow());
        QVERIFY(paper && paper->isVisible());
        QCOMPARE(paper->paperFolder(), u"book3"_s);
        QVERIFY(!w.statusBar()->isVisible());
        QVERIFY(!ui(w).pnltime->isVisible());
        QPointer<Tfrm_shijuan2> watched = paper;
        QTest::mouseClick(paper->btn_exit, Qt::LeftButton);
        QTRY_VERIFY(watched.isNull());
        QVERIFY(w.statusBar()->isVisible());
        QVERIFY(ui(w).pnltime->isVisible());
        QCOMPARE(ui(w).pnltime->text(), u"用时：00分09秒"_s);

        // Without it the clock stays away.
        ui(w).TBlesson->setChecked(true);
        QVERIFY(!ui(w).tbtest->isChecked());
        ui(w).pnltime->hide();
        Q_EMIT w.paperChosen(3, u"期末测试"_s);
        watched = qobject_cast<Tfrm_shijuan2 *>(w.paperWindow());
        QVERIFY(watched);
        watched->close();
        QTRY_VERIFY(watched.isNull());
        QVERIFY(!ui(w).pnltime->isVisible());
    }
};

QTEST_MAIN(TestShijuan2)
#include "test_shijuan2.moc"
