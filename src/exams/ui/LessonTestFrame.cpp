/*
 * Runs one per-lesson test inside a parent panel. It builds a scrolling paper view with its title,
 * a result panel and floating buttons, loads the lesson's questions on the first show, and times
 * the child until hand-in. The constructor creates the paper and the frame and then lets the
 * printing object attach. FormShow reads the question file, builds the paper and starts Timer1.
 * btn_jiaojuanClick stops the timer, opens the result panel, then grades, records and reports the
 * score. An event filter keeps the window the size of its parent, and layOutFrame splits the width
 * between paper and result panel by m_resultWidth.
 */
#include "exams/ui/LessonTestFrame.h"

#include "catalogue/ProgramState.h"
#include "exams/AnswerSheet.h"
#include "exams/MeasuredLayout.h"
#include "exams/PaperLayout.h"
#include "exams/ui/LessonTestPrinting.h"
#include "exams/ui/PaperTitle.h"
#include "exams/ui/TestResultPanel.h"
#include "media/SoundChannel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PadToggle.h"
#include "platform/ui/ShellServices.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Pixel height of the dotted line under the title.
constexpr int kLineHeight = 3;

} // namespace

LessonTestFrame::LessonTestFrame(ShellServices &services, const LessonTestStyle &style,
                                 std::unique_ptr<LessonTestPrinting> printing, QWidget *parent)
    : LessonTestWindow(parent)
    , m_services(services)
    , m_style(style)
    , m_printing(std::move(printing))
    , m_paperFolder(u"book"_s + QString::number(services.state.currentBook))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(style.objectName);
    setWindowTitle(style.windowTitle);
    Timer1.setObjectName(u"Timer1"_s);
    // One tick per 1000 ms, so TimeCount counts seconds.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &LessonTestFrame::Timer1Timer);
    // The window fills the panel it is placed in, also when that resizes.
    if (parent) {
        // The filter is removed again in the destructor, so the parent stops calling into a
        // destroyed window.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    // Without a channel of its own, paperStyle passes a null channel.
    if (style.ownListening)
        m_listening = std::make_unique<SoundChannel>();
    createPaper();
    createFrame();
    // The printing object attaches last, after the paper, title, result panel and buttons all
    // exist.
    m_printing->attach(*this);
}

LessonTestFrame::~LessonTestFrame()
{
    Timer1.stop();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // The listening channel goes with the window.
    if (m_listening)
        m_listening->free();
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

void LessonTestFrame::setPaperFolder(const QString &name)
{
    m_paperFolder = name;
}

bool LessonTestFrame::isTestRunning() const
{
    // Hand-in hides btn_jiaojuan, so after hand-in showEvent no longer restarts the timer.
    return ScrollBox1 && ScrollBox1->isBuilt() && !btn_jiaojuan->isHidden();
}

PaperView::Style LessonTestFrame::paperStyle() const
{
    // The style is read again on each call, so a folder set after construction takes effect in
    // FormShow.
    return m_style.paper(m_services.state.editionCode, m_paperFolder, m_listening.get());
}

void LessonTestFrame::createPaper()
{
    ScrollBox1 = new PaperView(m_services, paperStyle(), this);
    ScrollBox1->takeWheelOver(this);
    // The title and its line stand on the paper and scroll with it.
    lblbiaoti = m_style.createTitle(ScrollBox1->paper());
    if (m_style.dottedLine) {
        shpline = new DottedLine(ScrollBox1->paper());
        shpline->setObjectName(u"shpline"_s);
    }
}

void LessonTestFrame::createFrame()
{
    m_result = new TestResultPanel(m_style.paperResults, this);
    // The panel's widgets are aliased into the window's own members, so lbl_score and the rest are
    // the panel's labels.
    pnl_result = m_result;
    lbl_score = m_result->lbl_score;
    lbl_right = m_result->lbl_right;
    lbl_wrong = m_result->lbl_wrong;
    lbl_check = m_result->lbl_check;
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

void LessonTestFrame::layOutFrame()
{
    // With m_resultWidth 0 the paper fills the window and the panel is hidden; after hand-in,
    // kResultPanelWidth is taken from the right.
    const int paperWidth = width() - m_resultWidth;
    ScrollBox1->setGeometry(0, 0, paperWidth, height());
    pnl_result->setGeometry(paperWidth, 0, m_resultWidth, height());
    pnl_result->setVisible(m_resultWidth > 0);
    // Without a dotted line the title spans the whole window; with one, it stops at the paper's
    // edge.
    lblbiaoti->setGeometry(0, 0, shpline ? paperWidth : width(), m_style.titleHeight);
    if (shpline)
        shpline->setGeometry(20, m_style.titleHeight, std::max(0, paperWidth - 60), kLineHeight);
    placeButtons();
}

void LessonTestFrame::resizeEvent(QResizeEvent *event)
{
    LessonTestWindow::resizeEvent(event);
    layOutFrame();
}

void LessonTestFrame::FormShow()
{
    move(0, 0);
    m_resultWidth = 0;
    AnswerKeyMemo->clear();
    TimeCount = 0;
    // The folder was handed over after the window was made.
    ScrollBox1->setStyle(paperStyle());
    layOutFrame();
    const ProgramState &state = m_services.state;
    // The pointer to member picks which colour field of testLook this style uses.
    ScrollBox1->setPaperColour(QColor::fromRgb(state.testLook.*m_style.colour));

    const std::optional<QList<TestQuestion>> questions =
        ReadQuestionsOrClose(m_services, this, QuestionFilePath(m_services.paths, state.editionCode, m_questionFile),
                             m_lessonKey, m_style.failure());
    // When the file cannot be read, nothing is built and Timer1 never starts.
    if (!questions)
        return;
    m_questions = *questions;
    // The first question starts below the title plus the style's gap.
    ScrollBox1->build(m_questions, m_style.titleHeight + m_style.firstQuestionGap);
    // Family B is built with the answers' "|" already shown as "，".
    AnswerKeyMemo->setPlainText(ScrollBox1->answerKeyLines().join(u'\n'));
    btn_jiaojuan->show();
    placeButtons();
    // The title is raised so that the built questions do not cover it.
    lblbiaoti->raise();
    AnswerKeyMemo->setFocus();
    Timer1.start();
    m_services.shell.showTimeText(u"计时开始"_s);
}

void LessonTestFrame::btn_jiaojuanClick()
{
    Timer1.stop();
    for (QPushButton *button : m_buttons.all())
        button->hide();
    // The frame is laid out before grading, so the paper has already shrunk beside the result
    // panel when handIn runs.
    m_resultWidth = kResultPanelWidth;
    layOutFrame();
    const HandInResult result = ScrollBox1->handIn(width());
    m_handedIn = true;
    // The paper windows count answers that need checking as right; with
    // nothing graded (only free answers) there is no score and no sound.
    m_score = m_style.paperResults ? ShareWithChecksScore(result.right, result.wrong, result.needsCheck)
                                   : ShareOfRightScore(result.right, result.wrong);
    m_result->showResult(result, m_score);
    RecordHandIn(m_services, ScrollBox1->sheet(), u"mkcy"_s, m_services.state.lessonCaption + u"测验"_s, m_score);
    // m_score is empty when nothing was graded; then no feedback sound plays.
    if (m_score)
        PlayFeedbackSound(m_services, *m_score);
    if (m_style.paperResults)
        m_services.dialogs.information(this, ExplanationCaption(), ExplanationText());
    AnswerKeyMemo->setFocus();
}

void LessonTestFrame::btn_printClick()
{
    m_printing->print();
}

void LessonTestFrame::btn_bgClick()
{
    ChoosePaperColour(m_services, this, *ScrollBox1, m_services.state.testLook.*m_style.colour);
}

void LessonTestFrame::btn_handClick()
{
    TogglePad(m_services);
}

void LessonTestFrame::Timer1Timer()
{
    // TimeCount counts the seconds only while the timer runs.
    ++TimeCount;
    m_services.shell.showTimeText(ElapsedTimeText(TimeCount));
}

bool LessonTestFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Any resize of the parent resizes the window to the parent's rectangle.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return LessonTestWindow::eventFilter(watched, event);
}

void LessonTestFrame::showEvent(QShowEvent *event)
{
    LessonTestWindow::showEvent(event);
    // The first show loads the test; later shows only resume timing, and only while the test is
    // still running.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    } else if (isTestRunning()) {
        Timer1.start();
    }
}

void LessonTestFrame::hideEvent(QHideEvent *event)
{
    // Timing pauses while the window is hidden, so hidden time is not counted.
    Timer1.stop();
    LessonTestWindow::hideEvent(event);
}
