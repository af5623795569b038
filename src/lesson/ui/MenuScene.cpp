#include "lesson/ui/MenuScene.h"

#include "platform/ui/SceneArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct MenuEntry
{
    const char16_t *label;
    const char16_t *command;
    QColor colour;
};

const MenuEntry menuEntries[] = {
    {u"课文学习", u"btnkwxx", QColor(0xff, 0x8a, 0x3d)},
    {u"本课要点", u"btnbkyd", QColor(0x43, 0xb0, 0x4a)},
    {u"字词速记", u"btnzcsj", QColor(0x3d, 0x8b, 0xff)},
};

QRectF menuButtonRect(int i)
{
    return {70 + i * 230.0, 205, 200, 190};
}

// A small picture on each menu button: an open book, a star, a word card.
void paintIcon(QPainter &painter, int which, const QRectF &box)
{
    painter.save();
    const QPointF c = box.center();
    const qreal u = box.width() / 10;
    painter.setPen(QPen(QColor(0, 0, 0, 90), u * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (which == 0) {
        painter.setBrush(Qt::white);
        QPainterPath left;
        left.moveTo(c.x(), c.y() - 2.5 * u);
        left.cubicTo(c.x() - 2 * u, c.y() - 3.6 * u, c.x() - 4 * u, c.y() - 3.2 * u, c.x() - 4.6 * u, c.y() - 2.6 * u);
        left.lineTo(c.x() - 4.6 * u, c.y() + 3 * u);
        left.cubicTo(c.x() - 4 * u, c.y() + 2.4 * u, c.x() - 2 * u, c.y() + 2 * u, c.x(), c.y() + 3 * u);
        left.closeSubpath();
        painter.drawPath(left);
        QTransform mirror;
        mirror.translate(2 * c.x(), 0);
        mirror.scale(-1, 1);
        painter.drawPath(mirror.map(left));
        painter.setPen(QPen(QColor(0xff, 0x8a, 0x3d), u * 0.3, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 3; ++line) {
            const qreal y = c.y() - 1.3 * u + line * 1.2 * u;
            painter.drawLine(QPointF(c.x() - 3.6 * u, y), QPointF(c.x() - 0.9 * u, y + 0.3 * u));
            painter.drawLine(QPointF(c.x() + 0.9 * u, y + 0.3 * u), QPointF(c.x() + 3.6 * u, y));
        }
    } else if (which == 1) {
        SceneArt::star(painter, c, 4.2 * u, QColor(0xff, 0xeb, 0x3b), 0);
    } else {
        painter.setBrush(Qt::white);
        painter.save();
        painter.translate(c);
        painter.rotate(-8);
        painter.drawRoundedRect(QRectF(-3.6 * u, -3.2 * u, 7.2 * u, 6.4 * u), u, u);
        painter.restore();
        painter.setPen(QColor(0x3d, 0x8b, 0xff));
        painter.setFont(sceneFont(SceneArt::kaiFamily(), 5 * u, true));
        painter.drawText(box, Qt::AlignCenter, u"字"_s);
    }
    painter.restore();
}

} // namespace

std::pair<QString, qreal> fitTitle(const QString &title, qreal width, qreal largest, qreal smallestOneLine)
{
    const auto widthAt = [](const QString &text, qreal size) {
        return QFontMetricsF(sceneFont(SceneArt::kaiFamily(), size, true)).horizontalAdvance(text);
    };
    for (qreal size = largest; size >= smallestOneLine; size -= 2) {
        if (widthAt(title, size) <= width)
            return {title, size};
    }
    // Two lines, split in the middle (Chinese needs no spaces to break).
    const qsizetype half = (title.size() + 1) / 2;
    const QString first = title.left(half);
    qreal size = smallestOneLine;
    while (size > 12 && widthAt(first, size) > width)
        size -= 2;
    return {first + u'\n' + title.mid(half), size};
}

void paintMeadow(QPainter &painter, const SceneState &state, qreal hillY)
{
    const QRectF area = state.visibleStage;
    SceneArt::sky(painter, area, QColor(0x6e, 0xc6, 0xf5), QColor(0xe3, 0xf6, 0xff));
    const qreal t = state.timeMs;
    // Sun and clouds keep to the top of the player, however tall it is.
    SceneArt::sun(painter, QPointF(area.right() - 90, area.top() + 75), 38, t / 200.0);
    for (int i = 0; i < 4; ++i) {
        // Clouds drift slowly to the right and come back in from the left.
        const qreal span = area.width() + 260;
        const qreal x = area.left() - 130 + std::fmod(SceneArt::noise(i) * span + t * (0.006 + 0.004 * i), span);
        SceneArt::cloud(painter, QPointF(x, area.top() + 55 + 45 * SceneArt::noise(i + 10)), 110 + 60 * SceneArt::noise(i + 20));
    }
    SceneArt::hills(painter, area, hillY);
    // Flowers along the grass.
    const int flowers = int(area.width() / 45);
    for (int i = 0; i < flowers; ++i) {
        const QPointF at(area.left() + (i + SceneArt::noise(i + 40)) * area.width() / flowers,
                         hillY + 70 + SceneArt::noise(i + 60) * qMax<qreal>(area.bottom() - hillY - 80, 0));
        const QColor petals[] = {QColor(0xff, 0x80, 0xab), QColor(0xff, 0xee, 0x58), QColor(0xff, 0xff, 0xff),
                                 QColor(0xba, 0x68, 0xc8)};
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(petals[i % 4]);
        for (int p = 0; p < 5; ++p) {
            const qreal a = qDegreesToRadians(p * 72.0);
            painter.drawEllipse(at + QPointF(5 * qCos(a), 5 * qSin(a)), 4, 4);
        }
        painter.setBrush(QColor(0xff, 0xa0, 0x00));
        painter.drawEllipse(at, 3, 3);
        painter.restore();
    }
}

void MenuScene::paint(SceneCanvas &canvas, const SceneState &state) const
{
    QPainter &painter = canvas.painter();
    const QString title = state.variable(u"LessonTitle"_s).trimmed();
    paintMeadow(painter, state, title.isEmpty() ? 360 : 330);

    if (title.isEmpty()) {
        canvas.outlinedText(QRectF(0, 120, 800, 150), Qt::AlignCenter, u"晨读乐园"_s,
                            sceneFont(SceneArt::kaiFamily(), 112, true), QColor(0xff, 0x8f, 0x00),
                            Qt::white, 12);
        canvas.outlinedText(QRectF(0, 265, 800, 60), Qt::AlignCenter, u"快乐读书，天天向上！"_s,
                            sceneFont(SceneArt::kaiFamily(), 40, true), QColor(0x1e, 0x6f, 0xc8), Qt::white, 7);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawRoundedRect(QRectF(170, 400, 460, 52), 26, 26);
        painter.restore();
        canvas.text(QRectF(170, 400, 460, 52), Qt::AlignCenter, u"在左边的目录里选一课，开始学习吧！"_s,
                    sceneFont(SceneArt::kaiFamily(), 26, true), QColor(0x2e, 0x7d, 0x32));
        return;
    }

    // The title on a ribbon banner, shrunk to fit long titles.
    const QRectF banner(110, 40, 580, 120);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc6, 0x28, 0x28));
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath tail;
        const qreal x = side < 0 ? banner.left() + 10 : banner.right() - 10;
        tail.moveTo(x, banner.top() + 30);
        tail.lineTo(x + side * 70, banner.top() + 30);
        tail.lineTo(x + side * 45, banner.top() + 75);
        tail.lineTo(x + side * 70, banner.bottom() + 10);
        tail.lineTo(x, banner.bottom() + 10);
        tail.closeSubpath();
        painter.drawPath(tail);
    }
    painter.setBrush(QColor(0xef, 0x53, 0x50));
    painter.drawRoundedRect(banner, 22, 22);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(banner.adjusted(8, 8, -8, -8), 16, 16);
    painter.restore();
    const auto [shown, titleSize] = fitTitle(title, banner.width() - 50, 64, 40);
    canvas.outlinedText(banner, Qt::AlignCenter, shown, sceneFont(SceneArt::kaiFamily(), titleSize, true),
                        Qt::white, QColor(0x8e, 0x1b, 0x1b), titleSize / 11);

    for (int i = 0; i < 3; ++i) {
        const bool hovered = state.hoverButton == i;
        const bool pressed = state.pressedButton == i;
        const QRectF rect = menuButtonRect(i);
        SceneArt::button(canvas, rect, QString(), menuEntries[i].colour, hovered, pressed, 0, 28);
        const QRectF face = rect.translated(SceneArt::buttonShift(hovered, pressed));
        paintIcon(painter, i, QRectF(face.center().x() - 45, face.top() + 18, 90, 90));
        canvas.outlinedText(QRectF(face.left(), face.top() + 112, face.width(), 60), Qt::AlignCenter,
                            QString::fromUtf16(menuEntries[i].label), sceneFont(SceneArt::kaiFamily(), 40, true),
                            Qt::white, menuEntries[i].colour.darker(170), 5);
    }
}

QList<SceneButton> MenuScene::buttons(const SceneState &state) const
{
    if (state.variable(u"LessonTitle"_s).trimmed().isEmpty())
        return {};
    QList<SceneButton> list;
    for (int i = 0; i < 3; ++i)
        list.append({menuButtonRect(i), QString::fromUtf16(menuEntries[i].command), {}, {}});
    return list;
}
