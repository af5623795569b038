/*
 * Makes the paper's title label, centred in a fixed 37-pixel font with black window text, and
 * paints the dotted rule that goes under it.
 */
#include "exams/ui/PaperTitle.h"

#include <QLabel>
#include <QPainter>

QLabel *CreatePaperTitle(QWidget *parent)
{
    auto *title = new QLabel(parent);
    title->setObjectName(QStringLiteral("lblbiaoti"));
    title->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(37);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(palette);
    return title;
}

void DottedLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(16, 119, 158), 1, Qt::DotLine));
    // Integer halving: a widget 5 pixels high draws its line at y 2.
    painter.drawLine(0, height() / 2, width(), height() / 2);
}
