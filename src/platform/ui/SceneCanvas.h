#pragma once
// The painter of the built-in movie scenes and of the drawings that share
// their art, and the fonts they write with.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// Paints texts through one place so that tests can read what a scene shows.
class SceneCanvas
{
public:
    SceneCanvas(QPainter &painter, QStringList *shownTexts)
        : m_painter(painter)
        , m_shownTexts(shownTexts)
    {
    }

    QPainter &painter() { return m_painter; }

    void text(const QRectF &rect, int flags, const QString &text, const QFont &font, const QColor &color);
    // Text with a soft outline, for titles on busy backgrounds.
    void outlinedText(const QRectF &rect, int flags, const QString &text, const QFont &font,
                      const QColor &fill, const QColor &outline, qreal outlineWidth);

private:
    void record(const QString &text);

    QPainter &m_painter;
    QStringList *m_shownTexts;
};

// Font of the given (content) family in stage pixels.
QFont sceneFont(const QString &family, qreal pixelSize, bool bold = false);
