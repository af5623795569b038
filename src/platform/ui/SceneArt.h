#pragma once
// Drawing pieces the built-in scenes share: sky and hills, sun, clouds, stars,
// the 田字格 writing grid, big friendly buttons and the speaker.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class SceneCanvas;

namespace SceneArt {

// Family names as the content writes them (mapped to installed fonts at start).
QString kaiFamily();   // 楷体: everything a child reads
QString heiFamily();   // 黑体: pinyin and small labels

// A fixed pseudo-random number in [0, 1) for index i, so scenes look the same
// on every paint.
qreal noise(int i);

void sky(QPainter &painter, const QRectF &area, const QColor &top, const QColor &bottom);
// Two rolling green hills whose crest lies near baseY, across the area's width.
void hills(QPainter &painter, const QRectF &area, qreal baseY);
// A sun's glow reaches this many times its radius from its centre.
inline constexpr qreal kSunGlow = 2.2;
void sun(QPainter &painter, QPointF centre, qreal radius, qreal rayAngle);
void cloud(QPainter &painter, QPointF centre, qreal width, qreal opacity = 1.0);
void star(QPainter &painter, QPointF centre, qreal radius, const QColor &color, qreal rotation = 0);
void tianZiGe(QPainter &painter, const QRectF &box, const QColor &line, const QColor &fill);

// A rounded button with a soft shadow; lighter when the mouse is on it, pushed
// down while pressed.
void button(SceneCanvas &canvas, const QRectF &rect, const QString &label, const QColor &base,
            bool hovered, bool pressed, qreal fontPixels, qreal radius = 14);
// The offset a hovered or pressed button is drawn at (for icons drawn on it).
QPointF buttonShift(bool hovered, bool pressed);

// A loudspeaker facing right inside box; waves from 0 to 3 arcs in front of it
// (fractional: the last one fades in).
void speaker(QPainter &painter, const QRectF &box, const QColor &body, qreal waves);

} // namespace SceneArt
