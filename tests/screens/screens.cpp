// Draws what a child sees into a folder, for people to look at: every built-in
// movie scene, the stroke animation at several moments, the handwriting pad
// and the 我来写 box with strokes written, quick memorisation,
// the new-character table, the pinyin animation and the match game on the
// sample content, a practice sheet as PDF, and the tests: a lesson test of
// book 3 and a paper of each paper window before and after hand-in, with
// their prints as PDF.
// Not a test: scripts/screens builds and runs it.

#include "MainWindowProbe.h"
#include "app/Fonts.h"
#include "app/MovieScenes.h"
#include "app/Tfrm_Main.h"
#include "content/DataPaths.h"
#include "exams/PaperFiles.h"
#include "exams/QuestionBank.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/PrintCopy.h"
#include "exams/ui/TFrm_Chinese_LessonTest_Preview.h"
#include "exams/ui/Tfrm_shijuan.h"
#include "exams/ui/Tfrm_shijuan2.h"
#include "handwriting/ui/HandwritingPadWindow.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/PagedPrint.h"
#include "record/ChildRecord.h"
#include "record/RecordStore.h"
#include "record/ui/ChildrenWindow.h"
#include "record/ui/MistakeBook.h"
#include "record/ui/ReportWindow.h"
#include "record/ui/ProfileChooser.h"
#include "settings/Settings.h"
#include "topics/TopicState.h"
#include "topics/ui/TfrmDDP.h"
#include "topics/ui/Tfrm_jinfanci_study.h"
#include "topics/ui/Tfrm_zhuanti_choice.h"
#include "topics/ui/Tfrmpinyin.h"
#include "topics/ui/TopicClock.h"
#include "words/PracticeSheetLayout.h"
#include "words/StrokeData.h"
#include "words/ui/PracticeSheet.h"
#include "words/ui/QuickMemorisation.h"
#include "words/ui/ReviewRound.h"
#include "words/ui/Tfrm_shengzi.h"
#include "words/ui/WritingPad.h"

#include "ScriptedDialogs.h"
#include "TestWindowRig.h"
#include "ServicesRig.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Counts every picture that could not be written and every window that did not open. main returns
// 1 when it is not zero, so a run keeps going past each failure but still reports it.
int failures = 0;

void save(const QPixmap &picture, const QString &file)
{
    // QPixmap::save picks the image format from the file's ending, so each name here ends in .png.
    // A failed write is reported on stderr and counted rather than stopping the run.
    if (!picture.save(file)) {
        QTextStream(stderr) << "could not write " << file << '\n';
        ++failures;
    }
}

// Each scene by the file name of the movie it replaces.
void scenes(const QString &folder)
{
    // Each movie path gets a small stub file holding "FWS", so PutMovie finds a file at every path
    // the shots name. zcxx.swf sits at the folder's root, not under Data.
    QTemporaryDir dir;
    for (const QString &name : {u"Data/systxt/ST.txt"_s, u"Data/systxt/main.dat"_s, u"Data/systxt/lose.txt"_s,
                                u"Data/systxt/laba.swf"_s, u"Data/rj/lesson/book7/070102.swf"_s,
                                u"Data/systxt/zcxx.dat"_s, u"zcxx.swf"_s, u"Data/Res/pinyin/\u0251.swf"_s,
                                u"Data/Res/pinyin/zh.swf"_s, u"Data/Res/pinyin/yu\u0251n.swf"_s,
                                u"Data/Res/ddp/wrong.swf"_s})
        writeFile(dir.path(), name, "FWS");
    // One picture: the output name, the movie path, the host's size, how far its clock is
    // advanced, the variables set before advancing, and the background colour.
    struct Shot
    {
        QString name, movie;
        QSize size;
        qint64 ms;
        QList<std::pair<QString, QString>> variables;
        QColor background;
    };
    // Several shots share one movie at different times, giving frames of one animation; for
    // example ST.txt at 0, 700, 1300 and 4000 ms.
    const QList<Shot> shots{
        {u"splash-start"_s, u"Data/systxt/ST.txt"_s, QSize(768, 497), 0, {}, Qt::black},
        {u"splash-rising"_s, u"Data/systxt/ST.txt"_s, QSize(768, 497), 700, {}, Qt::black},
        {u"splash-intro"_s, u"Data/systxt/ST.txt"_s, QSize(768, 497), 1300, {}, Qt::black},
        {u"splash"_s, u"Data/systxt/ST.txt"_s, QSize(768, 497), 4000, {}, Qt::black},
        {u"resting"_s, u"Data/systxt/main.dat"_s, QSize(1079, 600), 3000, {}, Qt::white},
        {u"menu"_s, u"Data/systxt/main.dat"_s, QSize(1079, 600), 3000, {{u"LessonTitle"_s, u"小小的船"_s}}, Qt::white},
        {u"menu-tall"_s, u"Data/systxt/main.dat"_s, QSize(500, 700), 3000,
         {{u"LessonTitle"_s, u"一个非常非常长的课文题目也要放得下"_s}}, Qt::white},
        {u"celebration-early"_s, u"Data/systxt/lose.txt"_s, QSize(160, 160), 250, {}, Qt::black},
        {u"celebration"_s, u"Data/systxt/lose.txt"_s, QSize(160, 160), 700, {}, Qt::black},
        {u"speaker"_s, u"Data/systxt/laba.swf"_s, QSize(250, 250), 0, {}, Qt::black},
        {u"speaker-playing"_s, u"Data/systxt/laba.swf"_s, QSize(250, 250), 500, {{u"playing"_s, u"1"_s}}, Qt::black},
        {u"lesson"_s, u"Data/rj/lesson/book7/070102.swf"_s, QSize(1079, 617), 900, {{u"LessonTitle"_s, u"观潮"_s}},
         Qt::white},
        {u"board"_s, u"Data/systxt/zcxx.dat"_s, QSize(1079, 527), 1000,
         {{u"str_ziimg"_s, u"3"_s}, {u"txt_pinyin"_s, u"háng"_s}, {u"txt_pinyinall"_s, u"① háng ② xíng"_s},
          {u"txt_zi"_s, u"行"_s}, {u"txt_book"_s, u"1"_s}, {u"txt_zuci1"_s, u"行走"_s}, {u"txt_zuci2"_s, u"银行"_s},
          {u"txt_zuci3"_s, u"一行字"_s}, {u"txt_juzi"_s, u"小朋友排成一行，高高兴兴地走进了美丽的公园。"_s}},
         Qt::white},
        {u"board-one-word"_s, u"Data/systxt/zcxx.dat"_s, QSize(700, 600), 1000,
         {{u"str_ziimg"_s, u"1"_s}, {u"txt_pinyin"_s, u"tiān"_s}, {u"txt_pinyinall"_s, u"tiān"_s}, {u"txt_zi"_s, u"天"_s},
          {u"txt_book"_s, u"7"_s}, {u"txt_zuci1"_s, u"天空"_s}, {u"txt_juzi"_s, u"天很蓝。"_s}},
         Qt::white},
        {u"pinyin"_s, u"zcxx.swf"_s, QSize(1079, 527), 0, {}, Qt::white},
        {u"pinyin-a-early"_s, u"Data/Res/pinyin/\u0251.swf"_s, QSize(1039, 700), 2300, {}, Qt::black},
        {u"pinyin-a"_s, u"Data/Res/pinyin/\u0251.swf"_s, QSize(1039, 700), 6500, {}, Qt::black},
        {u"pinyin-zh"_s, u"Data/Res/pinyin/zh.swf"_s, QSize(1039, 700), 6500, {}, Qt::black},
        {u"pinyin-yuan"_s, u"Data/Res/pinyin/yu\u0251n.swf"_s, QSize(800, 600), 6500, {}, Qt::black},
        {u"wrong-pick"_s, u"Data/Res/ddp/wrong.swf"_s, QSize(200, 200), 600, {}, Qt::white},
    };
    for (const Shot &shot : shots) {
        // A fresh host for each shot keeps clocks and variables from carrying over between
        // pictures.
        MovieHost host;
        host.resize(shot.size);
        host.setBackgroundColor(shot.background);
        host.PutMovie(dir.path() + u'/' + shot.movie);
        for (const auto &[name, value] : shot.variables)
            host.SetVariable(name, value);
        // Variables are set before the clock moves, so the frame grabbed at shot.ms already shows
        // them.
        host.advanceClock(shot.ms);
        save(host.grab(), folder + u'/' + shot.name + u".png"_s);
    }
}

void strokes(const QString &folder)
{
    QTemporaryDir dir;
    // Only 永 gets a stroke file copied from the hanzi-writer-data package. 天 gets none in this
    // folder, so its shot shows the host without that data.
    writeFile(dir.path(), u"Data/hzbs/rj/永.json"_s,
              readFile(QStringLiteral(CHENDU_SOURCE_DIR) + u"/node_modules/hanzi-writer-data/永.json"_s));
    const QList<std::pair<QString, qint64>> moments{{u"永"_s, 0},    {u"永"_s, 800},  {u"永"_s, 2000},
                                                    {u"永"_s, 5200}, {u"永"_s, 7000}, {u"天"_s, 0}};
    for (const auto &[character, ms] : moments) {
        MovieHost host;
        host.resize(400, 398);
        host.PutMovie(dir.path() + u"/Data/hzbs/rj/"_s + character + u".swf"_s);
        host.advanceClock(ms);
        // Names such as stroke-永-800.png carry both the character and the moment in milliseconds.
        save(host.grab(), folder + u"/stroke-"_s + character + u'-' + QString::number(ms) + u".png"_s);
    }
}

// The two boxes a child writes in: the handwriting pad with two strokes of
// 天 in brush ink, and the 我来写 box with its first stroke written and the
// second one on its way.
void writingBoxes(const QString &folder)
{
    const auto data = StrokeData::load(QStringLiteral(CHENDU_SOURCE_DIR)
                                       + u"/node_modules/hanzi-writer-data/天.json"_s);
    // StrokeData::load can come back empty; the whole section is then skipped and counted as one
    // failure.
    if (!data) {
        QTextStream(stderr) << "no stroke data for 天\n";
        ++failures;
        return;
    }
    ServicesRig rig(sampleDataRoot());
    HandwritingPadWindow pad(rig.services);
    pad.resize(470, 360);
    pad.show();
    WritingArea *area = pad.writingArea;
    // Median points are in a 1024-wide space and are scaled onto the area's square. In a 300-wide
    // square, the point (512, 512) lands 150 right of and 150 below its top-left corner.
    const QRectF square = area->square();
    // Time stamps start at 1000 ms and grow by 40 ms for each point, so the brush ink sees a
    // steady writing speed.
    qint64 msecs = 1000;
    for (int s = 0; s < 2; ++s) {
        const QList<QPointF> &median = data->strokes[s].median;
        // The stroke starts at its first median point, and that point is then fed again as the
        // first extension.
        area->beginStroke(square.topLeft() + median.first() / 1024 * square.width(), msecs);
        for (QPointF p : median) {
            msecs += 40;
            area->extendStroke(square.topLeft() + p / 1024 * square.width(), msecs);
        }
        area->endStroke();
    }
    save(pad.grab(), folder + u"/handwriting-pad.png"_s);

    WritingPad box;
    box.resize(320, 320);
    box.setCharacter(u"天"_s, *data);
    box.show();
    // Sends synthetic mouse events to the box. toPad maps a point in stroke-data space to the
    // widget, and a release carries no held buttons.
    const auto send = [&box](QEvent::Type type, QPointF boxPoint) {
        const QPointF at = box.toPad(boxPoint);
        QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    };
    for (int s = 0; s < 2; ++s) {
        const QList<QPointF> &median = data->strokes[s].median;
        send(QEvent::MouseButtonPress, median.first());
        for (QPointF p : median)
            send(QEvent::MouseMove, p);
        // Only the first stroke is released. The second stays held after its last move, which
        // leaves it on its way in the picture.
        if (s == 0)
            send(QEvent::MouseButtonRelease, median.last());
    }
    save(box.grab(), folder + u"/writing-box.png"_s);
}

// The main window on the sample content, book 1 chosen, its start-up
// questions stopped.
struct SampleMain
{
    QTemporaryDir overlay;
    DataPaths paths{sampleDataRoot()};
    ScriptedDialogs dialogs;
    SettingsStore store{paths, overlay.path()};
    Tfrm_Main window{paths, dialogs, store};

    SampleMain()
    {
        window.resize(1200, 760);
        // Stopping both timers of the start sequence keeps the start-up questions from running
        // while pictures are taken.
        startSequence(window).Timer3.stop();
        startSequence(window).tim_hand.stop();
        window.gradeChosen(1);
        window.show();
    }
};

// The child's record on the sample content: who is learning, the resting
// screen with its badge, the 错题本 after a dictation checked with two wrong
// characters, and the cards of a review round (one to write, one to pick).
void recordWindows(const QString &folder)
{
    QTemporaryDir recordDir;
    // A fixed clock at 18:00 keeps the record's dates the same on every run. The store reads it
    // through the lambda, which holds now by reference.
    QDateTime now(QDate(2026, 12, 14), QTime(18, 0));
    RecordStore store(recordDir.path(), [&now] { return now; });
    store.addProfile(u"小明"_s, 0);
    // The chooser is opened with the second profile, 小红, as the one already picked.
    const qint64 second = store.addProfile(u"小红"_s, 2);
    store.addProfile(u"东东"_s, 5);
    SampleMain sample;
    Tfrm_Main &w = sample.window;
    w.attachRecord(&store);
    {
        ProfileChooser who(*w.services(), store.profiles(), second);
        who.show();
        save(who.grab(), folder + u"/record-who.png"_s);
    }
    const QModelIndex book = w.catalogue().index(0, 0);
    // Walks book 1's units and lessons in order, selecting each lesson until the state holds at
    // least three lesson characters.
    for (int unit = 0; unit < w.catalogue().rowCount(book) && w.state().lessonChars.size() < 3; ++unit) {
        const QModelIndex unitIndex = w.catalogue().index(unit, 0, book);
        for (int lesson = 0; lesson < w.catalogue().rowCount(unitIndex); ++lesson) {
            ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(lesson, 0, unitIndex));
            if (w.state().lessonChars.size() >= 3)
                break;
        }
    }
    const QStringList characters = w.state().lessonChars;
    ChildRecord &record = w.childRecord();
    for (int i = 0; i < characters.size(); ++i) {
        // Characters 0 and 2 are recorded wrong with an empty answer and the rest right. Character
        // 1 then gets one wrong kyrz answer as well.
        const bool wrong = i == 0 || i == 2;
        record.answered(u"wnnx"_s, characters.at(i), wrong ? QString() : characters.at(i), characters.at(i),
                        wrong ? RecordResult::Wrong : RecordResult::Right);
    }
    record.answered(u"kyrz"_s, characters.at(1), characters.at(0), characters.at(1), RecordResult::Wrong);
    // The record is flushed before the resting screen is shown and before the 错题本 and report read
    // the store.
    store.flush();
    w.TBlessonClick();
    save(w.grab(), folder + u"/record-badge.png"_s);

    MistakeBook mistakes(*w.services());
    mistakes.show();
    save(mistakes.grab(), folder + u"/record-mistakebook.png"_s);

    QList<DueItem> items;
    for (const MistakeGroup &group : store.mistakes(record.profile())) {
        for (const MistakeEntry &entry : group.entries)
            items.append(DueItem{entry.item, entry.kind, group.book, group.lesson, {}, true, 0});
    }
    {
        ReportWindow report(store, record.profile(), u"小明"_s, sample.dialogs, nullptr);
        report.show();
        save(report.grab(), folder + u"/record-report.png"_s);
        // savePdf is called with a path ending in .pdf, writing the report straight into the
        // pictures folder without a save dialog.
        report.savePdf(folder + u"/record-report.pdf"_s);
        ChildrenWindow children(store, sample.dialogs, record.profile(), nullptr);
        children.show();
        save(children.grab(), folder + u"/record-children.png"_s);
    }
    ReviewRound round(*w.services(), items);
    round.show();
    save(round.grab(), folder + u"/record-review-card1.png"_s);
    // Show-me and next only make sense with a second card to move to.
    if (round.cardCount() > 1) {
        round.btn_showMe->click();
        save(round.grab(), folder + u"/record-review-showme.png"_s);
        round.btn_next->click();
        save(round.grab(), folder + u"/record-review-card2.png"_s);
    }
}

// Quick memorisation and the new-character table of book 1 on the sample content.
void sampleWindows(const QString &folder)
{
    SampleMain sample;
    Tfrm_Main &w = sample.window;
    const QModelIndex book = w.catalogue().index(0, 0);
    // Selects book 1's lessons in order until one gives lesson characters, as the quick
    // memorisation needs some.
    for (int unit = 0; unit < w.catalogue().rowCount(book) && w.state().lessonChars.isEmpty(); ++unit) {
        const QModelIndex unitIndex = w.catalogue().index(unit, 0, book);
        for (int lesson = 0; lesson < w.catalogue().rowCount(unitIndex); ++lesson) {
            ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(lesson, 0, unitIndex));
            if (!w.state().lessonChars.isEmpty())
                break;
        }
    }
    w.tb_zcsjClick();
    // The cast yields null if the memorisation mode is some other type, and the picture is then
    // skipped.
    auto *memo = dynamic_cast<QuickMemorisation *>(wordModes(w)->memorisation);
    if (memo) {
        // The timers are driven by hand instead of waited for: Timer11Timer runs twice, then
        // Timer21Timer runs until Timer21 stops.
        memo->Timer11Timer();
        memo->Timer11Timer();
        while (memo->Timer21.isActive())
            memo->Timer21Timer();
        save(w.grab(), folder + u"/memorisation.png"_s);
    }

    // The first action of the popshengzi menu opens the new-character table. The picture is taken
    // once at its opening size and once at 900×560.
    w.MenuItem12Click(ui(w).popshengzi->actions().at(0));
    if (Tfrm_shengzi *table = w.newCharacterTable()) {
        save(table->grab(), folder + u"/shengzi-book1.png"_s);
        table->resize(900, 560);
        save(table->grab(), folder + u"/shengzi-book1-resized.png"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + u"/practice-sheet.pdf"_s);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The practice sheet is painted at high resolution on A4. The PDF is finished when the
        // painter and printer go out of scope.
        QPainter painter(&printer);
        PaintPracticeSheet(painter, printer, table->charactersOnShow(), table->sheetHeading());
    } else {
        QTextStream(stderr) << "the new-character table did not open\n";
        ++failures;
    }
}

// The topic chooser of book 1 (a tile under the mouse), its synonym list, and
// an exercise handed in with some answers right and some wrong.
void topicWindows(const QString &folder)
{
    SampleMain sample;
    Tfrm_Main &w = sample.window;
    w.N23Click();
    auto *chooser = ui(w).pnl_rszc->findChild<Tfrm_zhuanti_choice *>();
    if (!chooser) {
        QTextStream(stderr) << "the topic chooser did not open\n";
        ++failures;
        return;
    }
    // A synthetic enter event on img2_2 gives it the look of a tile under the mouse.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(chooser->img2_2, &enter);
    save(w.grab(), folder + u"/topics-chooser.png"_s);
    chooser->img2_1Click(u"近义词"_s);
    save(w.grab(), folder + u"/topics-list.png"_s);
    // The chooser returns from the list before img2_2 opens the study of the same kind.
    chooser->img_returnClick();
    chooser->img2_2Click(u"近义词"_s);
    if (Tfrm_jinfanci_study *study = chooser->study()) {
        save(w.grab(), folder + u"/topics-study-answering.png"_s);
        for (int i = 0; i < study->questions().size(); ++i) {
            const auto &row = study->questions().at(i);
            // Every fourth question (i % 4 == 3) gets the option after the correct one, wrapping
            // past 3. For example, correct 3 picks option 0 and correct 1 picks option 2.
            row.options.at(i % 4 == 3 ? (row.question.correct + 1) % 4 : row.question.correct)->click();
        }
        // One tick of Timer2 before hand-in moves the chooser's clock on.
        chooser->Timer2.tick();
        study->btnkeyClick();
        save(w.grab(), folder + u"/topics-study.png"_s);
    }
}

// The pinyin animation window on the sample content, on an element with a
// sound and a picture word.
void pinyinWindow(const QString &folder)
{
    ServicesRig rig(sampleDataRoot());
    rig.shell.mainWindow.resize(1200, 760);
    Tfrmpinyin window(rig.services);
    window.show();
    // If no list item matches exactly, the section counts one failure without a message and
    // returns.
    const QList<QListWidgetItem *> items = window.lbList->findItems(u"\u0251o"_s, Qt::MatchExactly);
    if (items.isEmpty()) {
        ++failures;
        return;
    }
    window.lbList->setCurrentItem(items.first());
    window.lbList->scrollToItem(items.first());
    // setCurrentItem does not emit itemClicked, so the signal is emitted by hand to load the
    // element as a click would.
    Q_EMIT window.lbList->itemClicked(items.first());
    // 6500 ms matches the later frames of the pinyin shots in scenes().
    window.Flashmain->advanceClock(6500);
    save(window.grab(), folder + u"/pinyin-window.png"_s);
}

// The match game on the sample content: waiting, and mid-play with a word
// selected, some pairs gone and the wrong-pick movie showing.
void matchGame(const QString &folder)
{
    for (const auto &[book, difficulty, name] :
         {std::tuple(1, 1, u"ddp-book1"_s), std::tuple(5, 3, u"ddp-book5-hard"_s)}) {
        ServicesRig rig(sampleDataRoot());
        rig.shell.mainWindow.resize(1200, 760);
        auto *panel = new QWidget(&rig.shell.mainWindow);
        panel->setGeometry(0, 0, 1200, 700);
        TopicState topic;
        topic.TopicBook = book;
        topic.TopicKind = book == 1 ? u"近义词"_s : u"反义词"_s;
        // Each book gets its own topic kind and a range of entries: 0 to 24 for book 1 and 332 to
        // 420 for book 5.
        topic.range = book == 1 ? TopicRange{0, 24} : TopicRange{332, 420};
        TopicClock clock;
        TfrmDDP game(rig.services, topic, clock, panel);
        game.lbltopic->setText(topic.TopicKind + u"·对对碰"_s);
        // Seeding with the book number makes each board come out the same on every run.
        game.setRandomSeed(book);
        rig.shell.mainWindow.show();
        game.show();
        if (book == 1)
            save(game.grab(), folder + u'/' + name + u"-waiting.png"_s);
        (difficulty == 3 ? game.rb3 : game.rb1)->setChecked(true);
        game.Button1->click();
        // Take away a few pairs, then select one word and pick a wrong one.
        const QList<MatchCell> &cells = game.board().cells();
        int removed = 0;
        // Takes up to three pairs: for each visible cell, it finds another visible cell whose
        // caption equals this cell's hint and clicks both.
        for (int k = 0; k < cells.size() && removed < 3; ++k) {
            if (!cells[k].visible)
                continue;
            for (int j = 0; j < cells.size(); ++j) {
                if (j != k && cells[j].visible && cells[j].caption == cells[k].hint) {
                    game.cell(k)->click();
                    game.cell(j)->click();
                    ++removed;
                    break;
                }
            }
        }
        // Clicking the first visible cell leaves one word selected in the picture.
        for (int k = 0; k < cells.size(); ++k) {
            if (cells[k].visible) {
                game.cell(k)->click();
                break;
            }
        }
        if (book != 1) {
            // On book 5 only, the last visible cell that is not selected is clicked as the second
            // pick, and the wrong-pick movie is run 600 ms.
            for (int k = cells.size() - 1; k >= 0; --k) {
                if (cells[k].visible && !cells[k].selected) {
                    game.cell(k)->click();
                    break;
                }
            }
            game.fla_wrong->advanceClock(600);
        }
        // Sets the clock to exactly 125 seconds, whatever it already shows. At 7 seconds, for
        // example, it adds 118.
        clock.addSeconds(125 - clock.seconds());
        save(game.grab(), folder + u'/' + name + u".png"_s);
    }
}

// A paper to PDF, A4 landscape as the print previews have it.
void printPdf(QWidget &paper, const QString &file)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPaperPrinter(printer, u"晨读乐园"_s);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QPainter painter(&printer);
    // The page size in device pixels is taken after SetUpPaperPrinter, so the page matches that
    // printer setup.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    // PaintPaper is given a way to start a new page, so a paper taller than one page goes on
    // across pages.
    PaintPaper(painter, paper, page, [&printer] { return printer.newPage(); });
}

// The print copy of a family-B paper at a font size, to PDF.
void printCopyPdf(const DataPaths &paths, const QString &pictureFolder, const QString &title,
                  const QList<TestQuestion> &questions, int size, const QString &file)
{
    PrintCopy copy(paths, pictureFolder);
    copy.build(title, questions, size);
    printPdf(copy, file);
}

// Types a few answers into the first blank boxes of a paper, some of them wrong.
void answerSome(QWidget *paper)
{
    // The first four visible text boxes get these words in order. Hidden boxes are passed over
    // without using up a word.
    const QStringList answers{u"蝌蚪"_s, u"尾巴"_s, u"池塘"_s, u"天"_s};
    int n = 0;
    for (QLineEdit *box : paper->findChildren<QLineEdit *>()) {
        if (n < answers.size() && box->isVisible())
            box->setText(answers.at(n++));
    }
    // Only widgets named pnl followed by digits, such as pnl1 or pnl12, count as choice panels.
    // Each one gets its first radio button clicked.
    for (QWidget *panel : paper->findChildren<QWidget *>(QRegularExpression(u"^pnl\\d+$"_s))) {
        const QList<QRadioButton *> options = panel->findChildren<QRadioButton *>();
        if (!options.isEmpty())
            options.first()->click();
    }
}

void grabPaper(QWidget &window, PaperView &view, const QString &name, const QString &folder)
{
    save(window.grab(), folder + u'/' + name + u".png"_s);
    // The window picture shows what is on screen; the -whole picture grabs the entire paper widget
    // inside the view.
    save(view.paper()->grab(), folder + u'/' + name + u"-whole.png"_s);
}

void tests(const QString &folder)
{
    // The lesson test of book 3's first lesson.
    {
        TestWindowRig<TFrm_Chinese_LessonTest_Preview> t(sampleDataRoot(), 3, QSize(1200, 700));
        TFrm_Chinese_LessonTest_Preview *test = t.window;
        test->setTitleText(u"【小蝌蚪找妈妈】测验"_s);
        // The lesson key (1, 1) is used both for the window and, further on, for reading the same
        // questions from the file.
        test->setLessonKey(LessonTestKey(1, 1));
        test->setQuestionFile(LessonTestFileName(3));
        test->setPaperFolder(PaperFolderName(3));
        test->show();
        answerSome(test->ScrollBox1->paper());
        grabPaper(*test, *test->ScrollBox1, u"lessontest-book3"_s, folder);
        test->btn_jiaojuanClick();
        grabPaper(*test, *test->ScrollBox1, u"lessontest-book3-handedin"_s, folder);
        const auto questions = ReadQuestionFile(t.rig.documents,
                                                QuestionFilePath(t.rig.paths, u"rj"_s, LessonTestFileName(3)),
                                                LessonTestKey(1, 1));
        // The print copy is made at font sizes 13 and 18. A question file that cannot be read
        // gives an empty question list.
        for (int size : {13, 18}) {
            printCopyPdf(t.rig.paths, test->ScrollBox1->style().pictureFolder, test->lblbiaoti->text(),
                         questions.value_or(QList<TestQuestion>()), size,
                         folder + u"/lessontest-book3-print-"_s + QString::number(size) + u".pdf"_s);
        }
    }
    // A paper of each window; Tfrm_shijuan prints the screen's paper before hand-in only.
    const auto paper = [&](auto &t, int book, const QString &name, const QString &file, bool printScreen) {
        t.openPaper(name, book);
        auto *window = t.window.data();
        answerSome(window->ScrollBox1->paper());
        grabPaper(*window, *window->ScrollBox1, file, folder);
        if (printScreen)
            printPdf(*window->ScrollBox1->paper(), folder + u'/' + file + u"-print.pdf"_s);
        window->btn_jiaojuanClick();
        grabPaper(*window, *window->ScrollBox1, file + u"-handedin"_s, folder);
    };
    {
        TestWindowRig<Tfrm_shijuan> t(sampleDataRoot(), 1, QSize(1200, 800));
        paper(t, 1, u"期末测试"_s, u"shijuan-book1"_s, true);
    }
    {
        // An upper grade's final test: sections, poems to write out, a passage.
        TestWindowRig<Tfrm_shijuan> t(sampleDataRoot(), 9, QSize(1200, 800));
        paper(t, 9, u"期末测试"_s, u"shijuan-book9"_s, false);
    }
    {
        TestWindowRig<Tfrm_shijuan2> t(sampleDataRoot(), 3, QSize(1200, 800));
        paper(t, 3, u"第1单元测试"_s, u"shijuan2-book3"_s, false);
        // The {} key reads the paper file with no lesson key, unlike the lesson test above.
        const auto questions = ReadQuestionFile(
            t.rig.documents, PaperFilePath(t.rig.paths, u"rj"_s, PaperFolderName(3), u"第1单元测试"_s), {});
        for (int size : {13, 18}) {
            printCopyPdf(t.rig.paths, t.window->ScrollBox1->style().pictureFolder, t.window->lblbiaoti_show->text(),
                         questions.value_or(QList<TestQuestion>()), size,
                         folder + u"/shijuan2-book3-print-"_s + QString::number(size) + u".pdf"_s);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument names the pictures folder, with screens as the default. mkpath creates it
    // and any missing parents.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"screens"_s;
    QDir().mkpath(folder);
    installFontSubstitutions();
    // Scenes are registered before any MovieHost is made, so every section after this can play
    // them.
    registerMovieScenes();
    scenes(folder);
    strokes(folder);
    writingBoxes(folder);
    sampleWindows(folder);
    recordWindows(folder);
    topicWindows(folder);
    pinyinWindow(folder);
    matchGame(folder);
    tests(folder);
    QTextStream(stdout) << "pictures in " << QDir(folder).absolutePath() << '\n';
    // The exit code is 0 only when nothing failed.
    return failures == 0 ? 0 : 1;
}
