#include "handwriting/ui/HandwritingPadWindow.h"

#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"
#include "platform/ui/StrokeInput.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Ink widths in units of the square's side: a slow pen gives the widest line,
// a fast one the thinnest; a pen at rest is at its widest after a few points.
constexpr qreal WidestInk = 0.05;
constexpr qreal ThinnestInk = 0.018;
constexpr qreal InkSmoothing = 0.35; // share of the new width in each point
// Pen speed (side units per millisecond) at which the line is thinnest.
constexpr qreal FastPen = 0.004;

const QColor PaperColour(255, 253, 240);
const QColor GridColour(214, 72, 60);
const QColor InkColour(20, 20, 20);

QFont candidateFont()
{
    QFont font;
    font.setFamilies({u"楷体_GB2312"_s, u"AR PL UKai CN"_s, u"Noto Serif CJK SC"_s});
    font.setPixelSize(26);
    return font;
}

} // namespace

WritingArea::WritingArea(QWidget *parent)
    : QWidget(parent)
{
    auto *input = new StrokeInput(this);
    connect(input, &StrokeInput::strokeBegun, this, &WritingArea::beginStroke);
    connect(input, &StrokeInput::strokeMoved, this, &WritingArea::extendStroke);
    connect(input, &StrokeInput::strokeEnded, this, &WritingArea::endStroke);
    connect(input, &StrokeInput::strokeCancelled, this, &WritingArea::cancelStroke);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::CrossCursor);
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QRectF WritingArea::square() const
{
    const qreal side = std::min(width(), height()) - 8;
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

QList<PenStroke> WritingArea::strokes() const
{
    QList<PenStroke> result;
    result.reserve(m_strokes.size());
    for (const InkStroke &stroke : m_strokes) {
        PenStroke pen;
        pen.reserve(stroke.size());
        for (const InkPoint &p : stroke)
            pen.append(p.at);
        result.append(pen);
    }
    return result;
}

void WritingArea::clear()
{
    m_strokes.clear();
    m_current.clear();
    m_writing = false;
    update();
    Q_EMIT strokesChanged();
}

void WritingArea::removeLastStroke()
{
    if (m_strokes.isEmpty())
        return;
    m_strokes.removeLast();
    update();
    Q_EMIT strokesChanged();
}

void WritingArea::beginStroke(QPointF at, qint64 msecs)
{
    const QRectF box = square();
    if (box.width() <= 0)
        return;
    m_writing = true;
    m_lastMsecs = msecs;
    // The brush lands a little narrower than it writes.
    m_current = {InkPoint{(at - box.topLeft()) / box.width(), (WidestInk + ThinnestInk) / 2}};
    update();
}

void WritingArea::extendStroke(QPointF at, qint64 msecs)
{
    if (!m_writing)
        return;
    const QRectF box = square();
    const QPointF point = (at - box.topLeft()) / box.width();
    const InkPoint &last = m_current.constLast();
    const qreal distance = std::hypot(point.x() - last.at.x(), point.y() - last.at.y());
    if (distance * box.width() < 1)
        return;
    const qreal speed = distance / std::max<qint64>(msecs - m_lastMsecs, 1);
    const qreal target = WidestInk - (WidestInk - ThinnestInk) * std::min(speed / FastPen, 1.0);
    m_current.append({point, last.width + (target - last.width) * InkSmoothing});
    m_lastMsecs = msecs;
    update();
}

void WritingArea::endStroke()
{
    if (!m_writing)
        return;
    m_writing = false;
    // The brush lifts: the last points thin out.
    const qsizetype n = m_current.size();
    for (qsizetype i = std::max<qsizetype>(1, n - 3); i < n; ++i)
        m_current[i].width *= 0.85 - 0.12 * (i - (n - 3));
    m_strokes.append(m_current);
    m_current.clear();
    update();
    Q_EMIT strokesChanged();
}

void WritingArea::cancelStroke()
{
    m_writing = false;
    m_current.clear();
    update();
}

void WritingArea::drawStroke(QPainter &painter, const InkStroke &stroke) const
{
    if (stroke.isEmpty())
        return;
    const QRectF box = square();
    const auto toWidget = [&box](QPointF p) { return box.topLeft() + p * box.width(); };
    painter.setBrush(Qt::NoBrush);
    if (stroke.size() == 1) {
        const qreal r = stroke[0].width * box.width() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(InkColour);
        painter.drawEllipse(toWidget(stroke[0].at), r, r);
        return;
    }
    QPen pen(InkColour);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (qsizetype i = 1; i < stroke.size(); ++i) {
        pen.setWidthF((stroke[i - 1].width + stroke[i].width) / 2 * box.width());
        painter.setPen(pen);
        painter.drawLine(toWidget(stroke[i - 1].at), toWidget(stroke[i].at));
    }
}

void WritingArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRectF box = square();
    painter.fillRect(box, PaperColour);

    // 田字格: a solid frame, dashed middle lines and lighter diagonals.
    painter.setRenderHint(QPainter::Antialiasing);
    Look::TianZiGePens grid;
    grid.frame = QPen(GridColour, 2);
    grid.frameInset = 1;
    grid.middle = QPen(GridColour, 1, Qt::DashLine);
    grid.diagonal = QPen(QColor(GridColour.red(), GridColour.green(), GridColour.blue(), 90), 1, Qt::DashLine);
    Look::paintTianZiGe(painter, box, grid);

    for (const InkStroke &stroke : m_strokes)
        drawStroke(painter, stroke);
    drawStroke(painter, m_current);
}

HandwritingPadWindow::HandwritingPadWindow(ShellServices &services, const QString &modelPath)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_services(services)
    , m_recognizer(modelPath)
{
    setObjectName(u"frm_handwrite"_s);
    setWindowTitle(u"手写输入"_s);
    // Shown and clicked without taking the focus from the answer box.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(236, 244, 232));
    setPalette(colours);
    setAutoFillBackground(true);
    createLayout();

    m_target = QApplication::focusWidget();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() != this)
            m_target = now;
    });
}

HandwritingPadWindow::~HandwritingPadWindow() = default;

void HandwritingPadWindow::createLayout()
{
    writingArea = new WritingArea(this);
    connect(writingArea, &WritingArea::strokesChanged, this, &HandwritingPadWindow::recognize);

    const QString buttonStyle =
        u"QPushButton { font-family: '微软雅黑'; font-size: 16px; min-height: 40px; min-width: 76px;"
        " border-radius: 6px; color: white; background: %1; }"
        "QPushButton:pressed { background: %2; }"_s;
    btn_clear = new QPushButton(u"重写"_s, this);
    btn_clear->setObjectName(u"btn_clear"_s);
    btn_clear->setStyleSheet(buttonStyle.arg(u"rgb(214,72,60)"_s, u"rgb(180,50,40)"_s));
    btn_undo = new QPushButton(u"退一笔"_s, this);
    btn_undo->setObjectName(u"btn_undo"_s);
    btn_undo->setStyleSheet(buttonStyle.arg(u"rgb(60,120,200)"_s, u"rgb(40,95,170)"_s));
    connect(btn_clear, &QPushButton::clicked, writingArea, &WritingArea::clear);
    connect(btn_undo, &QPushButton::clicked, writingArea, &WritingArea::removeLastStroke);

    auto *side = new QVBoxLayout;
    side->addWidget(btn_clear);
    side->addWidget(btn_undo);
    side->addStretch();

    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    const QFont font = candidateFont();
    for (int i = 0; i < HandwritingRecognizer::MaxCandidates; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(u"btn_candidate%1"_s.arg(i));
        button->setFont(font);
        button->setFixedSize(40, 44);
        button->setStyleSheet(u"QPushButton { border: 1px solid rgb(200,190,160); border-radius: 4px;"
                              " background: white; color: black; }"
                              "QPushButton:pressed { background: rgb(255,230,160); }"_s);
        connect(button, &QPushButton::clicked, this, [this, button] { commitCandidate(button->text()); });
        candidateButtons.append(button);
        row->addWidget(button);
    }
    row->addStretch();
    // The first candidate is the best: it stands out.
    candidateButtons.first()->setStyleSheet(
        u"QPushButton { border: 2px solid rgb(214,72,60); border-radius: 4px; background: white; color: black; }"
        "QPushButton:pressed { background: rgb(255,230,160); }"_s);

    for (QPushButton *button : findChildren<QPushButton *>())
        button->setFocusPolicy(Qt::NoFocus);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(writingArea, 0, 0);
    grid->addLayout(side, 0, 1);
    grid->addLayout(row, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    showCandidates();
}

QString HandwritingPadWindow::placeFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/HandwritingPad.ini"_s;
}

bool HandwritingPadWindow::openPad()
{
    if (!m_recognizer.isOpen()) {
        qWarning().noquote() << u"chendu: the handwriting pad has no recognition model:"_s
                             << m_recognizer.errorString();
        return false;
    }
    if (!m_placed) {
        restorePlace();
        m_placed = true;
    }
    show();
    raise();
    return true;
}

void HandwritingPadWindow::closePad()
{
    hide();
}

bool HandwritingPadWindow::isPadOpen() const
{
    return isVisible();
}

void HandwritingPadWindow::hideEvent(QHideEvent *event)
{
    savePlace();
    QWidget::hideEvent(event);
}

void HandwritingPadWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Where the window system activates the pad all the same (some ignore
    // the hint), the answer box's window gets the focus back at once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_target
        && m_target->window() != this && m_target->isVisible())
        m_target->window()->activateWindow();
}

void HandwritingPadWindow::restorePlace()
{
    const QSettings settings(placeFile(), QSettings::IniFormat);
    if (restoreGeometry(settings.value(u"Pad/Geometry"_s).toByteArray()))
        return;
    resize(sizeHint().expandedTo(QSize(470, 360)));
    const QScreen *screen = m_services.shell.window()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - 24, area.bottom() - height() - 48);
    }
}

void HandwritingPadWindow::savePlace()
{
    if (!m_placed)
        return;
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    QSettings settings(placeFile(), QSettings::IniFormat);
    settings.setValue(u"Pad/Geometry"_s, saveGeometry());
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning().noquote() << u"chendu: the handwriting pad's place was not written to"_s << placeFile();
}

void HandwritingPadWindow::recognize()
{
    m_candidates.clear();
    // Strokes are kept in units of the writing square.
    for (const HandwritingCandidate &c : m_recognizer.recognize(writingArea->strokes(), 1.0))
        m_candidates.append(c.character);
    showCandidates();
}

void HandwritingPadWindow::showCandidates()
{
    for (qsizetype i = 0; i < candidateButtons.size(); ++i) {
        QPushButton *button = candidateButtons[i];
        button->setText(m_candidates.value(i));
        button->setEnabled(i < m_candidates.size());
    }
}

void HandwritingPadWindow::commitCandidate(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() == this)
        target = m_target;
    if (target && target->window() != this && !text.isEmpty()) {
        if (target->testAttribute(Qt::WA_InputMethodEnabled)) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(target, &commit);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &release);
        }
    }
    writingArea->clear();
}
