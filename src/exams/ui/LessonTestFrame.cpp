#include "exams/ui/LessonTestFrame.h"

#include "exams/PaperLayout.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/TestResultPanel.h"
#include "platform/ui/PadToggle.h"
#include "platform/ui/ShellServices.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

LessonTestFrame::LessonTestFrame(ShellServices &services, QWidget *parent)
    : LessonTestWindow(parent)
    , m_services(services)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &LessonTestFrame::Timer1Timer);
    // The window fills the panel it is placed in, also when that resizes.
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

LessonTestFrame::~LessonTestFrame()
{
    Timer1.stop();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

void LessonTestFrame::setTitleText(const QString &text)
{
    lblbiaoti->setText(text);
}

void LessonTestFrame::setLessonKey(const QString &key)
{
    m_lessonKey = key;
}

void LessonTestFrame::setQuestionFile(const QString &name)
{
    m_questionFile = name;
}

bool LessonTestFrame::isTestRunning() const
{
    return ScrollBox1 && ScrollBox1->isBuilt() && !btn_jiaojuan->isHidden();
}

void LessonTestFrame::createFrame(bool needsCheckLine)
{
    m_result = new TestResultPanel(needsCheckLine, this);
    pnl_result = m_result;
    lbl_score = m_result->lbl_score;
    lbl_right = m_result->lbl_right;
    lbl_wrong = m_result->lbl_wrong;
    AnswerKeyMemo = m_result->AnswerKeyMemo;
    m_buttons = CreateFloatingButtons(this);
    btn_jiaojuan = m_buttons.handIn;
    btn_print = m_buttons.print;
    btn_bg = m_buttons.background;
    btn_hand = m_buttons.pad;
    connect(btn_jiaojuan, &QPushButton::clicked, this, &LessonTestFrame::btn_jiaojuanClick);
    connect(btn_print, &QPushButton::clicked, this, &LessonTestFrame::btn_printClick);
    connect(btn_bg, &QPushButton::clicked, this, &LessonTestFrame::btn_bgClick);
    connect(btn_hand, &QPushButton::clicked, this, &LessonTestFrame::btn_handClick);
}

void LessonTestFrame::placeButtons()
{
    PlaceFloatingButtons(this, m_buttons);
}

void LessonTestFrame::btn_handClick()
{
    TogglePad(m_services);
}

void LessonTestFrame::Timer1Timer()
{
    ++TimeCount;
    m_services.shell.showTimeText(ElapsedTimeText(TimeCount));
}

bool LessonTestFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return LessonTestWindow::eventFilter(watched, event);
}

void LessonTestFrame::showEvent(QShowEvent *event)
{
    LessonTestWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    } else if (isTestRunning()) {
        Timer1.start();
    }
}

void LessonTestFrame::hideEvent(QHideEvent *event)
{
    Timer1.stop();
    LessonTestWindow::hideEvent(event);
}
