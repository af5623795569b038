#pragma once
// The look the windows share: the named colours, fonts in pixels, labels and
// panels coloured through their palette, and the 田字格 a child writes in.

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>

class QFont;
class QLabel;
class QPainter;
class QRectF;
class QWidget;

namespace Look {

// The original windows' named colours (clMaroon, clGreen, clLime).
inline constexpr QColor Maroon(128, 0, 0);
inline constexpr QColor Green(0, 128, 0);
inline constexpr QColor Lime(0, 255, 0);

// The built-in scenes and the 我来写 box: red, blue and amber marks, the
// ink of written strokes (charcoal) and of a stroke on its way (slate), the
// 田字格's lines and paper.
inline constexpr QColor SceneRed(0xe5, 0x39, 0x35);
inline constexpr QColor SceneBlue(0x1e, 0x88, 0xe5);
inline constexpr QColor SceneAmber(0xff, 0x8f, 0x00);
inline constexpr QColor SceneCharcoal(0x26, 0x32, 0x38);
inline constexpr QColor SceneSlate(0x37, 0x47, 0x4f);
inline constexpr QColor GridLine(0xef, 0x9a, 0x9a);
inline constexpr QColor GridPaper(0xff, 0xfd, 0xf7);

// A font of the family as the content names it, sized in pixels.
QFont pixelFont(const QString &family, int pixels, bool bold = false);

// Which of a widget's texts a colour is for.
enum class TextRoles {
    Caption, // a label's text, a button's caption
    All,     // also what is typed into an edit box (Fusion draws a radio
             // button's dot and a check box's tick in it as well)
};
void setTextColour(QWidget *widget, const QColor &colour, TextRoles roles = TextRoles::Caption);
// The widget's background filled with one colour.
void setFill(QWidget *widget, const QColor &colour);

// A label in a font and a colour.
QLabel *label(QWidget *parent, const QFont &font, const QColor &colour, const QString &text = {});
// A named panel filled with one colour.
QWidget *panel(QWidget *parent, const QString &name, const QColor &fill);

// How a 田字格 is drawn: the frame, the dashed middle lines, the diagonals
// (none by default) and the paper inside the frame.
struct TianZiGePens
{
    QPen frame;
    QPen middle;
    QPen diagonal = QPen(Qt::NoPen);
    QBrush fill = Qt::NoBrush;
    // The frame is drawn this far inside the box on every side.
    qreal frameInset = 0;
    // The frame is drawn last, over the ends of the lines (paper for print).
    bool frameOnTop = false;
};
// A 田字格 over `box`: the lines run from edge to edge of it.
void paintTianZiGe(QPainter &painter, const QRectF &box, const TianZiGePens &pens);

} // namespace Look
