/*
 * Draws the test buttons' pictures with QPainter into a transparent square pixmap and wraps that
 * in a QIcon. Each glyph is drawn in a 24-unit coordinate space that is scaled to `size`, so a
 * 48-pixel icon doubles every coordinate and pen width. The switch holds one case for each
 * TestGlyph value.
 */
#include "exams/ui/TestButtonIcons.h"

#include <QPainter>
#include <QPixmap>

QIcon TestButtonIcon(TestGlyph glyph, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 24-pixel grid.
    p.scale(size / 24.0, size / 24.0);
    switch (glyph) {
    case TestGlyph::HandIn:
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 14, 19));
        p.setPen(QPen(QColor(214, 24, 24), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A red tick over the white sheet, its low corner at (12, 18).
        p.drawPolyline(QPolygonF({QPointF(8, 13), QPointF(12, 18), QPointF(21, 6)}));
        break;
    case TestGlyph::Print:
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 2, 10, 7));
        p.setBrush(QColor(120, 140, 170));
        p.drawRoundedRect(QRectF(2, 8, 20, 10), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 8));
        break;
    case TestGlyph::Background: {
        const QColor colours[] = {QColor(230, 60, 60), QColor(250, 200, 40), QColor(60, 160, 80), QColor(60, 110, 220)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // The four dots form a 2-by-2 grid: i % 2 picks the column and i / 2 the row, giving
            // centres (7, 7), (17, 7), (7, 17) and (17, 17), radius 5.
            p.drawEllipse(QPointF(7 + (i % 2) * 10, 7 + (i / 2) * 10), 5, 5);
        }
        break;
    }
    case TestGlyph::Pad:
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(QColor(250, 200, 60));
        p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(21, 8), QPointF(9, 20), QPointF(3, 21), QPointF(4, 15)}));
        break;
    case TestGlyph::Rules: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 200));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setBrush(Qt::white);
        // A white dot over a white bar inside the blue disc.
        p.drawEllipse(QRectF(10.5, 5, 3, 3));
        p.drawRoundedRect(QRectF(10.5, 10, 3, 9), 1, 1);
        break;
    }
    case TestGlyph::Exit:
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(QColor(200, 170, 120));
        p.drawRect(QRectF(3, 2, 11, 20));
        p.setPen(QPen(QColor(214, 24, 24), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An arrow leaving the door: shaft from x 10 to 21 at y 12, its head meeting the shaft's
        // end at (21, 12).
        p.drawLine(QPointF(10, 12), QPointF(21, 12));
        p.drawPolyline(QPolygonF({QPointF(17, 8), QPointF(21, 12), QPointF(17, 16)}));
        break;
    }
    return QIcon(pixmap);
}
