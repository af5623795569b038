// Each word mode built on nothing but its own layer and the shell services,
// as any window of the program is: what it owns, and how it leaves, pauses
// and resumes when the shell asks.

#include "content/EncodedField.h"
#include "media/ui/MovieHost.h"
#include "words/ui/Dictation.h"
#include "words/ui/Drills.h"
#include "words/ui/QuickMemorisation.h"
#include "words/ui/Tfrm_wnnx_list.h"
#include "words/ui/WordBoard.h"
#include "words/ui/WordScenes.h"

#include "ServicesRig.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test builds one mode by hand on a fresh ServicesRig and a bare panel, without the main
// window's wiring, then checks the timers, sounds, geometry and children that mode owns.
class TestModesAlone : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Builds a rig whose state holds a three-character lesson with two required characters, and
    // loads the XML that initTestCase wrote, so it relies on that file existing; each test gets
    // its own rig, so no state carries over between tests.
    std::unique_ptr<ServicesRig> rig()
    {
        auto made = std::make_unique<ServicesRig>(m_dir.path());
        ProgramState &state = made->state;
        state.lessonChars = {u"天"_s, u"地"_s, u"人"_s};
        state.lessonCharPinyin = {u"tiān"_s, u"dì"_s, u"rén"_s};
        state.requiredChars = {u"天"_s, u"人"_s};
        state.requiredCharPinyin = {u"tiān"_s, u"rén"_s};
        state.lessonCaption = u"一年级上册→【天地人】"_s;
        state.lessonKey = u"lesson201"_s;
        // The path matches the file written in initTestCase, and its elements use the same
        // lesson201 key as lessonKey.
        state.charactersDocument = made->documents.load(m_dir.path() + u"/Data/rj/xml/hanzi1.xml"_s);
        return made;
    }

    // A 1000 by 700 child of the main window serves as a mode's layer; the geometry checks below
    // are worked out against this size.
    static QWidget *layer(ServicesRig &rig)
    {
        auto *panel = new QWidget(&rig.shell.mainWindow);
        panel->setGeometry(0, 0, 1000, 700);
        panel->show();
        return panel;
    }

    // Every button a child can see has a name a screen reader can say.
    static void buttonsHaveNames(QWidget *root)
    {
        // An empty list fails as well, so a root with no buttons cannot pass by having nothing to
        // check.
        const auto buttons = root->findChildren<QAbstractButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QAbstractButton *button : buttons) {
            // Buttons hidden relative to the root are skipped; only buttons a child could reach
            // must have a name.
            if (!button->isVisibleTo(root))
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(button->objectName()));
        }
    }

    // Builds the path a mode is expected to open for a pinyin reading, under the temporary Data
    // tree.
    QString sound(const QString &name) const { return m_dir.path() + u"/Data/rj/sound/"_s + name + u".mp3"_s; }

private Q_SLOTS:
    void initTestCase()
    {
        registerWordScenes();
        QVERIFY(m_dir.isValid());
        // Only the source paths are compared later, so the files need not hold playable audio.
        for (const QString &name : {u"tiān"_s, u"dì"_s, u"rén"_s})
            writeFile(m_dir.path(), u"Data/rj/sound/"_s + name + u".mp3"_s, "not really an mp3");
        QByteArray characters = "<hanzi>";
        // Each character and reading goes through EncodeField and is written as a lesson201
        // element, matching state.lessonKey.
        for (const auto &[character, reading] : {std::pair{u"天"_s, u"tiān"_s}, {u"地"_s, u"dì"_s}, {u"人"_s, u"rén"_s}})
            characters += "<lesson201 Chinese=\"" + EncodeField(character).toLatin1() + "\" PinYin1=\""
                          + EncodeField(reading).toLatin1() + "\"/>";
        writeFile(m_dir.path(), u"Data/rj/xml/hanzi1.xml"_s, characters + "</hanzi>");
    }

    void memorisationPausesAndLeaves()
    {
        auto r = rig();
        r->shell.mainWindow.show();
        QuickMemorisation memo(r->services, layer(*r));
        // enter starts Timer11; calling Timer11Timer directly stands for its first tick, which
        // shows the first character, plays its sound and starts Timer21 for the fall.
        memo.enter(0);
        buttonsHaveNames(memo.pnl_nandu);
        QVERIFY(memo.Timer11.isActive());
        memo.Timer11Timer();
        QCOMPARE(memo.lblword->text(), u"天"_s);
        QCOMPARE(r->wordSound.currentSource(), sound(u"tiān"_s));
        QVERIFY(memo.Timer21.isActive());

        // pause stops both timers and marks the pause with 100 in Timer11Tag; resume restarts
        // Timer11 and clears the tag to 0.
        memo.pause();
        QVERIFY(!memo.Timer11.isActive());
        QVERIFY(!memo.Timer21.isActive());
        QCOMPARE(memo.Timer11Tag, 100);
        memo.resume();
        QVERIFY(memo.Timer11.isActive());
        QCOMPARE(memo.Timer11Tag, 0);

        // A pause of a stopped memorisation resumes nothing.
        memo.leave();
        QVERIFY(!memo.Timer11.isActive());
        memo.pause();
        memo.resume();
        QVERIFY(!memo.Timer11.isActive());
    }

    void dictationOwnsItsSpeakerTimersAndList()
    {
        auto r = rig();
        r->shell.mainWindow.show();
        QWidget *home = layer(*r);
        // A QPointer turns null when its object is deleted, so the check after the block shows
        // that destroying the dictation also destroyed the unparented list.
        QPointer<Tfrm_wnnx_list> list;
        {
            Dictation dictation(r->services, home);
            QVERIFY(home->isAncestorOf(dictation.flash_laba));
            list = dictation.wnnxList();
            QVERIFY(list);
            QVERIFY(!list->parent()); // one owner: the dictation
            dictation.enter(0);
            // The first word button plays the first character's sound and starts both tim_tx and
            // Timer4; leave must stop both.
            dictation.btn_wnnx1Click();
            QVERIFY(dictation.tim_tx.isActive());
            QVERIFY(dictation.Timer4.isActive());
            QCOMPARE(r->wordSound.currentSource(), sound(u"tiān"_s));
            dictation.leave();
            QVERIFY(!dictation.tim_tx.isActive());
            QVERIFY(!dictation.Timer4.isActive());
        }
        QVERIFY(!list);
    }

    void drillsPlaceAndHideTheirBoxes()
    {
        auto r = rig();
        r->shell.mainWindow.show();
        QWidget *panel = layer(*r);
        DrillLayers layers;
        // Each of the four layers covers the whole panel and starts hidden.
        for (QWidget **each : {&layers.tyrz, &layers.kyrz, &layers.tyby, &layers.kzry}) {
            *each = new QWidget(panel);
            (*each)->setGeometry(panel->rect());
            (*each)->hide();
        }
        Drills drills(r->services, panel, layers);
        // One feedback player is expected per drill layer, four in all.
        QCOMPARE(drills.flashRight.size(), 4);
        // Only kyrz is shown, so the visible answer buttons found below are the kyrz ones.
        layers.kyrz->show();
        drills.enter(1);
        QVERIFY(drills.pnl_lianxu->isVisible());
        QVERIFY(drills.pro_hanzi->isVisible());
        // In the 1000-wide panel the counter box sits 20 px from the right edge (1000 - 185 - 20 =
        // 795), and the progress bar fills the bottom 30 px (700 - 30 = 670); its maximum is the
        // lesson's three characters.
        QCOMPARE(drills.pnl_lianxu->geometry(), QRect(795, 10, 185, 38));
        QCOMPARE(drills.pro_hanzi->geometry(), QRect(0, 670, 1000, 30));
        QCOMPARE(drills.pro_hanzi->maximum(), 3);
        buttonsHaveNames(panel);

        // A right answer shows the feedback and waits for the next question.
        const QString right = r->state.lessonChars.value(r->state.drillIndex);
        for (QPushButton *button : drills.btn_kyrz) {
            if (button->isVisible() && button->text() == right) {
                button->click();
                break;
            }
        }
        QVERIFY(drills.Timer1.isActive());
        QVERIFY(drills.feedbackPlayer(DrillKind::kyrz)->isVisible());

        drills.leave();
        QVERIFY(!drills.Timer1.isActive());
        QVERIFY(!drills.pnl_lianxu->isVisible());
        QVERIFY(!drills.pro_hanzi->isVisible());
    }

    void boardSpeaksAndKnowsPinyinLessons()
    {
        auto r = rig();
        r->shell.mainWindow.show();
        QWidget *movieLayer = layer(*r);
        // Two movie hosts, the button panel and a label, all children of the same layer.
        BoardWidgets widgets{new MovieHost(movieLayer), new MovieHost(movieLayer), new QWidget(movieLayer),
                             new QLabel(movieLayer)};
        widgets.flashbg->setGeometry(0, -17, 1000, 627);
        widgets.pnl_zc->setGeometry(0, 610, 1000, 90);
        WordBoard board(r->services, widgets);
        board.enter(0);
        QCOMPARE(board.BoardCharacter, u"天"_s);
        // The navigation buttons are shown by hand so that buttonsHaveNames checks them with the
        // rest of pnl_zc.
        board.btn_zc_pre->show();
        board.btn_zc_next->show();
        buttonsHaveNames(widgets.pnl_zc);
        QCOMPARE(r->wordSound.currentSource(), sound(u"tiān"_s));
        QCOMPARE(widgets.FlashPlay_Main->geometry(), QRect(50, 159, 347, 345));

        // A press on the stroke player replays the character's sound.
        r->wordSound.open(u"(nothing)"_s);
        QTest::mousePress(widgets.FlashPlay_Main, Qt::LeftButton);
        QCOMPARE(r->wordSound.currentSource(), sound(u"tiān"_s));

        // With pinyinLesson set, a board button loads zcxx.swf as the background movie.
        r->state.pinyinLesson = true;
        board.btn_zc_1Click(board.btn_zc[1]);
        QVERIFY(widgets.flashbg->moviePath().endsWith(u"zcxx.swf"_s));
    }
};

QTEST_MAIN(TestModesAlone)
#include "test_modesalone.moc"
