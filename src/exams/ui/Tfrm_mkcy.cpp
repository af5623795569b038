#include "exams/ui/Tfrm_mkcy.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "content/XmlDocuments.h"
#include "exams/PaperLayout.h"
#include "exams/QuestionBank.h"
#include "exams/ui/PaperView.h"
#include "handwriting/HandwritingPad.h"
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

const QColor kResultRed(202, 0, 0);

enum class Glyph { HandIn, Print, Background, Pad };

// The small pictures of the four buttons.
QIcon buttonIcon(Glyph glyph)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
    case Glyph::HandIn:
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 14, 19));
        p.setPen(QPen(QColor(214, 24, 24), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(8, 13), QPointF(12, 18), QPointF(21, 6)}));
        break;
    case Glyph::Print:
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 2, 10, 7));
        p.setBrush(QColor(120, 140, 170));
        p.drawRoundedRect(QRectF(2, 8, 20, 10), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 8));
        break;
    case Glyph::Background: {
        const QColor colours[] = {QColor(230, 60, 60), QColor(250, 200, 40), QColor(60, 160, 80), QColor(60, 110, 220)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            p.drawEllipse(QPointF(7 + (i % 2) * 10, 7 + (i / 2) * 10), 5, 5);
        }
        break;
    }
    case Glyph::Pad:
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(QColor(250, 200, 60));
        p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(21, 8), QPointF(9, 20), QPointF(3, 21), QPointF(4, 15)}));
        break;
    }
    return QIcon(pixmap);
}

QPushButton *floatingButton(QWidget *parent, const QString &name, const QString &caption, int width, Glyph glyph)
{
    auto *button = new QPushButton(buttonIcon(glyph), caption, parent);
    button->setObjectName(name);
    QFont font(u"微软雅黑"_s);
    font.setPixelSize(16);
    button->setFont(font);
    button->resize(width, kButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *resultLine(QWidget *parent, const QString &text, const QColor &colour, int pixelSize, bool bold = true)
{
    auto *label = new QLabel(text, parent);
    QFont font(u"宋体"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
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
    btn_jiaojuan = floatingButton(this, u"btn_jiaojuan"_s, u"交卷"_s, 93, Glyph::HandIn);
    QPalette palette = btn_jiaojuan->palette();
    palette.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    btn_jiaojuan->setPalette(palette);
    btn_print = floatingButton(this, u"btn_print"_s, u"打印"_s, 84, Glyph::Print);
    btn_bg = floatingButton(this, u"btn_bg"_s, u"背景"_s, 78, Glyph::Background);
    btn_bg->setToolTip(u"点击我，可以更改试卷背景"_s);
    btn_hand = floatingButton(this, u"btn_hand"_s, u"手写板"_s, 92, Glyph::Pad);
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
    pnl_result = new QWidget(this);
    pnl_result->setObjectName(u"pnl_result"_s);
    pnl_result->setAutoFillBackground(true);
    QPalette palette = pnl_result->palette();
    palette.setColor(QPalette::Window, kResultRed);
    pnl_result->setPalette(palette);
    auto *column = new QVBoxLayout(pnl_result);
    column->setContentsMargins(8, 10, 8, 8);
    column->setSpacing(8);

    QLabel *header = resultLine(pnl_result, u"测试情况"_s, Qt::yellow, 24);
    header->setAlignment(Qt::AlignCenter);
    column->addWidget(header);
    const auto line = [&](const QString &caption, QLabel *&value) {
        auto *row = new QHBoxLayout;
        row->addWidget(resultLine(pnl_result, caption, Qt::white, 20));
        value = resultLine(pnl_result, QString(), Qt::yellow, 22);
        row->addWidget(value, 1);
        column->addLayout(row);
    };
    line(u"成绩："_s, lbl_score);
    line(u"做对："_s, lbl_right);
    line(u"做错："_s, lbl_wrong);
    lbl_score->setObjectName(u"lbl_score"_s);
    lbl_right->setObjectName(u"lbl_right"_s);
    lbl_wrong->setObjectName(u"lbl_wrong"_s);
    column->addSpacing(6);
    column->addWidget(resultLine(pnl_result, u"题目答案"_s, Qt::white, 18));
    AnswerKeyMemo = new QPlainTextEdit(pnl_result);
    AnswerKeyMemo->setObjectName(u"AnswerKeyMemo"_s);
    AnswerKeyMemo->setReadOnly(true);
    QPalette memoPalette = AnswerKeyMemo->palette();
    memoPalette.setColor(QPalette::Base, QColor(239, 245, 251));
    AnswerKeyMemo->setPalette(memoPalette);
    QFont memoFont(u"宋体"_s);
    memoFont.setPixelSize(16);
    AnswerKeyMemo->setFont(memoFont);
    column->addWidget(AnswerKeyMemo, 1);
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
    lbl_right->setText(QString::number(result.right) + u"题"_s);
    lbl_wrong->setText(QString::number(result.wrong) + u"题"_s);
    // A paper with nothing graded (only free answers) has no score to give
    // and no sound to play.
    lbl_score->setText(m_score ? QString::number(*m_score) + u"分"_s : QString());
    if (m_score) {
        SoundChannel &channel = m_services.wordSound;
        channel.free();
        channel.playFile(m_services.paths.resolve(FeedbackSound(*m_score)));
    }
    AnswerKeyMemo->setFocus();
}

void Tfrm_mkcy::setUpPrinter(QPrinter &printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    printer.setDocName(u"晨读乐园"_s);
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
    auto *printer = new QPrinter(QPrinter::HighResolution);
    setUpPrinter(*printer);
    m_preview = new QPrintPreviewDialog(printer, this);
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    m_preview->setWindowTitle(u"打印预览"_s);
    // The printer goes with the preview.
    connect(m_preview, &QObject::destroyed, this, [this, printer] {
        delete printer;
        m_preview = nullptr;
    });
    // Painted anew for every preview and print, so it shows the paper as it is then.
    connect(m_preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        QPainter painter(target);
        const QRectF page(QPointF(0, 0), target->pageRect(QPrinter::DevicePixel).size());
        paintPaper(painter, page, [target] { return target->newPage(); });
    });
    m_preview->open();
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
    HandwritingPad &pad = m_services.pad;
    if (pad.isRunning())
        pad.close();
    else if (!pad.start())
        ShowPadStartFailure(m_services.dialogs, m_services.shell.window());
}
