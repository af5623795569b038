#include "exams/ui/TFrm_Chinese_LessonTest_Preview.h"

#include "catalogue/ProgramState.h"
#include "content/XmlDocuments.h"
#include "exams/MeasuredLayout.h"
#include "exams/PaperLayout.h"
#include "exams/ui/PaperTitle.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/PrintCopy.h"
#include "exams/ui/TestResultPanel.h"
#include "exams/ui/TestWindowParts.h"
#include "media/SoundChannel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTitleHeight = 70;
constexpr int kLineHeight = 3;
// The first question starts this far below the dotted line.
constexpr int kFirstQuestionGap = 28;

// A dotted line across the paper under the title.
} // namespace

TFrm_Chinese_LessonTest_Preview::TFrm_Chinese_LessonTest_Preview(ShellServices &services, QWidget *parent)
    : LessonTestFrame(services, parent)
    , m_listening(std::make_unique<SoundChannel>())
{
    setObjectName(u"Frm_Chinese_LessonTest_Preview"_s);
    setWindowTitle(u"语文每课测试"_s);
    m_paperFolder = u"book"_s + QString::number(services.state.currentBook);
    createPaper();
    createFrame(true);
    lbl_check = m_result->lbl_check;
    m_printMenu = CreatePrintFontMenu(this);
    connect(m_printMenu, &QMenu::triggered, this,
            [this](QAction *action) { printWithFontSize(action->data().toInt()); });
}

TFrm_Chinese_LessonTest_Preview::~TFrm_Chinese_LessonTest_Preview()
{
    // The listening channel goes with the window.
    m_listening->free();
}

void TFrm_Chinese_LessonTest_Preview::createPaper()
{
    // The paper is made when the window shows: its style names the book's folders.
    lblbiaoti = CreatePaperTitle(this);
    shpline = new DottedLine(this);
    shpline->setObjectName(u"shpline"_s);
}

void TFrm_Chinese_LessonTest_Preview::setPaperFolder(const QString &name)
{
    m_paperFolder = name;
}

void TFrm_Chinese_LessonTest_Preview::resizeEvent(QResizeEvent *event)
{
    LessonTestFrame::resizeEvent(event);
    layOutFrame();
}

void TFrm_Chinese_LessonTest_Preview::layOutFrame()
{
    const int paperWidth = width() - m_resultWidth;
    if (ScrollBox1)
        ScrollBox1->setGeometry(0, 0, paperWidth, height());
    pnl_result->setGeometry(paperWidth, 0, m_resultWidth, height());
    pnl_result->setVisible(m_resultWidth > 0);
    lblbiaoti->setGeometry(0, 0, paperWidth, kTitleHeight);
    shpline->setGeometry(20, kTitleHeight, std::max(0, paperWidth - 60), kLineHeight);
    placeButtons();
}

void TFrm_Chinese_LessonTest_Preview::FormShow()
{
    move(0, 0);
    m_resultWidth = 0;
    AnswerKeyMemo->clear();
    TimeCount = 0;
    const ProgramState &state = m_services.state;
    ScrollBox1 = new PaperView(m_services, PaperView::Style::lessonTestB(state.editionCode, m_paperFolder, m_listening.get()),
                               this);
    ScrollBox1->takeWheelOver(this);
    ScrollBox1->show();
    // The title and its line stand on the paper and scroll with it.
    lblbiaoti->setParent(ScrollBox1->paper());
    shpline->setParent(ScrollBox1->paper());
    lblbiaoti->show();
    shpline->show();
    layOutFrame();
    ScrollBox1->setPaperColour(QColor::fromRgb(state.testLook.paperColor));

    const std::optional<QList<TestQuestion>> questions = ReadQuestionsOrClose(
        m_services, this, QuestionFilePath(m_services.paths, state.editionCode, m_questionFile), m_lessonKey, TestFileFailure());
    if (!questions)
        return;
    m_questions = *questions;
    ScrollBox1->build(m_questions, kTitleHeight + kFirstQuestionGap);
    // Built with the answers' "|" already shown as "，".
    AnswerKeyMemo->setPlainText(ScrollBox1->answerKeyLines().join(u'\n'));
    btn_jiaojuan->show();
    placeButtons();
    lblbiaoti->raise();
    AnswerKeyMemo->setFocus();
    Timer1.start();
    m_services.shell.showTimeText(u"计时开始"_s);
}

void TFrm_Chinese_LessonTest_Preview::btn_jiaojuanClick()
{
    Timer1.stop();
    for (QPushButton *button : m_buttons.all())
        button->hide();
    m_resultWidth = kResultPanelWidth;
    layOutFrame();
    const HandInResult result = ScrollBox1->handIn(width());
    m_handedIn = true;
    // Answers that need checking count as right.
    m_score = ShareWithChecksScore(result.right, result.wrong, result.needsCheck);
    m_result->showResult(result, m_score);
    if (m_score)
        PlayFeedbackSound(m_services, *m_score);
    m_services.dialogs.information(this, ExplanationCaption(), ExplanationText());
    AnswerKeyMemo->setFocus();
}

PrintCopy *TFrm_Chinese_LessonTest_Preview::printCopy() const
{
    return m_preview ? m_preview->findChild<PrintCopy *>() : nullptr;
}

void TFrm_Chinese_LessonTest_Preview::btn_printClick()
{
    m_printMenu->popup(btn_print->mapToGlobal(QPoint(0, btn_print->height())));
}

void TFrm_Chinese_LessonTest_Preview::printWithFontSize(int size)
{
    const ProgramState &state = m_services.state;
    auto *copy = new PrintCopy(m_services.paths,
                               PaperView::Style::lessonTestB(state.editionCode, m_paperFolder, nullptr).pictureFolder);
    copy->build(lblbiaoti->text(), m_questions, size);
    m_preview = PreviewPrintCopy(this, copy);
    connect(m_preview, &QObject::destroyed, this, [this] { m_preview = nullptr; });
}

void TFrm_Chinese_LessonTest_Preview::btn_bgClick()
{
    ChoosePaperColour(m_services, this, *ScrollBox1, m_services.state.testLook.paperColor);
}
