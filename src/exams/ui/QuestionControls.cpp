// The paper's small controls: how they draw themselves and answer the mouse.
#include "exams/ui/QuestionControls.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PaperControls {

// The loudspeaker is drawn in fractions of `size`, so every size gives the same shape: a filled
// cone from x 0.12 to 0.52 and two arcs of 100 degrees opening to the right (Qt counts arc angles
// in sixteenths of a degree, hence the * 16). The arc pen is at least 1.5 wide; at size 28 it is
// 28 / 14 = 2.
QPixmap speakerPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 110, 200));
    QPainterPath body;
    body.moveTo(s * 0.12, s * 0.38);
    body.lineTo(s * 0.3, s * 0.38);
    body.lineTo(s * 0.52, s * 0.16);
    body.lineTo(s * 0.52, s * 0.84);
    body.lineTo(s * 0.3, s * 0.62);
    body.lineTo(s * 0.12, s * 0.62);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 110, 200), std::max(1.5, s / 14), Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(s * 0.42, s * 0.3, s * 0.3, s * 0.4), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(s * 0.38, s * 0.16, s * 0.5, s * 0.68), -50 * 16, 100 * 16);
    return pixmap;
}

QComboBox *trueFalseBox(const QFont &font, QWidget *parent)
{
    auto *choice = new QComboBox(parent);
    choice->setFont(font);
    choice->addItems({u"×"_s, u"√"_s});
    // Index -1 leaves the box blank, so an untouched true-or-false blank shows neither mark until
    // one is picked.
    choice->setCurrentIndex(-1);
    setTextColour(choice, kGreen);
    return choice;
}

int WrappedRadioButton::textLeft() const
{
    // The caption's left edge is the indicator width plus the style's label spacing; heightFor and
    // paintEvent both measure from here, so they agree on the wrapping width.
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this)
        + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
}

int WrappedRadioButton::heightFor(int width, int least) const
{
    // Wraps the caption in the width right of the indicator (at least 1, so a very narrow button
    // still measures) inside a practically unbounded height, then adds 8 pixels; a 34-pixel
    // caption gives 42 unless `least` is larger.
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - textLeft()), 100000),
                                                    Qt::TextWordWrap, text());
    return std::max(least, bounds.height() + 8);
}

void WrappedRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text is cleared so the style draws only the indicator; the caption is drawn afterwards
    // with word wrap.
    option.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    // The indicator is centred vertically in the whole button, so it stays beside the middle of a
    // caption of several lines.
    option.rect = QRect(indicator.x(), (height() - indicator.height()) / 2, indicator.width(), indicator.height());
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(textLeft(), 0, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left click on a label with a handler is taken; any other button, or a label without
    // onClick, goes on to QLabel.
    if (event->button() == Qt::LeftButton && onClick) {
        onClick();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void HeadingLabel::enterEvent(QEnterEvent *event)
{
    // With `hover` false a heading keeps whatever colour it was given.
    if (hover)
        setTextColour(this, kRed);
    ClickLabel::enterEvent(event);
}

void HeadingLabel::leaveEvent(QEvent *event)
{
    if (hover)
        setTextColour(this, kGreen);
    ClickLabel::leaveEvent(event);
}

QuestionText::QuestionText(const QString &text, const QFont &font, QWidget *parent)
    : QWidget(parent)
    , m_lines(text.split(u'\n'))
    , m_pitch(QFontMetrics(font).lineSpacing())
{
    setFont(font);
    // The text only draws; mouse events go to the widgets under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize QuestionText::naturalSize() const
{
    const QFontMetrics metrics(font());
    int width = 0;
    // Width is the widest line's advance and height is lines times pitch, so "ab\ncd" at pitch 20
    // is 40 high.
    for (const QString &line : m_lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, static_cast<int>(m_lines.size()) * m_pitch};
}

QPoint QuestionText::lastLineEnd() const
{
    // x is the last line's advance and y that line's top; split without skipping empty parts
    // always yields at least one line, so last() has an element.
    return {QFontMetrics(font()).horizontalAdvance(m_lines.last()), static_cast<int>(m_lines.size() - 1) * m_pitch};
}

void QuestionText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    // Centres the glyphs in each pitch-high row: with pitch 20, ascent 15 and descent 4, the
    // baseline is (20 + 15 - 4) / 2 = 15 below the row top.
    const int baseline = (m_pitch + metrics.ascent() - metrics.descent()) / 2;
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        painter.drawText(0, static_cast<int>(i) * m_pitch + baseline, m_lines.at(i));
}

LinkingPanel::LinkingPanel(int labelCount, QWidget *parent)
    : QWidget(parent)
    , board(labelCount)
{
}

void LinkingPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRed, 3));
    for (const auto &[left, right] : board.links()) {
        // Link ends are numbered from 1, hence the - 1 into `labels`.
        const QRect from = labels.at(left - 1)->geometry();
        const QRect to = labels.at(right - 1)->geometry();
        painter.drawLine(QPoint(from.x() + from.width(), from.center().y()), QPoint(to.x(), to.center().y()));
    }
}

AnswerBox::AnswerBox(const QFont &font, QWidget *parent)
    : QLineEdit(parent)
{
    setFont(font);
    // No frame and a transparent base let the paper show through; the grey underline from
    // paintEvent is the box's only outline.
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::red);
    setPalette(palette);
}

void AnswerBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(127, 127, 127));
    // The underline is painted after the line edit itself, on its bottom pixel row.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace PaperControls
