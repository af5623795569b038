// The four recognition drills in the main window: questions, judging, sounds,
// the feedback, the end of the list, continuous mode and the layouts.

#include "MainWindowProbe.h"
#include "app/Tfrm_Main.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "words/ui/Drills.h"

#include "ShellFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <random>

using namespace Qt::StringLiterals;

namespace {

enum Lesson { FiveChars = 0, TwoChars = 1, SharedReadings = 2, OneChar = 3 };

QByteArray entry(const char *key, const QString &chinese, const QString &pinyin)
{
    return "<" + QByteArray(key) + " Chinese=\"" + EncodeField(chinese).toLatin1() + "\" PinYin1=\""
        + EncodeField(pinyin).toLatin1() + "\"/>\n";
}

// Book 1 with a unit 识字 of four lessons: five characters (你 read "nǐ " with
// a trailing blank), two characters, four characters of which three share the
// reading tā, and a single character.
void writeDrillData(const QString &root)
{
    writeFile(root, u"Data/rj/xml/unit1.xml"_s,
              QString(u"<root><b text=\"一年级上册\" ImageIndex=\"0\" SelectedIndex=\"0\">"
                      "<u text=\"汉语拼音\" ImageIndex=\"1\" SelectedIndex=\"1\"><l text=\"a o e\" ImageIndex=\"2\" SelectedIndex=\"2\"/></u>"
                      "<u text=\"识字\" ImageIndex=\"1\" SelectedIndex=\"1\">"
                      "<l text=\"天地人\" ImageIndex=\"2\" SelectedIndex=\"2\"/><l text=\"上下\" ImageIndex=\"2\" SelectedIndex=\"2\"/>"
                      "<l text=\"他她它\" ImageIndex=\"2\" SelectedIndex=\"2\"/><l text=\"一\" ImageIndex=\"2\" SelectedIndex=\"2\"/>"
                      "</u></b></root>"_s)
                  .toUtf8());
    writeFile(root, u"Data/rj/xml/hanzi1.xml"_s,
              "<hanzi>" + entry("lesson201", u"天"_s, u"tiān"_s) + entry("lesson201", u"地"_s, u"dì"_s)
                  + entry("lesson201", u"人"_s, u"rén"_s) + entry("lesson201", u"你"_s, u"nǐ "_s)
                  + entry("lesson201", u"他"_s, u"tā"_s) + entry("lesson202", u"上"_s, u"shàng"_s)
                  + entry("lesson202", u"下"_s, u"xià"_s) + entry("lesson203", u"他"_s, u"tā"_s)
                  + entry("lesson203", u"她"_s, u"tā"_s) + entry("lesson203", u"它"_s, u"tā"_s)
                  + entry("lesson203", u"人"_s, u"rén"_s) + entry("lesson204", u"一"_s, u"yī"_s) + "</hanzi>");
    for (const QString &name : {u"tiān"_s, u"dì"_s, u"rén"_s, u"nǐ"_s, u"tā"_s, u"shàng"_s, u"xià"_s})
        writeFile(root, u"Data/rj/sound/"_s + name + u".mp3"_s, "not really an mp3");
    writeFile(root, u"Data/sndsoft/think.mp3"_s, "not really an mp3");
    writeFile(root, u"Data/sndsoft/right.wav"_s, "not really a wav");
}

QString kindName(DrillKind kind)
{
    const char16_t *names[] = {u"tyrz", u"kyrz", u"tyby", u"kzry"};
    return QString::fromUtf16(names[int(kind)]);
}

} // namespace

class TestDrills : public QObject
{
    Q_OBJECT

    std::unique_ptr<Shell> m_shell;
    std::mt19937 m_generator;

    Tfrm_Main &w() { return *m_shell->window; }
    Drills &drills() { return *dynamic_cast<Drills *>(wordModes(w())->drills); }
    ProgramState &state() { return w().state(); }

    void openLesson(Lesson lesson)
    {
        const QModelIndex book = w().catalogue().index(0, 0);
        ui(w()).tv_mulu->setCurrentIndex(w().catalogue().index(int(lesson), 0, w().catalogue().index(1, 0, book)));
    }

    void enterDrill(DrillKind kind) { w().N18Click(ui(w()).drillItems[int(kind)]); }

    QList<QPushButton *> shownAnswers(DrillKind kind)
    {
        QList<QPushButton *> shown;
        for (QPushButton *button : drills().answerButtons(kind)) {
            if (!button->isHidden())
                shown.append(button);
        }
        return shown;
    }

    QString rightAnswer(DrillKind kind)
    {
        return AnswersAreReadings(kind) ? drills().drillReading() : state().lessonChars.value(state().drillIndex);
    }

    QPushButton *answerButton(DrillKind kind, bool right)
    {
        for (QPushButton *button : shownAnswers(kind)) {
            if ((button->text() == rightAnswer(kind)) == right)
                return button;
        }
        return nullptr;
    }

    QString wordSound() { return w().services()->wordSound.currentSource(); }
    QString dataFile(const QString &relative) { return m_shell->dir.path() + u'/' + relative; }

    void answerRightAndMoveOn(DrillKind kind)
    {
        QPushButton *right = answerButton(kind, true);
        QVERIFY(right);
        QTest::mouseClick(right, Qt::LeftButton);
        QVERIFY(drills().Timer1.isActive());
        drills().Timer1Timer();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_shell = std::make_unique<Shell>();
        writeDrillData(m_shell->dir.path());
        m_shell->chooseGrade(1);
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        m_generator.seed(42);
        drills().setRandomSource([this](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_generator); });
        m_shell->dialogs.shown.clear();
    }

    void cleanup() { m_shell.reset(); }

    // The first question of each drill: its layer alone, the prompt and sound,
    // four answers with the right one among them, the progress bar at 1 of 5.
    void firstQuestion_data()
    {
        QTest::addColumn<DrillKind>("kind");
        for (DrillKind kind : {DrillKind::tyrz, DrillKind::kyrz, DrillKind::tyby, DrillKind::kzry})
            QTest::addRow("%s", qPrintable(kindName(kind))) << kind;
    }

    void firstQuestion()
    {
        QFETCH(DrillKind, kind);
        openLesson(FiveChars);
        enterDrill(kind);
        QVERIFY(ui(w()).TB_zclx->isChecked());
        QVERIFY(!ui(w()).TBlesson->isChecked());
        QVERIFY(ui(w()).drillItems[int(kind)]->isChecked());
        for (DrillKind other : {DrillKind::tyrz, DrillKind::kyrz, DrillKind::tyby, DrillKind::kzry})
            QCOMPARE(drills().layer(other)->isVisible(), other == kind);
        QVERIFY(!ui(w()).pnlrszc->isVisible());
        QVERIFY(drills().pnl_lianxu->isVisible());
        QVERIFY(drills().chklianxu->isVisible());
        QCOMPARE(drills().lbl_lianxu->text(), u"开启连续练习模式"_s);
        QVERIFY(drills().pro_hanzi->isVisible());
        QCOMPARE(drills().pro_hanzi->maximum(), 5);
        QCOMPARE(drills().pro_hanzi->value(), 1);
        QCOMPARE(state().drillIndex, 0);

        const QList<QPushButton *> answers = shownAnswers(kind);
        QCOMPARE(answers.size(), 4);
        QStringList captions;
        for (QPushButton *button : answers)
            captions.append(button->text());
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 4);
        const QString right = AnswersAreReadings(kind) ? u"tiān"_s : u"天"_s;
        QVERIFY2(captions.contains(right), qPrintable(captions.join(u' ')));

        const QString sound = dataFile(u"Data/rj/sound/tiān.mp3"_s);
        switch (kind) {
        case DrillKind::tyrz:
            QCOMPARE(wordSound(), sound);
            QVERIFY(drills().btn_tyrz_read->isVisible());
            QCOMPARE(drills().btn_tyrz_read->toolTip(), u"点击我，可以再读一次"_s);
            break;
        case DrillKind::kyrz:
            QCOMPARE(drills().lbl_kyrz_pinyin->text(), u"tiān"_s);
            QCOMPARE(drills().lbl_kyrz_pinyin->y(), -drills().lbl_kyrz_pinyin->height());
            QVERIFY(drills().Timer2.isActive());
            QVERIFY(wordSound().isEmpty());
            break;
        case DrillKind::tyby:
            QCOMPARE(wordSound(), sound);
            QCOMPARE(drills().lbl_tyby_pinyin->text(), u"tiān"_s);
            QVERIFY(!drills().lbl_tyby_pinyin->isVisible());
            QVERIFY(drills().btn_tyby_read->isVisible());
            break;
        case DrillKind::kzry:
            QCOMPARE(drills().lbl_kzry_zi->text(), u"天"_s);
            QCOMPARE(drills().lbl_kzry_zi->y(), -drills().lbl_kzry_zi->height());
            QVERIFY(drills().Timer2.isActive());
            QVERIFY(drills().lbl_kzry_zi->toolTip().isEmpty()); // the reading must not show on hover
            break;
        }
    }

    // A wrong click asks the child to think again and changes nothing; the
    // right click hides the answers, plays the feedback where the answer stood
    // with the black patch on its corner, and 1.2 s later the next question.
    void wrongThenRight_data() { firstQuestion_data(); }

    void wrongThenRight()
    {
        QFETCH(DrillKind, kind);
        openLesson(FiveChars);
        enterDrill(kind);
        QPushButton *wrong = answerButton(kind, false);
        QVERIFY(wrong);
        QTest::mouseClick(wrong, Qt::LeftButton);
        QCOMPARE(wordSound(), dataFile(u"Data/sndsoft/think.mp3"_s));
        QCOMPARE(shownAnswers(kind).size(), 4);
        QVERIFY(!drills().Timer1.isActive());
        MovieHost *player = drills().feedbackPlayer(kind);
        QVERIFY(!player->isVisible());

        QPushButton *right = answerButton(kind, true);
        const QPoint stood = right->pos();
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(wordSound(), dataFile(u"Data/sndsoft/right.wav"_s));
        QVERIFY(shownAnswers(kind).isEmpty());
        QVERIFY(player->isVisible());
        QCOMPARE(player->parentWidget(), drills().layer(kind));
        QCOMPARE(player->pos(), stood);
        QCOMPARE(player->size(), QSize(160, 160));
        QCOMPARE(player->movieKind(), MovieKind::Celebration);
        QVERIFY(player->isPlaying());
        auto *patch = drills().layer(kind)->findChild<QLabel *>(u"lbl_patch"_s, Qt::FindDirectChildrenOnly);
        QVERIFY(patch);
        QVERIFY(patch->isVisible());
        QCOMPARE(patch->parentWidget(), drills().layer(kind));
        QCOMPARE(patch->geometry(), QRect(stood, QSize(108, 18)));
        QCOMPARE(patch->grab().toImage().pixelColor(50, 9), QColor(Qt::black));
        QCOMPARE(drills().Timer1.interval(), 1200);
        QVERIFY(drills().Timer1.isActive());

        drills().Timer1Timer();
        QVERIFY(!drills().Timer1.isActive());
        QCOMPARE(state().drillIndex, 1);
        QCOMPARE(drills().pro_hanzi->value(), 2);
        QVERIFY(!player->isVisible());
        QVERIFY(!patch->isVisible());
        QVERIFY(!ui(w()).pnl_title->isVisible()); // the board's caption was never borrowed
        QCOMPARE(shownAnswers(kind).size(), 4);
        QVERIFY(answerButton(kind, true));
        QCOMPARE(rightAnswer(kind), AnswersAreReadings(kind) ? u"dì"_s : u"地"_s);
    }

    // Which file each replay and each question plays on the word channel; the
    // lesson channel stays silent. 你 is read "nǐ " with a trailing blank: only
    // the question of 听发音认拼音 trims it.
    void sounds_data()
    {
        QTest::addColumn<DrillKind>("kind");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("replay");
        QTest::addRow("tyrz") << DrillKind::tyrz << u"Data/rj/sound/nǐ .mp3"_s << u"Data/rj/sound/nǐ .mp3"_s;
        QTest::addRow("tyby") << DrillKind::tyby << u"Data/rj/sound/nǐ.mp3"_s << u"Data/rj/sound/nǐ .mp3"_s;
    }

    void sounds()
    {
        QFETCH(DrillKind, kind);
        QFETCH(QString, question);
        QFETCH(QString, replay);
        openLesson(FiveChars);
        enterDrill(kind);
        for (int i = 0; i < 3; ++i)
            answerRightAndMoveOn(kind);
        QCOMPARE(state().drillIndex, 3);
        QVERIFY(wordSound().endsWith(question));
        QPushButton *replayButton = kind == DrillKind::tyrz ? drills().btn_tyrz_read : drills().btn_tyby_read;
        QTest::mouseClick(replayButton, Qt::LeftButton);
        QVERIFY2(wordSound().endsWith(replay), qPrintable(wordSound()));
    }

    // Sequential mode asks each character once; after the last the child is
    // asked whether to start again.
    void endOfList_data()
    {
        QTest::addColumn<DrillKind>("kind");
        QTest::addColumn<bool>("again");
        QTest::addRow("tyrz, OK") << DrillKind::tyrz << true;
        QTest::addRow("kzry, OK") << DrillKind::kzry << true;
        QTest::addRow("kyrz, Cancel") << DrillKind::kyrz << false;
        QTest::addRow("tyby, Cancel") << DrillKind::tyby << false;
    }

    void endOfList()
    {
        QFETCH(DrillKind, kind);
        QFETCH(bool, again);
        openLesson(FiveChars);
        enterDrill(kind);
        QStringList asked;
        for (int i = 0; i < 4; ++i) {
            asked.append(state().lessonChars.value(state().drillIndex));
            QCOMPARE(drills().pro_hanzi->value(), i + 1);
            answerRightAndMoveOn(kind);
        }
        asked.append(state().lessonChars.value(state().drillIndex));
        QCOMPARE(asked, state().lessonChars);
        QCOMPARE(drills().pro_hanzi->value(), 5);
        QVERIFY(m_shell->dialogs.shown.isEmpty());

        m_shell->dialogs.answers = {again ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        answerRightAndMoveOn(kind);
        QCOMPARE(m_shell->dialogs.shown.size(), 1);
        const ScriptedDialogs::Shown &question = m_shell->dialogs.shown.first();
        QCOMPARE(question.caption, u"练习完毕！"_s);
        QCOMPARE(question.text, u"本部分中的内容已经练习完毕，你是否要重新进行练习呢？\r\r点击确定，将重新开始本内容的练习，点击取消，将停止练习。"_s);
        QCOMPARE(question.icon, Dialogs::Icon::Question);
        QVERIFY(question.isQuestion);
        QVERIFY(!drills().Timer1.isActive());
        if (again) {
            QCOMPARE(state().drillIndex, 0);
            QCOMPARE(drills().pro_hanzi->value(), 1);
            QCOMPARE(shownAnswers(kind).size(), 4);
            QVERIFY(!drills().feedbackPlayer(kind)->isVisible());
            QVERIFY(!ui(w()).pnl_title->isVisible());
        } else {
            // The feedback stays without answers until the box is clicked.
            QVERIFY(shownAnswers(kind).isEmpty());
            QVERIFY(drills().feedbackPlayer(kind)->isVisible());
            QTest::mouseClick(drills().chklianxu, Qt::LeftButton);
            QVERIFY(drills().Timer1.isActive());
            drills().Timer1Timer();
            QVERIFY(state().drillIndex >= 0 && state().drillIndex < 5);
            QCOMPARE(shownAnswers(kind).size(), 4);
            QCOMPARE(m_shell->dialogs.shown.size(), 1);
        }
    }

    // Continuous mode draws at random without end and hides the progress;
    // switching it off starts again at the second character with progress 2.
    void continuousMode()
    {
        openLesson(TwoChars);
        enterDrill(DrillKind::tyrz);
        QTest::mouseClick(drills().chklianxu, Qt::LeftButton);
        QVERIFY(drills().chklianxu->isChecked());
        QVERIFY(!drills().pro_hanzi->isVisible());
        QVERIFY(drills().Timer1.isActive()); // the question on show is replaced
        drills().Timer1Timer();
        QSet<int> asked;
        for (int i = 0; i < 20; ++i) {
            asked.insert(state().drillIndex);
            QCOMPARE(shownAnswers(DrillKind::tyrz).size(), 2);
            answerRightAndMoveOn(DrillKind::tyrz);
        }
        QCOMPARE(asked, (QSet<int>{0, 1}));
        QVERIFY(m_shell->dialogs.shown.isEmpty());

        // Entering again keeps the mode: no progress bar, no end.
        enterDrill(DrillKind::kyrz);
        QVERIFY(!drills().pro_hanzi->isVisible());

        // A click on the words works like one on the box.
        QTest::mouseClick(drills().lbl_lianxu, Qt::LeftButton);
        QVERIFY(!drills().chklianxu->isChecked());
        QVERIFY(drills().pro_hanzi->isVisible());
        QCOMPARE(drills().pro_hanzi->value(), 1);
        QVERIFY(drills().Timer1.isActive());
        drills().Timer1Timer();
        QCOMPARE(state().drillIndex, 1);
        QCOMPARE(drills().pro_hanzi->value(), 2);
        QCOMPARE(drills().pro_hanzi->maximum(), 2);
        QCOMPARE(drills().lbl_kyrz_pinyin->text(), u"xià"_s);
    }

    // The prompt label drops in 30 pixels a tick, lands at 0 and stops the timer.
    void slideIn_data()
    {
        QTest::addColumn<DrillKind>("kind");
        QTest::addRow("kyrz") << DrillKind::kyrz;
        QTest::addRow("kzry") << DrillKind::kzry;
    }

    void slideIn()
    {
        QFETCH(DrillKind, kind);
        openLesson(FiveChars);
        enterDrill(kind);
        QLabel *label = kind == DrillKind::kyrz ? drills().lbl_kyrz_pinyin : drills().lbl_kzry_zi;
        QCOMPARE(drills().Timer2.interval(), 16);
        int top = label->y();
        QVERIFY(top < -100);
        int ticks = 0;
        while (drills().Timer2.isActive() && ticks < 100) {
            drills().Timer2Timer();
            ++ticks;
            const int now = label->y();
            QVERIFY(now == top + 30 || (top >= -29 && now == 0) || (top >= 0 && now == top));
            top = now;
        }
        QCOMPARE(label->y(), 0);
        QVERIFY(!drills().Timer2.isActive());
        QCOMPARE(ticks, (label->height() + 29) / 30 + 1);
    }

    // Layouts for the layer's size, after entry and after the window is resized.
    void layouts_data()
    {
        QTest::addColumn<DrillKind>("kind");
        QTest::addColumn<Lesson>("lesson");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QList<int>>("lefts"); // of the answers shown, left to right
        QTest::addColumn<int>("rowTop");
        // The layers are 994 × 701, 594 × 501 and 1394 × 901 in these windows.
        // Characters: 120 × 90 buttons; readings: 160 × 73, spread wider.
        QTest::addRow("tyrz 1200, four") << DrillKind::tyrz << FiveChars << QSize(1200, 800) << QList<int>{187, 353, 519, 684} << 305;
        QTest::addRow("tyrz 1200, two") << DrillKind::tyrz << TwoChars << QSize(1200, 800) << QList<int>{327, 547} << 305;
        QTest::addRow("kyrz 1200, four") << DrillKind::kyrz << FiveChars << QSize(1200, 800) << QList<int>{187, 353, 519, 684} << 427;
        QTest::addRow("kyrz 1200, two") << DrillKind::kyrz << TwoChars << QSize(1200, 800) << QList<int>{327, 547} << 427;
        QTest::addRow("tyby 1200, four") << DrillKind::tyby << FiveChars << QSize(1200, 800) << QList<int>{107, 313, 519, 724} << 314;
        QTest::addRow("tyby 1200, two") << DrillKind::tyby << TwoChars << QSize(1200, 800) << QList<int>{267, 567} << 314;
        QTest::addRow("kzry 1200, four") << DrillKind::kzry << FiveChars << QSize(1200, 800) << QList<int>{107, 313, 519, 724} << 354;
        QTest::addRow("kzry 1200, two") << DrillKind::kzry << TwoChars << QSize(1200, 800) << QList<int>{267, 567} << 354;
        QTest::addRow("tyrz 800, four") << DrillKind::tyrz << FiveChars << QSize(800, 600) << QList<int>{88, 187, 286, 385} << 205;
        QTest::addRow("tyrz 800, two") << DrillKind::tyrz << TwoChars << QSize(800, 600) << QList<int>{127, 347} << 205;
        QTest::addRow("kyrz 800, four") << DrillKind::kyrz << FiveChars << QSize(800, 600) << QList<int>{88, 187, 286, 385} << 318;
        QTest::addRow("kyrz 800, two") << DrillKind::kyrz << TwoChars << QSize(800, 600) << QList<int>{127, 347} << 318;
        QTest::addRow("tyby 800, four") << DrillKind::tyby << FiveChars << QSize(800, 600) << QList<int>{8, 147, 286, 425} << 214;
        QTest::addRow("tyby 800, two") << DrillKind::tyby << TwoChars << QSize(800, 600) << QList<int>{67, 367} << 214;
        QTest::addRow("kzry 800, four") << DrillKind::kzry << FiveChars << QSize(800, 600) << QList<int>{8, 147, 286, 425} << 263;
        QTest::addRow("kzry 800, two") << DrillKind::kzry << TwoChars << QSize(800, 600) << QList<int>{67, 367} << 263;
        QTest::addRow("tyrz 1600, four") << DrillKind::tyrz << FiveChars << QSize(1600, 1000) << QList<int>{288, 520, 753, 985} << 405;
        QTest::addRow("tyrz 1600, two") << DrillKind::tyrz << TwoChars << QSize(1600, 1000) << QList<int>{527, 747} << 405;
        QTest::addRow("kyrz 1600, four") << DrillKind::kyrz << FiveChars << QSize(1600, 1000) << QList<int>{288, 520, 753, 985} << 536;
        QTest::addRow("kyrz 1600, two") << DrillKind::kyrz << TwoChars << QSize(1600, 1000) << QList<int>{527, 747} << 536;
        QTest::addRow("tyby 1600, four") << DrillKind::tyby << FiveChars << QSize(1600, 1000) << QList<int>{208, 480, 753, 1025} << 414;
        QTest::addRow("tyby 1600, two") << DrillKind::tyby << TwoChars << QSize(1600, 1000) << QList<int>{467, 767} << 414;
        QTest::addRow("kzry 1600, four") << DrillKind::kzry << FiveChars << QSize(1600, 1000) << QList<int>{208, 480, 753, 1025} << 445;
        QTest::addRow("kzry 1600, two") << DrillKind::kzry << TwoChars << QSize(1600, 1000) << QList<int>{467, 767} << 445;
        QTest::addRow("tyby, shared readings") << DrillKind::tyby << SharedReadings << QSize(1200, 800) << QList<int>{267, 567} << 314;
        QTest::addRow("kzry, shared readings") << DrillKind::kzry << SharedReadings << QSize(1200, 800) << QList<int>{267, 567} << 354;
        QTest::addRow("tyrz, shared readings") << DrillKind::tyrz << SharedReadings << QSize(1200, 800) << QList<int>{187, 353, 519, 684} << 305;
        // Three characters share a reading: the reading drills offer the two
        // different readings only, the character drills all four characters.
    }

    void layouts()
    {
        QFETCH(DrillKind, kind);
        QFETCH(Lesson, lesson);
        QFETCH(QSize, windowSize);
        QFETCH(QList<int>, lefts);
        QFETCH(int, rowTop);
        const int answers = int(lefts.size());
        openLesson(lesson);
        enterDrill(kind);
        const QSize around = w().size() - ui(w()).pnl_rszc->size();
        w().resize(windowSize);
        QTRY_COMPARE(ui(w()).pnl_rszc->size(), windowSize - around);
        QCOMPARE(drills().layer(kind)->size(), ui(w()).pnl_rszc->size());

        const int W = drills().layer(kind)->width();
        const int H = drills().layer(kind)->height();
        const QList<QPushButton *> shown = shownAnswers(kind);
        QCOMPARE(shown.size(), answers);
        const bool readings = AnswersAreReadings(kind);
        const int bw = readings ? 160 : 120;
        const int bh = readings ? 73 : 90;
        for (int i = 0; i < answers; ++i)
            QCOMPARE(shown[i]->geometry(), QRect(lefts[i], rowTop, bw, bh));
        for (int i = answers; i < 4; ++i)
            QVERIFY(!drills().answerButtons(kind)[i]->isVisible());

        QPushButton *replay = kind == DrillKind::tyrz ? drills().btn_tyrz_read
            : kind == DrillKind::tyby                 ? drills().btn_tyby_read
                                                      : nullptr;
        if (replay) {
            QCOMPARE(replay->size(), QSize(120, 120));
            QCOMPARE(replay->x(), (ui(w()).pnl_rszc->width() - 120) / 2);
            QCOMPARE(replay->y() + replay->height() + 50, rowTop);
        }
        QLabel *prompt = kind == DrillKind::kyrz ? drills().lbl_kyrz_pinyin
            : kind == DrillKind::kzry            ? drills().lbl_kzry_zi
                                                 : nullptr;
        if (prompt) {
            QCOMPARE(prompt->width(), W);
            QCOMPARE(prompt->height(), (kind == DrillKind::kyrz ? 8 : 7) * H / 11);
            // The prompt stays under the answers.
            const QObjectList stack = drills().layer(kind)->children();
            QVERIFY(stack.indexOf(prompt) < stack.indexOf(shown[0]));
        }
        QCOMPARE(drills().pnl_lianxu->geometry(), QRect(ui(w()).pnl_rszc->width() - 185 - 20, 10, 185, 38));
        QCOMPARE(drills().pro_hanzi->geometry(), QRect(0, ui(w()).pnl_rszc->height() - 30, ui(w()).pnl_rszc->width(), 30));
    }

    // Readings too wide for the 48-pixel font get a smaller one, never clipped.
    void longReadingsFit()
    {
        writeFile(m_shell->dir.path(), u"Data/rj/xml/hanzi1.xml"_s,
                  "<hanzi>" + entry("lesson202", u"壮"_s, u"zhuàng"_s) + entry("lesson202", u"床"_s, u"chuáng"_s)
                      + "</hanzi>");
        openLesson(TwoChars);
        enterDrill(DrillKind::kzry);
        for (QPushButton *button : shownAnswers(DrillKind::kzry)) {
            const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
            QVERIFY2(textWidth <= button->width() - 14, qPrintable(button->text()));
            QVERIFY(button->font().pixelSize() >= 20);
        }
    }

    // Leaving for another mode while the feedback plays takes the black
    // patch away, leaves the board's stroke caption as it was, and no next
    // question comes.
    void leavingDuringFeedback()
    {
        openLesson(FiveChars);
        const QString captionBefore = ui(w()).pnl_title->text();
        enterDrill(DrillKind::kyrz);
        QTest::mouseClick(answerButton(DrillKind::kyrz, true), Qt::LeftButton);
        auto *patch = ui(w()).pnl_kyrz->findChild<QLabel *>(u"lbl_patch"_s, Qt::FindDirectChildrenOnly);
        QVERIFY(patch && patch->isVisible());
        w().tb_zcxxClick();
        QVERIFY(!drills().Timer1.isActive());
        QVERIFY(!patch->isVisibleTo(ui(w()).pnl_kyrz));
        QCOMPARE(ui(w()).pnl_title->parentWidget(), ui(w()).pnlrszc);
        QCOMPARE(ui(w()).pnl_title->text(), captionBefore);
        QVERIFY(ui(w()).pnl_title->isVisible());
        QVERIFY(!drills().pnl_lianxu->isVisible());
        QVERIFY(!drills().pro_hanzi->isVisible());
    }

    // Choosing another lesson re-enters the ticked drill for it.
    void anotherLesson()
    {
        openLesson(FiveChars);
        enterDrill(DrillKind::tyby);
        answerRightAndMoveOn(DrillKind::tyby);
        openLesson(TwoChars);
        QVERIFY(ui(w()).pnl_tyby->isVisible());
        QCOMPARE(state().drillIndex, 0);
        QCOMPARE(drills().pro_hanzi->maximum(), 2);
        QCOMPARE(drills().pro_hanzi->value(), 1);
        QCOMPARE(drills().lbl_tyby_pinyin->text(), u"shàng"_s);
        QCOMPARE(shownAnswers(DrillKind::tyby).size(), 2);
        QVERIFY(wordSound().endsWith(u"/shàng.mp3"_s));
    }
};

QTEST_MAIN(TestDrills)
#include "test_drills.moc"
