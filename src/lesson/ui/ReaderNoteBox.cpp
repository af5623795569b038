#include "lesson/ui/ReaderNoteBox.h"

#include "lesson/PageLayout.h"
#include "lesson/ui/ReaderWidgets.h"

#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kStudyNoteBox(448, 260);

} // namespace

ReaderNoteBox::ReaderNoteBox(QWidget *pageHolder)
    : QWidget(pageHolder)
{
    setObjectName(u"pnlinfo"_s);
    // A subclass of QWidget draws its style sheet only when asked to.
    setAttribute(Qt::WA_StyledBackground);
    resize(kStudyNoteBox);
    setAutoFillBackground(true);
    setStyleSheet(u"QWidget#pnlinfo { background: rgb(242, 249, 249); border: 1px solid rgb(0, 128, 128); }"_s);
    Panel8 = new QWidget(this);
    Panel8->setObjectName(u"Panel8"_s);
    Panel8->setGeometry(0, 0, kStudyNoteBox.width(), 34);
    Panel8->setAutoFillBackground(true);
    Panel8->setStyleSheet(u"background: rgb(0, 128, 128);"_s);
    Panel8->setCursor(Qt::SizeAllCursor);
    Panel8->installEventFilter(this);
    auto *title = new QLabel(u"  学习解读"_s, Panel8);
    title->setGeometry(0, 0, 300, 34);
    title->setStyleSheet(u"color: white; font-size: 18px; font-weight: bold;"_s);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2 = new ClickLabel(u"×"_s, Panel8);
    Label2->setObjectName(u"Label2"_s);
    Label2->setGeometry(kStudyNoteBox.width() - 36, 0, 34, 34);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(u"color: white; font-size: 24px;"_s);
    connect(Label2, &ClickLabel::clicked, this, &ReaderNoteBox::Label2Click);
    connect(Label2, &ClickLabel::entered, this, [this] { Label2->setStyleSheet(u"color: red; font-size: 24px;"_s); });
    connect(Label2, &ClickLabel::left, this, [this] { Label2->setStyleSheet(u"color: white; font-size: 24px;"_s); });
    txtinfo = new QPlainTextEdit(this);
    txtinfo->setObjectName(u"txtinfo"_s);
    txtinfo->setReadOnly(true);
    txtinfo->setContextMenuPolicy(Qt::NoContextMenu);
    txtinfo->setGeometry(1, 34, kStudyNoteBox.width() - 2, kStudyNoteBox.height() - 35);
    txtinfo->setFrameShape(QFrame::NoFrame);
    txtinfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtinfo->setStyleSheet(u"QPlainTextEdit { background: rgb(242, 249, 249); color: black; }"_s);
    QFont noteFont(u"仿宋_GB2312"_s);
    noteFont.setPixelSize(21);
    txtinfo->setFont(noteFont);
    hide();
}

void ReaderNoteBox::open(const QString &note, const QRect &zone, int pictureHeight)
{
    txtinfo->setPlainText(u"　　"_s + note);
    if (!isVisible()) {
        move(StudyNoteBoxPlace(zone, size(), pictureHeight));
        raise();
        show();
    }
}

void ReaderNoteBox::Label2Click()
{
    hide();
}

bool ReaderNoteBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel8) {
        // Dragging the title bar moves the box.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                m_dragFrom = mouse->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & Qt::LeftButton) {
                const QPoint at = mouse->globalPosition().toPoint();
                move(pos() + at - m_dragFrom);
                m_dragFrom = at;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
