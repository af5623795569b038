/*
 * Checks the movie host by loading stub files from a temporary folder and driving it through its
 * public calls. It covers how a path's kind is read from its name, the show-all fit of the stage
 * into the widget, scenes, variables, clicks that become FSCommand signals, and the frame clock
 * with its timer. initTestCase must run first: it installs the fonts, registers the scenes and
 * writes the files that every later PutMovie or LoadMovie opens. The files only need to exist;
 * their contents are the same three-byte stub. Each test makes its own host, so no scene or
 * variable carries over between tests.
 */
#include "app/Fonts.h"
#include "app/MovieScenes.h"
#include "media/ui/MovieHost.h"

#include "TestHelpers.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Lets MovieKind serve as a QTest data column, which addColumn<MovieKind> and QFETCH need.
Q_DECLARE_METATYPE(MovieKind)

// The movie host: scenes chosen by file name, the show-all stage, clicks that
// become FSCommand calls, the clock and its one timer.
class TestMovieHost : public QObject
{
    Q_OBJECT

private:
    // Holds every stub movie file; its path is the root for all relative paths passed to movie().
    QTemporaryDir m_dir;

    // Relative paths may carry subfolders, so "Data/systxt/main.dat" becomes "<temp
    // dir>/Data/systxt/main.dat" with forward slashes.
    QString movie(const QString &relative) const { return m_dir.path() + u'/' + relative; }

    // Clicks the middle of a stage rectangle the way a child would.
    static void clickStage(MovieHost &host, const QRectF &stageRect, Qt::MouseButton button = Qt::LeftButton)
    {
        // The rectangle is in stage coordinates; mapping its centre through the host's current
        // StageFit puts the click on the same button at any widget size, and toPoint rounds to
        // whole pixels.
        const QPoint at = host.stageFit().toWidget(stageRect.center()).toPoint();
        QTest::mouseClick(&host, button, {}, at);
    }

    // Both command and args must match, because the lesson movie has two read_lx buttons that
    // differ only in args; with no match it returns an empty QRectF, which callers test with
    // isEmpty.
    static QRectF buttonRect(const MovieHost &host, const QString &command, const QString &args = {})
    {
        const QList<SceneButton> buttons = host.sceneButtons();
        for (const SceneButton &button : buttons) {
            if (button.command == command && button.args == args)
                return button.rect;
        }
        return {};
    }

private Q_SLOTS:
    // Fonts and scene registration come before any host is built; writeFile returns an empty path
    // when a write fails, which fails the whole run here.
    void initTestCase()
    {
        installFontSubstitutions();
        registerMovieScenes();
        QVERIFY(m_dir.isValid());
        for (const QString &name : {u"Data/systxt/ST.txt"_s, u"Data/systxt/main.dat"_s, u"Data/systxt/lose.txt"_s,
                                    u"Data/systxt/laba.swf"_s, u"Data/rj/lesson/book7/070102.swf"_s,
                                    u"Data/systxt/other.swf"_s, u"Data/systxt/zcxx.dat"_s, u"zcxx.swf"_s})
            QVERIFY(!writeFile(m_dir.path(), name, "FWS").isEmpty());
    }

    // Rows mix both separators and any letter case, and add near misses that must give None:
    // another book folder, a reading in the lesson folder, hzbs as a file name, a bare ".swf",
    // main.dat used as a folder, and an empty path.
    void kindByName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<MovieKind>("kind");
        QTest::addRow("splash") << u"C:\\Prog\\Data\\systxt\\ST.txt"_s << MovieKind::Splash;
        QTest::addRow("splash lower case") << u"/opt/p/data/systxt/st.TXT"_s << MovieKind::Splash;
        QTest::addRow("menu") << u"\\Data\\systxt\\main.dat"_s << MovieKind::Menu;
        QTest::addRow("feedback") << u"DATA\\systxt\\LOSE.txt"_s << MovieKind::Celebration;
        QTest::addRow("speaker") << u"DATA/systxt/laba.swf"_s << MovieKind::Speaker;
        QTest::addRow("board") << u"Data\\systxt\\zcxx.dat"_s << MovieKind::WordBoard;
        QTest::addRow("pinyin board") << u"/opt/p/ZCXX.SWF"_s << MovieKind::PinyinChart;
        QTest::addRow("lesson movie") << u"Data\\rj\\lesson\\book7\\070102.swf"_s << MovieKind::LessonMovie;
        QTest::addRow("lesson movie any case") << u"DATA/RJ/LESSON/BOOK7/070102.SWF"_s << MovieKind::LessonMovie;
        QTest::addRow("lesson reading is no movie") << u"Data\\rj\\lesson\\book7\\070102.mp3"_s << MovieKind::None;
        QTest::addRow("other book folder") << u"Data\\rj\\lesson\\book8\\080102.swf"_s << MovieKind::None;
        QTest::addRow("stroke") << u"DATA\\hzbs\\rj\\天.swf"_s << MovieKind::Stroke;
        QTest::addRow("stroke folder any case") << u"/d/Data/HZBS/rj/天.swf"_s << MovieKind::Stroke;
        QTest::addRow("hzbs as the file itself") << u"/d/Data/hzbs.swf"_s << MovieKind::None;
        QTest::addRow("match game movie") << u"Data\\Res\\ddp\\wrong.swf"_s << MovieKind::WrongPick;
        QTest::addRow("other match game file") << u"Data\\Res\\ddp\\right.swf"_s << MovieKind::None;
        QTest::addRow("pinyin lesson") << u"Data\\Res\\pinyin\\zh.swf"_s << MovieKind::PinyinLesson;
        QTest::addRow("silent pinyin movie") << u"Data\\Res\\pinyin\\blank.swf"_s << MovieKind::None;
        QTest::addRow("main.dat as a folder") << u"Data\\main.dat\\x.swf"_s << MovieKind::None;
        QTest::addRow("bare extension") << u"Data\\hzbs\\rj\\.swf"_s << MovieKind::None;
        QTest::addRow("empty") << QString() << MovieKind::None;
    }
    void kindByName()
    {
        QFETCH(QString, path);
        QFETCH(MovieKind, kind);
        // movieKindForPath works on the string alone, since none of these paths exists on disk.
        QCOMPARE(movieKindForPath(path), kind);
    }

    // The stage sits where the board's stroke box arithmetic expects it: the
    // integer placement of the stroke player (two truncated terms) and the
    // stage's own mapping agree within two pixels, for wide and tall players.
    void showAll_data()
    {
        // Each row gives the rectangle the 576 by 304 stage should fill: scaled by one factor,
        // centred along the spare axis.
        QTest::addColumn<QSize>("player");
        QTest::addColumn<QRectF>("stage");
        // Wide 1200x400 is height-bound: scale 400/304, width about 757.9, left (1200 - 757.9)/2,
        // about 221.
        QTest::addRow("wide") << QSize(1200, 400) << QRectF((1200 - 400 * 576 / 304.0) / 2, 0, 400 * 576 / 304.0, 400);
        // Tall 576x900 is width-bound at scale 1: height 304, top (900 - 304)/2 = 298.
        QTest::addRow("tall") << QSize(576, 900) << QRectF(0, 298, 576, 304);
        QTest::addRow("exact") << QSize(1152, 608) << QRectF(0, 0, 1152, 608);
        QTest::addRow("odd wide") << QSize(1001, 303) << QRectF(1001 / 2.0 - 303 * 576 / 304.0 / 2, 0, 303 * 576 / 304.0, 303);
        QTest::addRow("small tall") << QSize(100, 700) << QRectF(0, 350 - 304 * 100 / 576.0 / 2, 100, 304 * 100 / 576.0);
    }
    void showAll()
    {
        QFETCH(QSize, player);
        QFETCH(QRectF, stage);
        const StageFit fit = fitShowAll(QSizeF(576, 304), QSizeF(player));
        const QRectF mapped = fit.toWidget(QRectF(0, 0, 576, 304));
        QCOMPARE(mapped.left(), stage.left());
        QCOMPARE(mapped.top(), stage.top());
        QCOMPARE(mapped.width(), stage.width());
        QCOMPARE(mapped.height(), stage.height());
        // Mapping a stage point to the widget and back gives the same point.
        QCOMPARE(fit.toStage(fit.toWidget(QPointF(29, 73))), QPointF(29, 73));

        const int W = player.width();
        const int H = player.height();
        int left, top, side;
        // Comparing H*576 with W*304 picks the bound axis without dividing. For 1200x400, 230400 <
        // 364800, so it is height-bound: left = (1200 - 757)/2 + 38 = 259, top = 96, side = 263,
        // against about 259.2, 96.1 and 263.2 from the fit.
        if (H * 576 < W * 304) {
            left = (W - H * 576 / 304) / 2 + H * 29 / 304;
            top = H * 73 / 304;
            side = H * 200 / 304;
        } else {
            left = W * 29 / 576;
            top = (H - W * 304 / 576) / 2 + W * 73 / 576;
            side = W * 200 / 576;
        }
        // Only left, top and width are compared below, so the box's height of 199 is not checked
        // against side.
        const QRectF box = fit.toWidget(QRectF(29, 73, 200, 199));
        QVERIFY2(qAbs(box.left() - left) < 2.0, qPrintable(QString::number(box.left())));
        QVERIFY2(qAbs(box.top() - top) < 2.0, qPrintable(QString::number(box.top())));
        QVERIFY(qAbs(box.width() - side) < 2.0);
    }

    // A zero-size player or a zero-width stage gives scale 0 rather than a division by zero.
    void showAllDegenerate()
    {
        QCOMPARE(fitShowAll(QSizeF(576, 304), QSizeF(0, 0)).scale, 0.0);
        QCOMPARE(fitShowAll(QSizeF(0, 304), QSizeF(100, 100)).scale, 0.0);
    }

    // The program's registration gives every kind of movie its scene: each
    // kind here, and no kind left out.
    void everyKindHasItsScene()
    {
        // One movie path per kind; the stroke and pinyin lesson files here are not among those
        // initTestCase writes, so the loop writes each file before loading it.
        const QList<std::pair<MovieKind, QString>> movies = {
            {MovieKind::Splash, u"Data/systxt/ST.txt"_s},
            {MovieKind::Menu, u"Data/systxt/main.dat"_s},
            {MovieKind::Celebration, u"Data/systxt/lose.txt"_s},
            {MovieKind::Speaker, u"Data/systxt/laba.swf"_s},
            {MovieKind::LessonMovie, u"Data/rj/lesson/book7/070102.swf"_s},
            {MovieKind::WordBoard, u"Data/systxt/zcxx.dat"_s},
            {MovieKind::PinyinChart, u"zcxx.swf"_s},
            {MovieKind::Stroke, u"Data/hzbs/rj/人.swf"_s},
            {MovieKind::PinyinLesson, u"Data/Res/pinyin/o.swf"_s},
            {MovieKind::WrongPick, u"Data/Res/ddp/wrong.swf"_s},
        };
        QList<MovieKind> kinds;
        // Counts kinds from the one after None until movieKindName returns an empty name, which
        // relies on the kinds being numbered one after another.
        for (int k = int(MovieKind::None) + 1; !movieKindName(MovieKind(k)).isEmpty(); ++k)
            kinds.append(MovieKind(k));
        // Equal sizes, together with each row's kind being found in the list, mean no registered
        // kind lacks a row.
        QCOMPARE(kinds.size(), movies.size());
        for (const auto &[kind, relative] : movies) {
            QVERIFY(kinds.contains(kind));
            QVERIFY(!writeFile(m_dir.path(), relative, "FWS").isEmpty());
            MovieHost host;
            host.resize(400, 300);
            // The host was given a 400x300 size first, so a loaded scene must yield a positive
            // scale.
            host.PutMovie(movie(relative));
            QVERIFY2(host.movieKind() == kind, qPrintable(movieKindName(kind)));
            QVERIFY(host.isPlaying());
            QVERIFY(host.stageFit().scale > 0);
        }
    }

    // The first four rows name files that were never written; other.swf exists, but its name maps
    // to no kind.
    void missingOrUnknownMovieLeavesPlayerEmpty_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addRow("missing menu") << u"Data/systxt/MAIN.dat.bak/main.dat"_s;
        QTest::addRow("missing speaker") << u"Data/nothing/laba.swf"_s;
        QTest::addRow("missing lesson movie") << u"Data/rj/lesson/book7/070999.swf"_s;
        QTest::addRow("missing stroke without data") << u"Data/hzbs/rj/无.swf"_s;
        QTest::addRow("unknown movie") << u"Data/systxt/other.swf"_s;
    }
    void missingOrUnknownMovieLeavesPlayerEmpty()
    {
        QFETCH(QString, relative);
        MovieHost host;
        host.resize(400, 300);
        // Starts from a menu with a title set, so the failed load must clear an existing scene and
        // its variables, not just leave a fresh host empty.
        host.PutMovie(movie(u"Data/systxt/main.dat"_s));
        host.SetVariable(u"LessonTitle"_s, u"小小的船"_s);
        QCOMPARE(host.movieKind(), MovieKind::Menu);

        host.PutMovie(movie(relative));
        QCOMPARE(host.movieKind(), MovieKind::None);
        // The path is kept even though nothing was loaded.
        QCOMPARE(host.moviePath(), movie(relative));
        QVERIFY(host.shownTexts().isEmpty());
        QVERIFY(host.sceneButtons().isEmpty());
        QVERIFY(!host.isPlaying());
        // With no movie, a variable set afterwards does not stick.
        host.SetVariable(u"LessonTitle"_s, u"x"_s);
        QVERIFY(host.variable(u"LessonTitle"_s).isEmpty());

        // Only the background is drawn.
        host.setBackgroundColor(QColor(1, 2, 3));
        // The centre and a corner pixel both show the background colour, so nothing else is
        // painted.
        const QImage shot = host.grab().toImage();
        QCOMPARE(shot.pixelColor(200, 150), QColor(1, 2, 3));
        QCOMPARE(shot.pixelColor(5, 5), QColor(1, 2, 3));
    }

    void loadAndUnload()
    {
        MovieHost host;
        host.resize(300, 300);
        // Layer 0 accepts a file URL; fromNativeSeparators keeps the URL path in forward slashes.
        host.LoadMovie(0, u"file:///"_s + QDir::fromNativeSeparators(movie(u"Data/systxt/laba.swf"_s)));
        QCOMPARE(host.movieKind(), MovieKind::Speaker);
        QVERIFY(host.isPlaying());
        // Only layer 0 holds the movie; an empty path on layer 1 changes nothing.
        host.LoadMovie(1, QString()); // another layer: not ours
        QCOMPARE(host.movieKind(), MovieKind::Speaker);
        // An empty path on layer 0 unloads the movie, its path and its playing state.
        host.LoadMovie(0, QString());
        QCOMPARE(host.movieKind(), MovieKind::None);
        QVERIFY(host.moviePath().isEmpty());
        QVERIFY(!host.isPlaying());
        host.LoadMovie(0, movie(u"Data/systxt/lose.txt"_s));
        QCOMPARE(host.movieKind(), MovieKind::Celebration);
    }

    void variablesBelongToTheMovie()
    {
        MovieHost host;
        host.PutMovie(movie(u"Data/systxt/main.dat"_s));
        host.SetVariable(u"LessonTitle"_s, u"四季"_s);
        QCOMPARE(host.variable(u"LessonTitle"_s), u"四季"_s);
        QVERIFY(host.shownTexts().contains(u"四季"_s));
        // Reloading the same path starts the movie over, dropping its variables and the texts they
        // showed.
        host.PutMovie(movie(u"Data/systxt/main.dat"_s));
        QVERIFY(host.variable(u"LessonTitle"_s).isEmpty());
        QVERIFY(!host.shownTexts().contains(u"四季"_s));
    }

    // Each button of the lesson menu, the speaker and the lesson movie sends
    // its command, in wide and in tall players alike.
    void clicksSendCommands_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        // A wide player fits by height and a tall one by width, so button mapping is tried along
        // both axes.
        const QList<std::pair<const char *, QSize>> shapes{{"wide", QSize(1000, 380)}, {"tall", QSize(420, 900)}};
        for (const auto &[shape, size] : shapes) {
            for (const QString &command : {u"btnkwxx"_s, u"btnbkyd"_s, u"btnzcsj"_s})
                QTest::addRow("menu %s %s", qPrintable(command), shape)
                    << u"Data/systxt/main.dat"_s << size << command << QString();
            for (const QString &command : {u"btnread"_s, u"btnnext"_s})
                QTest::addRow("speaker %s %s", qPrintable(command), shape)
                    << u"Data/systxt/laba.swf"_s << size << command << QString();
            // Same command with different args: buttonRect tells the two buttons apart by args.
            for (const QString &args : {u"true"_s, u"false"_s})
                QTest::addRow("lesson read_lx %s %s", qPrintable(args), shape)
                    << u"Data/rj/lesson/book7/070102.swf"_s << size << u"read_lx"_s << args;
        }
    }
    void clicksSendCommands()
    {
        QFETCH(QString, relative);
        QFETCH(QSize, size);
        QFETCH(QString, command);
        QFETCH(QString, args);
        MovieHost host;
        host.resize(size);
        host.show();
        // The host must be shown and exposed for the test's mouse events to reach it.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.PutMovie(movie(relative));
        // Set for every row; the menu shows no buttons without a title, as menuLayout checks.
        host.SetVariable(u"LessonTitle"_s, u"比尾巴"_s);
        QSignalSpy spy(&host, &MovieHost::FSCommand);

        const QRectF rect = buttonRect(host, command, args);
        QVERIFY(!rect.isEmpty());
        clickStage(host, rect);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), command);
        QCOMPARE(spy.at(0).at(1).toString(), args);

        // A right click on the same button adds no signal.
        clickStage(host, rect, Qt::RightButton);
        QCOMPARE(spy.count(), 1);
    }

    void menuLayout()
    {
        MovieHost host;
        host.resize(800, 500);
        host.PutMovie(movie(u"Data/systxt/main.dat"_s));
        // Resting: the name of the program and no buttons.
        QVERIFY(host.sceneButtons().isEmpty());
        QVERIFY(host.shownTexts().contains(u"晨读乐园"_s));

        // The title's characters must all show, possibly split over lines; joining the texts and
        // removing line breaks recovers it.
        host.SetVariable(u"LessonTitle"_s, u"一个非常非常长的课文题目也要放得下"_s);
        const QStringList texts = host.shownTexts();
        // A long title is wrapped, not cut.
        QVERIFY(texts.join(QString()).remove(u'\n').contains(u"一个非常非常长的课文题目也要放得下"_s));
        for (const QString &label : {u"课文学习"_s, u"本课要点"_s, u"字词速记"_s})
            QVERIFY(texts.contains(label));
        // Three big buttons that do not overlap and stay inside the stage.
        const QList<SceneButton> buttons = host.sceneButtons();
        QCOMPARE(buttons.size(), 3);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            // Each button lies inside this rectangle, is at least 150 by 150, and overlaps no
            // other button.
            QVERIFY(QRectF(0, 17, 800, 483).contains(buttons[i].rect));
            QVERIFY(buttons[i].rect.width() >= 150 && buttons[i].rect.height() >= 150);
            for (qsizetype j = i + 1; j < buttons.size(); ++j)
                QVERIFY(!buttons[i].rect.intersects(buttons[j].rect));
        }

        // Clearing the title takes the buttons away again.
        host.SetVariable(u"LessonTitle"_s, QString());
        QVERIFY(host.sceneButtons().isEmpty());
    }

    // A press that ends beside the button, or outside every button, sends
    // nothing; hovering a button shows the hand.
    void missedClicksAndHover()
    {
        MovieHost host;
        host.resize(800, 500);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.PutMovie(movie(u"Data/systxt/main.dat"_s));
        host.SetVariable(u"LessonTitle"_s, u"小小的船"_s);
        QSignalSpy spy(&host, &MovieHost::FSCommand);
        const StageFit fit = host.stageFit();
        const QRectF first = buttonRect(host, u"btnkwxx"_s);
        const QRectF second = buttonRect(host, u"btnbkyd"_s);

        // Press on one button and release on another: no command is sent.
        QTest::mousePress(&host, Qt::LeftButton, {}, fit.toWidget(first.center()).toPoint());
        QTest::mouseRelease(&host, Qt::LeftButton, {}, fit.toWidget(second.center()).toPoint());
        // A click at this stage point is outside every button.
        QTest::mouseClick(&host, Qt::LeftButton, {}, fit.toWidget(QPointF(400, 480)).toPoint());
        QCOMPARE(spy.count(), 0);

        QTest::mouseMove(&host, fit.toWidget(first.center()).toPoint());
        // The hand cursor shows over a button; away from every button it turns back to the arrow.
        QCOMPARE(host.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(&host, fit.toWidget(QPointF(400, 480)).toPoint());
        QCOMPARE(host.cursor().shape(), Qt::ArrowCursor);
    }

    void clockFollowsPlayAndFrames()
    {
        MovieHost host;
        host.PutMovie(movie(u"Data/systxt/ST.txt"_s));
        QVERIFY(host.isPlaying());
        QCOMPARE(host.currentFrame(), 0);
        // advanceClock moves the clock by hand without the timer: 1000 ms gives FramesPerSecond
        // frames.
        host.advanceClock(1000);
        QCOMPARE(host.currentFrame(), MovieHost::FramesPerSecond);
        // Once stopped, the clock no longer moves the frame.
        host.Stop();
        host.advanceClock(1000);
        QCOMPARE(host.currentFrame(), MovieHost::FramesPerSecond);
        // GotoFrame while stopped sets the frame and leaves playback stopped.
        host.GotoFrame(5);
        QCOMPARE(host.currentFrame(), 5);
        QVERIFY(!host.isPlaying());
        host.Play();
        host.advanceClock(500);
        // Half a second adds FramesPerSecond / 2 frames, rounded down by integer division.
        QCOMPARE(host.currentFrame(), 5 + MovieHost::FramesPerSecond / 2);
        host.StopPlay();
        QVERIFY(!host.isPlaying());
        // A negative frame is clamped to 0.
        host.GotoFrame(-3);
        QCOMPARE(host.currentFrame(), 0);
    }

    void celebrationLoopsAndStartsOverWhenShown()
    {
        QWidget window;
        window.resize(300, 300);
        auto *host = new MovieHost(&window);
        host->resize(160, 160);
        host->PutMovie(movie(u"Data/systxt/lose.txt"_s));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Before the clock moves, the praise text is not yet shown.
        QVERIFY(host->shownTexts().isEmpty() || !host->shownTexts().contains(u"真棒！"_s)); // not popped yet
        host->advanceClock(700);
        QVERIFY(host->shownTexts().contains(u"真棒！"_s));
        const int frame = host->currentFrame();
        // 1800 ms is one whole loop, so the frame comes back to where it was.
        host->advanceClock(1800); // one whole loop
        QCOMPARE(host->currentFrame(), frame);

        host->hide();
        // Hiding and showing again resets the clock to 0.
        host->show(); // the drill shows it again after the next right answer
        QCOMPARE(host->clockMs(), 0);
    }

    // One timer, running only while the player is visible, playing and the
    // scene moves; no timers pile up however often movies are loaded.
    void timerOnlyWhileSomethingMoves()
    {
        QWidget window;
        auto *host = new MovieHost(&window);
        host->resize(250, 250);
        host->PutMovie(movie(u"Data/systxt/ST.txt"_s));
        // A host inside a hidden window does not animate even while playing.
        QVERIFY(!host->isAnimating()); // not shown yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(host->isAnimating());
        host->Stop();
        QVERIFY(!host->isAnimating());
        host->Play();
        QVERIFY(host->isAnimating());
        window.hide();
        QVERIFY(!host->isAnimating());
        window.show();
        QVERIFY(host->isAnimating());

        host->PutMovie(movie(u"Data/systxt/laba.swf"_s));
        // The speaker animates only while its "playing" variable is "1".
        QVERIFY(!host->isAnimating()); // the speaker rests until a sound plays
        host->SetVariable(u"playing"_s, u"1"_s);
        QVERIFY(host->isAnimating());
        host->SetVariable(u"playing"_s, u"0"_s);
        QVERIFY(!host->isAnimating());

        // Fifty load and unload cycles that alternate between two scenes.
        for (int i = 0; i < 50; ++i) {
            host->PutMovie(movie(i % 2 ? u"Data/systxt/lose.txt"_s : u"Data/systxt/main.dat"_s));
            host->LoadMovie(0, QString());
        }
        // findChildren searches all descendants by default, so the timer is the host's only
        // QObject: no scene objects or extra timers remain.
        QCOMPARE(host->findChildren<QTimer *>().size(), 1);
        QCOMPARE(host->findChildren<QObject *>().size(), 1);
        host->PutMovie(movie(u"Data/rj/lesson/book7/070102.swf"_s));
        host->LoadMovie(0, QString());
        // After the lesson movie is unloaded, nothing is left to animate.
        QVERIFY(!host->isAnimating());
    }

    void timerAdvancesTheClock()
    {
        MovieHost host;
        host.resize(160, 160);
        host.PutMovie(movie(u"Data/systxt/ST.txt"_s));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Here the real timer, not advanceClock, must move the frame past 0 within QTRY_VERIFY's
        // default wait.
        QTRY_VERIFY(host.currentFrame() > 0);
    }
};

// QTEST_MAIN rather than the GUI-less form, since the tests create and show widgets.
QTEST_MAIN(TestMovieHost)
#include "test_moviehost.moc"
