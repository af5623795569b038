/*
 * Builds fonts sized in pixels, colours widgets through their palettes, makes coloured labels and
 * filled, named panels on those helpers, and paints the 田字格 grid from a set of pens.
 */
#include "platform/ui/Look.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace Look {

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour, TextRoles roles)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // Text, the colour of typed input, is set only for All; WindowText and ButtonText are set for
    // either role.
    if (roles == TextRoles::All)
        palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setFill(QWidget *widget, const QColor &colour)
{
    // Without auto-fill, the palette's Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QLabel *label(QWidget *parent, const QFont &font, const QColor &colour, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

QWidget *panel(QWidget *parent, const QString &name, const QColor &fill)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    setFill(panel, fill);
    return panel;
}

void paintTianZiGe(QPainter &painter, const QRectF &box, const TianZiGePens &pens)
{
    painter.save();
    // Only the frame is inset; the middle lines and diagonals still run across the whole box. A
    // 100-pixel box with an inset of 2 puts the frame at 2 to 98.
    const QRectF frame = box.adjusted(pens.frameInset, pens.frameInset, -pens.frameInset, -pens.frameInset);
    const auto drawFrame = [&](const QBrush &fill) {
        painter.setPen(pens.frame);
        painter.setBrush(fill);
        painter.drawRect(frame);
    };
    // With the frame on top, the paper is filled first without a pen and the frame is drawn last
    // over the line ends; otherwise frame and paper go down together under the lines.
    if (!pens.frameOnTop) {
        drawFrame(pens.fill);
    } else if (pens.fill.style() != Qt::NoBrush) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(pens.fill);
        painter.drawRect(frame);
    }
    painter.setPen(pens.middle);
    painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    if (pens.diagonal.style() != Qt::NoPen) {
        painter.setPen(pens.diagonal);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    }
    if (pens.frameOnTop)
        drawFrame(Qt::NoBrush);
    painter.restore();
}

} // namespace Look
