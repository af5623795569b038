/*
 * Runs a multiple-choice word-pair exercise on a scrolling paper next to a result panel that stays
 * hidden until hand-in. The constructor builds the paper, the answer panel and the button bar, and
 * the first show calls FormShow, which colours the paper, sets the title and calls showtimu.
 * showtimu clears the previous rows, restarts the study clock and stacks new rows down the paper,
 * using m_nextTop as the running top edge. Option clicks only set each row's mark; btnkeyClick
 * reads the marks, places the tick or cross pictures, records each answer and the score, and
 * widens the answer panel through layOutFrame, which sizes everything from m_answerWidth and
 * whether the button bar is visible.
 */
#include "topics/ui/Tfrm_jinfanci_study.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "exams/AnswerSheet.h"
#include "media/SoundChannel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/PagedPrint.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"
#include "topics/WordPairTables.h"
#include "topics/ui/TopicClock.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A static shared by every instance: btnbgClick overwrites it, so later exercises open in the last
// chosen colour.
QColor Tfrm_jinfanci_study::StudyBackground = QColor(209, 254, 236);

namespace {

// The title strip at the top of the paper; the first question starts at this height.
constexpr int kTitleHeight = 64;
constexpr int kAnswerWidth = 200;
constexpr int kWordPixels = 29;   // 宋体 22 point
constexpr int kOptionPixels = 28; // 宋体 21 point
// Each option button is this tall, so an answer row comes out kOptionHeight + 2 pixels high in
// addQuestion.
constexpr int kOptionHeight = 21 + 18;
// Pixels moved per wheel notch, applied through the scroll bar's single step.
constexpr int kScrollStep = 10;
const QColor kWordGreen = Look::Green;
const QColor kResultRed(202, 0, 0);

QFont songFont(int pixels, bool bold)
{
    return Look::pixelFont(u"宋体"_s, pixels, bold);
}

} // namespace

Tfrm_jinfanci_study::Tfrm_jinfanci_study(ShellServices &services, TopicState &topic, TopicClock &studyClock,
                                         QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_topic(topic)
    , m_studyClock(studyClock)
{
    setObjectName(u"frm_jinfanci_study"_s);
    setWindowTitle(u"专项学习"_s);
    // close() in btnexitClick therefore destroys the window, and the destructor stops the clock
    // and drops the parent filter.
    setAttribute(Qt::WA_DeleteOnClose);
    createPaper();
    createAnswerPanel();
    createButtons();
    if (parent) {
        // The window follows every parent resize through eventFilter, so it always fills the
        // parent's rect.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

Tfrm_jinfanci_study::~Tfrm_jinfanci_study()
{
    // Stops the shared clock even when the window goes without 返回 having been pressed.
    m_studyClock.stop();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

void Tfrm_jinfanci_study::createPaper()
{
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(u"ScrollBox1"_s);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The paper is not resized by the scroll area; showtimu and layOutFrame set its size by hand
    // so it can grow taller than the viewport and scroll.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->verticalScrollBar()->setSingleStep(kScrollStep);
    // Wheel events on the viewport are caught in eventFilter so scrolling always moves by
    // kScrollStep.
    ScrollBox1->viewport()->installEventFilter(this);
    m_paper = new QWidget;
    m_paper->setObjectName(u"paper"_s);
    ScrollBox1->setWidget(m_paper);
    lblbiaoti = new QLabel(m_paper);
    lblbiaoti->setObjectName(u"lblbiaoti"_s);
    lblbiaoti->setAlignment(Qt::AlignCenter);
    lblbiaoti->setFont(songFont(30, true));
    Look::setTextColour(lblbiaoti, QColor(204, 0, 0));
}

void Tfrm_jinfanci_study::createButtons()
{
    // "返回" lies under the button panel: it is reached once the panel goes.
    btnexit = new QPushButton(u"返回"_s, this);
    btnexit->setObjectName(u"btnexit"_s);
    btnexit->setFont(songFont(18, true));
    btnexit->setCursor(Qt::PointingHandCursor);
    btnexit->resize(96, 40);
    connect(btnexit, &QPushButton::clicked, this, &Tfrm_jinfanci_study::btnexitClick);

    pnl_button = new QWidget(this);
    pnl_button->setObjectName(u"pnl_button"_s);
    auto *row = new QHBoxLayout(pnl_button);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(6);
    m_counts = new QButtonGroup(this);
    const auto countButton = [&](int count) {
        auto *button = new QRadioButton(QString::number(count) + u"题"_s, pnl_button);
        // The object names come from count / 10, giving rb1, rb2 and rb3.
        button->setObjectName(u"rb"_s + QString::number(count / 10));
        // rb1Click reads this tag both to take the new count and to restore the check on cancel.
        button->setProperty("tag", count);
        button->setFont(songFont(18, true));
        button->setCursor(Qt::PointingHandCursor);
        m_counts->addButton(button);
        row->addWidget(button);
        // All three count buttons share rb1Click, which is told which button was pressed.
        connect(button, &QRadioButton::clicked, this, [this, button] { rb1Click(button); });
        return button;
    };
    rb1 = countButton(10);
    rb2 = countButton(20);
    rb3 = countButton(30);
    row->addSpacing(10);
    const auto pushButton = [&](const QString &name, const QString &caption) {
        auto *button = new QPushButton(caption, pnl_button);
        button->setObjectName(name);
        button->setFont(songFont(18, true));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(36);
        row->addWidget(button);
        return button;
    };
    btnkey = pushButton(u"btnkey"_s, u"交卷"_s);
    Look::setTextColour(btnkey, Look::Maroon);
    btnprint = pushButton(u"btnprint"_s, u"打印"_s);
    btnbg = pushButton(u"btnbg"_s, u"背景"_s);
    btnbg->setToolTip(u"点击我，可以更改练习背景"_s);
    connect(btnkey, &QPushButton::clicked, this, &Tfrm_jinfanci_study::btnkeyClick);
    connect(btnprint, &QPushButton::clicked, this, &Tfrm_jinfanci_study::btnprintClick);
    connect(btnbg, &QPushButton::clicked, this, &Tfrm_jinfanci_study::btnbgClick);
    // Gives the bar its final width now, because layOutFrame uses that width to place it at the
    // top-right corner.
    pnl_button->adjustSize();
}

void Tfrm_jinfanci_study::createAnswerPanel()
{
    pnl_answer = new QWidget(this);
    pnl_answer->setObjectName(u"pnl_answer"_s);
    Look::setFill(pnl_answer, kResultRed);
    auto *column = new QVBoxLayout(pnl_answer);
    column->setContentsMargins(8, 10, 8, 8);
    QLabel *header = Look::label(pnl_answer, songFont(24, true), Qt::yellow, u"测试情况"_s);
    header->setAlignment(Qt::AlignCenter);
    column->addWidget(header);
    auto *grid = new QGridLayout;
    const QString captions[] = {u"成绩："_s, u"做对："_s, u"做错："_s};
    // Pointers to the member pointers, so the loop can create and store the three value labels.
    QLabel **values[] = {&lbl_score, &lbl_right, &lbl_wrong};
    const QString names[] = {u"lbl_score"_s, u"lbl_right"_s, u"lbl_wrong"_s};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(Look::label(pnl_answer, songFont(20, true), Qt::white, captions[i]), i, 0);
        *values[i] = Look::label(pnl_answer, songFont(22, true), Qt::yellow);
        (*values[i])->setObjectName(names[i]);
        grid->addWidget(*values[i], i, 1);
    }
    column->addLayout(grid);
    column->addSpacing(6);
    column->addWidget(Look::label(pnl_answer, songFont(18, true), Qt::white, u"题目答案"_s));
    memo_key = new QPlainTextEdit(pnl_answer);
    memo_key->setObjectName(u"memo_key"_s);
    memo_key->setReadOnly(true);
    memo_key->setFont(songFont(16, false));
    column->addWidget(memo_key, 1);
}

void Tfrm_jinfanci_study::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void Tfrm_jinfanci_study::closeEvent(QCloseEvent *event)
{
    m_studyClock.stop();
    QWidget::closeEvent(event);
}

void Tfrm_jinfanci_study::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutFrame();
}

bool Tfrm_jinfanci_study::eventFilter(QObject *watched, QEvent *event)
{
    // Keeps the window covering the parent after the parent is resized.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    } else if (watched == ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        FormMouseWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        return true;
    } else if (event->type() == QEvent::Enter || event->type() == QEvent::Leave
               || event->type() == QEvent::MouseButtonPress) {
        for (const QuestionRow &row : std::as_const(m_rows)) {
            if (watched != row.wordLine)
                continue;
            if (event->type() == QEvent::MouseButtonPress)
                playWord(row.question.word);
            else
                Look::setTextColour(row.wordLine, event->type() == QEvent::Enter ? Qt::red : kWordGreen);
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_jinfanci_study::wheelEvent(QWheelEvent *event)
{
    FormMouseWheel(event->angleDelta().y());
    event->accept();
}

void Tfrm_jinfanci_study::FormMouseWheel(int delta)
{
    // A wheel movement with no vertical part does nothing.
    if (delta == 0)
        return;
    // A negative delta (wheel turned towards the user) moves the paper down by one step, a
    // positive one moves it up.
    ScrollBox1->verticalScrollBar()->triggerAction(delta < 0 ? QAbstractSlider::SliderSingleStepAdd
                                                             : QAbstractSlider::SliderSingleStepSub);
}

void Tfrm_jinfanci_study::layOutFrame()
{
    // m_answerWidth is 0 before hand-in, so the paper takes the full width; after 交卷 it is 200 and
    // the result panel takes the right edge.
    ScrollBox1->setGeometry(0, 0, width() - m_answerWidth, height());
    pnl_answer->setGeometry(width() - m_answerWidth, 0, m_answerWidth, height());
    pnl_answer->setVisible(m_answerWidth > 0);
    // The bar sits 25 pixels from the right edge and 30 down; btnexit takes the same height beside
    // the answer panel, so while the bar is shown it covers btnexit.
    const QPoint corner(width() - pnl_button->width() - 25, 30);
    pnl_button->move(corner);
    btnexit->move(width() - m_answerWidth - btnexit->width() - 25, 30);
    // For example, at width 1000 with a 400-pixel bar the title is 575 wide; after hand-in (bar
    // hidden, answer width 200) it is 800.
    const int titleWidth = pnl_button->isVisible() ? width() - pnl_button->width() - 25 : width() - m_answerWidth;
    lblbiaoti->setGeometry(0, 0, std::max(titleWidth, 0), kTitleHeight);
    // The paper only ever widens here, never narrower than its current width.
    m_paper->resize(std::max(m_paper->width(), ScrollBox1->viewport()->width()), m_paper->height());
}

void Tfrm_jinfanci_study::FormShow()
{
    setPaperColour(StudyBackground);
    move(0, 0);
    if (parentWidget())
        resize(parentWidget()->size());
    // Every first show starts with 10 questions and the 10题 button checked.
    QuestionCount = 10;
    rb1->setChecked(true);
    lblbiaoti->setText(u"【"_s + m_topic.TopicTitle + u"练习】"_s);
    showtimu();
}

void Tfrm_jinfanci_study::showtimu()
{
    // Deletes the widgets of the previous set; markPicture is null until the first hand-in, and
    // deleting null does nothing.
    for (const QuestionRow &row : std::as_const(m_rows)) {
        delete row.wordLine;
        delete row.answerRow;
        delete row.markPicture;
    }
    m_rows.clear();
    lblist.clear();
    m_keyLines.clear();
    memo_key->clear();
    m_score.reset();
    // Back to the answering layout: no result panel, button bar shown.
    m_answerWidth = 0;
    pnl_button->show();
    layOutFrame();
    // Rows are stacked from just below the title.
    m_nextTop = kTitleHeight;

    m_services.shell.showTimeText(u"计时开始"_s);
    m_studyClock.reset();
    m_studyClock.start();

    // Unless a test has set a source, every set is drawn from a newly seeded generator, so
    // repeated sets differ.
    QRandomGenerator seeded(QRandomGenerator::global()->generate());
    QRandomGenerator &random = m_random ? *m_random : seeded;
    const QList<PairQuestion> drawn =
        DrawPairQuestions(TopicTable(m_topic), m_topic.range, QuestionCount, random,
                          PairRelations::builtIn().rule(TopicRelation(m_topic.TopicKind)));
    for (const PairQuestion &question : drawn) {
        lblist.append(QString::number(question.record));
        addQuestion(question);
        // The key line is numbered by the row count after adding, i.e. 1 for the first question.
        m_keyLines.append(PairAnswerKeyLine(int(m_rows.size()), question.correct));
    }
    memo_key->setPlainText(m_keyLines.join(u'\n'));
    // The paper is exactly as tall as the stacked rows, so the scroll range ends 25 pixels below
    // the last answer row.
    m_paper->resize(ScrollBox1->viewport()->width(), m_nextTop);
    ScrollBox1->verticalScrollBar()->setValue(0);
    // Keeps the title above any row that might overlap the top strip.
    lblbiaoti->raise();
}

void Tfrm_jinfanci_study::addQuestion(const PairQuestion &question)
{
    const int number = int(m_rows.size()) + 1;
    // Leaves a 50-pixel margin on the right of the word line.
    const int width = ScrollBox1->viewport()->width() - 50;
    QuestionRow row;
    row.question = question;

    row.wordLine = new QLabel(u" "_s + QString::number(number) + u"、"_s + question.word, m_paper);
    row.wordLine->setObjectName(u"word"_s + QString::number(number));
    row.wordLine->setFont(songFont(kWordPixels, true));
    row.wordLine->setWordWrap(true);
    row.wordLine->setCursor(Qt::PointingHandCursor);
    Look::setTextColour(row.wordLine, kWordGreen);
    // heightForWidth gives a wrapped word line its full height, so the answer row below starts
    // clear of it.
    row.wordLine->setGeometry(0, m_nextTop, width, row.wordLine->heightForWidth(width));
    row.wordLine->installEventFilter(this);
    row.wordLine->show();

    row.answerRow = new QWidget(m_paper);
    row.answerRow->setObjectName(u"answer"_s + QString::number(number));
    row.answerRow->setProperty("correct", QString(OptionLetter(question.correct)));
    Look::setFill(row.answerRow, StudyBackground);
    const QFont optionFont = songFont(kOptionPixels, false);
    int left = 2 * kOptionPixels;
    int bottom = 0;
    for (int i = 0; i < question.options.size(); ++i) {
        // The first two options are always shown; later ones are skipped when empty, and i is kept
        // so each option keeps its own letter.
        if (i >= 2 && question.options.at(i).isEmpty())
            continue;
        const QString caption = u"("_s + OptionLetter(i) + u"):"_s + question.options.at(i);
        auto *option = new QRadioButton(caption, row.answerRow);
        option->setObjectName(u"option"_s + QString::number(number) + OptionLetter(i));
        option->setFont(optionFont);
        option->setCursor(Qt::PointingHandCursor);
        Look::setTextColour(option, kWordGreen);
        // Width is the caption's characters times 28 pixels: "(A):大" has 5, so it is 140 wide and
        // the next option starts at 56 + 140 = 196.
        option->setGeometry(left, 0, int(caption.size()) * kOptionPixels, kOptionHeight);
        left = option->geometry().right() + 1;
        bottom = option->geometry().bottom() + 1;
        // Taken before the append below, so it equals this row's index in m_rows.
        const int rowIndex = int(m_rows.size());
        connect(option, &QRadioButton::clicked, this, [this, rowIndex, i] { optionClicked(rowIndex, i); });
        row.options.append(option);
    }
    // A 20-pixel gap separates the word line from its options.
    const int rowTop = row.wordLine->geometry().bottom() + 1 + 20;
    // The row is at least the word-line width, or wider if its options need it.
    row.answerRow->setGeometry(0, rowTop, std::max(width, left + 10), bottom + 2);
    row.answerRow->show();
    m_nextTop = row.answerRow->geometry().bottom() + 1 + 25;
    m_rows.append(row);
}

void Tfrm_jinfanci_study::optionClicked(int row, int option)
{
    QuestionRow &question = m_rows[row];
    // The last option clicked decides the mark; a question left unanswered keeps 0 and counts as
    // wrong.
    question.mark = option == question.question.correct ? 100 : 0;
}

void Tfrm_jinfanci_study::playWord(const QString &word)
{
    playCharacterSound(m_services, word.trimmed());
}

void Tfrm_jinfanci_study::rb1Click(QRadioButton *button)
{
    const Dialogs::Answer answer = m_services.dialogs.question(
        this, u"确定生成测试题目吗？"_s, u"是否生成所选题目数量的测试内容吗？\r\r点击确定，将重新生成测试题。"_s);
    // The click has already checked the new count button, so on cancel the button of the count in
    // use is checked again.
    if (answer != Dialogs::Answer::Ok) {
        // The button of the count in use stays the chosen one.
        for (QAbstractButton *other : m_counts->buttons())
            other->setChecked(other->property("tag").toInt() == QuestionCount);
        return;
    }
    QuestionCount = button->property("tag").toInt();
    showtimu();
}

void Tfrm_jinfanci_study::btnkeyClick()
{
    m_studyClock.stop();
    pnl_button->hide();
    m_answerWidth = kAnswerWidth;
    layOutFrame();
    int right = 0;
    int wrong = 0;
    for (QuestionRow &row : m_rows) {
        const bool isRight = row.mark == 100;
        const QPixmap picture(m_services.paths.resolve(MarkPicturePath(isRight ? MarkPicture::Right : MarkPicture::Wrong)));
        // A second 交卷 replaces the earlier picture instead of stacking another one.
        delete row.markPicture;
        row.markPicture = new QLabel(m_paper);
        row.markPicture->setObjectName(isRight ? u"dui"_s : u"cuo"_s);
        row.markPicture->setPixmap(picture);
        // The picture lets clicks through to the options it overlaps.
        row.markPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect answer = row.answerRow->geometry();
        // The picture sits from the middle of the answer row, its bottom 20 (right) or 40 (wrong)
        // pixels below the row's top.
        row.markPicture->setGeometry(answer.left() + answer.width() / 2,
                                     answer.top() - picture.height() + (isRight ? 20 : 40), picture.width(),
                                     picture.height());
        row.markPicture->show();
        row.markPicture->raise();
        (isRight ? right : wrong) += 1;
        // The options stand in order, A first; missing ones only at the end.
        QString given;
        for (qsizetype j = 0; j < row.options.size(); ++j)
            given = row.options.at(j)->isChecked() ? row.question.options.value(j) : given;
        m_services.childRecord.answered(u"jinfanci"_s, row.question.word, given,
                                        row.question.options.value(row.question.correct),
                                        isRight ? RecordResult::Right : RecordResult::Wrong);
    }
    lbl_right->setText(QString::number(right) + u"题"_s);
    lbl_wrong->setText(QString::number(wrong) + u"题"_s);
    // Empty when there were no questions; then no score text, record or sound follows.
    m_score = ShareOfRightScore(right, wrong);
    // An exercise without questions (a range with no words) has no score.
    lbl_score->setText(m_score ? QString::number(*m_score) + u"分"_s : QString());
    if (m_score)
        m_services.childRecord.scored(u"jinfanci"_s, m_topic.TopicKind + u"练习"_s, *m_score);
    if (m_score) {
        SoundChannel &channel = m_services.wordSound;
        // Frees whatever the channel held before playing the feedback sound for this score.
        channel.free();
        channel.playFile(m_services.paths.resolve(FeedbackSound(*m_score)));
    }
    // Keeps 返回, now uncovered by the hidden bar, above the other widgets.
    btnexit->raise();
    memo_key->setFocus();
}

int Tfrm_jinfanci_study::paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage)
{
    return PaintPaper(painter, *m_paper, page, newPage);
}

void Tfrm_jinfanci_study::btnprintClick()
{
    // Scrolls to the top first, so the paper is previewed from its first line.
    ScrollBox1->verticalScrollBar()->setValue(0);
    // Held in a QPointer, which becomes null once the preview dialog is destroyed.
    m_preview = OpenPrintPreview(this, u"打印预览"_s, u"晨读乐园"_s,
                                 [this](QPainter &painter, const QRectF &page, const std::function<bool()> &newPage) {
                                     return paintPaper(painter, page, newPage);
                                 });
}

void Tfrm_jinfanci_study::setPaperColour(const QColor &colour)
{
    Look::setFill(ScrollBox1->viewport(), colour);
    Look::setFill(m_paper, colour);
    Look::setFill(pnl_button, colour);
    // Answer rows carry their own fill from addQuestion, so they are recoloured one by one.
    for (const QuestionRow &row : std::as_const(m_rows))
        Look::setFill(row.answerRow, colour);
}

void Tfrm_jinfanci_study::btnbgClick()
{
    const QColor colour = m_services.dialogs.chooseColor(this, StudyBackground);
    // A cancelled colour dialog gives an invalid colour, and nothing changes.
    if (!colour.isValid())
        return;
    StudyBackground = colour;
    setPaperColour(colour);
    m_paper->update();
}

void Tfrm_jinfanci_study::btnexitClick()
{
    m_studyClock.stop();
    close();
    // With WA_DeleteOnClose the deletion after close() is deferred, so the signal is still sent by
    // a live object.
    Q_EMIT returned();
}
