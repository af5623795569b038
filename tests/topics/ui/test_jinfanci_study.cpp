// The synonym and antonym study on the sample content: an exercise handed in
// unanswered and one answered through clicks (marks, counts, score, praise
// sound, answer key), the count buttons with their question, word sounds and
// hovering, the background, the wheel, printing and the return.
#include "ServicesRig.h"
#include "TestHelpers.h"

#include "app/Fonts.h"
#include "topics/WordPairTables.h"
#include "topics/ui/TopicClock.h"
#include "topics/ui/Tfrm_jinfanci_study.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a path under the sample data root's Data folder, which Study also uses as its root.
QString dataFile(const QString &relative)
{
    return sampleDataRoot() + u"/Data/"_s + relative;
}

// An exercise of book `book` and kind `kind` in a panel of the stand-in main window.
struct Study
{
    // The exercise reads the sample content. The topic is set before the window is built, and the
    // window draws from this struct's generator with a fixed seed, so every run asks the same
    // questions.
    Study(int book, const QString &kind)
        : rig(sampleDataRoot())
    {
        topic.TopicBook = book;
        TopicBookSetup(topic, kind);
        panel = new QWidget(&rig.shell.mainWindow);
        panel->setGeometry(0, 0, 1100, 760);
        rig.shell.mainWindow.resize(1100, 760);
        rig.shell.mainWindow.show();
        window = new Tfrm_jinfanci_study(rig.services, topic, clock, panel);
        window->setRandomSource(&random);
        window->show();
    }
    // The body deletes the window first; the members, the generator and clock among them, are
    // destroyed only afterwards, so they outlive the window that uses them.
    ~Study() { delete window; }

    void click(QWidget *widget, QPoint at = {})
    {
        // Later questions lie below the visible part of the scroll box, so the widget is scrolled
        // into view before the click.
        window->ScrollBox1->ensureWidgetVisible(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
    // Clicks an option of a question where a child clicks it, on its circle.
    void choose(int question, int option)
    {
        QRadioButton *button = window->questions().at(question).options.at(option);
        // Clicks at 10 pixels from the left, halfway down, where a radio button's circle is drawn.
        click(button, QPoint(10, button->height() / 2));
    }

    ServicesRig rig;
    TopicState topic;
    TopicClock clock;
    QRandomGenerator random{20261213};
    QWidget *panel = nullptr;
    QPointer<Tfrm_jinfanci_study> window;
};

} // namespace

class TestJinfanciStudy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The test reads the sample content, so it stops here when that data isn't built.
        QVERIFY2(QFileInfo::exists(dataFile(u"sndsoft/test9.mp3"_s)), "build the sample_data target first");
        installFontSubstitutions();
    }

    void handedInUnanswered()
    {
        Study s(1, u"近义词"_s);
        Tfrm_jinfanci_study &w = *s.window;
        QCOMPARE(w.lblbiaoti->text(), u"【一年级上册·近义词练习】"_s);
        // A new exercise has 10 questions, and lblist holds one entry for each.
        QCOMPARE(w.questions().size(), 10);
        QCOMPARE(w.lblist.size(), 10);
        QCOMPARE(s.rig.shell.timeText, u"计时开始"_s);
        QVERIFY(s.clock.isActive());
        QCOMPARE(s.clock.seconds(), 0);
        QVERIFY(!w.pnl_answer->isVisible());
        // The answer key has one line per question, in question order.
        const QStringList key = w.memo_key->toPlainText().split(u'\n');
        QCOMPARE(key.size(), 10);
        for (int i = 0; i < 10; ++i) {
            const auto &row = w.questions().at(i);
            QCOMPARE(key.at(i), PairAnswerKeyLine(i + 1, row.question.correct));
            QCOMPARE(row.wordLine->text(), u" "_s + QString::number(i + 1) + u"、"_s + row.question.word);
            // The right option's text is its letter in brackets, a colon and the partner of the
            // question's record, so the record's partner is always among the options.
            QCOMPARE(row.options.at(row.question.correct)->text(),
                     u"("_s + OptionLetter(row.question.correct) + u"):"_s + SynonymTable().at(row.question.record).partner);
            // The answer row sits 20 pixels under its word line.
            QCOMPARE(row.answerRow->y(), row.wordLine->geometry().bottom() + 21);
        }

        // Handing in stops the clock, hides the button panel and shows the answer panel. An
        // unanswered question counts as wrong, so all 10 are wrong with 0 points.
        s.click(w.btnkey);
        QVERIFY(!s.clock.isActive());
        QVERIFY(!w.pnl_button->isVisible());
        QVERIFY(w.pnl_answer->isVisible());
        QCOMPARE(w.pnl_answer->width(), 200);
        QCOMPARE(w.lbl_right->text(), u"0题"_s);
        QCOMPARE(w.lbl_wrong->text(), u"10题"_s);
        QCOMPARE(w.lbl_score->text(), u"0分"_s);
        // With no right answers the sound played is test9.mp3; with 9 right it is test2.mp3, as in
        // the next test.
        QCOMPARE(s.rig.wordSound.currentSource(), dataFile(u"sndsoft/test9.mp3"_s));
        for (const auto &row : w.questions()) {
            QVERIFY(row.markPicture);
            QCOMPARE(row.markPicture->objectName(), u"cuo"_s);
            const QPixmap mark = row.markPicture->pixmap();
            QVERIFY(!mark.isNull());
            const QRect answer = row.answerRow->geometry();
            QCOMPARE(row.markPicture->pos(),
                     QPoint(answer.left() + answer.width() / 2, answer.top() - mark.height() + 40));
        }
        // "返回" is reachable where the button panel was.
        QVERIFY(w.btnexit->isVisible());
        // childAt returns the button itself at its centre, so nothing covers it after hand-in.
        QCOMPARE(w.childAt(w.btnexit->geometry().center()), static_cast<QWidget *>(w.btnexit));
    }

    void answeredByClicksTheLastClickCounts()
    {
        Study s(5, u"反义词"_s);
        Tfrm_jinfanci_study &w = *s.window;
        QCOMPARE(w.lblbiaoti->text(), u"【三年级上册·反义词练习】"_s);
        const int count = int(w.questions().size());
        QCOMPARE(count, 10);
        for (int i = 0; i < count; ++i)
            s.choose(i, w.questions().at(i).question.correct);
        // The first question: right, then a wrong option.
        const int wrongOption = (w.questions().at(0).question.correct + 1) % 4;
        // The option after the right one, wrapping around: a right answer at index 3 gives 0.
        // Clicking another option of a question unchecks the first, so only the last click counts.
        s.choose(0, wrongOption);
        QVERIFY(w.questions().at(0).options.at(wrongOption)->isChecked());
        QVERIFY(!w.questions().at(0).options.at(w.questions().at(0).question.correct)->isChecked());

        s.click(w.btnkey);
        // 9 right and 1 wrong give 90 points, 10 for each right answer.
        QCOMPARE(w.lbl_right->text(), u"9题"_s);
        QCOMPARE(w.lbl_wrong->text(), u"1题"_s);
        QCOMPARE(w.lbl_score->text(), u"90分"_s);
        QCOMPARE(s.rig.wordSound.currentSource(), dataFile(u"sndsoft/test2.mp3"_s));
        QCOMPARE(w.questions().at(0).markPicture->objectName(), u"cuo"_s);
        const auto &right = w.questions().at(1);
        QCOMPARE(right.markPicture->objectName(), u"dui"_s);
        QCOMPARE(right.markPicture->y(), right.answerRow->y() - right.markPicture->height() + 20);
    }

    void countButtonsAskFirst()
    {
        Study s(1, u"近义词"_s);
        Tfrm_jinfanci_study &w = *s.window;
        // A copy of the questions asked, to check that Cancel leaves them as they were.
        const QStringList asked = w.lblist;
        s.rig.dialogs.answers = {Dialogs::Answer::Cancel};
        s.click(w.rb2);
        QCOMPARE(s.rig.dialogs.shown.size(), 1);
        QCOMPARE(s.rig.dialogs.shown.at(0).caption, u"确定生成测试题目吗？"_s);
        QCOMPARE(s.rig.dialogs.shown.at(0).text, u"是否生成所选题目数量的测试内容吗？\r\r点击确定，将重新生成测试题。"_s);
        // After Cancel the count stays 10 and rb1 stays checked, so the click on rb2 is undone.
        QCOMPARE(w.QuestionCount, 10);
        QCOMPARE(w.lblist, asked);
        QVERIFY(w.rb1->isChecked());
        QVERIFY(!w.rb2->isChecked());

        s.click(w.rb2); // OK
        // The second click on rb2 is accepted, giving a new exercise of 20 questions with a
        // 20-line key.
        QCOMPARE(w.QuestionCount, 20);
        QCOMPARE(w.questions().size(), 20);
        QCOMPARE(w.memo_key->toPlainText().split(u'\n').size(), 20);
        // Book 1 holds 25 synonyms: thirty questions end at 25, none asked twice.
        s.click(w.rb3);
        QCOMPARE(w.QuestionCount, 30);
        // Thirty are asked for, but book 1's synonym range covers indices 0 to 24, 25 records, so
        // there are 25 questions, each with its own word.
        QCOMPARE(w.questions().size(), 25);
        QCOMPARE(QSet<QString>(w.lblist.cbegin(), w.lblist.cend()).size(), 25);
        // The questions follow each other down the paper, 25 pixels apart.
        for (int i = 1; i < 25; ++i)
            QCOMPARE(w.questions().at(i).wordLine->y(), w.questions().at(i - 1).answerRow->geometry().bottom() + 26);
        // bottom() is top + height - 1, so adding 26 leaves a gap of 25 pixels; the paper ends the
        // same 25 pixels under the last answer row.
        QCOMPARE(w.paper()->height(), w.questions().last().answerRow->geometry().bottom() + 26);

        // A new exercise after hand-in starts answering again.
        s.click(w.btnkey);
        // rb1Click is called directly because the button panel is hidden after hand-in; showing
        // the panel lets the call generate a new exercise.
        w.pnl_button->show(); // the panel is gone after hand-in; its buttons still generate
        w.rb1Click(w.rb1);
        QVERIFY(s.clock.isActive());
        QVERIFY(!w.pnl_answer->isVisible());
        QCOMPARE(w.questions().size(), 10);
        // A new exercise has no marks, so the clock runs again and the answer panel is hidden.
        QVERIFY(!w.questions().at(0).markPicture);
    }

    void wordsAreHeardAndLightUp()
    {
        Study s(1, u"反义词"_s);
        Tfrm_jinfanci_study &w = *s.window;
        QLabel *line = w.questions().at(2).wordLine;
        const QString word = w.questions().at(2).question.word;
        // The enter and leave events are sent straight to the word line, so hovering is tested
        // without moving the mouse.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(line, &enter);
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(line, &leave);
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        s.click(line);
        // A click plays the word's sound, the file that CharacterSoundFile gives for the word
        // under "rj".
        QCOMPARE(s.rig.wordSound.currentSource(),
                 CharacterSoundFile(s.rig.paths, u"rj"_s, word));
    }

    void backgroundWheelPrintAndReturn()
    {
        const QColor before = Tfrm_jinfanci_study::StudyBackground;
        Study s(3, u"近义词"_s);
        Tfrm_jinfanci_study &w = *s.window;
        QCOMPARE(w.ScrollBox1->viewport()->palette().color(QPalette::Window), before);
        // The queued colour is what the colour dialog returns when btnbg is clicked.
        s.rig.dialogs.colours = {QColor(250, 240, 200)};
        s.click(w.btnbg);
        QCOMPARE(Tfrm_jinfanci_study::StudyBackground, QColor(250, 240, 200));
        QCOMPARE(w.pnl_button->palette().color(QPalette::Window), QColor(250, 240, 200));
        QCOMPARE(w.questions().at(0).answerRow->palette().color(QPalette::Window), QColor(250, 240, 200));
        Tfrm_jinfanci_study::StudyBackground = before;

        // One wheel step scrolls ten pixels.
        QScrollBar *bar = w.ScrollBox1->verticalScrollBar();
        // The scroll range must exceed 20 pixels, or the wheel step couldn't reach 10.
        QVERIFY(bar->maximum() > 20);
        // An angle delta of -120 is one notch of the wheel downwards, which scrolls the paper by
        // 10 pixels.
        QWheelEvent down(QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.ScrollBox1->viewport(), &down);
        QCOMPARE(bar->value(), 10);
        QWheelEvent up(QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 120), Qt::NoButton, {},
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.ScrollBox1->viewport(), &up);
        QCOMPARE(bar->value(), 0);

        // Printing draws the whole exercise onto the page.
        bar->setValue(40);
        s.click(w.btnprint);
        // Printing scrolls the paper back to the top before it opens the preview.
        QCOMPARE(bar->value(), 0);
        QVERIFY(w.printPreview());
        QCOMPARE(w.printPreview()->windowTitle(), u"打印预览"_s);
        w.printPreview()->close();
        QImage page(600, 800, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // paintPaper draws onto the given page rectangle and returns a page count of at least 1;
        // the callback returning true goes on to the following pages.
        QVERIFY(w.paintPaper(painter, QRectF(0, 0, 600, 800), [] { return true; }) >= 1);
        painter.end();
        // Some pixel, at the centre or near the corner, is no longer white, so something was
        // drawn.
        QVERIFY(page.pixelColor(300, 400) != QColor(Qt::white) || page.pixelColor(10, 10) != QColor(Qt::white));

        QSignalSpy returned(&w, &Tfrm_jinfanci_study::returned);
        s.click(w.btnkey);
        // "返回" is clicked after hand-in, when it is visible where the button panel was.
        s.click(w.btnexit);
        QCOMPARE(returned.size(), 1);
        QVERIFY(!s.clock.isActive());
        // The window deletes itself after the return, so QTRY_VERIFY waits until the QPointer
        // turns null.
        QTRY_VERIFY(!s.window);
    }

    void closingStopsTheClock()
    {
        Study s(2, u"反义词"_s);
        QVERIFY(s.clock.isActive());
        // Closing the window, without "返回", must also stop the shared clock.
        s.window->close();
        QVERIFY(!s.clock.isActive());
    }
};

QTEST_MAIN(TestJinfanciStudy)
#include "test_jinfanci_study.moc"
