/*
 * Drives the main window's word-learning board with lessons written into a temporary data folder,
 * and checks the character bar, the variables handed to the board movie, the word sound channel
 * and the stroke player. The helpers in the anonymous namespace write a catalogue and the per-book
 * character XML; the tests pair each element such as lesson206 with the lesson at that unit and
 * position, counting from 1. BoardShell shows the window with a grade chosen and offers open,
 * choose and clickBoardButton, so each test acts as a child would: pick a lesson in the tree,
 * check the 字词学习 tool button, then press bar or board buttons. The last test uses the built sample
 * content and saves a screenshot.
 */
#include "MainWindowProbe.h"
#include "app/Fonts.h"
#include "app/MovieScenes.h"
#include "app/Tfrm_Main.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "words/ui/StrokeScene.h"
#include "words/ui/WordBoard.h"

#include "ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// 45 different characters for the lessons of many characters.
const QString pool = u"一二三四五六七八九十上下左右大小多少山石田土日月水火木禾竹米口耳目手足头心中天地你我他们人"_s;

// Returns the pool's i-th character as a one-character string; every pool character is a single
// UTF-16 unit, so index i is the i-th character, and any i past 44 gives an empty string.
QString poolChar(int i)
{
    return pool.mid(i, 1);
}

// Half-open range of pool characters: poolChars(8, 9) is just {"九"}, the ninth entry of a lesson,
// and poolChars(32, 40) is the fifth group of eight.
QStringList poolChars(int from, int to)
{
    QStringList chars;
    for (int i = from; i < to; ++i)
        chars.append(poolChar(i));
    return chars;
}

// One character's attributes; the defaulted members let a brace list stop after the first reading,
// as countedLesson's {character, "ziN"} does.
struct Entry
{
    QString chinese;
    QString pinYin1;
    QString pinYin2 = {};
    QString pinYin3 = {};
    QStringList zuCi = {};
    QString zaoJu = {};
};

// Writes one self-closing element named after the lesson key, with one attribute for each
// non-empty field, each value passed through EncodeField. Empty fields are left out rather than
// written empty, so the 行 entry, with no third reading and an empty second word, yields only
// Chinese, PinYin1, PinYin2, ZuCi1, ZuCi3 and ZaoJu; the choosing test then expects 行走 to show as
// the second word.
QByteArray entryXml(const QByteArray &name, const Entry &entry)
{
    QByteArray xml = "<" + name;
    const auto add = [&](const char *attribute, const QString &value) {
        if (!value.isEmpty())
            xml += " " + QByteArray(attribute) + "=\"" + EncodeField(value).toLatin1() + "\"";
    };
    add("Chinese", entry.chinese);
    add("PinYin1", entry.pinYin1);
    add("PinYin2", entry.pinYin2);
    add("PinYin3", entry.pinYin3);
    // QStringList::value returns an empty string past the end, so a list shorter than three just
    // leaves the later word attributes out instead of reading out of range.
    add("ZuCi1", entry.zuCi.value(0));
    add("ZuCi2", entry.zuCi.value(1));
    add("ZuCi3", entry.zuCi.value(2));
    add("ZaoJu", entry.zaoJu);
    return xml + "/>\n";
}

// Entries for the first count pool characters, each with the reading zi0, zi1 and so on;
// countedLesson("lesson202", 3) gives 一, 二 and 三.
QByteArray countedLesson(const QByteArray &key, int count)
{
    QByteArray xml;
    for (int i = 0; i < count; ++i)
        xml += entryXml(key, {poolChar(i), u"zi"_s + QString::number(i)});
    return xml;
}

// Book 1 of the board's lessons: a pinyin lesson with a character, lessons of
// 1, 3, 8, 9 and 45 characters, and one of characters with several readings.
// Book 7's character gets an example word.
void writeBoardLessons(const QString &root)
{
    // The catalogue: one book of two units, the first holding the pinyin lesson and the second the
    // six lessons in the order of the Lesson enum from One on; open relies on this order.
    writeFile(root, u"Data/rj/xml/unit1.xml"_s,
              QString(u"<root><b text=\"一年级上册\" ImageIndex=\"0\" SelectedIndex=\"0\">"
                      "<u text=\"汉语拼音\" ImageIndex=\"1\" SelectedIndex=\"1\"><l text=\"拼音字\" ImageIndex=\"2\" SelectedIndex=\"2\"/></u>"
                      "<u text=\"识字\" ImageIndex=\"1\" SelectedIndex=\"1\">"
                      "<l text=\"一个字\" ImageIndex=\"2\" SelectedIndex=\"2\"/><l text=\"三个字\" ImageIndex=\"2\" SelectedIndex=\"2\"/>"
                      "<l text=\"八个字\" ImageIndex=\"2\" SelectedIndex=\"2\"/><l text=\"九个字\" ImageIndex=\"2\" SelectedIndex=\"2\"/>"
                      "<l text=\"四十五个字\" ImageIndex=\"2\" SelectedIndex=\"2\"/><l text=\"多音字\" ImageIndex=\"2\" SelectedIndex=\"2\"/>"
                      "</u></b></root>"_s)
                  .toUtf8());
    // Entries of the 多音字 lesson, with readings and words left empty at different places, so the
    // tests can see how the board numbers readings and moves words up.
    const QByteArray readings =
        entryXml("lesson206", {u"行"_s, u"háng"_s, u"xíng"_s, {}, {u"银行"_s, {}, u"行走"_s}, u"我们一起行走。"_s})
        + entryXml("lesson206", {u"了"_s, u"le"_s, u"liǎo"_s, u"liào"_s, {u"好了"_s, u"了不起"_s, u"了解"_s}, u"太好了。"_s})
        + entryXml("lesson206", {u"长"_s, u"cháng"_s, {}, u"zhǎng"_s, {u"长短"_s, u"长"_s}, {}})
        // Listed with the lesson, but its element is not named exactly after it.
        + entryXml("lesson2061", {u"龘"_s, u"dá"_s, {}, {}, {u"龘龘"_s}, u"不会读到。"_s});
    // Element keys pair with the catalogue: lesson101 is the pinyin lesson's 八, and lesson201 to
    // lesson206 are the second unit's six lessons in tree order.
    writeFile(root, u"Data/rj/xml/hanzi1.xml"_s,
              "<hanzi>" + entryXml("lesson101", {u"八"_s, u"bā"_s, {}, {}, {u"八个"_s}}) + countedLesson("lesson201", 1)
                  + countedLesson("lesson202", 3) + countedLesson("lesson203", 8) + countedLesson("lesson204", 9)
                  + countedLesson("lesson205", 45) + readings + "</hanzi>");
    // Book 7 gets a single lesson with one entry, read by laterBook.
    writeFile(root, u"Data/rj/xml/hanzi7.xml"_s,
              "<hanzi>" + entryXml("lesson101", {u"潮"_s, u"cháo"_s, {}, {}, {u"潮水"_s}, u"潮水涨起来了。"_s})
                  + "</hanzi>");
    // The pinyin lesson shows this file on the board, as pinyinLesson checks.
    writeFile(root, u"zcxx.swf"_s, "scene");
    // Stroke data of one stroke for the characters with several readings;
    // 龘 has none, and no movie either.
    for (const QString &character : {u"行"_s, u"了"_s, u"长"_s})
        writeFile(root, u"Data/hzbs/rj/"_s + character + u".json"_s,
                  R"({"strokes":["M 100 500 L 900 500 L 900 560 L 100 560 Z"],"medians":[[[100,530],[900,530]]]})");
}

// Values match open's rows: Pinyin is the first unit's only lesson, and each other value minus one
// is its row in the second unit, so Nine (4) picks row 3, 九个字.
enum Lesson { Pinyin, One, Three, Eight, Nine, FortyFive, Readings };

// The shell over the board's lessons, shown, with book 1 chosen.
struct BoardShell : Shell
{
    // The lessons are written before the window is shown and a grade chosen; the dialogs recorded
    // up to here are dropped so each test sees only the messages its own steps cause.
    explicit BoardShell(QSize size = QSize(1200, 800), int book = 1)
    {
        writeBoardLessons(dir.path());
        window->resize(size);
        window->show();
        chooseGrade(book);
        QApplication::processEvents(); // the splitter makes room for the tree
        dialogs.shown.clear();
    }

    Tfrm_Main &w() { return *window; }
    // Looks a button up by object name among pnl_zc's children, giving null when no child has that
    // name.
    QPushButton *button(const QString &name) { return ui(w()).pnl_zc->findChild<QPushButton *>(name); }
    // Bar buttons are named from 1, so index 0 is btn_zc_1.
    QPushButton *characterButton(int i) { return button(u"btn_zc_"_s + QString::number(i + 1)); }

    // Selects a lesson and presses " 字词学习 " as the child does.
    void open(Lesson lesson)
    {
        // Row 0 at the top of the catalogue is taken as the chosen book.
        const QModelIndex book = w().catalogue().index(0, 0);
        const QModelIndex index = lesson == Pinyin ? w().catalogue().index(0, 0, w().catalogue().index(0, 0, book))
                                                   : w().catalogue().index(int(lesson) - 1, 0,
                                                                           w().catalogue().index(1, 0, book));
        ui(w()).tv_mulu->setCurrentIndex(index);
        // The tool button is clicked only while unchecked, since a click on a checked button could
        // uncheck it; with the board already open only the tree selection changes, which
        // pinyinLesson relies on to switch lessons.
        if (!ui(w()).tb_zcxx->isChecked())
            QTest::mouseClick(ui(w()).tb_zcxx, Qt::LeftButton);
        QVERIFY(ui(w()).tb_zcxx->isChecked());
    }

    // Captions of the visible bar buttons in order; the bar has eight buttons, and a short group
    // hides the ones it does not fill.
    QStringList shownCaptions()
    {
        QStringList captions;
        for (int i = 0; i < 8; ++i) {
            if (characterButton(i)->isVisible())
                captions.append(characterButton(i)->text());
        }
        return captions;
    }

    // Only visible buttons count, so a character of another group cannot be chosen until the bar
    // is paged to it.
    void choose(const QString &character)
    {
        for (int i = 0; i < 8; ++i) {
            if (characterButton(i)->isVisible() && characterButton(i)->text() == character) {
                QTest::mouseClick(characterButton(i), Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable(u"no button for "_s + character));
    }

    // Clicks one of the board movie's own buttons: 0 the speaker, then the
    // example words.
    void clickBoardButton(int index)
    {
        // Button rectangles come from the board movie in stage coordinates; their centre is mapped
        // through the widget's own stage fit, so the click lands on the button at any window size.
        const QList<SceneButton> buttons = ui(w()).flashbg->sceneButtons();
        QVERIFY(index < buttons.size());
        const QPointF centre = ui(w()).flashbg->stageFit().toWidget(buttons[index].rect.center());
        QTest::mouseClick(ui(w()).flashbg, Qt::LeftButton, {}, centre.toPoint());
    }

    // The source last set on the word sound channel; it stays unchanged when a step plays nothing,
    // which several tests compare against.
    QString played() const { return window->services()->wordSound.currentSource(); }
};

// The stroke box of the board movie as it shows in the movie layer.
QRect boardBox(const Tfrm_Main &w, const QRectF &stageBox)
{
    // Maps the stage rectangle into flashbg's widget coordinates and then by flashbg's position
    // into its parent's, so it can be compared with FlashPlay_Main's geometry in the same
    // coordinates.
    return ui(w).flashbg->stageFit().toWidget(stageBox).toRect().translated(ui(w).flashbg->pos());
}

// Within two pixels: the placement rounds each term toward zero.
bool near(const QRect &a, const QRect &b)
{
    // Each of the four edges is compared on its own; QRect's right and bottom are inclusive, so a
    // width one pixel off shows only in right.
    return qAbs(a.left() - b.left()) <= 2 && qAbs(a.top() - b.top()) <= 2 && qAbs(a.right() - b.right()) <= 2
           && qAbs(a.bottom() - b.bottom()) <= 2;
}

} // namespace

// The word-learning board in the main window: the word bar, what a chosen
// character hands the board movie and the sound channel, and where the
// stroke animation lies.
class TestWordBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode sends QStandardPaths locations to test folders, so anything written through
        // them stays out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
        registerMovieScenes();
    }

    void enteringShowsTheFirstCharacter()
    {
        BoardShell shell;
        shell.open(Readings);
        Tfrm_Main &w = shell.w();
        // BoardShell dropped the startup messages, so any message here would come from opening the
        // lesson.
        QVERIFY(shell.dialogs.shown.isEmpty());
        QVERIFY(ui(w).pnl_zc->isVisible());
        // 龘 sits on the bar although its element is named lesson2061; the choosing test shows it
        // gets no entry of its own.
        QCOMPARE(shell.shownCaptions(), (QStringList{u"行"_s, u"了"_s, u"长"_s, u"龘"_s}));
        QCOMPARE(ui(w).flashbg->movieKind(), MovieKind::WordBoard);
        // Opening the lesson shows its first character without a click: board text, stroke movie
        // and sound all follow 行.
        QCOMPARE(ui(w).flashbg->variable(u"txt_zi"_s), u"行"_s);
        QVERIFY(ui(w).FlashPlay_Main->isVisible());
        QVERIFY(ui(w).FlashPlay_Main->moviePath().endsWith(u"/Data/hzbs/rj/行.swf"_s));
        QVERIFY(ui(w).pnl_title->isVisible());
        // The title panel sits at the stroke player's top-left corner.
        QCOMPARE(ui(w).pnl_title->pos(), ui(w).FlashPlay_Main->pos());
        QVERIFY(shell.played().endsWith(u"/Data/rj/sound/háng.mp3"_s));
        QCOMPARE(w.state().currentCharSound, u"háng"_s);

        // The button of the character on show stands out.
        QVERIFY(shell.characterButton(0)->property("current").toBool());
        // Choosing moves the current property to the chosen button and clears it on the one
        // before.
        shell.choose(u"了"_s);
        QVERIFY(!shell.characterButton(0)->property("current").toBool());
        QVERIFY(shell.characterButton(1)->property("current").toBool());
    }

    // Presses of "下一组" (n) and "上一组" (p), then the captions on show and
    // the messages given on the way.
    void paging_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("messages");
        // Expected messages are caption and text joined by a bar; the first-group and last-group
        // messages carry different captions.
        const QString last = u"字词学习说明！|当前已经是最后一组！"_s;
        const QString first = u"生字学习说明！|当前已经是第一组！"_s;
        // Only Eight, Nine and FortyFive appear here; eight characters fit one group, so no paging
        // buttons show and no press is made.
        QTest::addRow("8: no paging") << int(Eight) << QString() << poolChars(0, 8) << QStringList();
        QTest::addRow("9: first group") << int(Nine) << QString() << poolChars(0, 8) << QStringList();
        // Groups hold eight entries, so the second group of nine holds only entry 8, 九, and the
        // other seven buttons are hidden.
        QTest::addRow("9: next shows entry 8") << int(Nine) << u"n"_s << poolChars(8, 9) << QStringList();
        QTest::addRow("9: next past the end") << int(Nine) << u"nn"_s << poolChars(8, 9) << QStringList{last};
        QTest::addRow("9: and back") << int(Nine) << u"np"_s << poolChars(0, 8) << QStringList();
        QTest::addRow("9: previous on the first") << int(Nine) << u"p"_s << poolChars(0, 8) << QStringList{first};
        QTest::addRow("45: group 4") << int(FortyFive) << u"nnnn"_s << poolChars(32, 40) << QStringList();
        // After four presses the bar shows entries 32 to 39; a fifth press gives the last-group
        // message and keeps that group, so paging never reaches entries 40 to 44.
        QTest::addRow("45: never beyond 40") << int(FortyFive) << u"nnnnn"_s << poolChars(32, 40)
                                             << QStringList{last};
        QTest::addRow("45: back two groups") << int(FortyFive) << u"nnnnpp"_s << poolChars(16, 24) << QStringList();
        QTest::addRow("45: back to the first") << int(FortyFive) << u"nnpp"_s << poolChars(0, 8) << QStringList();
    }
    void paging()
    {
        QFETCH(int, lesson);
        QFETCH(QString, presses);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, messages);
        BoardShell shell;
        shell.open(Lesson(lesson));
        // Of the lessons in the rows, only Eight has no paging buttons.
        const bool paging = lesson != Eight;
        QCOMPARE(shell.button(u"btn_zc_next"_s)->isVisible(), paging);
        QCOMPARE(shell.button(u"btn_zc_pre"_s)->isVisible(), paging);
        // Each letter of presses is one click: n on 下一组, any other letter on 上一组.
        for (const QChar press : presses)
            QTest::mouseClick(shell.button(press == u'n' ? u"btn_zc_next"_s : u"btn_zc_pre"_s), Qt::LeftButton);
        QCOMPARE(shell.shownCaptions(), captions);
        QStringList shown;
        // Every message must be an information dialog.
        for (const ScriptedDialogs::Shown &dialog : std::as_const(shell.dialogs.shown)) {
            QCOMPARE(dialog.icon, Dialogs::Icon::Information);
            shown.append(dialog.caption + u'|' + dialog.text);
        }
        QCOMPARE(shown, messages);
        // Paging chooses nothing: the board still shows the first character.
        QCOMPARE(ui(shell.w()).flashbg->variable(u"txt_zi"_s), poolChar(0));
    }

    // Left edges as listed for the board, narrow (768 or less) and wide
    // (shifted to centre the 698-pixel row in the bar).
    void buttonPositions_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<int>("previous"); // -1: no paging buttons
        QTest::addColumn<int>("next");
        // Eight 68-pixel buttons stepping by 70 from 82, so the last one covers 572 to 639.
        const QList<int> eight{82, 152, 222, 292, 362, 432, 502, 572};
        QTest::addRow("1, wide") << int(One) << 1200 << QList<int>{263} << -1 << -1;
        // Three buttons on a narrow window keep the 70-pixel step; on a wide one the first gap
        // grows to 90.
        QTest::addRow("3, narrow") << int(Three) << 700 << QList<int>{207, 277, 347} << -1 << -1;
        QTest::addRow("3, wide") << int(Three) << 1200 << QList<int>{207, 297, 367} << -1 << -1;
        // 768 is not above 768, so this row takes the unshifted branch; once the shift is taken
        // off, its lefts match the wide row's.
        QTest::addRow("8, exactly 768") << int(Eight) << 768 << eight << -1 << -1;
        QTest::addRow("8, wide") << int(Eight) << 1000 << eight << -1 << -1;
        // With paging on a narrow window the step drops to 56 and the paging buttons sit at 12 and
        // 516, 56 past the last left 460; on a wide window they sit at 12 and 642, 70 past 572.
        QTest::addRow("9, narrow") << int(Nine) << 700 << QList<int>{68, 124, 180, 236, 292, 348, 404, 460} << 12
                                   << 516;
        QTest::addRow("9, wide") << int(Nine) << 1400 << eight << 12 << 642;
    }
    void buttonPositions()
    {
        QFETCH(int, lesson);
        QFETCH(int, windowWidth);
        QFETCH(QList<int>, lefts);
        QFETCH(int, previous);
        QFETCH(int, next);
        BoardShell shell(QSize(windowWidth, 700));
        shell.open(Lesson(lesson));
        // Waits until the window has taken the requested width, since the bar's width and so the
        // shift depend on it.
        QTRY_COMPARE(shell.w().width(), windowWidth);
        // Integer half of the bar width left over by the 698-pixel row; a bar 1000 wide, for
        // example, gives a shift of 151.
        const int shift = windowWidth > 768 ? (ui(shell.w()).pnl_zc->width() - 698) / 2 : 0;
        QList<int> shown;
        for (int i = 0; i < 8; ++i) {
            QPushButton *button = shell.characterButton(i);
            if (!button->isVisible())
                continue;
            // Lefts are compared with the shift removed, so one list serves narrow and wide
            // windows.
            shown.append(button->x() - shift);
            QCOMPARE(button->y(), 12);
            QCOMPARE(button->size(), QSize(68, 68));
        }
        QCOMPARE(shown, lefts);
        QPushButton *pre = shell.button(u"btn_zc_pre"_s);
        QPushButton *nextButton = shell.button(u"btn_zc_next"_s);
        QCOMPARE(pre->isVisible(), previous >= 0);
        if (previous >= 0) {
            QCOMPARE(pre->pos(), QPoint(previous + shift, 12));
            // The next button sits one pixel higher than the previous button.
            QCOMPARE(nextButton->pos(), QPoint(next + shift, 11));
            QCOMPARE(pre->toolTip(), u"上一组"_s);
            QCOMPARE(nextButton->toolTip(), u"下一组"_s);
        }
    }

    // A character chosen on the bar: the variables the board movie gets, the
    // sound on the word channel and the stroke animation.
    void choosing_data()
    {
        QTest::addColumn<QString>("character");
        // Rows list only the variables worth checking; each name=value is split at its first
        // equals sign.
        QTest::addColumn<QStringList>("variables"); // name=value
        QTest::addColumn<QString>("sound");         // empty: nothing new played, no stroke data
        // 行 has PinYin1 and PinYin2 but no ZuCi2, so its third word 行走 shows as txt_zuci2 and
        // txt_zuci3 is empty.
        QTest::addRow("second reading, third word moves up")
            << u"行"_s
            << QStringList{u"str_ziimg=2"_s, u"txt_pinyin=háng"_s, u"txt_pinyinall=① háng ② xíng"_s,
                           u"txt_zi=行"_s, u"txt_book=1"_s, u"txt_zuci1=银行"_s, u"txt_zuci2=行走"_s,
                           u"txt_zuci3="_s, u"txt_juzi=我们一起行走。"_s}
            << u"háng"_s;
        QTest::addRow("three readings, three words")
            << u"了"_s
            << QStringList{u"str_ziimg=3"_s, u"txt_pinyin=le"_s, u"txt_pinyinall=① le ② liǎo ③ liào"_s,
                           u"txt_zuci1=好了"_s, u"txt_zuci2=了不起"_s, u"txt_zuci3=了解"_s,
                           u"txt_juzi=太好了。"_s}
            << u"le"_s;
        // 长 has PinYin1 and PinYin3 only; readings are numbered as present, so zhǎng is ②, and
        // str_ziimg is 1, as for 龘.
        QTest::addRow("third reading alone, one-letter word")
            << u"长"_s
            << QStringList{u"str_ziimg=1"_s, u"txt_pinyinall=① cháng ② zhǎng"_s, u"txt_zuci1=长短"_s,
                           u"txt_zuci2=长"_s, u"txt_zuci3="_s, u"txt_juzi="_s}
            << u"cháng"_s;
        // The element named lesson2061 gives no readings or words, so every text but the character
        // and book is empty, nothing new plays and, with no stroke file, the player gets no movie
        // kind.
        QTest::addRow("no entry of its own")
            << u"龘"_s
            << QStringList{u"str_ziimg=1"_s, u"txt_pinyin="_s, u"txt_pinyinall="_s, u"txt_zi=龘"_s,
                           u"txt_book=1"_s, u"txt_zuci1="_s, u"txt_juzi="_s}
            << QString();
    }
    void choosing()
    {
        QFETCH(QString, character);
        QFETCH(QStringList, variables);
        QFETCH(QString, sound);
        BoardShell shell;
        shell.open(Readings);
        Tfrm_Main &w = shell.w();
        // Choosing 了 and running its stroke clock first means the later choice has to replace the
        // sound and restart the stroke player at frame 0, even in the 了 row where the same
        // character is chosen again.
        shell.choose(u"了"_s); // something else first
        ui(w).FlashPlay_Main->advanceClock(1500);
        const QString before = shell.played();
        shell.choose(character);

        for (const QString &pair : std::as_const(variables)) {
            const qsizetype equals = pair.indexOf(u'=');
            QCOMPARE(ui(w).flashbg->variable(pair.left(equals)), pair.mid(equals + 1));
        }
        QCOMPARE(ui(w).flashbg->variable(u"str_path"_s), u"file:///"_s + shell.dir.path() + u"/Data/rj/"_s);
        QCOMPARE(w.state().currentCharSound, sound);
        // With no reading, the channel keeps what 了 set, so played is compared with the value
        // taken before the choice.
        if (sound.isEmpty())
            QCOMPARE(shell.played(), before);
        else
            QCOMPARE(shell.played(), shell.dir.path() + u"/Data/rj/sound/"_s + sound + u".mp3"_s);
        // The stroke movie path is set from the character even where no such file exists, as for
        // 龘.
        QCOMPARE(ui(w).FlashPlay_Main->moviePath(), shell.dir.path() + u"/Data/hzbs/rj/"_s + character + u".swf"_s);
        QCOMPARE(ui(w).FlashPlay_Main->movieKind(), sound.isEmpty() ? MovieKind::None : MovieKind::Stroke);
        QCOMPARE(ui(w).FlashPlay_Main->isPlaying(), !sound.isEmpty());
        QCOMPARE(ui(w).FlashPlay_Main->currentFrame(), 0);
        QVERIFY(ui(w).FlashPlay_Main->isVisible());
    }

    // The board's own buttons: example words speak from the lesson's sound
    // folder, the speaker and a click on the animation speak the character.
    void boardSounds()
    {
        BoardShell shell;
        // The placeholder file only creates Data/rj/Sound with a capital S; the expected paths
        // below use that case, while tests without the folder expect a lowercase sound folder.
        writeFile(shell.dir.path(), u"Data/rj/Sound/placeholder.txt"_s, "a folder in another letter case");
        shell.open(Readings);
        Tfrm_Main &w = shell.w();
        // For 行 the scene has the speaker, one button for each non-empty word and one for the
        // sentence.
        QCOMPARE(ui(w).flashbg->sceneButtons().size(), 1 + 2 + 1); // speaker, 银行 行走, sentence
        // Index 2 is the second word button, 行走, played from the sound folder under the word's own
        // name.
        shell.clickBoardButton(2);
        QCOMPARE(shell.played(), shell.dir.path() + u"/Data/rj/Sound/行走.mp3"_s);
        shell.clickBoardButton(0);
        QCOMPARE(shell.played(), shell.dir.path() + u"/Data/rj/Sound/háng.mp3"_s);
        QVERIFY(shell.dialogs.shown.isEmpty());

        shell.choose(u"长"_s);
        // Running the stroke clock first lets the frame-0 check below show that the click restarts
        // the animation.
        ui(w).FlashPlay_Main->advanceClock(2000);
        shell.clickBoardButton(1);
        QVERIFY(shell.played().endsWith(u"/长短.mp3"_s));
        // A click on the stroke player speaks the current character and restarts its animation.
        QTest::mouseClick(ui(w).FlashPlay_Main, Qt::LeftButton);
        QCOMPARE(shell.played(), shell.dir.path() + u"/Data/rj/Sound/cháng.mp3"_s);
        QCOMPARE(ui(w).FlashPlay_Main->currentFrame(), 0);
    }

    // Books 7 and later pass their number; their words have no sound.
    void laterBook()
    {
        BoardShell shell(QSize(1200, 800), 7);
        Tfrm_Main &w = shell.w();
        // Book 7's one lesson is the first row of its first unit; open is not used here because
        // its rows follow book 1's units.
        ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(0, 0, w.catalogue().index(0, 0, w.catalogue().index(0, 0))));
        QTest::mouseClick(ui(w).tb_zcxx, Qt::LeftButton);
        QCOMPARE(ui(w).flashbg->variable(u"txt_zi"_s), u"潮"_s);
        QCOMPARE(ui(w).flashbg->variable(u"txt_book"_s), u"7"_s);
        const QString before = shell.played();
        // Button 1 is the first word, 潮水; here it plays nothing and a single message explains why.
        shell.clickBoardButton(1);
        QCOMPARE(shell.played(), before);
        QCOMPARE(shell.dialogs.shown.size(), 1);
        QCOMPARE(shell.dialogs.shown[0].caption, u"发音说明！"_s);
        QCOMPARE(shell.dialogs.shown[0].text, u"组词、例句，只在1～3年级有发音！\r\r四年级及以上的词语和句子没有发音。"_s);
    }

    // A lesson of the unit 汉语拼音 shows the pinyin board and hands it nothing.
    void pinyinLesson()
    {
        BoardShell shell;
        shell.open(Pinyin);
        Tfrm_Main &w = shell.w();
        // The pinyin lesson's bar still lists its entry 八 from lesson101.
        QCOMPARE(shell.shownCaptions(), QStringList{u"八"_s});
        QCOMPARE(ui(w).flashbg->moviePath(), shell.dir.path() + u"/zcxx.swf"_s);
        QCOMPARE(ui(w).flashbg->movieKind(), MovieKind::PinyinChart);
        QVERIFY(ui(w).flashbg->isPlaying());
        // None of the word board's variables are handed to the pinyin board.
        for (const QString &name : {u"txt_zi"_s, u"str_ziimg"_s, u"txt_pinyin"_s, u"str_path"_s})
            QCOMPARE(ui(w).flashbg->variable(name), QString());
        // The first character's reading is still recorded as current, though nothing is played and
        // the stroke player gets no movie.
        QCOMPARE(w.state().currentCharSound, u"bā"_s);
        QCOMPARE(shell.played(), QString());
        QCOMPARE(ui(w).FlashPlay_Main->moviePath(), QString());

        // Another lesson while the board is open brings the word board back.
        shell.open(Three);
        // The tool button is already checked, so open only changed the tree selection, yet the
        // word board returns with the new lesson's first character.
        QCOMPARE(ui(w).flashbg->movieKind(), MovieKind::WordBoard);
        QCOMPARE(ui(w).flashbg->variable(u"txt_zi"_s), poolChar(0));
    }

    // The stroke player lies over the board's box after a choice and after
    // the window is resized wide or tall; a resize returns the bar to the
    // first group.
    void strokePlayerOverTheBox_data()
    {
        // An invalid QSize, as QSize() is, means no resize.
        QTest::addColumn<QSize>("resizeTo"); // empty: no resize
        QTest::addColumn<bool>("chooseAfter");
        QTest::addRow("after choosing") << QSize() << false;
        QTest::addRow("resized wide") << QSize(1600, 560) << false;
        QTest::addRow("resized tall") << QSize(760, 1000) << false;
        QTest::addRow("resized tall, then choosing") << QSize(760, 1000) << true;
        QTest::addRow("resized wide, then choosing") << QSize(1500, 520) << true;
    }
    void strokePlayerOverTheBox()
    {
        QFETCH(QSize, resizeTo);
        QFETCH(bool, chooseAfter);
        BoardShell shell;
        shell.open(Nine);
        Tfrm_Main &w = shell.w();
        // Choosing 四 (pool 3) and paging to the second group moves the bar off the first group, so
        // a resize's return to it can be seen.
        shell.choose(poolChar(3));
        QTest::mouseClick(shell.button(u"btn_zc_next"_s), Qt::LeftButton);
        QCOMPARE(shell.shownCaptions(), poolChars(8, 9));
        bool onChoice = true;
        if (resizeTo.isValid()) {
            w.resize(resizeTo);
            QTRY_COMPARE(w.size(), resizeTo);
            // The bar may settle only after the resize has been handled, hence the retrying
            // compare.
            QTRY_COMPARE(shell.shownCaptions(), poolChars(0, 8));
            onChoice = false;
        }
        if (chooseAfter) {
            // Pool character 5 can be chosen only because the resize brought back the first group;
            // choose skips hidden buttons.
            shell.choose(poolChar(5));
            onChoice = true;
        }
        // Stage boxes: after a choice 200 by 199 at (29, 73); after a resize without a new choice
        // 195 by 195 at (29, 69).
        const QRectF stageBox = onChoice ? QRectF(29, 73, 200, 199) : QRectF(29, 69, 195, 195);
        const QRect player = ui(w).FlashPlay_Main->geometry();
        const QRect box = boardBox(w, stageBox);
        QVERIFY2(near(player, box), qPrintable(u"player %1,%2 %3x%4, box %5,%6 %7x%8, board %9"_s.arg(player.x())
                                                   .arg(player.y()).arg(player.width()).arg(player.height())
                                                   .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                                   .arg(u"%1x%2"_s.arg(ui(w).flashbg->width()).arg(ui(w).flashbg->height()))));
        // The title panel follows the player's top-left corner after a resize too.
        QCOMPARE(ui(w).pnl_title->pos(), player.topLeft());
        QVERIFY(ui(w).FlashPlay_Main->isVisible());
        QVERIFY(ui(w).pnl_title->isVisible());
        // QRect's bottom is the board's last row inside, so this lets the bar share at most that
        // one row and never reach further up.
        QVERIFY(ui(w).pnl_zc->geometry().top() >= ui(w).flashbg->geometry().bottom());
    }

    // The board on the sample content, a character of two readings halfway
    // through its strokes, saved for a look.
    void sampleScreenshot()
    {
        // Runs only where the sample content has been built; otherwise the test is skipped, not
        // failed.
        if (!QFileInfo::exists(sampleDataRoot() + u"/Data/rj/xml/hanzi1.xml"_s))
            QSKIP("the sample content is not built");
        // Built by hand over the sample data instead of through BoardShell, so none of the test
        // lessons are written.
        DataPaths paths(sampleDataRoot());
        ScriptedDialogs dialogs;
        QTemporaryDir overlay;
        SettingsStore store(paths, overlay.path());
        Tfrm_Main w(paths, dialogs, store);
        w.resize(1280, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        startSequence(w).Timer3.stop();
        startSequence(w).tim_hand.stop();
        w.gradeChosen(1);
        QApplication::processEvents(); // the splitter makes room for the tree
        const QModelIndex book = w.catalogue().index(0, 0);
        // The first lesson of the first unit of book 1 in the sample catalogue.
        ui(w).tv_mulu->setCurrentIndex(w.catalogue().index(0, 0, w.catalogue().index(0, 0, book))); // 天地人
        QTest::mouseClick(ui(w).tb_zcxx, Qt::LeftButton);
        QPushButton *di = nullptr;
        // Scans every bar button, hidden ones included, and keeps the last one captioned 地.
        for (QPushButton *button : ui(w).pnl_zc->findChildren<QPushButton *>()) {
            if (button->text() == u"地")
                di = button;
        }
        QVERIFY(di);
        QTest::mouseClick(di, Qt::LeftButton);
        QCOMPARE(ui(w).flashbg->variable(u"txt_pinyinall"_s), u"① dì ② de"_s);
        QCOMPARE(ui(w).FlashPlay_Main->movieKind(), MovieKind::Stroke);
        // 2600 ms puts the stroke animation partway through, still animating, for the screenshot.
        ui(w).FlashPlay_Main->advanceClock(2600);
        QVERIFY(ui(w).FlashPlay_Main->isAnimating());
        // The folder lies under the build directory given by CHENDU_BINARY_DIR; mkpath creates it
        // and any parent folders as needed.
        const QString folder = QStringLiteral(CHENDU_BINARY_DIR) + u"/screenshots"_s;
        QDir().mkpath(folder);
        QVERIFY(w.grab().save(folder + u"/wordboard.png"_s));
    }
};

QTEST_MAIN(TestWordBoard)
#include "test_wordboard.moc"
