// The child's record as the windows fill and show it: the parent's checking
// of a dictation puts the wrong items into the 错题本, a review round on two
// days takes them out again, a paper's wrong blank stands there with what the
// child wrote, and two children who share the computer keep their own records.

#include "DictationFixture.h"
#include "MainWindowProbe.h"
#include "ShellFixture.h"
#include "RecordFixture.h"
#include "TestWindowRig.h"

#include "app/StartSequence.h"
#include "catalogue/ui/Tfrmjcsz.h"
#include "exams/ui/TestResultPanel.h"
#include "exams/ui/Tfrm_shijuan.h"
#include "record/ChildRecord.h"
#include "record/RecordStore.h"
#include "record/ui/ChildrenWindow.h"
#include "record/ui/MistakeBook.h"
#include "record/ui/ProfileChooser.h"
#include "words/ui/ReviewRound.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The services over the dictation lessons' data with a child, 小明, whose
// answers go into a record of its own on the test's clock.
struct RecordedChild
{
    // Members are built in declaration order, and this order must be kept. The store needs
    // recordDir's path and the clock, the rig needs the lesson data written first, and child needs
    // the store.
    QTemporaryDir recordDir;
    TestClock time;
    RecordStore store{recordDir.path(), time.clock()};
    QTemporaryDir data;
    // The comma expression writes the dictation data into the directory first and then passes that
    // directory's path to the rig.
    ServicesRig rig{(writeDictationData(data.path()), data.path())};
    qint64 child = store.addProfile(u"小明"_s);

    // Attaching the store and choosing the child here makes every answer given through rig land in
    // that child's record.
    RecordedChild()
    {
        rig.childRecord.attach(&store);
        rig.childRecord.setProfile(child);
    }
    // Returns references into this object for structured bindings; they stay valid only as long as
    // the RecordedChild lives.
    std::tuple<TestClock &, RecordStore &, ServicesRig &, qint64 &> parts() { return {time, store, rig, child}; }
};

// A paper of two questions, 50 points each: a choice (天) and a blank (天).
struct SmallPaper
{
    QTemporaryDir dir;
    // Declared after dir, so the window rig is destroyed before the directory that holds its
    // paper.
    std::unique_ptr<TestWindowRig<Tfrm_shijuan>> t;

    SmallPaper(RecordStore &store, qint64 child)
    {
        // Writes the paper under dir as 小测, from two questions worth 50 points each. It then opens
        // the window over that data, recording into the given store and child.
        writeFile(dir.path(), u"Data/rj/ceshi/book1/小测.xml"_s,
                  "<p>"
                      + PaperQuestionXml(u"4"_s, u"一、选一选。"_s,
                                         {{"item1", u"哪个是“天”？"_s}, {"item2", u"天"_s}, {"item3", u"地"_s},
                                          {"item6", u"A"_s}},
                                         "50")
                      + PaperQuestionXml(u"1"_s, u"二、填一填。"_s, {{"item1", u"（　　）地"_s}, {"item2", u"天"_s}},
                                         "50")
                      + "</p>");
        t = std::make_unique<TestWindowRig<Tfrm_shijuan>>(dir.path(), 1, QSize(1200, 800));
        t->rig.childRecord.attach(&store);
        t->rig.childRecord.setProfile(child);
        t->openPaper(u"小测"_s, 1);
    }

    // The choice right, `blank` in the blank, handed in.
    void answer(const QString &blank)
    {
        // With the choice right, any blank other than 天 is a wrong blank. Clicking btn_jiaojuan
        // hands the paper in and grades it.
        t->choose(1, u"(A):天"_s);
        typeChinese(t->find<QLineEdit>(u"txt_blank2_1"_s), blank);
        t->click(t->window->btn_jiaojuan);
    }
};

// Flattens every open mistake of the child into "item|wrong answer" and sorts the result, so
// comparisons do not depend on group or entry order. A mistake without a wrong answer, as a
// parent's check gives, reads "人|".
QStringList openMistakes(RecordStore &store, qint64 child)
{
    QStringList items;
    for (const MistakeGroup &group : store.mistakes(child)) {
        for (const MistakeEntry &entry : group.entries)
            items << entry.item + u'|' + entry.wrongAnswer;
    }
    items.sort();
    return items;
}

// Answers every card of a round, shown, with its right pick.
void answerRound(ReviewRound &round)
{
    // The round must show the cards in order, one per pass. The visible choice whose text is the
    // card's item is the right one, and Next moves to the following card.
    for (int i = 0; i < round.cardCount(); ++i) {
        QCOMPARE(round.current(), i);
        const QString item = round.card(i).item.item;
        QPushButton *right = nullptr;
        for (QPushButton *button : std::as_const(round.btn_choices)) {
            if (button->isVisible() && button->text() == item)
                right = button;
        }
        QVERIFY2(right, qPrintable(item));
        QTest::mouseClick(right, Qt::LeftButton);
        QVERIFY(round.btn_next->isVisible());
        QTest::mouseClick(round.btn_next, Qt::LeftButton);
    }
    // Every card picked right the first time makes the right count equal the card count.
    QCOMPARE(round.rightCount(), round.cardCount());
}

} // namespace

class TestChildRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Row 1 is marked and then unmarked again, row 0 is marked by a click and a double click on
    // its cell, and row 2 is marked by toggling. Checking then records 天 and 人 as mistakes with no
    // wrong answer, and 地 as right.
    void parentsCheckingFillsTheMistakeBook()
    {
        QTemporaryDir recordDir;
        TestClock time;
        RecordStore store(recordDir.path(), time.clock());
        DictationShell shell;
        shell.w().attachRecord(&store);
        const qint64 child = shell.w().childRecord().profile();
        QVERIFY(child != 0); // the first start made a child of its own
        shell.enter(DictationShell::TianDiRen);
        Tfrm_wnnx_list &list = shell.list();
        list.setKind(DictationKind::AllCharacters);
        bool checked = false;
        // exec blocks while the list is shown, so the checks run inside the watcher's callback;
        // checked proves the callback ran.
        ListWatcher watcher(list, [&](Tfrm_wnnx_list &shown) {
            QVERIFY(shown.btn_checked->isVisible());
            QVERIFY(!shown.GridChar->geometry().intersects(shown.btn_checked->geometry()));
            // A double click marks, a second one takes the mark back.
            shown.toggleWrong(1, 0);
            QVERIFY(shown.markedWrong(1, 0));
            shown.toggleWrong(1, 0);
            QVERIFY(!shown.markedWrong(1, 0));
            const QPoint first = shown.GridChar->visualRect(shown.GridChar->model()->index(0, 0)).center();
            QTest::mouseClick(shown.GridChar->viewport(), Qt::LeftButton, {}, first);
            QTest::mouseDClick(shown.GridChar->viewport(), Qt::LeftButton, {}, first);
            QVERIFY(shown.markedWrong(0, 0));
            shown.toggleWrong(2, 0);
            QTest::mouseClick(shown.btn_checked, Qt::LeftButton);
            checked = true;
        });
        list.resize(1000, 700);
        list.exec();
        QVERIFY(checked);
        // Flushing writes the pending answers so the store can be read back.
        QVERIFY(store.flush());

        QCOMPARE(openMistakes(store, child), (QStringList{u"人|"_s, u"天|"_s}));
        const std::optional<ItemState> right = store.item(child, RecordKind::Character, u"地"_s);
        QVERIFY(right && !right->openMistake);

        // Both mistakes come from one lesson, so the book shows a single lesson with two entries
        // and review is enabled.
        MistakeBook book(*shell.w().services());
        QCOMPARE(book.tv_mistakes->topLevelItemCount(), 1);
        QTreeWidgetItem *lesson = book.tv_mistakes->topLevelItem(0);
        QCOMPARE(lesson->text(0), u"第1册 第2单元 第1课"_s);
        QCOMPARE(lesson->childCount(), 2);
        QVERIFY(book.btn_review->isEnabled());
    }

    // With no record attached, the check button stays hidden, toggling marks nothing and the grid
    // stays centred in pnl_main.
    void withoutARecordTheListIsAsItWas()
    {
        DictationShell shell;
        shell.enter(DictationShell::TianDiRen);
        Tfrm_wnnx_list &list = shell.list();
        bool seen = false;
        ListWatcher watcher(list, [&](Tfrm_wnnx_list &shown) {
            QVERIFY(!shown.btn_checked->isVisible());
            shown.toggleWrong(0, 0);
            QVERIFY(!shown.markedWrong(0, 0));
            QCOMPARE(shown.GridChar->geometry().center(), shown.pnl_main->rect().center());
            seen = true;
        });
        list.resize(1000, 700);
        list.exec();
        QVERIFY(seen);
    }

    void reviewsOnTwoDaysEmptyTheBook()
    {
        RecordedChild recorded;
        auto [time, store, rig, child] = recorded.parts();
        // The lesson set here is stored with each mistake, and the review round later offers
        // choices from that lesson's characters, such as 地.
        rig.state.currentBook = 1;
        rig.state.lessonKey = u"lesson201"_s;
        // The arguments give the mode, the item and the child's wrong answer, which openMistakes
        // shows as 天|夫 and 人|入.
        rig.childRecord.answered(u"wnnx"_s, u"天"_s, u"夫"_s, u"天"_s, RecordResult::Wrong);
        rig.childRecord.answered(u"wnnx"_s, u"人"_s, u"入"_s, u"人"_s, RecordResult::Wrong);
        QVERIFY(store.flush());
        QCOMPARE(openMistakes(store, child), (QStringList{u"人|入"_s, u"天|夫"_s}));

        // Each pass moves the test clock on by a day before opening a fresh book. The expectations
        // show that one day of right answers leaves both mistakes open and the second day's
        // answers close them.
        for (int day = 1; day <= 2; ++day) {
            time.now = time.now.addDays(1);
            MistakeBook book(rig.services);
            QSignalSpy asked(&book, &MistakeBook::reviewRequested);
            QTest::mouseClick(book.btn_review, Qt::LeftButton);
            QCOMPARE(asked.size(), 1);
            // The signal's first argument carries the due items as a QList<DueItem>.
            const auto items = asked.at(0).at(0).value<QList<DueItem>>();
            QCOMPARE(items.size(), 2);
            ReviewRound round(rig.services, items);
            round.show();
            // Each card offers the item among its lesson's characters.
            QVERIFY(round.card(0).choices.contains(u"地"_s));
            answerRound(round);
            QVERIFY(store.flush());
            QCOMPARE(openMistakes(store, child).size(), day == 1 ? 2 : 0);
        }
        // With nothing open, the book lists no lessons and disables review.
        MistakeBook emptied(rig.services);
        QCOMPARE(emptied.tv_mistakes->topLevelItemCount(), 0);
        QVERIFY(!emptied.btn_review->isEnabled());
    }

    void aWrongPickCountsOnce()
    {
        RecordedChild recorded;
        auto [time, store, rig, child] = recorded.parts();
        DueItem due;
        due.item = u"地"_s;
        due.book = 1;
        due.lesson = u"lesson201"_s;
        ReviewRound round(rig.services, {due});
        QCOMPARE(round.card(0).soundName, u"dì"_s);
        const QStringList choices = round.card(0).choices;
        QCOMPARE(choices.size(), 3); // 天 地 人: the lesson has no fourth
        // Picks the first choice unless it is 地, in which case it picks the second, so the pick is
        // always wrong.
        const QString wrong = choices.at(choices.at(0) == u"地"_s ? 1 : 0);
        round.pick(wrong);
        round.pick(wrong);
        round.pick(u"地"_s);
        QVERIFY(store.flush());
        const QList<RecordEvent> events = store.events(child);
        // Two wrong picks and a right one make a single event. That event is the first wrong pick,
        // recorded as Wrong, and the card is not counted as right.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).result, RecordResult::Wrong);
        QCOMPARE(events.at(0).answer, wrong);
        QCOMPARE(round.rightCount(), 0);
    }

    void aPapersWrongBlankStandsWithTheChildsAnswer()
    {
        RecordRig record;
        RecordStore &store = record.store;
        const qint64 child = record.child;
        SmallPaper paper(store, child);
        // 大 in the blank loses that question's 50 points, while the choice is right, so the score
        // is 50. The blank stays open as 天|大, and the choice is recorded as Right with answer A.
        paper.answer(u"大"_s);
        QVERIFY(store.flush());

        QCOMPARE(openMistakes(store, child), QStringList{u"天|大"_s});
        const QList<RecordEvent> events = store.events(child);
        const auto score = std::find_if(events.cbegin(), events.cend(),
                                        [](const RecordEvent &e) { return e.kind == RecordKind::Score; });
        QVERIFY(score != events.cend());
        QCOMPARE(score->item, u"小测"_s);
        QCOMPARE(score->score, 50);
        QCOMPARE(score->mode, u"shijuan"_s);
        const auto choice = std::find_if(events.cbegin(), events.cend(),
                                         [](const RecordEvent &e) { return e.kind == RecordKind::Question; });
        QVERIFY(choice != events.cend());
        QCOMPARE(choice->result, RecordResult::Right);
        QCOMPARE(choice->answer, u"A"_s);
    }

    // The disk refuses every answer in the middle of a paper: the child's
    // paper is graded as always, and once the disk is back every answer is
    // in the record.
    void aFailingDiskLosesNoAnswerOfAPaper()
    {
        RecordRig record;
        RecordStore &store = record.store;
        const qint64 child = record.child;
        // A short retry interval lets the store try again within QTRY_COMPARE's wait. Flushing
        // first leaves nothing pending, so the three pending events counted later are the paper's
        // alone.
        store.setRetryInterval(std::chrono::milliseconds(20));
        QVERIFY(store.flush());
        const QString file = record.dir.filePath(u"record.sqlite"_s);
        // The trigger aborts every insert into events, so each flush fails and the answers stay
        // pending while the paper is still graded.
        execSide(file, {u"CREATE TRIGGER refuse BEFORE INSERT ON events "
                        u"BEGIN SELECT RAISE(ABORT, 'the disk refuses'); END"_s});
        SmallPaper paper(store, child);
        paper.answer(u"大"_s);
        QCOMPARE(paper.t->window->pnl_result->lbl_score->text(), u"50分"_s);
        QVERIFY(!store.flush());
        QCOMPARE(store.pendingEvents(), 3); // the choice, the blank, the score
        QCOMPARE(store.events(child).size(), 0);

        execSide(file, {u"DROP TRIGGER refuse"_s});
        // No flush is called here: once the trigger is gone, the store's own retries drain the
        // pending events.
        QTRY_COMPARE(store.pendingEvents(), 0);
        QCOMPARE(store.events(child).size(), 3);
        QCOMPARE(openMistakes(store, child), QStringList{u"天|大"_s});
    }

    // A record file that cannot be read is kept aside; the status bar says
    // so once, and the child learns on in a fresh record.
    void aBrokenRecordIsSaidOnce()
    {
        QTemporaryDir recordDir;
        // 300 repetitions of text cannot be opened as a database. The store sets the file aside as
        // a record-*.sqlite copy, starts a fresh one, and announces this in status slot 2.
        writeFile(recordDir.path(), u"record.sqlite"_s, QByteArray("not a database ").repeated(300));
        TestClock time;
        RecordStore store(recordDir.path(), time.clock());
        Shell shell;
        shell.chooseGrade(1);
        shell.window->attachRecord(&store);
        const QString said = shell.window->statusText(2);
        QVERIFY2(said.startsWith(u"学习记录无法打开，已另存为"_s), qPrintable(said));
        QVERIFY(shell.window->childRecord().isOn());
        QVERIFY(QDir(recordDir.path()).entryList({u"record-*.sqlite"_s}).size() == 1);
        shell.window->childRecord().answered(u"tyrz"_s, u"天"_s, u"天"_s, u"天"_s, RecordResult::Right);
        QVERIFY(store.flush());
        QCOMPARE(store.events(shell.window->childRecord().profile()).size(), 1);
        // Once: a second attach (the next start) has nothing more to say.
        shell.window->setStatusText(2, QString());
        shell.window->attachRecord(&store);
        QCOMPARE(shell.window->statusText(2), QString());
    }

    // 设置's four entries of the record open their windows; a child chosen
    // in 谁在学习 learns from then on.
    void theMenuOpensTheRecordsWindows()
    {
        RecordRig record;
        const qint64 second = record.store.addProfile(u"小红"_s);
        Shell shell;
        shell.chooseGrade(1);
        Tfrm_Main &w = *shell.window;
        w.show();
        w.attachRecord(&record.store);
        // The cast gives both returns the type QWidget *, which the lambda's deduced return type
        // needs.
        const auto opened = [](const char *className) {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->inherits(className))
                    return top;
            }
            return static_cast<QWidget *>(nullptr);
        };
        const std::pair<QAction *, const char *> entries[] = {{ui(w).mnu_mistakes, "MistakeBook"},
                                                              {ui(w).mnu_report, "ReportWindow"},
                                                              {ui(w).mnu_children, "ChildrenWindow"}};
        for (const auto &[item, className] : entries) {
            item->trigger();
            QWidget *window = opened(className);
            QVERIFY2(window, className);
            // Only the children window's choice is tested here: the main window switches to the
            // chosen child, and the store remembers that child as last.
            if (auto *children = qobject_cast<ChildrenWindow *>(window)) {
                Q_EMIT children->childChosen(second);
                QCOMPARE(w.childRecord().profile(), second);
                QCOMPARE(record.store.lastProfile(), second);
            }
            window->close();
        }
        // With nothing due, 今日复习 says so.
        shell.dialogs.shown.clear();
        ui(w).mnu_review->trigger();
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown.at(0).caption, u"今日复习"_s);
    }

    void twoChildrenKeepTheirOwnRecords()
    {
        QTemporaryDir recordDir;
        TestClock time;
        RecordStore store(recordDir.path(), time.clock());
        // The second child's book is 3, which the grade chooser shows at index 1; first is the
        // child who learnt last.
        const qint64 first = store.addProfile(u"小明"_s, 0);
        const qint64 second = store.addProfile(u"小红"_s, 2);
        store.setProfileBook(second, 3);
        store.setLastProfile(first);

        Shell shell;
        Tfrm_Main &w = *shell.window;
        startSequence(w).tim_hand.stop();
        w.attachRecord(&store);
        QCOMPARE(w.childRecord().profile(), first); // the child who learnt last, until asked
        w.show();
        // "谁在学习？" comes first, then the grade chooser with the child's own grade.
        QStringList names;
        int gradeShown = -1;
        // Every 20 ms the timer answers whichever chooser is showing. In the profile chooser it
        // records the names and picks the second child. In the grade chooser it stops itself,
        // reads the grade and goes on.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, &w, [&] {
            if (ProfileChooser *who = startSequence(w).profileChooser(); who && who->isVisible()) {
                for (QToolButton *button : who->profileButtons())
                    names << button->accessibleName();
                QTest::mouseClick(who->profileButtons().at(1), Qt::LeftButton);
                return;
            }
            if (Tfrmjcsz *chooser = w.gradeChooser(); chooser && chooser->isVisible()) {
                answer.stop();
                gradeShown = chooser->cmb_grade->currentIndex();
                QTest::mouseClick(chooser->btnnext, Qt::LeftButton);
            }
        });
        answer.start();
        // The table of contents showing marks the end of the start, which is allowed up to 20
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(ui(w).tv_mulu->isVisible(), 20000);
        QCOMPARE(names, (QStringList{u"小明"_s, u"小红"_s}));
        QCOMPARE(gradeShown, 1); // 二年级: book 3
        QCOMPARE(w.childRecord().profile(), second);
        QCOMPARE(store.lastProfile(), second);

        // An answer given after the choice goes to the second child only, with its one mistake.
        w.childRecord().answered(u"tyrz"_s, u"天"_s, u"大"_s, u"天"_s, RecordResult::Wrong);
        QVERIFY(store.flush());
        QCOMPARE(store.events(second).size(), 1);
        QCOMPARE(store.events(first).size(), 0);
        QCOMPARE(store.mistakeCount(first), 0);
        QCOMPARE(store.mistakeCount(second), 1);
    }
};

QTEST_MAIN(TestChildRecord)
#include "test_childrecord.moc"
