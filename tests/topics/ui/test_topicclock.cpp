// The chooser's one-second clocks: the count they keep, the seconds a game
// adds, and the text they show in the time panel.
#include "topics/ui/TopicClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTopicClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsSecondsAndReportsEachTick()
    {
        TopicClock clock;
        QCOMPARE(clock.timer().interval(), 1000);
        QSignalSpy ticked(&clock, &TopicClock::ticked);
        clock.start();
        QVERIFY(clock.isActive());
        clock.tick();
        clock.tick();
        clock.addSeconds(10); // a wrong pick in the game
        clock.tick();
        QCOMPARE(clock.seconds(), 13);
        QCOMPARE(ticked.size(), 3);
        QCOMPARE(ticked.at(2).at(0).toInt(), 13);
        clock.stop();
        QVERIFY(!clock.isActive());
        QCOMPARE(clock.seconds(), 13); // stopping keeps the count
        clock.reset();
        QCOMPARE(clock.seconds(), 0);
    }

    void runsOnItsTimer()
    {
        TopicClock clock;
        clock.timer().setInterval(5);
        QSignalSpy ticked(&clock, &TopicClock::ticked);
        clock.start();
        QTRY_VERIFY(clock.seconds() >= 2);
        QCOMPARE(ticked.last().at(0).toInt(), clock.seconds());
    }

    void timePanelText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addRow("start") << 0 << u"用时：00分00秒"_s;
        QTest::addRow("three minutes seven") << 187 << u"用时：03分07秒"_s;
        QTest::addRow("the game's limit") << 900 << u"用时：15分00秒"_s;
    }
    void timePanelText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TopicClockText(seconds), text);
    }
};

QTEST_MAIN(TestTopicClock)
#include "test_topicclock.moc"
