#include "exams/ui/Tfrm_mkcy.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "content/XmlDocuments.h"
#include "exams/PaperLayout.h"
#include "exams/QuestionBank.h"
#include "exams/ui/PaperPrinting.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/TestButtonIcons.h"
#include "exams/ui/TestResultPanel.h"
#include "handwriting/ui/Tfrm_showwrite.h"
#include "media/SoundChannel.h"
#include "platform/ui/Dialogs.h"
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
constexpr int kResultWidth = 200;
constexpr int kButtonTop = 32;
constexpr int kButtonHeight = 40;

QPushButton *floatingButton(QWidget *parent, const QString &name, const QString &caption, int width, TestGlyph glyph)
{
    auto *button = new QPushButton(TestButtonIcon(glyph), caption, parent);
    button->setObjectName(name);
    QFont font(u"微软雅黑"_s);
    font.setPixelSize(16);
    button->setFont(font);
    button->resize(width, kButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

Tfrm_mkcy::Tfrm_mkcy(ShellServices &services, QWidget *parent)
    : LessonTestWindow(parent)
    , m_services(services)
{
    setObjectName(u"frm_mkcy"_s);
    setWindowTitle(u"每课测验"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    createPaper();
    createResultPanel();
    createButtons();
    Timer1.setObjectName(u"Timer1"_s);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &Tfrm_mkcy::Timer1Timer);
    // The window fills the panel it is placed in, also when that resizes.
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

Tfrm_mkcy::~Tfrm_mkcy()
{
    Timer1.stop();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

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

void Tfrm_mkcy::createButtons()
{
    btn_jiaojuan = floatingButton(this, u"btn_jiaojuan"_s, u"交卷"_s, 93, TestGlyph::HandIn);
    QPalette palette = btn_jiaojuan->palette();
    palette.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    btn_jiaojuan->setPalette(palette);
    btn_print = floatingButton(this, u"btn_print"_s, u"打印"_s, 84, TestGlyph::Print);
    btn_bg = floatingButton(this, u"btn_bg"_s, u"背景"_s, 78, TestGlyph::Background);
    btn_bg->setToolTip(u"点击我，可以更改试卷背景"_s);
    btn_hand = floatingButton(this, u"btn_hand"_s, u"手写板"_s, 92, TestGlyph::Pad);
    btn_hand->setToolTip(u"打开或关闭手写板"_s);
    connect(btn_jiaojuan, &QPushButton::clicked, this, &Tfrm_mkcy::btn_jiaojuanClick);
    connect(btn_print, &QPushButton::clicked, this, &Tfrm_mkcy::btn_printClick);
    connect(btn_bg, &QPushButton::clicked, this, &Tfrm_mkcy::btn_bgClick);
    connect(btn_hand, &QPushButton::clicked, this, &Tfrm_mkcy::btn_handClick);
    // Shown once the paper stands.
    btn_jiaojuan->hide();
}

void Tfrm_mkcy::createResultPanel()
{
    auto *panel = new TestResultPanel(false, this);
    pnl_result = panel;
    lbl_score = panel->lbl_score;
    lbl_right = panel->lbl_right;
    lbl_wrong = panel->lbl_wrong;
    AnswerKeyMemo = panel->AnswerKeyMemo;
}

void Tfrm_mkcy::setTitleText(const QString &text)
{
    lblbiaoti->setText(text);
}

void Tfrm_mkcy::setLessonKey(const QString &key)
{
    m_lessonKey = key;
}

void Tfrm_mkcy::setQuestionFile(const QString &name)
{
    m_questionFile = name;
}

bool Tfrm_mkcy::isTestRunning() const
{
    return ScrollBox1->isBuilt() && !btn_jiaojuan->isHidden();
}

void Tfrm_mkcy::showEvent(QShowEvent *event)
{
    LessonTestWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    } else if (isTestRunning()) {
        Timer1.start();
    }
}

void Tfrm_mkcy::hideEvent(QHideEvent *event)
{
    Timer1.stop();
    LessonTestWindow::hideEvent(event);
}

void Tfrm_mkcy::resizeEvent(QResizeEvent *event)
{
    LessonTestWindow::resizeEvent(event);
    layOutFrame();
}

bool Tfrm_mkcy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return LessonTestWindow::eventFilter(watched, event);
}

void Tfrm_mkcy::layOutFrame()
{
    ScrollBox1->setGeometry(0, 0, width() - m_resultWidth, height());
    pnl_result->setGeometry(width() - m_resultWidth, 0, m_resultWidth, height());
    pnl_result->setVisible(m_resultWidth > 0);
    lblbiaoti->setGeometry(0, 0, width(), kTitleHeight);
    placeButtons();
}

void Tfrm_mkcy::placeButtons()
{
    const QScreen *screen = this->screen();
    const int screenWidth = screen ? screen->geometry().width() : width();
    const QList<QPushButton *> buttons{btn_jiaojuan, btn_print, btn_bg, btn_hand};
    QList<int> widths;
    for (QPushButton *button : buttons)
        widths.append(button->width());
    const QList<int> lefts = FloatingButtonLefts(width(), screenWidth, widths);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->move(lefts.at(i), kButtonTop);
        buttons.at(i)->raise();
    }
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

    const std::optional<QList<TestQuestion>> questions = ReadQuestionFile(
        m_services.documents, QuestionFilePath(m_services.paths, state.editionCode, m_questionFile), m_lessonKey);
    if (!questions) {
        const LoadFailureText failure = QuestionBankFailure();
        m_services.dialogs.error(m_services.shell.window(), failure.caption, failure.text);
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    ScrollBox1->build(*questions, kTitleHeight);
    AnswerKeyMemo->setPlainText(ScrollBox1->answerKeyLines().join(u'\n'));
    btn_jiaojuan->show();
    placeButtons();
    lblbiaoti->raise();
    AnswerKeyMemo->setFocus();
    Timer1.start();
    m_services.shell.showTimeText(u"计时开始"_s);
}

void Tfrm_mkcy::Timer1Timer()
{
    ++TimeCount;
    m_services.shell.showTimeText(ElapsedTimeText(TimeCount));
}

void Tfrm_mkcy::btn_jiaojuanClick()
{
    Timer1.stop();
    for (QPushButton *button : {btn_jiaojuan, btn_print, btn_bg, btn_hand})
        button->hide();
    m_resultWidth = kResultWidth;
    layOutFrame();
    const HandInResult result = ScrollBox1->handIn(width());
    m_handedIn = true;
    m_score = ShareOfRightScore(result.right, result.wrong);
    // A paper with nothing graded (only free answers) has no score to give
    // and no sound to play.
    static_cast<TestResultPanel *>(pnl_result)->showResult(result, m_score);
    if (m_score) {
        SoundChannel &channel = m_services.wordSound;
        channel.free();
        channel.playFile(m_services.paths.resolve(FeedbackSound(*m_score)));
    }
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
    const QColor colour = m_services.dialogs.chooseColor(this, ScrollBox1->paperColour());
    if (!colour.isValid())
        return;
    ScrollBox1->setPaperColour(colour);
    m_services.state.testLook.lessonTestColor = colour.rgb() & 0xFFFFFF;
}

void Tfrm_mkcy::btn_handClick()
{
    TogglePad(m_services);
}
