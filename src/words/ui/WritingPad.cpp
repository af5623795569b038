/*
 * A writing pad where the child writes the character on show one stroke at a time. StrokeInput
 * turns mouse, pen and touch input into begin, move, end and cancel calls. The pad converts each
 * point into the StrokeMatcher::Box units of the stroke data, and a finished stroke is judged by
 * the WritingRound. A match fills that stroke's outline in ink and emits strokeWritten, and the
 * last match also emits completed. A miss fades out in red, emits strokeMissed and may start the
 * flashing hint. setCharacter() must come before any writing, and tim_pad runs only while
 * something on the pad is moving.
 */
#include "words/ui/WritingPad.h"

#include "platform/ui/Look.h"
#include "platform/ui/SceneArt.h"
#include "platform/ui/StrokeInput.h"
#include "words/ui/StrokeScene.h"

#include <QPainter>
#include <QtMath>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QColor outlineColour(0xe6, 0xe6, 0xe6);
const QColor inkColour = Look::SceneCharcoal;
const QColor wetInkColour = Look::SceneSlate;
const QColor missColour = Look::SceneRed;
const QColor hintColour = Look::SceneAmber;

// The width of the child's own line, in box units.
constexpr qreal penWidth = 44;

// A single point cannot form a polyline, so a one-point path is drawn as a dot.
void drawPolyline(QPainter &painter, const QList<QPointF> &path)
{
    if (path.size() == 1)
        painter.drawPoint(path.first());
    else
        painter.drawPolyline(path.constData(), int(path.size()));
}

} // namespace

// tim_pad ticks about every 16 ms. m_clock is the one clock for fading timestamps and the hint's
// phase.
WritingPad::WritingPad(QWidget *parent)
    : QWidget(parent)
{
    // The mouse, a pen and a finger all write.
    auto *input = new StrokeInput(this);
    connect(input, &StrokeInput::strokeBegun, this, &WritingPad::beginStroke);
    connect(input, &StrokeInput::strokeMoved, this, &WritingPad::extendStroke);
    connect(input, &StrokeInput::strokeEnded, this, &WritingPad::endStroke);
    connect(input, &StrokeInput::strokeCancelled, this, &WritingPad::cancelStroke);
    setCursor(Qt::CrossCursor);
    tim_pad.setObjectName(u"tim_pad"_s);
    tim_pad.setInterval(16);
    connect(&tim_pad, &QTimer::timeout, this, &WritingPad::tick);
    m_clock.start();
}

// m_outlines keeps the order of data.strokes, so index i in paint is stroke i of the round.
void WritingPad::setCharacter(const QString &character, const StrokeData &data)
{
    m_character = character;
    m_round = WritingRound(data);
    m_outlines.clear();
    for (const Stroke &stroke : data.strokes)
        m_outlines.append(StrokeScene::outlinePath(stroke.outline));
    restart();
}

// Drops any stroke in progress and any fading miss. The per-stroke miss counts go back to zero,
// one for each stroke.
void WritingPad::restart()
{
    m_round.restart();
    m_missesPerStroke = QList<int>(m_round.strokeCount(), 0);
    m_drawing = false;
    m_path.clear();
    m_fading.clear();
    updateTimer();
    update();
}

void WritingPad::setTracing(bool on)
{
    m_tracing = on;
    update();
}

QRectF WritingPad::gridRect() const
{
    // A centred square 92% of the shorter side; example: 200 × 150 gives side 138 at (31, 6). qMax
    // keeps a collapsed widget at side 0.
    const qreal side = qMax(0, qMin(width(), height())) * 0.92;
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QPointF WritingPad::toPad(QPointF boxPoint) const
{
    const QRectF grid = gridRect();
    return grid.topLeft() + boxPoint * (grid.width() / StrokeMatcher::Box);
}

QPointF WritingPad::toBox(QPointF padPoint) const
{
    const QRectF grid = gridRect();
    // With a zero-sized grid every point maps to the origin rather than dividing by zero.
    if (grid.width() <= 0)
        return {};
    return (padPoint - grid.topLeft()) * (StrokeMatcher::Box / grid.width());
}

void WritingPad::beginStroke(QPointF at)
{
    // Nothing starts once the round is complete or the character has no strokes. m_drawing stays
    // false, so later moves and ends are ignored too.
    if (m_round.isComplete() || m_round.strokeCount() == 0)
        return;
    m_drawing = true;
    m_path = {toBox(at)};
    update();
}

void WritingPad::extendStroke(QPointF at)
{
    if (!m_drawing)
        return;
    const QPointF point = toBox(at);
    // Repeated points are dropped, so the path holds only real movement.
    if (point != m_path.last())
        m_path.append(point);
    update();
}

void WritingPad::cancelStroke()
{
    m_drawing = false;
    m_path.clear();
    update();
}

void WritingPad::endStroke()
{
    if (!m_drawing)
        return;
    m_drawing = false;
    // std::exchange empties m_path whatever the verdict turns out to be.
    const QList<QPointF> drawn = std::exchange(m_path, {});
    // A stroke whose length is under TapLength counts as a tap. It is dropped with no verdict, and
    // no miss is charged.
    if (medianLength(drawn) < TapLength) {
        update();
        return;
    }
    // The hint state is taken before writing, so m_hintSince is set only when the hint first
    // appears and its flash keeps its phase.
    const bool hintBefore = m_round.needsHint();
    const StrokeMatcher::Verdict verdict = m_round.write(drawn);
    if (verdict.kind == StrokeMatcher::Verdict::Kind::Match) {
        Q_EMIT strokeWritten(int(verdict.stroke));
        if (m_round.isComplete())
            Q_EMIT completed(m_round.misses());
    } else {
        m_fading.append({drawn, m_clock.elapsed()});
        // A miss is charged to the stroke due, whose index is the written count; the bound check
        // keeps it inside the list.
        if (m_round.written() < m_missesPerStroke.size())
            ++m_missesPerStroke[m_round.written()];
        if (m_round.needsHint() && !hintBefore)
            m_hintSince = m_clock.elapsed();
        Q_EMIT strokeMissed(verdict.kind == StrokeMatcher::Verdict::Kind::WrongOrder);
    }
    updateTimer();
    update();
}

void WritingPad::updateTimer()
{
    // Only fading misses and a showing hint need repaints, and never while the pad is hidden.
    const bool moving = !m_fading.isEmpty() || m_round.needsHint();
    if (moving && isVisible())
        tim_pad.start();
    else
        tim_pad.stop();
}

void WritingPad::tick()
{
    const qint64 now = m_clock.elapsed();
    // Fadings at least FadeMs old are dropped, which stops the timer once none remain and no hint
    // shows.
    m_fading.removeIf([now](const Fading &fading) { return now - fading.since >= FadeMs; });
    updateTimer();
    update();
}

void WritingPad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(rect(), Qt::white);
    const QRectF grid = gridRect();
    SceneArt::tianZiGe(painter, grid, Look::GridLine, Look::GridPaper);
    const qreal unit = grid.width() / StrokeMatcher::Box;

    painter.save();
    // Outlines and paths are in box units, so the painter is scaled by one box unit to pad pixels.
    painter.translate(grid.topLeft());
    painter.scale(unit, unit);
    painter.setPen(Qt::NoPen);
    const qsizetype written = m_round.written();
    // Written strokes are filled in ink; the strokes still to come show in light grey only while
    // tracing is on.
    for (qsizetype i = 0; i < m_outlines.size(); ++i) {
        if (i < written) {
            painter.setBrush(inkColour);
            painter.drawPath(m_outlines[i]);
        } else if (m_tracing) {
            painter.setBrush(outlineColour);
            painter.drawPath(m_outlines[i]);
        }
    }
    if (m_round.needsHint())
        paintHint(painter, unit);

    const qint64 now = m_clock.elapsed();
    painter.setBrush(Qt::NoBrush);
    for (const Fading &fading : std::as_const(m_fading)) {
        // Opacity falls in a straight line from 0.8 to 0 over FadeMs; halfway through it is 0.4.
        painter.setOpacity(qBound<qreal>(0, 1 - qreal(now - fading.since) / FadeMs, 1) * 0.8);
        painter.setPen(QPen(missColour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawPolyline(painter, fading.path);
    }
    painter.setOpacity(1);
    if (m_drawing && !m_path.isEmpty()) {
        painter.setPen(QPen(wetInkColour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawPolyline(painter, m_path);
    }
    painter.restore();

    // The number of every stroke written, where it starts.
    const qreal radius = qMax<qreal>(7, grid.width() * 0.045);
    QFont font(SceneArt::heiFamily());
    font.setPixelSize(qMax(9, qRound(radius * 1.25)));
    font.setBold(true);
    painter.setFont(font);
    for (qsizetype i = 0; i < written; ++i) {
        // The badge sits on the first point of the written stroke's median, mapped back to pad
        // pixels.
        const QPointF start = toPad(m_round.data().strokes[i].median.first());
        const QRectF badge(start.x() - radius, start.y() - radius, 2 * radius, 2 * radius);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(Look::SceneBlue);
        painter.drawEllipse(badge);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QString::number(i + 1));
    }
}

void WritingPad::paintHint(QPainter &painter, qreal unit) const
{
    // The stroke due glows and fades in turn; an arrow runs along its median
    // from a dot at its start to a head at its end.
    const qsizetype due = m_round.written();
    // The phase cycles every HintFlashMs. The glow runs from 1 at phase 0, when the hint appears,
    // down to 0.35 at mid-cycle.
    const qreal phase = qreal((m_clock.elapsed() - m_hintSince) % HintFlashMs) / HintFlashMs;
    const qreal glow = 0.35 + 0.65 * (0.5 + 0.5 * qCos(2 * M_PI * phase));
    painter.save();
    painter.setOpacity(glow);
    painter.setBrush(hintColour);
    painter.drawPath(m_outlines[due]);
    painter.setOpacity(1);

    const QList<QPointF> &median = m_round.data().strokes[due].median;
    const qreal line = qMax<qreal>(14, 3 / unit);
    painter.setPen(QPen(missColour, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    drawPolyline(painter, median);
    painter.setPen(Qt::NoPen);
    painter.setBrush(missColour);
    painter.drawEllipse(median.first(), line * 1.6, line * 1.6);
    if (median.size() >= 2) {
        // The head points the way of the median's last stretch.
        QPointF from = median[median.size() - 2];
        // from ends at the farthest point still within 40 box units of the end. The arrow then
        // follows the last stretch rather than the tiny final segment; if even the second-last
        // point is farther, that point is used.
        for (qsizetype i = median.size() - 2; i >= 0 && QLineF(median[i], median.last()).length() < 40; --i)
            from = median[i];
        const QLineF last(from, median.last());
        if (last.length() > 0) {
            const QPointF along = (last.p2() - last.p1()) / last.length();
            const QPointF across(-along.y(), along.x());
            const qreal size = line * 3.2;
            // The tip lies 0.6 × size past the median's end, and the base is one size back from
            // the tip, 0.6 × size to each side.
            const QPointF tip = median.last() + along * size * 0.6;
            const QPointF head[] = {tip, tip - along * size + across * size * 0.6,
                                    tip - along * size - across * size * 0.6};
            painter.drawPolygon(head, 3);
        }
    }
    painter.restore();
}
