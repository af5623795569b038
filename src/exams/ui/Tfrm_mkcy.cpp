#include "exams/ui/Tfrm_mkcy.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "content/XmlDocuments.h"
#include "exams/PaperLayout.h"
#include "exams/QuestionBank.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/TestResultPanel.h"
#include "exams/ui/TestWindowParts.h"
#include "media/SoundChannel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PagedPrint.h"
#include "platform/ui/ShellServices.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTitleHeight = 89;

} // namespace

Tfrm_mkcy::Tfrm_mkcy(ShellServices &services, QWidget *parent)
    : LessonTestFrame(services, parent)
{
    setObjectName(u"frm_mkcy"_s);
    setWindowTitle(u"每课测验"_s);
    createPaper();
    createFrame(false);
}

Tfrm_mkcy::~Tfrm_mkcy() = default;

void Tfrm_mkcy::createPaper()
{
    ScrollBox1 = new PaperView(m_services, PaperView::Style::lessonTest(), this);
    ScrollBox1->takeWheelOver(this);
    lblbiaoti = new QLabel(ScrollBox1->paper());
    lblbiaoti->setObjectName(u"lblbiaoti"_s);
    lblbiaoti->setAlignment(Qt::AlignCenter);
    QFont font(u"宋体"_s);
    font.setPixelSize(33);
    font.setBold(true);
    lblbiaoti->setFont(font);
    QPalette palette = lblbiaoti->palette();
    palette.setColor(QPalette::WindowText, QColor(204, 0, 0));
    lblbiaoti->setPalette(palette);
}

void Tfrm_mkcy::resizeEvent(QResizeEvent *event)
{
    LessonTestFrame::resizeEvent(event);
    layOutFrame();
}

void Tfrm_mkcy::layOutFrame()
{
    ScrollBox1->setGeometry(0, 0, width() - m_resultWidth, height());
    pnl_result->setGeometry(width() - m_resultWidth, 0, m_resultWidth, height());
    pnl_result->setVisible(m_resultWidth > 0);
    lblbiaoti->setGeometry(0, 0, width(), kTitleHeight);
    placeButtons();
}

void Tfrm_mkcy::FormShow()
{
    move(0, 0);
    m_resultWidth = 0;
    AnswerKeyMemo->clear();
    TimeCount = 0;
    layOutFrame();
    const ProgramState &state = m_services.state;
    ScrollBox1->setPaperColour(QColor::fromRgb(state.testLook.lessonTestColor));

    const std::optional<QList<TestQuestion>> questions = ReadQuestionsOrClose(
        m_services, this, QuestionFilePath(m_services.paths, state.editionCode, m_questionFile), m_lessonKey, QuestionBankFailure());
    if (!questions)
        return;
    ScrollBox1->build(*questions, kTitleHeight);
    AnswerKeyMemo->setPlainText(ScrollBox1->answerKeyLines().join(u'\n'));
    btn_jiaojuan->show();
    placeButtons();
    lblbiaoti->raise();
    AnswerKeyMemo->setFocus();
    Timer1.start();
    m_services.shell.showTimeText(u"计时开始"_s);
}

void Tfrm_mkcy::btn_jiaojuanClick()
{
    Timer1.stop();
    for (QPushButton *button : {btn_jiaojuan, btn_print, btn_bg, btn_hand})
        button->hide();
    m_resultWidth = kResultPanelWidth;
    layOutFrame();
    const HandInResult result = ScrollBox1->handIn(width());
    m_handedIn = true;
    m_score = ShareOfRightScore(result.right, result.wrong);
    // A paper with nothing graded (only free answers) has no score to give
    // and no sound to play.
    m_result->showResult(result, m_score);
    if (m_score)
        PlayFeedbackSound(m_services, *m_score);
    AnswerKeyMemo->setFocus();
}

void Tfrm_mkcy::setUpPrinter(QPrinter &printer)
{
    SetUpPaperPrinter(printer, u"晨读乐园"_s);
}

int Tfrm_mkcy::paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage)
{
    return PaintPaper(painter, *ScrollBox1->paper(), page, newPage);
}

QPrintPreviewDialog *Tfrm_mkcy::printPreview() const
{
    return m_preview;
}

void Tfrm_mkcy::btn_printClick()
{
    ScrollBox1->verticalScrollBar()->setValue(0);
    m_preview = OpenPrintPreview(this, u"打印预览"_s, u"晨读乐园"_s,
                                 [this](QPainter &painter, const QRectF &page, const std::function<bool()> &newPage) {
                                     return paintPaper(painter, page, newPage);
                                 });
}

void Tfrm_mkcy::btn_bgClick()
{
    ChoosePaperColour(m_services, this, *ScrollBox1, m_services.state.testLook.lessonTestColor);
}
