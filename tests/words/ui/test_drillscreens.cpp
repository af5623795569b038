// The four drills on the sample content, as a child sees them: each is drawn
// into <build>/screenshots/drill_*.png, and the pictures are checked for what
// must be seen (the prompt, the answers in their colours, the feedback).

#include "app/Fonts.h"
#include "app/Tfrm_Main.h"
#include "content/DataPaths.h"
#include "media/ui/MovieHost.h"
#include "words/ui/Drills.h"

#include "SampleWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

class TestDrillScreens : public QObject
{
    Q_OBJECT

    SampleWindow m_sample;
    Tfrm_Main *m_window = nullptr;

    Drills &drills() { return *dynamic_cast<Drills *>(m_window->drills); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!SampleWindow::available())
            QSKIP("the sample content is not built (target sample_data)");
        QVERIFY(m_sample.open());
        m_window = m_sample.window.get();
    }

    void cleanupTestCase() { m_sample.window.reset(); }

    void screenshot_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("name");
        QTest::addRow("听发音认汉字") << 0 << u"tyrz"_s;
        QTest::addRow("看拼音认汉字") << 1 << u"kyrz"_s;
        QTest::addRow("听发音认拼音") << 2 << u"tyby"_s;
        QTest::addRow("看汉字认拼音") << 3 << u"kzry"_s;
    }

    void screenshot()
    {
        QFETCH(int, variant);
        QFETCH(QString, name);
        const auto kind = DrillKind(variant);
        m_window->N18Click(m_window->drillItems[variant]);
        while (drills().Timer2.isActive())
            drills().Timer2Timer();
        // Second question, so that the picture shows a question reached by playing.
        QPushButton *right = nullptr;
        const QString answer = AnswersAreReadings(kind) ? drills().drillReading()
                                                        : m_window->state().lessonChars.value(m_window->state().drillIndex);
        for (QPushButton *button : drills().answerButtons(kind)) {
            if (!button->isHidden() && button->text() == answer)
                right = button;
        }
        QVERIFY(right);
        QTest::mouseClick(right, Qt::LeftButton);
        MovieHost *player = drills().feedbackPlayer(kind);
        player->advanceClock(700);
        const QImage feedback = m_window->grab().toImage();
        feedback.save(screenshotFolder() + u"/drill_"_s + name + u"_right.png"_s);
        QVERIFY(pixelsNear(player->grab().toImage(), QColor(0xff, 0xb3, 0x00)) > 500); // the badge

        drills().Timer1Timer();
        while (drills().Timer2.isActive())
            drills().Timer2Timer();
        const QImage shot = m_window->grab().toImage();
        QVERIFY(shot.save(screenshotFolder() + u"/drill_"_s + name + u".png"_s));

        int shown = 0;
        for (QPushButton *button : drills().answerButtons(kind)) {
            if (button->isHidden())
                continue;
            ++shown;
            QVERIFY2(pixelsNear(button->grab().toImage(), QColor(0, 128, 0)) > 100, qPrintable(button->text()));
        }
        QCOMPARE(shown, 4);
        if (QLabel *prompt = kind == DrillKind::kyrz ? drills().lbl_kyrz_pinyin
                : kind == DrillKind::kzry            ? drills().lbl_kzry_zi
                                                     : nullptr) {
            QCOMPARE(prompt->y(), 0);
            QVERIFY(pixelsNear(prompt->grab().toImage(), QColor(Qt::yellow)) > 300);
        }
    }
};

QTEST_MAIN(TestDrillScreens)
#include "test_drillscreens.moc"
