#pragma once
// A one-second clock of the topic chooser: the study clock Timer2 and the game
// clock Timer1. It keeps its count of seconds (the timer's tag in the original
// windows) and reports every tick with the new count.

#include <QObject>
#include <QTimer>

class TopicClock final : public QObject
{
    Q_OBJECT

public:
    explicit TopicClock(QObject *parent = nullptr);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    void reset() { m_seconds = 0; }
    bool isActive() const { return m_timer.isActive(); }
    int seconds() const { return m_seconds; }
    // The game's penalties add seconds to the count.
    void addSeconds(int seconds) { m_seconds += seconds; }
    // One tick: the count goes up by one and is reported.
    void tick();

    QTimer &timer() { return m_timer; }

Q_SIGNALS:
    void ticked(int seconds);

private:
    QTimer m_timer;
    int m_seconds = 0;
};

// The time panel's text of a count: "用时：03分07秒".
QString TopicClockText(int seconds);
