// The match-pairs game TfrmDDP: a whole game of book 1 "简单" won by clicks
// with its record written (and not beaten by the same time), a wrong pick
// costing 10 seconds with its movie, the restart question, the stopped clock,
// the boards of the other sizes, the rules, and the record going to the user
// folder when the data folder is read-only.

#include "ServicesRig.h"
#include "TestHelpers.h"

#include "app/Fonts.h"
#include "media/ui/MovieHost.h"
#include "settings/IniFile.h"
#include "topics/TopicState.h"
#include "topics/ui/TfrmDDP.h"
#include "topics/ui/TopicClock.h"
#include "topics/ui/TopicScenes.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Writes the three files the game reads into a data root: the wrong-pick movie and the background
// and praise sounds, both sounds copied from the probe file in the source tree.
void writeGameData(const QString &root)
{
    const QByteArray sound = readFile(QStringLiteral(CHENDU_SOURCE_DIR) + u"/src/media/probe.mp3"_s);
    writeFile(root, u"Data/Res/ddp/wrong.swf"_s, "scene");
    writeFile(root, u"Data/sndsoft/bg.mp3"_s, sound);
    writeFile(root, u"Data/sndsoft/zhenbang.mp3"_s, sound);
}

// A game over the stand-in main window's content panel.
struct Game
{
    // Sizes and shows the main window before building the game, and sets the book and kind before
    // the window is built from them. The window fills the 1100 × 700 panel, as
    // wholeGameWonByClicksWritesTheRecord checks.
    explicit Game(const QString &root, int book = 1, const QString &kind = u"近义词"_s)
        : rig(root)
    {
        rig.shell.mainWindow.resize(1100, 760);
        panel = new QWidget(&rig.shell.mainWindow);
        panel->setGeometry(0, 0, 1100, 700);
        rig.shell.mainWindow.show();
        // The book and kind as the topic chooser sets them.
        topic.TopicBook = book;
        TopicBookSetup(topic, kind);
        // The clock runs but does not tick during a test: its seconds are what
        // the test and the penalties put there.
        clock.timer().setInterval(3600 * 1000);
        window = new TfrmDDP(rig.services, topic, clock, panel);
        // A fixed seed makes the window lay out the same board on every run, so the counts and
        // dialogs below repeat.
        window->setRandomSeed(11);
        window->show();
    }
    // The window is held by a QPointer, which is null once the window has deleted itself (after
    // "返回"), and deleting a null pointer does nothing.
    ~Game() { delete window; }

    // Matched cells are hidden, so this list shrinks by two with each match and is empty before a
    // game starts.
    QList<int> visibleCells() const
    {
        QList<int> cells;
        for (int k = 0; k < window->board().cells().size(); ++k) {
            if (window->cell(k)->isVisible())
                cells.append(k);
        }
        return cells;
    }
    // The cell whose word is the partner of cell k.
    int partnerOf(int k) const
    {
        // A cell's hint is its partner's word, so the partner is the other visible cell whose
        // caption equals that hint; -1 means the partner is already matched or not on the board.
        const QList<MatchCell> &cells = window->board().cells();
        for (int j = 0; j < cells.size(); ++j) {
            if (j != k && cells[j].visible && cells[j].caption == cells[k].hint)
                return j;
        }
        return -1;
    }
    void click(int k) { QTest::mouseClick(window->cell(k), Qt::LeftButton); }
    // Clears the board pair by pair; the last pair is left when asked.
    void matchAll(int leave = 0)
    {
        // Each round matches the first visible cell with its partner. With leave = 1 the loop
        // stops at two cells, so a test can set the clock before the last match. A QVERIFY that
        // fails here returns only from this helper, but the failure is still recorded for the
        // test.
        while (visibleCells().size() > 2 * leave) {
            const int k = visibleCells().first();
            const int partner = partnerOf(k);
            QVERIFY(partner >= 0);
            click(k);
            click(partner);
            QVERIFY(!window->cell(k)->isVisible() && !window->cell(partner)->isVisible());
        }
    }

    ServicesRig rig;
    QWidget *panel = nullptr;
    TopicState topic;
    TopicClock clock;
    QPointer<TfrmDDP> window;
};

// The record file inside the data root, read back through IniFile to check the best times.
QString records(const QString &root)
{
    return root + u"/Data/systxt/MyGame.ini"_s;
}

} // namespace

class TestDdp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Points QStandardPaths at its test locations, so folders under the user's paths, such as
        // the one used in the read-only test, stay apart from real ones.
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
        registerTopicScenes();
    }

    void wholeGameWonByClicksWritesTheRecord()
    {
        QTemporaryDir dir;
        writeGameData(dir.path());
        Game game(dir.path());
        TfrmDDP &w = *game.window;
        QCOMPARE(w.geometry(), QRect(0, 0, 1100, 700));
        QCOMPARE(w.lblinfo->text(), u"请点击“开始”按钮开始吧！"_s);
        QVERIFY(w.rb1->isChecked());
        QVERIFY(game.visibleCells().isEmpty());
        QCOMPARE(game.rig.shell.timeText, u"00:00"_s);
        QVERIFY(w.BackgroundMusic.currentSource().endsWith(u"/Data/sndsoft/bg.mp3"_s));
        QVERIFY(w.BackgroundMusic.isLooping());

        // Button1 starts a game: the clock runs and the board appears.
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QVERIFY(game.clock.isActive());
        QCOMPARE(w.lblinfo->text(), u"创造新记录，我行！"_s);
        // 4 × 3 cells, 6 pairs; every word and its partner on exactly one cell.
        QCOMPARE(game.visibleCells().size(), 12);
        QCOMPARE(w.board().pairs(), 6);
        for (int k : game.visibleCells()) {
            QVERIFY(!w.cell(k)->text().isEmpty());
            QCOMPARE(w.cell(k)->text(), w.board().cells()[k].caption);
            QVERIFY(game.partnerOf(k) >= 0);
        }

        // Leaves one pair, so the time can be set before the winning match.
        game.matchAll(1);
        QCOMPARE(w.board().matched(), 5);
        QCOMPARE(game.rig.effects.currentSource(), EffectSounds::resourcePath(EffectSounds::Effect::Ok));
        // Adding 95 minus the current seconds puts the clock at exactly 95 seconds, which the
        // dialog shows as 01分35秒.
        game.clock.addSeconds(95 - game.clock.seconds());
        game.matchAll();
        QCOMPARE(game.rig.dialogs.shown.last().caption, u"你赢了！"_s);
        QCOMPARE(game.rig.dialogs.shown.last().text,
                 u"恭喜你创造新记录！\r\r你本次用时：01分35秒！\r\r重新开始请点击“开始”按钮！"_s);
        QCOMPARE(w.lblinfo->text(), u"恭喜你创造新记录！用时：01分35秒"_s);
        // The best time is stored in seconds, under a section made from the kind plus "对对碰" and
        // the key book1_1 for book 1 at difficulty 1.
        QCOMPARE(IniFile::load(records(dir.path())).value(u"近义词对对碰", u"book1_1"), u"95"_s);
        QVERIFY(!game.clock.isActive());
        // A win stops the clock and sets it back to 0.
        QCOMPARE(game.clock.seconds(), 0);
        QVERIFY(game.rig.lessonSound.currentSource().endsWith(u"/DATA/sndsoft/zhenbang.mp3"_s, Qt::CaseInsensitive));

        // The same time again is no new record; one second less is.
        for (const auto &[seconds, kept] : {std::pair(95, u"95"_s), std::pair(94, u"94"_s)}) {
            QTest::mouseClick(w.Button1, Qt::LeftButton);
            // The best time of this difficulty is shown at each start; both rounds show 95,
            // because the 94 is only written at the end of the second round.
            QCOMPARE(w.lblinfo->text(), u"本难度最快记录:01分35秒"_s);
            game.matchAll(1);
            game.clock.addSeconds(seconds - game.clock.seconds());
            game.matchAll();
            // With 95 against a record of 95 the stored value stays, so only a strictly shorter
            // time replaces it; 94 does.
            QCOMPARE(IniFile::load(records(dir.path())).value(u"近义词对对碰", u"book1_1"), kept);
        }
        // Three wins gave three dialogs: a new record, the plain win message for the equal time,
        // and a new record again.
        QCOMPARE(game.rig.dialogs.shown.size(), 3);
        QCOMPARE(game.rig.dialogs.shown[1].text, u"恭喜你赢得本次游戏，如果要继续，请点击“开始”按钮！"_s);
        QCOMPARE(game.rig.dialogs.shown[2].text.left(9), u"恭喜你创造新记录！"_s);
    }

    void wrongPickCostsTenSeconds()
    {
        QTemporaryDir dir;
        writeGameData(dir.path());
        // Book 4 antonyms at the first difficulty give a board of 20 cells, against 12 for book 1.
        Game game(dir.path(), 4, u"反义词"_s);
        TfrmDDP &w = *game.window;
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QCOMPARE(game.visibleCells().size(), 20);
        const int first = game.visibleCells().first();
        int other = -1;
        for (int k : game.visibleCells()) {
            // The other cell's hint isn't the first cell's word, so the other cell is not the
            // first cell's partner and picking it is wrong.
            if (k != first && w.board().cells()[first].caption != w.board().cells()[k].hint) {
                other = k;
                break;
            }
        }
        QVERIFY(other >= 0);
        const int before = game.clock.seconds();
        game.click(first);
        // The first click only selects a word; only the second pick of a pair is judged.
        QCOMPARE(game.clock.seconds(), before);
        QVERIFY(!w.pnl_fla_wrong->isVisible());
        game.click(other);
        // A wrong pick adds 10 seconds to the elapsed time, and the shell's time text shows the
        // new total at once.
        QCOMPARE(game.clock.seconds(), before + 10);
        QCOMPARE(game.rig.shell.timeText, TopicClockText(before + 10));
        QCOMPARE(game.rig.effects.currentSource(), EffectSounds::resourcePath(EffectSounds::Effect::Wrong));
        // The wrong-pick movie plays for a second; the second word stays selected.
        QVERIFY(w.pnl_fla_wrong->isVisible());
        QCOMPARE(w.fla_wrong->movieKind(), MovieKind::WrongPick);
        QVERIFY(w.fla_wrong->isPlaying());
        // After a wrong pick the second word stays selected and the first is released, so the next
        // click is paired with the second word.
        QCOMPARE(w.board().selectedCell(), other);
        QVERIFY(w.cell(other)->property("selected").toBool());
        QVERIFY(!w.cell(first)->property("selected").toBool());
        // QTRY_VERIFY keeps polling, for up to its default timeout, until the movie panel hides.
        QTRY_VERIFY(!w.pnl_fla_wrong->isVisible());

        // The selected word again does nothing.
        game.click(other);
        QCOMPARE(game.clock.seconds(), before + 10);
        QCOMPARE(w.board().selectedCell(), other);

        // Once the clock has stopped (the time limit), clicks change nothing.
        game.clock.stop();
        // The partner of the selected word would be a right match, yet with the clock stopped the
        // click leaves it on the board and the count of matches at 0.
        const int partner = game.partnerOf(other);
        game.click(partner);
        QVERIFY(w.cell(partner)->isVisible());
        QCOMPARE(w.board().matched(), 0);
    }

    void restartAsksFirst()
    {
        QTemporaryDir dir;
        writeGameData(dir.path());
        Game game(dir.path(), 2);
        TfrmDDP &w = *game.window;
        // A click on the large invitation starts the game.
        QTest::mouseClick(w.lblinfo, Qt::LeftButton);
        // A click on the message line, while it shows the invitation, starts the game as Button1
        // would.
        QVERIFY(game.clock.isActive());
        QCOMPARE(game.visibleCells().size(), 20);
        const int first = game.visibleCells().first();
        game.click(first);
        const QString caption = w.cell(first)->text();
        // The queued answer No refuses the restart, so the running game has to stay as it is.
        game.rig.dialogs.answers = {Dialogs::Answer::No};
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QCOMPARE(game.rig.dialogs.shown.last().caption, u"重新来一局？"_s);
        QCOMPARE(game.rig.dialogs.shown.last().text, u"你真的想取消当前的游戏并重启开始吗？"_s);
        // After No the selection and the captions are those of before, so no new board was laid
        // out.
        QCOMPARE(w.board().selectedCell(), first);
        QCOMPARE(w.cell(first)->text(), caption);
        // The small message line no longer starts anything.
        QTest::mouseClick(w.lblinfo, Qt::LeftButton);
        // During a game the line holds a message, and a click on it shows no dialog, so the count
        // stays at 1.
        QCOMPARE(game.rig.dialogs.shown.size(), 1);

        game.rig.dialogs.answers = {Dialogs::Answer::Yes};
        // Clicking the label beside the third radio button checks that button.
        QTest::mouseClick(w.lbl3, Qt::LeftButton);
        QVERIFY(w.rb3->isChecked());
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        // After Yes a new game starts at difficulty 3, 42 cells for book 2, with no cell selected.
        QCOMPARE(w.difficulty(), 3);
        QCOMPARE(game.visibleCells().size(), 42);
        QCOMPARE(w.board().selectedCell(), -1);
    }

    // The expected number of cells for some books and difficulties; the size depends on both, so
    // book 1 and book 9 differ at the same difficulty.
    void boardsLieInTheirAreas_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("cells");
        QTest::addRow("book 1 一般") << 1 << 2 << 20;
        QTest::addRow("book 1 稍难") << 1 << 3 << 30;
        QTest::addRow("book 9 简单") << 9 << 1 << 20;
        QTest::addRow("book 12 稍难") << 12 << 3 << 42;
    }
    void boardsLieInTheirAreas()
    {
        QFETCH(int, book);
        QFETCH(int, difficulty);
        QFETCH(int, cells);
        QTemporaryDir dir;
        writeGameData(dir.path());
        Game game(dir.path(), book, u"反义词"_s);
        TfrmDDP &w = *game.window;
        (difficulty == 2 ? w.rb2 : w.rb3)->setChecked(true);
        if (difficulty == 1)
            w.rb1->setChecked(true);
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        QCOMPARE(game.visibleCells().size(), cells);
        const QRect area = MatchBoardArea(book, difficulty, w.size());
        QRect covered;
        // The union of the visible cells' rectangles must start at the area's top-left corner and
        // stay inside the area.
        for (int k : game.visibleCells())
            covered |= w.cell(k)->geometry();
        QCOMPARE(covered.topLeft(), area.topLeft());
        QVERIFY(area.contains(covered));
        // The reward picture's place follows from the board size and its area.
        QCOMPARE(w.imgreward->geometry(), MatchRewardRect(MatchBoardSizeFor(book, difficulty), area));
    }

    void rulesAndReturn()
    {
        QTemporaryDir dir;
        writeGameData(dir.path());
        Game game(dir.path());
        TfrmDDP &w = *game.window;
        // Button2 shows the rules in a dialog and starts no game.
        QTest::mouseClick(w.Button2, Qt::LeftButton);
        QCOMPARE(game.rig.dialogs.shown.last().caption, u"《对对碰》说明！"_s);
        QVERIFY(game.rig.dialogs.shown.last().text.startsWith(u"　　《对对碰》规则：\r\r１、首先选择"_s));
        QVERIFY(game.rig.dialogs.shown.last().text.endsWith(u"【说明】：如所选词语不正确，时间将自动缩减10秒钟。"_s));

        QTest::mouseClick(w.Button1, Qt::LeftButton);
        // The spy is made after the game has started, so the return below is from a running game.
        QSignalSpy returned(&w, &TfrmDDP::returned);
        QTest::mouseClick(w.Button3, Qt::LeftButton);
        QCOMPARE(returned.size(), 1);
        // Returning stops the clock and clears the time text in the shell.
        QVERIFY(!game.clock.isActive());
        QVERIFY(game.rig.shell.timeText.isEmpty());
        // The window deletes itself later, so QTRY_VERIFY waits until the QPointer turns null.
        QTRY_VERIFY(!game.window);
    }

    void readOnlyDataFolderKeepsTheRecordInTheUserFolder()
    {
        QTemporaryDir dir;
        writeGameData(dir.path());
        // The record already in the file is 300 seconds, shown as 05分00秒 at the start.
        writeFile(dir.path(), u"Data/systxt/MyGame.ini"_s, "[反义词对对碰]\r\nbook1_1=300\r\n");
        QFile::setPermissions(records(dir.path()), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Owner and group may read and enter the folder but not write to it, so a new record can't
        // be written next to the data.
        QFile::setPermissions(dir.path() + u"/Data/systxt"_s,
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        const QString overlay = DataPaths::userOverlayFolder() + u"/MyGame.ini"_s;
        // Removes any record file left by an earlier run, so the overlay holds only what this game
        // writes.
        QFile::remove(overlay);
        {
            // The game lives in its own block, so the window is gone before the folder's
            // permissions are restored.
            Game game(dir.path(), 1, u"反义词"_s);
            TfrmDDP &w = *game.window;
            QTest::mouseClick(w.Button1, Qt::LeftButton);
            QCOMPARE(w.lblinfo->text(), u"本难度最快记录:05分00秒"_s);
            game.matchAll(1);
            game.clock.addSeconds(200 - game.clock.seconds());
            game.matchAll();
            // 200 beats 300, so the new record goes to the file in the user folder while the data
            // folder's file keeps 300.
            QCOMPARE(IniFile::load(overlay).value(u"反义词对对碰", u"book1_1"), u"200"_s);
            QCOMPARE(IniFile::load(records(dir.path())).value(u"反义词对对碰", u"book1_1"), u"300"_s);
            // The best time read back is 200, so the user folder's record takes precedence over
            // the data folder's.
            QCOMPARE(w.readBestTime(), u"200"_s);
            QCOMPARE(game.rig.dialogs.shown.size(), 1);
        }
        // Gives the owner write access again, so QTemporaryDir can delete the folder.
        QFile::setPermissions(dir.path() + u"/Data/systxt"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(overlay);
    }
};

QTEST_MAIN(TestDdp)
#include "test_ddp.moc"
