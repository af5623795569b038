#include "MainWindowProbe.h"
#include "app/Fonts.h"
#include "app/Tfrm_Main.h"
#include "media/EffectSounds.h"
#include "media/ui/MovieHost.h"
#include "words/StrokeData.h"
#include "words/ui/WordBoard.h"
#include "words/ui/WritingPad.h"

#include "ShellFixture.h"
#include "SampleWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

StrokeData tian()
{
    return *StrokeData::load(testDataPath(u"words/天.json"_s));
}

QList<QPointF> reversed(QList<QPointF> path)
{
    std::reverse(path.begin(), path.end());
    return path;
}

// The pad, the writing controls and the board of a main window.
struct Writing
{
    Tfrm_Main &w;

    template <typename T>
    T *find(const QString &name) const
    {
        T *found = w.findChild<T *>(name);
        if (!found)
            qFatal("no %s", qPrintable(name));
        return found;
    }
    WritingPad *pad() const { return find<WritingPad>(u"pad_write"_s); }
    QPushButton *writeButton() const { return find<QPushButton>(u"btn_write"_s); }
    QCheckBox *trace() const { return find<QCheckBox>(u"chk_trace"_s); }
    QLabel *result() const { return find<QLabel>(u"lbl_writeResult"_s); }
    QPushButton *again() const { return find<QPushButton>(u"btn_writeAgain"_s); }
    WordBoard *board() const { return dynamic_cast<WordBoard *>(wordModes(w)->board); }

    void choose(const QString &character)
    {
        for (QPushButton *button : ui(w).pnl_zc->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->text() == character) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable(u"no button for "_s + character));
    }

    // Draws a path of the 1024-unit box on the pad with the mouse: pressed at
    // its start, moved every few pixels along it, let go at its end.
    void draw(const QList<QPointF> &boxPath)
    {
        WritingPad *p = pad();
        QTest::mousePress(p, Qt::LeftButton, {}, p->toPad(boxPath.first()).toPoint());
        for (qsizetype i = 1; i < boxPath.size(); ++i) {
            const QLineF segment(boxPath[i - 1], boxPath[i]);
            const int steps = qMax(1, int(segment.length() / 16));
            for (int s = 1; s <= steps; ++s)
                QTest::mouseMove(p, p->toPad(segment.pointAt(qreal(s) / steps)).toPoint());
        }
        QTest::mouseRelease(p, Qt::LeftButton, {}, p->toPad(boxPath.last()).toPoint());
    }

    // The colour the pad shows at a point of the box.
    QColor colourAt(QPointF boxPoint) const
    {
        WritingPad *p = pad();
        return p->grab().toImage().pixelColor(p->toPad(boxPoint).toPoint() * p->devicePixelRatio());
    }
};

// The shell's lesson 天地人 on the board; 天 and 人 have stroke data, 地 has none.
struct WritingShell : Shell
{
    WritingShell()
    {
        for (const QString &character : {u"天"_s, u"人"_s})
            writeFile(dir.path(), u"Data/hzbs/rj/"_s + character + u".json"_s,
                      readFile(testDataPath(u"words/"_s + character + u".json"_s)));
        window->show();
        chooseGrade(1);
        QApplication::processEvents(); // the splitter makes room for the tree
        open(0);
    }

    // A lesson of the unit 识字 (0: 天地人, 1: 一) on the board.
    void open(int lesson)
    {
        Tfrm_Main &w = *window;
        const QModelIndex book = w.catalogue().index(0, 0);
        ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(lesson, 0, w.catalogue().index(1, 0, book)));
        if (!ui(w).tb_zcxx->isChecked())
            QTest::mouseClick(ui(w).tb_zcxx, Qt::LeftButton);
    }

    Writing writing() { return Writing{*window}; }
};

bool dark(const QColor &colour)
{
    return colour.lightness() < 90;
}

} // namespace

// 我来写 on the word-learning board: writing a character stroke by stroke,
// misses, the hint, the end of a round, and leaving the writing.
class TestWritingMode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }

    // 天 written stroke by stroke from its medians: each stroke snaps into
    // dark ink, the last brings the ok sound, the celebration and the message.
    void writeTian()
    {
        WritingShell shell;
        Tfrm_Main &w = *shell.window;
        Writing writing = shell.writing();
        QCOMPARE(ui(w).flashbg->variable(u"txt_zi"_s), u"天"_s);
        QVERIFY(writing.writeButton()->isVisible());
        QVERIFY(writing.writeButton()->isEnabled());
        QCOMPARE(writing.writeButton()->text(), u"我来写"_s);
        QVERIFY(!writing.pad()->isVisible());

        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        QVERIFY(writing.board()->isWriting());
        QVERIFY(writing.pad()->isVisible());
        QVERIFY(!ui(w).FlashPlay_Main->isVisible());
        QCOMPARE(writing.pad()->geometry(), ui(w).FlashPlay_Main->geometry());
        QCOMPARE(writing.writeButton()->text(), u"跟我写"_s);
        QVERIFY(writing.trace()->isVisible());
        QVERIFY(writing.trace()->isChecked());
        QCOMPARE(ui(w).pnl_title->text(), u"我来写"_s);
        // The whole character waits in light grey.
        const StrokeData data = tian();
        const auto middle = [&](int stroke) {
            const QList<QPointF> &median = data.strokes[stroke].median;
            return medianPrefix(median, medianLength(median) / 2).last();
        };
        const QColor waiting = writing.colourAt(middle(2));
        QVERIFY2(waiting.lightness() > 200 && waiting != QColor(0xff, 0xfd, 0xf7), qPrintable(waiting.name()));

        for (int stroke = 0; stroke < 4; ++stroke) {
            writing.draw(data.strokes[stroke].median);
            QCOMPARE(writing.pad()->round().written(), stroke + 1);
            QVERIFY2(dark(writing.colourAt(middle(stroke))), qPrintable(writing.colourAt(middle(stroke)).name()));
            QCOMPARE(writing.pad()->fadingStrokes(), 0);
        }
        QVERIFY(writing.pad()->round().isComplete());
        QVERIFY(writing.result()->isVisible());
        QCOMPARE(writing.result()->text(), u"写对了！一共错了 0 笔"_s);
        QVERIFY(writing.again()->isVisible());
        MovieHost *cheer = w.findChild<MovieHost *>(u"flash_writeCheer"_s);
        QVERIFY(cheer && cheer->isVisible());
        QCOMPARE(cheer->movieKind(), MovieKind::Celebration);
        QCOMPARE(w.services()->effects.currentSource(), EffectSounds::resourcePath(EffectSounds::Effect::Ok));
        QTRY_VERIFY(!cheer->isVisible()); // one round of it
        QVERIFY(writing.result()->isVisible());

        // A stroke more after the end changes nothing.
        writing.draw(data.strokes[0].median);
        QCOMPARE(writing.pad()->round().misses(), 0);

        // 再写一次: the same character from its first stroke.
        QTest::mouseClick(writing.again(), Qt::LeftButton);
        QCOMPARE(writing.pad()->round().written(), 0);
        QVERIFY(!writing.result()->isVisible());
        QVERIFY(!writing.again()->isVisible());
        QVERIFY(writing.board()->isWriting());
        writing.draw(data.strokes[0].median);
        QCOMPARE(writing.pad()->round().written(), 1);

        // 跟我写: back to the animation.
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        QVERIFY(!writing.board()->isWriting());
        QVERIFY(!writing.pad()->isVisible());
        QVERIFY(ui(w).FlashPlay_Main->isVisible());
        QVERIFY(ui(w).FlashPlay_Main->isPlaying());
        QCOMPARE(writing.writeButton()->text(), u"我来写"_s);
        QCOMPARE(ui(w).pnl_title->text(), u"笔顺动画"_s);
    }

    // A stroke out of order and a reversed one: each fades away; after the
    // second miss on the first stroke it shows with its arrow until written.
    void missesAndTheHint()
    {
        WritingShell shell;
        Writing writing = shell.writing();
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        const StrokeData data = tian();
        WritingPad *pad = writing.pad();
        QSignalSpy missed(pad, &WritingPad::strokeMissed);
        // A tap is no stroke at all.
        QTest::mouseClick(pad, Qt::LeftButton, {}, pad->toPad(tian().strokes[0].median.first()).toPoint());
        QCOMPARE(missed.size(), 0);
        QCOMPARE(pad->fadingStrokes(), 0);

        writing.draw(data.strokes[1].median); // the second 横 first
        QCOMPARE(pad->round().written(), 0);
        QCOMPARE(missed.size(), 1);
        QCOMPARE(missed.at(0).at(0).toBool(), true);
        QCOMPARE(pad->fadingStrokes(), 1);
        QVERIFY(!pad->hintShown());
        // The miss fades away by itself.
        QTRY_COMPARE(pad->fadingStrokes(), 0);

        const QPointF start = data.strokes[0].median.first();
        const QColor before = writing.colourAt(start);
        writing.draw(reversed(data.strokes[0].median));
        QCOMPARE(missed.size(), 2);
        QCOMPARE(missed.at(1).at(0).toBool(), false);
        QVERIFY(pad->hintShown());
        QCOMPARE(pad->round().missesOnStroke(), 2);
        // The arrow starts with a red dot where the stroke begins.
        QTRY_VERIFY(pad->fadingStrokes() == 0);
        const QColor dot = writing.colourAt(start);
        QVERIFY2(dot.red() > 180 && dot.green() < 120 && dot != before, qPrintable(dot.name()));

        writing.draw(data.strokes[0].median);
        QVERIFY(!pad->hintShown());
        QCOMPARE(pad->round().written(), 1);
        for (int stroke = 1; stroke < 4; ++stroke)
            writing.draw(data.strokes[stroke].median);
        QCOMPARE(writing.result()->text(), u"写对了！一共错了 2 笔"_s);
    }

    // 描红 off: the light outline goes, the written strokes stay.
    void tracingOff()
    {
        WritingShell shell;
        Writing writing = shell.writing();
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        const StrokeData data = tian();
        writing.draw(data.strokes[0].median);
        const QPointF second = data.strokes[2].median[3];
        const QColor traced = writing.colourAt(second);
        writing.trace()->click();
        QVERIFY(!writing.pad()->tracing());
        const QColor plain = writing.colourAt(second);
        QVERIFY2(plain != traced, qPrintable(plain.name()));
        QCOMPARE(plain, writing.colourAt(QPointF(60, 60))); // the paper in a corner
        QVERIFY(dark(writing.colourAt(data.strokes[0].median[2])));
        // It stays off for the next round.
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        QVERIFY(!writing.pad()->tracing());
    }

    // A finger writes as the mouse does.
    void touch()
    {
        WritingShell shell;
        Writing writing = shell.writing();
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        WritingPad *pad = writing.pad();
        std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        const QList<QPointF> median = tian().strokes[0].median;
        QTest::touchEvent(pad, screen.get()).press(0, pad->toPad(median.first()).toPoint(), pad);
        for (qsizetype i = 1; i < median.size(); ++i)
            QTest::touchEvent(pad, screen.get()).move(0, pad->toPad(median[i]).toPoint(), pad);
        QTest::touchEvent(pad, screen.get()).release(0, pad->toPad(median.last()).toPoint(), pad);
        QCOMPARE(pad->round().written(), 1);
        QCOMPARE(pad->round().misses(), 0);
    }

    // Writing ends when the child chooses another character, another lesson
    // or another mode.
    void leavingWriting_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addRow("another character") << u"character"_s;
        QTest::addRow("another lesson") << u"lesson"_s;
        QTest::addRow("another mode") << u"mode"_s;
    }
    void leavingWriting()
    {
        QFETCH(QString, action);
        WritingShell shell;
        Tfrm_Main &w = *shell.window;
        Writing writing = shell.writing();
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        writing.draw(tian().strokes[0].median);
        QVERIFY(writing.board()->isWriting());
        if (action == u"character")
            writing.choose(u"人"_s);
        else if (action == u"lesson")
            shell.open(1);
        else
            QTest::mouseClick(ui(w).tb_zcsj, Qt::LeftButton);
        QVERIFY(!writing.board()->isWriting());
        QVERIFY(!writing.pad()->isVisible());
        QVERIFY(!writing.trace()->isVisible());
        const bool onBoard = action != u"mode";
        QCOMPARE(ui(w).FlashPlay_Main->isVisible(), onBoard);
        QCOMPARE(writing.writeButton()->isVisible(), onBoard);
        QCOMPARE(writing.writeButton()->text(), u"我来写"_s);
        if (action == u"character") {
            // The new character's round starts fresh.
            QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
            QCOMPARE(writing.pad()->character(), u"人"_s);
            QCOMPARE(writing.pad()->round().written(), 0);
        }
    }

    // A character without stroke data cannot be written, and says so.
    void noStrokeData()
    {
        WritingShell shell;
        Writing writing = shell.writing();
        writing.choose(u"地"_s);
        QVERIFY(writing.writeButton()->isVisible());
        QVERIFY(!writing.writeButton()->isEnabled());
        QCOMPARE(writing.writeButton()->toolTip(), u"这个字还没有笔顺，不能练写"_s);
        QLabel *note = writing.find<QLabel>(u"lbl_writeNote"_s);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), u"这个字还没有笔顺，不能练写"_s);
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        QVERIFY(!writing.board()->isWriting());
        writing.board()->startWriting(); // nor by any other way
        QVERIFY(!writing.pad()->isVisible());
        writing.choose(u"人"_s);
        QVERIFY(writing.writeButton()->isEnabled());
        QVERIFY(!note->isVisible());
    }

    // The board on the sample content: 天 half written, the hint after two
    // misses, and the end of the round, saved for a look.
    void sampleScreenshots()
    {
        if (!SampleWindow::available())
            QSKIP("the sample content is not built");
        SampleWindow sample;
        QVERIFY(sample.open());
        Tfrm_Main &w = *sample.window;
        QApplication::processEvents(); // the splitter makes room for the tree
        QTest::mouseClick(ui(w).tb_zcxx, Qt::LeftButton);
        QCOMPARE(ui(w).flashbg->variable(u"txt_zi"_s), u"天"_s);
        Writing writing{w};
        QTest::mouseClick(writing.writeButton(), Qt::LeftButton);
        const StrokeData data = *StrokeData::load(sampleDataRoot() + u"/Data/hzbs/rj/天.json"_s);
        const QString folder = screenshotFolder();

        writing.draw(data.strokes[0].median);
        writing.draw(data.strokes[1].median);
        QCOMPARE(writing.pad()->round().written(), 2);
        QVERIFY(w.grab().save(folder + u"/writing-half.png"_s));

        writing.draw(reversed(data.strokes[2].median));
        writing.draw(data.strokes[3].median);
        QVERIFY(writing.pad()->hintShown());
        QTRY_COMPARE(writing.pad()->fadingStrokes(), 0);
        QVERIFY(writing.pad()->grab().save(folder + u"/writing-hint.png"_s));

        writing.draw(data.strokes[2].median);
        writing.draw(data.strokes[3].median);
        QCOMPARE(writing.result()->text(), u"写对了！一共错了 2 笔"_s);
        MovieHost *cheer = w.findChild<MovieHost *>(u"flash_writeCheer"_s);
        cheer->advanceClock(700);
        QVERIFY(w.grab().save(folder + u"/writing-done.png"_s));
    }
};

QTEST_MAIN(TestWritingMode)
#include "test_writingmode.moc"
