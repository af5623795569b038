/*
 * Paints scene texts through one QPainter and, when given a list, records each non-empty text
 * before drawing it. sceneFont makes the pixel-sized, antialiased fonts the scenes write with.
 */
#include "platform/ui/SceneCanvas.h"

#include <QPainter>
#include <QPainterPath>

void SceneCanvas::record(const QString &text)
{
    if (m_shownTexts && !text.isEmpty())
        m_shownTexts->append(text);
}

void SceneCanvas::text(const QRectF &rect, int flags, const QString &text, const QFont &font,
                       const QColor &color)
{
    record(text);
    m_painter.save();
    m_painter.setFont(font);
    m_painter.setPen(color);
    m_painter.drawText(rect, flags, text);
    m_painter.restore();
}

void SceneCanvas::outlinedText(const QRectF &rect, int flags, const QString &text, const QFont &font,
                               const QColor &fill, const QColor &outline, qreal outlineWidth)
{
    record(text);
    // Lay the text out as a path so the outline follows the glyphs.
    const QFontMetricsF metrics(font);
    // Only the box's top is used: the first baseline goes one ascent below it, and each further
    // line goes one line spacing lower.
    const QRectF bounds = metrics.boundingRect(rect, flags, text);
    QPainterPath path;
    const QStringList lines = text.split(u'\n');
    qreal y = bounds.top() + metrics.ascent();
    for (const QString &line : lines) {
        const qreal width = metrics.horizontalAdvance(line);
        qreal x = rect.left();
        if (flags & Qt::AlignHCenter)
            x = rect.center().x() - width / 2;
        else if (flags & Qt::AlignRight)
            x = rect.right() - width;
        path.addText(QPointF(x, y), font, line);
        y += metrics.lineSpacing();
    }
    // The outline is stroked first and the fill drawn over it, so only the outer half of the
    // stroke shows around the glyphs.
    m_painter.save();
    m_painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(path);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill);
    m_painter.drawPath(path);
    m_painter.restore();
}

QFont sceneFont(const QString &family, qreal pixelSize, bool bold)
{
    QFont font(family);
    // Rounded and never below 1 pixel: a size of 0.4 still gives a 1-pixel font.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
