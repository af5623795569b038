#pragma once
// The painted page of the 学习报告: the child's name and the period at the top,
// then the minutes of every day stacked by mode with its legend, the three
// numbers of characters (学过, 答对, 记牢), the accuracy of each mode, the ten
// characters missed most and the scores of tests and papers. One drawing in a
// page of 960×600 units, scaled into any rectangle: the screen, the print
// preview and the PDF get the same picture.

#include "record/ReportChart.h"

#include <QStringList>
#include <QWidget>

class QPainter;
class QRectF;

class ReportCanvas final : public QWidget
{
    Q_OBJECT

public:
    explicit ReportCanvas(QWidget *parent = nullptr);

    void setReport(const QString &childName, const ReportChart &chart);
    const ReportChart &chart() const { return m_chart; }

    // Paints the report into `area`, centred and scaled to fit it.
    void paint(QPainter &painter, const QRect &area);
    // The texts of the last paint, in the order painted.
    const QStringList &paintedTexts() const { return m_painted; }

    QSize sizeHint() const override;

    // What a report with nothing learnt says.
    static QString emptyText();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintHeader(QPainter &painter);
    void paintPanel(QPainter &painter, const QRectF &box, const QString &title);
    void paintMinutes(QPainter &painter, const QRectF &box);
    void paintLegend(QPainter &painter, const QRectF &box);
    void paintCharacters(QPainter &painter, const QRectF &box);
    void paintAccuracy(QPainter &painter, const QRectF &box);
    void paintMissed(QPainter &painter, const QRectF &box);
    void paintScores(QPainter &painter, const QRectF &box);
    // A panel with nothing to show says so in its middle.
    void paintNote(QPainter &painter, const QRectF &box, const QString &note);
    // Draws and remembers a text.
    void text(QPainter &painter, const QRectF &box, int flags, const QString &text);

    QString m_name;
    ReportChart m_chart;
    QStringList m_painted;
};
