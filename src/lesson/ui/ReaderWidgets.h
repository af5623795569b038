#pragma once
// The small widgets of the lesson page reader: a live zone over the page
// picture (`lbl1` … `lbl320`), the highlight frame (`shpshow`), the rounded
// tooltip box (`shpTrans`) and a label that acts on a click (the control
// strip, the book caption, the "×" of the study-note box).

#include <QColor>
#include <QLabel>
#include <QPen>
#include <QWidget>

class ZoneLabel final : public QWidget
{
    Q_OBJECT

public:
    ZoneLabel(int tag, QWidget *parent);
    int tag() const { return m_tag; }

Q_SIGNALS:
    void clicked(int tag);
    void entered(int tag);
    void left(int tag);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_tag;
    bool m_pressed = false;
};

// A rounded rectangle drawn with a pen and, optionally, a fill. Mouse events
// pass through it to the zone below.
class FrameShape final : public QWidget
{
    Q_OBJECT

public:
    explicit FrameShape(QWidget *parent);
    void setLook(const QPen &pen, const QColor &fill, int radius);
    QPen pen() const { return m_pen; }
    QColor fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPen m_pen;
    QColor m_fill;
    int m_radius = 8;
};

class ClickLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(const QString &text, QWidget *parent);

Q_SIGNALS:
    void clicked();
    void entered();
    void left();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
