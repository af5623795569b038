#pragma once
// The 学习报告 as the numbers its charts draw: the minutes of every day of the
// period stacked by mode, the scale of that chart, the accuracy of each mode,
// the scores in order, and the Chinese name and colour of each mode. The
// report window paints exactly this; it holds no widget and no QColor (a
// colour is 0xRRGGBB).

#include "record/RecordTypes.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The Chinese name of a mode's system name (tyrz → 听发音认汉字); a name we do
// not know is shown as it is.
QString ModeTitle(const QString &mode);
// The colour of a mode as 0xRRGGBB: every known mode has its own, the others
// share a few more by their name, so that a mode keeps its colour whatever
// the period.
quint32 ModeColour(const QString &mode);

// An axis from 0 to `max` in steps of `step` (1, 2 or 5 times a power of ten,
// at most five steps), never below 0 to 5.
struct ChartScale
{
    double max = 5;
    double step = 1;
};
ChartScale NiceScale(double top);

struct ReportChart
{
    // A mode of the bar chart, in the order of the legend: the known modes in
    // the order of the program's menu, then the others by name.
    struct Series
    {
        QString mode;
        QString title;
        quint32 colour = 0;
    };
    struct Day
    {
        QDate day;
        QList<double> minutes; // by series
        double total = 0;
        bool labelled = false; // its date is written under its bar
    };
    struct Accuracy
    {
        QString mode;
        QString title;
        quint32 colour = 0;
        int percent = 0; // right without help, of all graded answers
        int answers = 0;
    };
    struct Score
    {
        QDateTime time;
        QString name;
        int score = 0; // 0 to 100
    };

    QDate from;
    QDate to;
    QList<Series> series;
    QList<Day> days; // every day from `from` to `to`
    ChartScale scale;
    double totalMinutes = 0;
    int daysStudied = 0;
    QList<Accuracy> accuracy;
    int charactersMet = 0;
    int charactersRight = 0;
    int charactersMastered = 0;
    QList<RecordReport::Missed> mostMissed;
    QList<Score> scores;

    // Nothing learnt in the period: the report says so instead of its charts.
    bool isEmpty() const;
};

ReportChart BuildReportChart(const RecordReport &report);
