#include "lesson/ui/ReaderWidgets.h"

#include <QMouseEvent>
#include <QPainter>

ZoneLabel::ZoneLabel(int tag, QWidget *parent)
    : QWidget(parent)
    , m_tag(tag)
{
    setObjectName(QStringLiteral("lbl") + QString::number(tag));
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void ZoneLabel::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    Q_EMIT entered(m_tag);
}

void ZoneLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    Q_EMIT left(m_tag);
}

void ZoneLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // Other buttons go on to the picture (its menu).
    event->setAccepted(m_pressed);
}

void ZoneLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked(m_tag);
}

FrameShape::FrameShape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void FrameShape::setLook(const QPen &pen, const QColor &fill, int radius)
{
    m_pen = pen;
    m_fill = fill;
    m_radius = radius;
    update();
}

void FrameShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_pen);
    painter.setBrush(m_fill.isValid() ? QBrush(m_fill) : QBrush(Qt::NoBrush));
    const qreal inset = qMax(1.0, m_pen.widthF()) / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_radius, m_radius);
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    Q_EMIT entered();
}

void ClickLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    Q_EMIT left();
}
