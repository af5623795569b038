#include "exams/ui/WrappedText.h"

#include <QPainter>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

QTextBrowser *CreatePassageBox(QWidget *parent, const QString &text, const QFont &font, int width,
                               const QList<QPair<qsizetype, qsizetype>> &marked, bool navy)
{
    auto *box = new QTextBrowser(parent);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->viewport()->setAutoFillBackground(false);
    box->setFont(font);
    box->document()->setDocumentMargin(0);
    box->setPlainText(text);
    QTextCursor cursor(box->document());
    for (const auto &[start, length] : marked) {
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontUnderline(true);
        if (navy)
            format.setForeground(QColor(0, 0, 128));
        cursor.mergeCharFormat(format);
    }
    // Measured on a document of its own: the box lays its own out again to
    // its viewport whenever it likes.
    QTextDocument measure;
    measure.setDefaultFont(font);
    measure.setDocumentMargin(0);
    measure.setPlainText(text);
    measure.setTextWidth(width);
    box->resize(width, static_cast<int>(std::ceil(measure.size().height())) + 2);
    return box;
}

WrappedText::WrappedText(const QString &text, const QFont &font, int width, QWidget *parent)
    : QWidget(parent)
    , m_width(std::max(1, width))
    , m_pitch(QFontMetrics(font).lineSpacing())
{
    setFont(font);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QString laid = text;
    // The layout breaks lines at line separators, not at "\n"; one character
    // for another, so positions stay the text's own.
    laid.replace(u'\n', QChar::LineSeparator);
    m_layout.setText(laid);
    m_layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_width);
        line.setPosition(QPointF(0, i * m_pitch));
    }
    m_layout.endLayout();
}

QSize WrappedText::textSize() const
{
    return {m_width, std::max(1, m_layout.lineCount()) * m_pitch};
}

QPoint WrappedText::lastLineEnd() const
{
    if (m_layout.lineCount() == 0)
        return {};
    const QTextLine line = m_layout.lineAt(m_layout.lineCount() - 1);
    return {qRound(line.naturalTextWidth()), line.lineNumber() * m_pitch};
}

QPoint WrappedText::endOf(qsizetype position) const
{
    const int at = static_cast<int>(position);
    const int lineNumber = m_layout.lineForTextPosition(at).isValid() ? m_layout.lineForTextPosition(at).lineNumber()
                                                                      : std::max(0, m_layout.lineCount() - 1);
    const QTextLine line = m_layout.lineAt(lineNumber);
    return {qRound(line.cursorToX(at + 1)), lineNumber};
}

int WrappedText::width(const QString &text) const
{
    return QFontMetrics(font()).horizontalAdvance(text);
}

void WrappedText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    // Each line centred in its spacing, as a label draws one.
    const int offset = (m_pitch - metrics.height()) / 2;
    m_layout.draw(&painter, QPointF(0, offset));
}
