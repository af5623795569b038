/*
 * A one-second QTimer calls tick, which adds one to the kept count and emits it; TopicClockText
 * formats a count.
 */
#include "topics/ui/TopicClock.h"

#include "exams/PaperLayout.h"

TopicClock::TopicClock(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TopicClock::tick);
}

void TopicClock::tick()
{
    ++m_seconds;
    Q_EMIT ticked(m_seconds);
}

QString TopicClockText(int seconds)
{
    return ElapsedTimeText(seconds); // the same text as the tests' clocks
}
