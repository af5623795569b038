/*
 * Builds the comprehensive-test paper window: a gradient toolbar with six tool buttons and a time
 * label, a scrollable PaperView holding a title, dotted lines, an empty band and a footer, and a
 * result panel on the right after hand-in. The window follows its parent's size through an event
 * filter and lays itself out on every resize; the paper's frame is laid out again whenever the
 * paper widget resizes. FormShow runs on the first show only: it reads the paper file, builds the
 * questions, fills the answer list and starts the once-a-second timer. Hand-in is taken once: it
 * stops the timer, opens the result panel, marks, records and scores the paper and plays feedback.
 */
#include "exams/ui/PaperTestWindow.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "exams/MeasuredLayout.h"
#include "exams/PaperFiles.h"
#include "exams/PaperLayout.h"
#include "exams/QuestionBank.h"
#include "exams/ui/PaperTitle.h"
#include "exams/ui/TestButtonIcons.h"
#include "exams/ui/TestResultPanel.h"
#include "exams/ui/TestWindowParts.h"
#include "media/SoundChannel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PadToggle.h"
#include "platform/ui/ShellServices.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Pixel sizes of the toolbar, a tool button, the gap holding the separator line, the title strip,
// the band under the last question and the footer; the two layout functions stack the window's
// parts from these.
constexpr int kToolBarHeight = 56;
constexpr int kButtonWidth = 103;
constexpr int kButtonHeight = 55;
constexpr int kSeparatorWidth = 8;
constexpr int kTitleHeight = 89;
constexpr int kBandHeight = 33;
constexpr int kFooterHeight = 70;

// The toolbar's face: a gradient from top to bottom.
class GradientBar final : public QWidget
{
public:
    using QWidget::QWidget;
    // Filled by createToolBar; each x is drawn as a vertical line from 6 px below the top to 7 px
    // above the bottom.
    QList<int> separators; // x of each separator line

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(205, 240, 247));
        gradient.setColorAt(1, QColor(198, 211, 239));
        painter.fillRect(rect(), gradient);
        painter.setPen(QColor(150, 160, 190));
        for (int x : std::as_const(separators))
            painter.drawLine(x, 6, x, height() - 7);
    }
};

// Every toolbar button is 103 by 55 px with a 32 px icon above its caption; the style sheet
// removes the border so only hover and press show a background.
QToolButton *toolButton(QWidget *bar, const QString &name, const QString &caption, TestGlyph glyph)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(TestButtonIcon(glyph, 32));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    QFont font(u"宋体"_s);
    font.setPixelSize(16);
    button->setFont(font);
    // Hot-track colour under the mouse.
    button->setStyleSheet(u"QToolButton { border: none; background: transparent; }"
                          " QToolButton:hover, QToolButton:pressed { background: rgb(180,180,218); }"
                          " QToolButton::menu-button { border: none; background: transparent; width: 16px; }"_s);
    return button;
}

// Turns "book5" into 5; a folder not starting with "book", or one whose rest is not a number,
// gives 0.
int bookOfFolder(const QString &folder)
{
    return folder.startsWith(u"book"_s) ? folder.mid(4).toInt() : 0;
}

} // namespace

PaperTestWindow::PaperTestWindow(ShellServices &services, const PaperView::Style &style, const QColor &timeColour,
                                 QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setWindowTitle(u"《晨读乐园》——综合测试"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    ScrollBox1 = new PaperView(services, style, this);
    ScrollBox1->takeWheelOver(this);
    // Horizontal and vertical bars, both tracking.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->horizontalScrollBar()->setTracking(true);
    createToolBar(timeColour);
    createPaper();
    pnl_result = new TestResultPanel(true, this);
    AnswerKeyMemo = pnl_result->AnswerKeyMemo;
    Timer1.setObjectName(u"Timer1"_s);
    Timer1.setInterval(1000);
    // The timer is only set up here; FormShow starts it once the paper is built, and hand-in stops
    // it.
    connect(&Timer1, &QTimer::timeout, this, &PaperTestWindow::Timer1Timer);
    // The window fills the panel it is placed in, also when that resizes.
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

PaperTestWindow::~PaperTestWindow()
{
    Timer1.stop();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

void PaperTestWindow::createToolBar(const QColor &timeColour)
{
    auto *bar = new GradientBar(this);
    ToolBar1 = bar;
    ToolBar1->setObjectName(u"ToolBar1"_s);
    btn_bg = toolButton(bar, u"btn_bg"_s, u"  背  景  "_s, TestGlyph::Background);
    btn_hand = toolButton(bar, u"btn_hand"_s, u"手 写 板"_s, TestGlyph::Pad);
    btn_hand->setToolTip(u"打开或关闭手写板"_s);
    btn_print = toolButton(bar, u"btn_print"_s, u"  打   印  "_s, TestGlyph::Print);
    btn_info = toolButton(bar, u"btn_info"_s, u"说　明"_s, TestGlyph::Rules);
    btn_jiaojuan = toolButton(bar, u"btn_jiaojuan"_s, u"   交  卷   "_s, TestGlyph::HandIn);
    btn_exit = toolButton(bar, u"btn_exit"_s, u"  退  出  "_s, TestGlyph::Exit);
    // The five buttons sit side by side at x 0, 103, 206, 309 and 412, ending at 515; the
    // separator is drawn at 519, the middle of the 8 px gap, and 退出 goes at 523.
    int x = 0;
    for (QToolButton *button : {btn_bg, btn_hand, btn_print, btn_info, btn_jiaojuan}) {
        button->move(x, 0);
        x += kButtonWidth;
    }
    bar->separators = {x + kSeparatorWidth / 2};
    x += kSeparatorWidth;
    btn_exit->move(x, 0);

    lbl_time = new QLabel(u"计时开始"_s, bar);
    lbl_time->setObjectName(u"lbl_time"_s);
    lbl_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(u"微软雅黑"_s);
    font.setPixelSize(19);
    font.setBold(true);
    lbl_time->setFont(font);
    QPalette palette = lbl_time->palette();
    palette.setColor(QPalette::WindowText, timeColour);
    lbl_time->setPalette(palette);

    connect(btn_bg, &QToolButton::clicked, this, &PaperTestWindow::btn_bgClick);
    connect(btn_hand, &QToolButton::clicked, this, &PaperTestWindow::btn_handClick);
    connect(btn_print, &QToolButton::clicked, this, &PaperTestWindow::btn_printClick);
    connect(btn_info, &QToolButton::clicked, this, &PaperTestWindow::btn_infoClick);
    connect(btn_jiaojuan, &QToolButton::clicked, this, &PaperTestWindow::btn_jiaojuanClick);
    connect(btn_exit, &QToolButton::clicked, this, &PaperTestWindow::btn_exitClick);
}

void PaperTestWindow::createPaper()
{
    QWidget *paper = ScrollBox1->paper();
    // Watching the paper's resizes lets eventFilter stretch the title, lines and footer whenever
    // the paper's width changes.
    paper->installEventFilter(this);
    lblbiaoti = CreatePaperTitle(paper);
    QPalette black = lblbiaoti->palette();
    Shape1 = new DottedLine(paper);
    Shape1->setObjectName(u"Shape1"_s);
    pnl_bottom = new QWidget(paper);
    pnl_bottom->setObjectName(u"pnl_bottom"_s);
    Shape2 = new DottedLine(paper);
    Shape2->setObjectName(u"Shape2"_s);
    pnl_footer = new QLabel(paper);
    pnl_footer->setObjectName(u"pnl_footer"_s);
    pnl_footer->setAlignment(Qt::AlignCenter);
    QFont footer(u"微软雅黑"_s);
    footer.setPixelSize(12);
    pnl_footer->setFont(footer);
    pnl_footer->setPalette(black);
    // Until the paper stands, only the title shows.
    for (QWidget *widget : {pnl_bottom, Shape2, static_cast<QWidget *>(pnl_footer)})
        widget->hide();
}

void PaperTestWindow::setPaperName(const QString &name)
{
    m_paperName = name;
}

void PaperTestWindow::setPaperFolder(const QString &folder)
{
    m_paperFolder = folder;
}

void PaperTestWindow::setTitleText(const QString &text)
{
    lblbiaoti->setText(text);
}

void PaperTestWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_shown lets FormShow run on the first show only; showing the window again after a hide
    // neither rereads the paper nor resets the time.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void PaperTestWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutFrame();
}

bool PaperTestWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Events are still passed on to QWidget::eventFilter, so the parent and the paper handle their
    // own resizes as usual.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    else if (watched == ScrollBox1->paper() && event->type() == QEvent::Resize)
        layOutPaperFrame();
    return QWidget::eventFilter(watched, event);
}

void PaperTestWindow::layOutFrame()
{
    ToolBar1->setGeometry(0, 0, width(), kToolBarHeight);
    // The time label spans from the right edge of 退出 to 20 px short of the window's edge: at a
    // width of 1024 it starts at x 626 and is 378 wide; std::max keeps the width at 0 on narrow
    // windows.
    const int timeLeft = btn_exit->x() + kButtonWidth;
    lbl_time->setGeometry(timeLeft, 0, std::max(0, width() - timeLeft - 20), kToolBarHeight);
    const int paperHeight = std::max(0, height() - kToolBarHeight);
    // m_resultWidth is 0 until hand-in, so the paper fills the width and the panel is hidden;
    // after it, kResultPanelWidth is taken from the right for the panel.
    ScrollBox1->setGeometry(0, kToolBarHeight, width() - m_resultWidth, paperHeight);
    pnl_result->setGeometry(width() - m_resultWidth, kToolBarHeight, m_resultWidth, paperHeight);
    pnl_result->setVisible(m_resultWidth > 0);
    layOutPaperFrame();
    frameLaidOut();
}

// The title, the dotted lines and the footer stretch to the paper's width.
void PaperTestWindow::layOutPaperFrame()
{
    const int width = ScrollBox1->paper()->width();
    lblbiaoti->setGeometry(0, 0, width, kTitleHeight);
    Shape1->setGeometry(0, kTitleHeight, width, 2);
    // Below the last question as PaperView reports it come the 33 px band, a 2 px dotted line and
    // the 70 px footer; with a content bottom of 800 the footer spans y 835 to 905.
    const int bottom = ScrollBox1->contentBottom();
    pnl_bottom->setGeometry(0, bottom, width, kBandHeight);
    Shape2->setGeometry(0, bottom + kBandHeight, width, 2);
    pnl_footer->setGeometry(0, bottom + kBandHeight + 2, width, kFooterHeight);
}

void PaperTestWindow::FormShow()
{
    const ProgramState &state = m_services.state;
    ScrollBox1->setPaperColour(QColor::fromRgb(state.testLook.paperColor));
    // Result width, answer list and count are reset, then the frame is laid out so Shape1 already
    // sits at y 89 when its position is read for build.
    m_resultWidth = 0;
    AnswerKeyMemo->clear();
    TimeCount = 0;
    layOutFrame();

    // If the file cannot be read the function returns here, leaving the band, line and footer
    // hidden and the timer stopped.
    const std::optional<QList<TestQuestion>> questions = ReadQuestionsOrClose(
        m_services, this, PaperFilePath(m_services.paths, state.editionCode, m_paperFolder, m_paperName), {}, TestFileFailure());
    if (!questions)
        return;
    m_questions = *questions;
    // The first question starts 28 px below the dotted line, at y 117 with the title 89 px high.
    ScrollBox1->build(m_questions, Shape1->y() + 28);
    // Reserves 33 + 2 + 70 = 105 px under the questions for the band, the second dotted line and
    // the footer.
    ScrollBox1->setSpaceBelow(kBandHeight + 2 + kFooterHeight);
    pnl_footer->setText(BookName(bookOfFolder(m_paperFolder)) + u"　　"_s + m_paperName
                        + u"　　　　姓名：＿＿＿＿＿＿＿＿　　得分：＿＿＿＿＿"_s);
    for (QWidget *widget : {pnl_bottom, Shape2, static_cast<QWidget *>(pnl_footer)})
        widget->show();
    AnswerKeyMemo->setPlainText(ScrollBox1->answerKeyLines().join(u'\n'));
    // Laid out again now that the questions are built, so the band and footer move under the last
    // one.
    layOutFrame();
    AnswerKeyMemo->setFocus();
    Timer1.start();
    lbl_time->show();
}

void PaperTestWindow::Timer1Timer()
{
    ++TimeCount;
    lbl_time->setText(ElapsedTimeText(TimeCount));
}

void PaperTestWindow::btn_jiaojuanClick()
{
    // A second click only shows the message; nothing is marked or recorded again.
    if (m_handedIn) {
        m_services.dialogs.information(this, u"晨读乐园说明！"_s, u"交卷后，不能重复再交卷啦！"_s);
        return;
    }
    m_handedIn = true;
    Timer1.stop();
    // The result panel is opened and the frame laid out before marking, so the paper already has
    // its narrower width.
    m_resultWidth = kResultPanelWidth;
    layOutFrame();
    const HandInResult result = ScrollBox1->handIn(width());
    m_score = DeductedScore(result.deducted);
    pnl_result->showResult(result, m_score);
    RecordHandIn(m_services, ScrollBox1->sheet(), u"shijuan"_s, m_paperName, m_score);
    SoundChannel &channel = m_services.wordSound;
    // The word channel is freed first so the feedback sound does not play over what it was
    // playing.
    channel.free();
    channel.playFile(m_services.paths.resolve(FeedbackSound(*m_score)));
    m_services.dialogs.information(this, ExplanationCaption(), ExplanationText());
    AnswerKeyMemo->setFocus();
}

void PaperTestWindow::btn_infoClick()
{
    m_services.dialogs.information(this, ExplanationCaption(), PaperRulesText());
}

void PaperTestWindow::btn_bgClick()
{
    ChoosePaperColour(m_services, this, *ScrollBox1, m_services.state.testLook.paperColor);
}

void PaperTestWindow::btn_handClick()
{
    TogglePad(m_services);
}

void PaperTestWindow::btn_exitClick()
{
    // The window was given WA_DeleteOnClose, so closing also deletes it, and the destructor stops
    // the timer and removes the parent's event filter.
    close();
}
