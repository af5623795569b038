/*
 * Draws a child's study report on a fixed 960 by 600 page, scaled evenly to fit the widget. The
 * page holds a header plus five panels: daily minutes as stacked bars, character counts, accuracy
 * bars, the most-missed characters in 田字格 and a line of scores. setReport stores the name and
 * chart and asks for a repaint. paint() sets up the scale, and each panel method then lays out its
 * box in page units. Every string goes through text(), which appends it to m_painted. That list is
 * cleared at each paint, so it holds exactly the strings of the last paint. An empty chart draws
 * only the header and an encouragement.
 */
#include "record/ui/ReportCanvas.h"

#include "platform/ui/Look.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The page of the drawing, in units; every box below is in them.
constexpr qreal kPageWidth = 960;
// Two rows of panels: the top row spans 58 to 320 and the bottom row 334 to 600. Each gap is 16,
// e.g. 592 to 608, and 608 + 352 reaches the 960 width.
constexpr qreal kPageHeight = 600;
const QRectF kMinutesBox(0, 58, 592, 262);
const QRectF kCharactersBox(608, 58, 352, 262);
const QRectF kAccuracyBox(0, 334, 300, 266);
const QRectF kMissedBox(316, 334, 312, 266);
const QRectF kScoresBox(644, 334, 316, 266);

const QColor kBackground(0xFF, 0xF8, 0xE7);
const QColor kPanelFill(Qt::white);
const QColor kPanelBorder(0xF2, 0xD7, 0xA4);
const QColor kTitleInk(0x6D, 0x4C, 0x41);
const QColor kHeaderInk(0xD8, 0x43, 0x15);
const QColor kInk(0x3E, 0x27, 0x23);
const QColor kQuietInk(0x8D, 0x7B, 0x73);
const QColor kGrid(0xEE, 0xE6, 0xDA);
const QColor kTrack(0xF3, 0xEE, 0xE6);

QFont kai(int pixels, bool bold = false)
{
    return Look::pixelFont(u"楷体"_s, pixels, bold);
}

// The value is read as 0xRRGGBB; QColor::fromRgb with a QRgb ignores any alpha byte.
QColor colourOf(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

// Minutes as a child reads them: whole minutes, tenths below ten.
QString minutesText(double minutes)
{
    // At ten and above a value is rounded whole, so 12.4 gives "12". Below ten it keeps one
    // decimal: 3.46 gives round(34.6) / 10 = 3.5, shown as "3.5", while 2.0 shows "2" and 0.04
    // shows "0".
    if (minutes >= 10)
        return QString::number(std::lround(minutes));
    return QString::number(std::round(minutes * 10) / 10, 'g', 2);
}

QString shortDate(const QDate &day, const QDate &today)
{
    // Month and day without leading zeros, except that the chart's last day reads 今天.
    return day == today ? u"今天"_s : day.toString(u"M/d"_s);
}

QString periodText(const QDate &from, const QDate &to)
{
    // Either date invalid leaves the header without a period.
    if (!from.isValid() || !to.isValid())
        return {};
    return from.toString(u"yyyy年M月d日"_s) + u" — "_s
           + to.toString(from.year() == to.year() ? u"M月d日"_s : u"yyyy年M月d日"_s);
}

// The colour of a score's dot: well done, done, to practise.
QColor scoreColour(int score)
{
    // For example, 95 is green, 75 blue and 59 amber.
    if (score >= 90)
        return QColor(0x43, 0xA0, 0x47);
    if (score >= 60)
        return Look::SceneBlue;
    return Look::SceneAmber;
}

// The inside of a panel, under its title.
QRectF contentOf(const QRectF &box)
{
    // The 42 at the top clears the title, which runs from 6 to 38 below the box's top.
    return box.adjusted(14, 42, -14, -12);
}

} // namespace

ReportCanvas::ReportCanvas(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ReportCanvas"_s);
    // Two thirds of the page in each direction.
    setMinimumSize(640, 400);
}

QString ReportCanvas::emptyText()
{
    return u"还没有学习记录，快去学一学吧！"_s;
}

void ReportCanvas::setReport(const QString &childName, const ReportChart &chart)
{
    m_name = childName;
    m_chart = chart;
    update();
}

QSize ReportCanvas::sizeHint() const
{
    return QSize(int(kPageWidth), int(kPageHeight));
}

void ReportCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    // The background covers the whole widget; the page itself is drawn within an 8-pixel margin.
    paint(painter, rect().adjusted(8, 8, -8, -8));
}

void ReportCanvas::paint(QPainter &painter, const QRect &area)
{
    m_painted.clear();
    // A zero-sized area draws nothing and leaves m_painted empty.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The smaller ratio wins so the whole page fits. In a 1200 by 600 area the scale is min(1.25,
    // 1.0) = 1.0. The page is then centred across, with about 120 spare on each side, and kept at
    // the area's top.
    const qreal scale = std::min(area.width() / kPageWidth, area.height() / kPageHeight);
    painter.translate(area.center().x() + 0.5 - kPageWidth * scale / 2, area.top());
    painter.scale(scale, scale);

    paintHeader(painter);
    if (m_chart.isEmpty()) {
        // The band from 120 to 440: the big line sits at the bottom of its first 180 units, and
        // the hint line hangs from 320 downward.
        const QRectF middle(0, 120, kPageWidth, 320);
        painter.setPen(kHeaderInk);
        painter.setFont(kai(40, true));
        text(painter, middle.adjusted(0, 0, 0, -140), Qt::AlignHCenter | Qt::AlignBottom, emptyText());
        painter.setPen(kQuietInk);
        painter.setFont(kai(22));
        text(painter, middle.adjusted(0, 200, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
             u"做完练习和测验，这里就会画出每天学了多久、哪些字还要多练。"_s);
    } else {
        paintMinutes(painter, kMinutesBox);
        paintCharacters(painter, kCharactersBox);
        paintAccuracy(painter, kAccuracyBox);
        paintMissed(painter, kMissedBox);
        paintScores(painter, kScoresBox);
    }
    painter.restore();
}

void ReportCanvas::text(QPainter &painter, const QRectF &box, int flags, const QString &text)
{
    // Recording before drawing keeps m_painted in the same order as the strings appear.
    m_painted.append(text);
    painter.drawText(box, flags, text);
}

void ReportCanvas::paintHeader(QPainter &painter)
{
    const QRectF band(4, 0, kPageWidth - 8, 48);
    painter.setPen(kHeaderInk);
    painter.setFont(kai(32, true));
    text(painter, band, Qt::AlignLeft | Qt::AlignVCenter, m_name + u"的学习报告"_s);
    QString summary = periodText(m_chart.from, m_chart.to);
    if (m_chart.daysStudied > 0) {
        // Under one minute reads 不到 1 rather than a rounded 0. The day and minute totals are only
        // added once at least one day was studied.
        const QString total = m_chart.totalMinutes < 1 ? u"不到 1"_s : QString::number(std::lround(m_chart.totalMinutes));
        summary += u"　学了 %1 天，一共 %2 分钟"_s.arg(m_chart.daysStudied).arg(total);
    }
    painter.setPen(kInk);
    painter.setFont(kai(20));
    // Both texts share the band: the report title sits on the left and the period and totals on
    // the right.
    text(painter, band, Qt::AlignRight | Qt::AlignVCenter, summary);
}

void ReportCanvas::paintPanel(QPainter &painter, const QRectF &box, const QString &title)
{
    painter.setPen(QPen(kPanelBorder, 2));
    painter.setBrush(kPanelFill);
    // Inset by one so the 2-unit pen stays inside the box.
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 14, 14);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kTitleInk);
    painter.setFont(kai(22, true));
    text(painter, QRectF(box.left() + 16, box.top() + 6, box.width() - 32, 32), Qt::AlignLeft | Qt::AlignVCenter,
         title);
}

void ReportCanvas::paintNote(QPainter &painter, const QRectF &box, const QString &note)
{
    painter.setPen(kQuietInk);
    painter.setFont(kai(20));
    text(painter, box, Qt::AlignCenter | Qt::TextWordWrap, note);
}

void ReportCanvas::paintMinutes(QPainter &painter, const QRectF &box)
{
    paintPanel(painter, box, u"每天学习几分钟"_s);
    const QRectF content = contentOf(box);
    if (m_chart.series.isEmpty()) {
        paintNote(painter, content, u"这几天还没有学习。"_s);
        return;
    }
    const qreal legendWidth = 136;
    paintLegend(painter, QRectF(content.right() - legendWidth, content.top(), legendWidth, content.height()));
    // The plot leaves 36 at the left for the 30-wide tick labels, 18 at the top for bar values and
    // 26 at the bottom for dates. The legend takes the last 136 on the right.
    const QRectF plot(content.left() + 36, content.top() + 18, content.width() - legendWidth - 48,
                      content.height() - 18 - 26);
    const ChartScale scale = m_chart.scale;
    // scale.max is the value at the plot's top. With max 30 and a 200-tall plot, 15 minutes lands
    // 100 above the bottom.
    const auto yOf = [&](double minutes) { return plot.bottom() - plot.height() * minutes / scale.max; };

    painter.setFont(kai(15));
    // The 1e-9 keeps the top tick when the summed steps overshoot by rounding, e.g. 0.1 added
    // three times is just over 0.3.
    for (double tick = 0; tick <= scale.max + 1e-9; tick += scale.step) {
        const qreal y = yOf(tick);
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kQuietInk);
        text(painter, QRectF(content.left(), y - 10, 30, 20), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(tick));
    }

    const qsizetype dayCount = m_chart.days.size();
    // One slot per day; the max with 1 keeps an empty day list from dividing by zero. Bars take
    // 62% of a slot but never less than 3 units.
    const qreal slot = plot.width() / std::max<qsizetype>(dayCount, 1);
    const qreal barWidth = std::max<qreal>(3, slot * 0.62);
    // Values above the bars are only written for ten days or fewer, where the slots are wide
    // enough.
    const bool values = dayCount <= 10;
    for (qsizetype i = 0; i < dayCount; ++i) {
        const ReportChart::Day &day = m_chart.days.at(i);
        const qreal centre = plot.left() + slot * (qreal(i) + 0.5);
        double stacked = 0;
        painter.setPen(Qt::NoPen);
        // Day minutes are indexed like the series, so entry s takes series s's colour. Each piece
        // is stacked on the ones before it. A zero or negative entry is skipped and does not raise
        // the stack.
        for (qsizetype s = 0; s < day.minutes.size(); ++s) {
            const double minutes = day.minutes.at(s);
            if (minutes <= 0)
                continue;
            const QRectF piece(QPointF(centre - barWidth / 2, yOf(stacked + minutes)),
                               QPointF(centre + barWidth / 2, yOf(stacked)));
            painter.setBrush(colourOf(m_chart.series.at(s).colour));
            painter.drawRect(piece);
            stacked += minutes;
        }
        painter.setBrush(Qt::NoBrush);
        painter.setFont(kai(15));
        // The total sits in the 20 units just above the bar's top.
        if (values && day.total > 0) {
            painter.setPen(kInk);
            text(painter, QRectF(centre - slot / 2, yOf(day.total) - 20, slot, 18), Qt::AlignCenter,
                 minutesText(day.total));
        }
        if (day.labelled) {
            // Which days get a date is the chart's choice; the last day's date is drawn in the
            // header colour.
            painter.setPen(day.day == m_chart.to ? kHeaderInk : kQuietInk);
            text(painter, QRectF(centre - 30, plot.bottom() + 4, 60, 20), Qt::AlignHCenter | Qt::AlignTop,
                 shortDate(day.day, m_chart.to));
        }
    }
    painter.setPen(QPen(kQuietInk, 1.5));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void ReportCanvas::paintLegend(QPainter &painter, const QRectF &box)
{
    const qsizetype count = m_chart.series.size();
    // Rows are up to 26 high and shrink to fit, and the block is centred. The minutes content is
    // 208 high, so four series take 104 and start 52 down; ten series get 20.8-high rows and the
    // smaller font.
    const qreal row = std::min<qreal>(26, box.height() / std::max<qsizetype>(count, 1));
    const qreal top = box.top() + (box.height() - row * qreal(count)) / 2;
    painter.setFont(kai(row >= 22 ? 17 : 15));
    for (qsizetype i = 0; i < count; ++i) {
        const ReportChart::Series &series = m_chart.series.at(i);
        const qreal y = top + row * qreal(i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colourOf(series.colour));
        painter.drawRoundedRect(QRectF(box.left(), y + row / 2 - 7, 14, 14), 3, 3);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kInk);
        text(painter, QRectF(box.left() + 20, y, box.width() - 20, row), Qt::AlignLeft | Qt::AlignVCenter,
             series.title);
    }
}

void ReportCanvas::paintCharacters(QPainter &painter, const QRectF &box)
{
    paintPanel(painter, box, u"学了多少字"_s);
    const QRectF content = contentOf(box);
    struct Number
    {
        int value;
        QString caption;
        QColor colour;
    };
    const Number numbers[] = {{m_chart.charactersMet, u"学过的字"_s, Look::SceneBlue},
                              {m_chart.charactersRight, u"答对的字"_s, QColor(0x43, 0xA0, 0x47)},
                              {m_chart.charactersMastered, u"记牢的字"_s, Look::SceneRed}};
    // Three equal columns; the characters content is 352 - 28 = 324 wide, so each column is 108.
    const qreal column = content.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF cell(content.left() + column * i, content.top() + 16, column, 130);
        painter.setPen(numbers[i].colour);
        painter.setFont(kai(64, true));
        text(painter, QRectF(cell.left(), cell.top(), cell.width(), 88), Qt::AlignCenter,
             QString::number(numbers[i].value));
        painter.setPen(kInk);
        painter.setFont(kai(21));
        text(painter, QRectF(cell.left(), cell.top() + 92, cell.width(), 30), Qt::AlignCenter, numbers[i].caption);
    }
    painter.setPen(kQuietInk);
    painter.setFont(kai(16));
    // The note is bottom-aligned in the panel, below the three numbers.
    text(painter, QRectF(content.left(), content.bottom() - 52, content.width(), 52),
         Qt::AlignCenter | Qt::TextWordWrap, u"学过、答对：这几天里的字；\n记牢：复习过、现在还记得很牢的字。"_s);
}

void ReportCanvas::paintAccuracy(QPainter &painter, const QRectF &box)
{
    paintPanel(painter, box, u"每种练习答对了多少"_s);
    const QRectF content = contentOf(box);
    const qsizetype count = m_chart.accuracy.size();
    if (count == 0) {
        paintNote(painter, content, u"这几天还没有答题。"_s);
        return;
    }
    // Rows are up to 34 high and are centred. The accuracy content is 212 high, so five entries
    // use 34 each and start (212 - 170) / 2 = 21 down. Rows of at least 24 get the larger font.
    const qreal row = std::min<qreal>(34, content.height() / qreal(count));
    const qreal top = content.top() + (content.height() - row * qreal(count)) / 2;
    const qreal titleWidth = 112;
    const qreal percentWidth = 48;
    const QFont font = kai(row >= 24 ? 17 : 14);
    for (qsizetype i = 0; i < count; ++i) {
        const ReportChart::Accuracy &entry = m_chart.accuracy.at(i);
        const qreal y = top + row * qreal(i);
        painter.setFont(font);
        painter.setPen(kInk);
        text(painter, QRectF(content.left(), y, titleWidth, row), Qt::AlignLeft | Qt::AlignVCenter, entry.title);
        // The track fills the middle 56% of a row. Its coloured part is proportional, so 50%
        // covers half the track's width.
        const QRectF track(content.left() + titleWidth, y + row * 0.22, content.width() - titleWidth - percentWidth,
                           row * 0.56);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTrack);
        painter.drawRoundedRect(track, 4, 4);
        painter.setBrush(colourOf(entry.colour));
        painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * entry.percent / 100.0,
                                       track.height()),
                                4, 4);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kInk);
        text(painter, QRectF(track.right(), y, percentWidth, row), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(entry.percent) + u'%');
    }
}

void ReportCanvas::paintMissed(QPainter &painter, const QRectF &box)
{
    paintPanel(painter, box, u"最常写错的字"_s);
    const QRectF content = contentOf(box);
    const QList<RecordReport::Missed> &missed = m_chart.mostMissed;
    if (missed.isEmpty()) {
        paintNote(painter, content, u"没有错字，真棒！"_s);
        return;
    }
    // Cells form rows of five, two rows filling the content. With a 284 by 212 content, a cell is
    // 56.8 by 106, and the square is min(48.8, 72) = 48.8.
    const int columns = 5;
    const qreal cellWidth = content.width() / columns;
    const qreal cellHeight = content.height() / 2;
    // The 34 held back under the square fits the count caption, placed 2 below it and 24 high.
    const qreal grid = std::min<qreal>(cellWidth - 8, cellHeight - 34);
    Look::TianZiGePens pens;
    pens.frame = QPen(Look::GridLine, 1.5);
    pens.middle = QPen(Look::GridLine, 1, Qt::DashLine);
    pens.fill = Look::GridPaper;
    for (qsizetype i = 0; i < missed.size(); ++i) {
        const qreal left = content.left() + cellWidth * qreal(i % columns);
        const qreal top = content.top() + cellHeight * qreal(i / columns) + 4;
        const QRectF square(left + (cellWidth - grid) / 2, top, grid, grid);
        Look::paintTianZiGe(painter, square, pens);
        painter.setPen(kInk);
        // The character's size follows the square, at 78% of its side.
        painter.setFont(kai(int(grid * 0.78)));
        text(painter, square, Qt::AlignCenter, missed.at(i).item);
        painter.setPen(Look::SceneRed);
        painter.setFont(kai(16));
        text(painter, QRectF(left, square.bottom() + 2, cellWidth, 24), Qt::AlignHCenter | Qt::AlignTop,
             u"错%1次"_s.arg(missed.at(i).misses));
    }
}

void ReportCanvas::paintScores(QPainter &painter, const QRectF &box)
{
    paintPanel(painter, box, u"测验和试卷的分数"_s);
    const QRectF content = contentOf(box);
    const qsizetype count = m_chart.scores.size();
    if (count == 0) {
        paintNote(painter, content, u"这几天还没有做测验。"_s);
        return;
    }
    // Scores are plotted from 0 at the bottom to 100 at the top, with ticks every 20.
    const QRectF plot(content.left() + 34, content.top() + 28, content.width() - 40, content.height() - 28 - 26);
    const auto yOf = [&](int score) { return plot.bottom() - plot.height() * score / 100.0; };
    painter.setFont(kai(15));
    for (int tick = 0; tick <= 100; tick += 20) {
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(plot.left(), yOf(tick)), QPointF(plot.right(), yOf(tick)));
        painter.setPen(kQuietInk);
        text(painter, QRectF(content.left(), yOf(tick) - 10, 28, 20), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(tick));
    }
    // Points sit in the middle of equal slots; the path joins them in the chart's order.
    const qreal slot = plot.width() / qreal(count);
    QPainterPath line;
    QList<QPointF> points;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF point(plot.left() + slot * (qreal(i) + 0.5), yOf(m_chart.scores.at(i).score));
        points.append(point);
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    painter.setPen(QPen(Look::SceneBlue, 2.5));
    painter.drawPath(line);
    // Dates under the first and last dots, and under every dot while there is room.
    const bool everyDate = slot >= 44;
    for (qsizetype i = 0; i < count; ++i) {
        const ReportChart::Score &score = m_chart.scores.at(i);
        const QPointF point = points.at(i);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(scoreColour(score.score));
        // The white ring keeps each dot apart from the line beneath it.
        painter.drawEllipse(point, 7, 7);
        painter.setBrush(Qt::NoBrush);
        // Scores are written above the dots only while there are at most twelve.
        if (count <= 12) {
            painter.setPen(scoreColour(score.score));
            painter.setFont(kai(16, true));
            text(painter, QRectF(point.x() - 24, point.y() - 28, 48, 20), Qt::AlignCenter,
                 QString::number(score.score));
        }
        if (everyDate || i == 0 || i == count - 1) {
            painter.setPen(kQuietInk);
            painter.setFont(kai(15));
            text(painter, QRectF(point.x() - 30, plot.bottom() + 4, 60, 20), Qt::AlignHCenter | Qt::AlignTop,
                 shortDate(score.time.date(), m_chart.to));
        }
    }
}
