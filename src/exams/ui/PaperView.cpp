#include "exams/ui/PaperView.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "exams/MeasuredLayout.h"
#include "exams/PaperLayout.h"
#include "exams/ui/WrappedText.h"
#include "media/SoundChannel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);

constexpr int kScrollStep = 10;
constexpr int kMissingPicture = 105;

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// A radio button whose caption wraps inside its width, clickable all over:
// a long text option of a media choice.
class WrappedRadioButton final : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

    // Where the caption starts, right of the round indicator.
    int textLeft() const
    {
        return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this)
            + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    }
    // The height the caption needs in `width`, at least `least`.
    int heightFor(int width, int least) const
    {
        const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - textLeft()), 100000),
                                                        Qt::TextWordWrap, text());
        return std::max(least, bounds.height() + 8);
    }

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        option.rect = QRect(indicator.x(), (height() - indicator.height()) / 2, indicator.width(), indicator.height());
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(textLeft(), 0, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }
};

int bottomOf(const QRect &rect)
{
    return rect.y() + rect.height();
}

bool isMultipleChoice(QuestionKind kind)
{
    return kind == QuestionKind::MultipleChoiceList || kind == QuestionKind::MultipleChoiceRow;
}

// A label that answers a left click.
class ClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && onClick) {
            onClick();
            event->accept();
            return;
        }
        QLabel::mousePressEvent(event);
    }
};

// A heading: red while the mouse is over it, green again when it leaves.
class HeadingLabel final : public ClickLabel
{
public:
    using ClickLabel::ClickLabel;
    bool hover = false;

protected:
    void enterEvent(QEnterEvent *event) override
    {
        if (hover)
            setTextColour(this, kRed);
        ClickLabel::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        if (hover)
            setTextColour(this, kGreen);
        ClickLabel::leaveEvent(event);
    }
};

// A question text drawn line by line at a fixed pitch, the pitch the blank
// boxes are placed by, so that a box on the second line sits on it.
class QuestionText final : public QWidget
{
public:
    QuestionText(const QString &text, const QFont &font, QWidget *parent)
        : QWidget(parent)
        , m_lines(text.split(u'\n'))
        , m_pitch(QFontMetrics(font).lineSpacing())
    {
        setFont(font);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    int linePitch() const { return m_pitch; }

    QSize naturalSize() const
    {
        const QFontMetrics metrics(font());
        int width = 0;
        for (const QString &line : m_lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        return {width, static_cast<int>(m_lines.size()) * m_pitch};
    }
    // Where the text's last line ends, from the widget's top-left.
    QPoint lastLineEnd() const
    {
        return {QFontMetrics(font()).horizontalAdvance(m_lines.last()),
                static_cast<int>(m_lines.size() - 1) * m_pitch};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        const int baseline = (m_pitch + metrics.ascent() - metrics.descent()) / 2;
        for (qsizetype i = 0; i < m_lines.size(); ++i)
            painter.drawText(0, static_cast<int>(i) * m_pitch + baseline, m_lines.at(i));
    }

private:
    QStringList m_lines;
    int m_pitch;
};

// The linking panel and its drawing surface: a line of width 3 from the
// middle of the right edge of each left label to the middle of the left
// edge of the right label it is linked with.
class LinkingPanel final : public QWidget
{
public:
    LinkingPanel(int labelCount, QWidget *parent)
        : QWidget(parent)
        , board(labelCount)
    {
    }

    LinkingBoard board;
    QList<ClickLabel *> labels;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kRed, 3));
        for (const auto &[left, right] : board.links()) {
            const QRect from = labels.at(left - 1)->geometry();
            const QRect to = labels.at(right - 1)->geometry();
            painter.drawLine(QPoint(from.x() + from.width(), from.center().y()), QPoint(to.x(), to.center().y()));
        }
    }
};

// A small loudspeaker for the dictation box.
QPixmap speakerPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 110, 200));
    QPainterPath body;
    body.moveTo(s * 0.12, s * 0.38);
    body.lineTo(s * 0.3, s * 0.38);
    body.lineTo(s * 0.52, s * 0.16);
    body.lineTo(s * 0.52, s * 0.84);
    body.lineTo(s * 0.3, s * 0.62);
    body.lineTo(s * 0.12, s * 0.62);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 110, 200), std::max(1.5, s / 14), Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(s * 0.42, s * 0.3, s * 0.3, s * 0.4), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(s * 0.38, s * 0.16, s * 0.5, s * 0.68), -50 * 16, 100 * 16);
    return pixmap;
}

// An answer box: red text, centred, over an underline, on the paper itself.
class AnswerBox final : public QLineEdit
{
public:
    AnswerBox(const QFont &font, QWidget *parent)
        : QLineEdit(parent)
    {
        setFont(font);
        setFrame(false);
        setAlignment(Qt::AlignCenter);
        setTextMargins(0, 0, 0, 0);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, Qt::red);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QColor(127, 127, 127));
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }
};

// The options of a choice question that are present: their captions and
// their numbers (0 for A … 5 for F).
void presentOptions(const TestQuestion &q, int count, QStringList &captions, QList<int> &letters)
{
    for (int i = 0; i < count; ++i) {
        if (q.has(2 + i)) {
            letters.append(i);
            captions.append(OptionCaption(i, q.item(2 + i)));
        }
    }
}

} // namespace

struct PaperView::Block
{
    Block(const TestQuestion &question, QuestionKind questionKind, int top, int blockNumber)
        : q(question)
        , kind(questionKind)
        , number(blockNumber)
        , y(top)
        , bottom(top)
    {
    }

    const TestQuestion &q;
    QuestionKind kind = QuestionKind::Unknown;
    int number = 0; // b
    int y = 0;
    int headingBottom = 0;
    int headingEm = 0;
    int twoEm = 0;
    QLabel *heading = nullptr;
    PicturePlace place = PicturePlace::None;
    QuestionText *text = nullptr;  // family A
    WrappedText *wrapped = nullptr; // family B
    QPoint textEnd;                 // where the text's last line ends
    QRect textRect;
    int textWidth = 0;
    int textEm = 0;
    QLabel *picture = nullptr;
    QRect pictureRect;
    int bottom = 0;

    int textBottom() const { return bottomOf(textRect); }
};

PaperView::Style PaperView::Style::lessonTest()
{
    return {};
}

PaperView::Style PaperView::Style::paper(const QString &editionCode)
{
    Style style;
    style.numberedHeadings = false;
    style.highestType = 16;
    style.oneRowOptionWidth = 230;
    style.freeBoxHeight = 300;
    style.freeBoxAcrossPaper = true;
    style.textSizeOffset = -1;
    style.paperPictures = true;
    style.pictureFolder = u"Data\\TestPicture\\"_s + editionCode;
    style.marks.blankWrongOffset = -8;
    style.marks.freeHasNoKey = false;
    return style;
}

PaperView::Style PaperView::Style::lessonTestB(const QString &editionCode, const QString &paperFolder,
                                               SoundChannel *listening)
{
    Style style;
    style.table = TypeTable::B;
    style.numberedHeadings = false;
    style.highestType = 15;
    style.freeBoxAcrossPaper = true;
    style.paperPictures = true;
    style.pictureFolder = u"Data\\"_s + editionCode + u"\\TestPicture\\"_s + paperFolder;
    style.listeningFolder = u"Data\\"_s + editionCode + u"\\TestSound\\"_s + paperFolder;
    style.listening = listening;
    style.marks.blankWrongOffset = -8;
    style.marks.freeHasNoKey = false;
    return style;
}

PaperView::PaperView(ShellServices &services, const Style &style, QWidget *parent)
    : QScrollArea(parent)
    , m_services(services)
    , m_style(style)
    , m_paper(new QWidget)
    , m_sheet(style.table == TypeTable::B)
{
    setObjectName(u"ScrollBox1"_s);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The paper keeps one width: a scroll bar that came with its height would narrow it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setTracking(true);
    m_paper->setObjectName(u"paper"_s);
    m_paper->setAutoFillBackground(true);
    setWidget(m_paper);
    setPaperColour(QColor::fromRgb(services.state.testLook.lessonTestColor));
}

PaperView::~PaperView()
{
    if (m_wheelArea)
        qApp->removeEventFilter(this);
}

void PaperView::setStyle(const Style &style)
{
    Q_ASSERT(!m_built);
    m_style = style;
    m_sheet = AnswerSheet(style.table == TypeTable::B);
}

void PaperView::setPaperColour(const QColor &colour)
{
    m_colour = colour;
    QPalette palette = m_paper->palette();
    palette.setColor(QPalette::Window, colour);
    m_paper->setPalette(palette);
    QPalette own = viewport()->palette();
    own.setColor(QPalette::Window, colour);
    viewport()->setPalette(own);
}

QFont PaperView::testFont(int points, bool bold) const
{
    QFont font(m_services.state.testLook.fontName);
    font.setPixelSize(EmPixels(points));
    font.setBold(bold);
    return font;
}

QLabel *PaperView::addLabel(const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new ClickLabel(m_paper);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    setTextColour(label, colour);
    label->show();
    return label;
}

void PaperView::keep(QWidget *control, const QRect &rect, Block &block)
{
    control->setGeometry(rect);
    block.bottom = std::max(block.bottom, bottomOf(rect));
}

void PaperView::build(const QList<TestQuestion> &questions, int top)
{
    if (m_built)
        return;
    m_built = true;
    m_paper->resize(viewport()->width(), viewport()->height());
    int y = top;
    for (const TestQuestion &question : questions)
        y = m_style.table == TypeTable::B ? buildQuestionB(question, y) : buildQuestion(question, y);
    if (m_style.table == TypeTable::B) {
        for (QString &line : m_keyLines)
            line = TableBAnswerList(line);
    }
    m_bottom = y;
    m_builtWidth = m_paper->width();
    resizePaper();
}

QuestionKind PaperView::kindOf(const TestQuestion &question) const
{
    return question.type > m_style.highestType ? QuestionKind::Unknown : KindOf(m_style.table, question.type);
}

int PaperView::buildQuestion(const TestQuestion &q, int y)
{
    const QuestionKind kind = kindOf(q);
    if (kind == QuestionKind::Unknown)
        return y;
    Block block(q, kind, y, ++m_blockNumber);
    switch (kind) {
    case QuestionKind::Brackets:
    case QuestionKind::PinyinBrackets:
    case QuestionKind::TrueFalseBrackets:
    case QuestionKind::LowLine:
    case QuestionKind::ParentBrackets:
    case QuestionKind::ParentLowLine:
        addHeading(block, false);
        addTextAndPicture(block, false);
        addBlanks(block);
        break;
    case QuestionKind::SingleChoiceList:
    case QuestionKind::MultipleChoiceList:
        addHeading(block, false);
        addTextAndPicture(block, true);
        addChoices(block);
        break;
    case QuestionKind::SingleChoiceRow:
    case QuestionKind::MultipleChoiceRow:
        addHeading(block, false);
        addTextAndPicture(block, false);
        addOneRowChoices(block);
        break;
    case QuestionKind::Linking:
        addHeading(block, false);
        addLinking(block);
        break;
    case QuestionKind::StrikeOut:
        addHeading(block, false);
        addTextAndPicture(block, false);
        addStrikeOut(block);
        break;
    case QuestionKind::Dictation:
        addHeading(block, true);
        addDictation(block);
        break;
    case QuestionKind::OpenAnswer:
        addHeading(block, true);
        addTextAndPicture(block, false);
        addFreeAnswer(block);
        break;
    case QuestionKind::Reading:
        addReading(block);
        break;
    case QuestionKind::SectionTitle:
        addSectionHeader(block);
        break;
    default:
        return y;
    }
    if (const std::optional<QString> key = AnswerKeyText(q, TypeTable::A))
        m_keyLines.append(AnswerKeyLine(++m_keyNumber, *key));
    return block.bottom + 40;
}

void PaperView::addHeading(Block &block, bool naturalWidth)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    const bool numbered = m_style.numberedHeadings;
    auto *label = new HeadingLabel(m_paper);
    label->setObjectName(u"lbl_pnl"_s + QString::number(block.number));
    label->setTextFormat(Qt::PlainText);
    label->setText(numbered ? u" "_s + QString::number(block.number) + u"、"_s + q.bt : q.bt);
    // A paper's headings are in the size of its texts, less one.
    const int headingSize = numbered ? state.testLook.headingFontSize : state.testLook.textFontSize - 1;
    label->setFont(testFont(headingSize, numbered));
    setTextColour(label, numbered ? kGreen : kNavy);
    label->hover = numbered;
    block.headingEm = EmPixels(headingSize);
    block.twoEm = 2 * block.headingEm;
    const int left = numbered ? 0 : 20;
    int width = naturalWidth ? label->sizeHint().width() : m_paper->width() - 50;
    label->setWordWrap(!naturalWidth);
    const int height = naturalWidth ? label->sizeHint().height() : label->heightForWidth(width);
    if (q.bt.isEmpty() && numbered) {
        // Moved up out of the way and sent behind; the choices in one row
        // then start their text higher, the others keep the heading's space.
        label->setGeometry(left, block.y - height, width, height);
        label->lower();
        if (block.kind == QuestionKind::SingleChoiceRow)
            block.headingBottom = block.y - 40;
        else if (block.kind == QuestionKind::MultipleChoiceRow)
            block.headingBottom = block.y - height - 40;
        else
            block.headingBottom = block.y + height;
    } else if (q.bt.isEmpty()) {
        // A paper's empty heading takes no room, and the question moves up
        // to where the previous one ended.
        label->setGeometry(left, block.y, width, 0);
        block.headingBottom = block.y - 40;
    } else {
        label->setGeometry(left, block.y, width, height);
        block.headingBottom = block.y + height;
        block.bottom = std::max(block.bottom, block.headingBottom);
    }
    // The heading reads itself aloud in the first grades only.
    if (state.currentBook < 5) {
        label->setCursor(Qt::PointingHandCursor);
        const QString sound = q.headingSound();
        label->onClick = [this, sound] { playHeadingSound(sound); };
    }
    label->show();
    block.heading = label;
}

QSize PaperView::loadPicture(Block &block)
{
    const TestQuestion &q = block.q;
    block.place = PicturePlaceOf(q.item11, q.hasPicture());
    if (block.place == PicturePlace::None)
        return {};
    block.picture = new QLabel(m_paper);
    block.picture->setObjectName(u"img_pic"_s + QString::number(block.number));
    const QPixmap pixmap(m_services.paths.resolveName(m_style.pictureFolder, q.pictureFile()));
    if (pixmap.isNull())
        return {kMissingPicture, kMissingPicture};
    block.picture->setPixmap(pixmap);
    return pixmap.size();
}

void PaperView::addTextAndPicture(Block &block, bool choice)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    const QSize pictureSize = loadPicture(block);
    const int textPoints = state.testLook.textFontSize + m_style.textSizeOffset;
    block.textEm = EmPixels(textPoints);
    auto *text = new QuestionText(DisplayText(q.item(1)), testFont(textPoints), m_paper);
    setTextColour(text, Qt::black);
    text->setObjectName(u"lbl_nr"_s + QString::number(block.number));
    const QSize natural = text->naturalSize();

    BlockMetrics metrics;
    metrics.paperWidth = m_paper->width();
    metrics.twoEm = block.twoEm;
    metrics.headingBottom = block.headingBottom;
    metrics.picture = pictureSize;
    metrics.textHeight = natural.height();
    metrics.choice = choice;
    TextAndPicture placed = PlaceTextAndPicture(block.place, metrics);
    centrePicture(block, placed.picture);
    QSize textSize = natural;
    if (block.place == PicturePlace::Left)
        textSize.setHeight(std::max(natural.height(), pictureSize.height()));
    block.textRect = QRect(placed.text, textSize);
    block.textWidth = placed.textWidth;
    keep(text, block.textRect, block);
    text->show();
    block.text = text;
    block.textEnd = block.textRect.topLeft() + text->lastLineEnd();
    if (block.picture) {
        block.pictureRect = placed.picture;
        keep(block.picture, block.pictureRect, block);
        block.picture->show();
    }
}

void PaperView::centrePicture(const Block &block, QRect &picture) const
{
    if (!m_style.paperPictures || !block.picture
        || !PictureCentredInWindow(block.kind, block.place, picture.width()))
        return;
    const int windowWidth = parentWidget() ? parentWidget()->width() : width();
    picture.moveLeft(windowWidth / 2 - picture.width() / 2);
}

void PaperView::placePictureBelow(Block &block, int top)
{
    // A picture under the text goes under the answer controls that follow it.
    if (block.place != PicturePlace::Bottom || !block.picture)
        return;
    block.pictureRect.moveTop(top + 10);
    keep(block.picture, block.pictureRect, block);
}

void PaperView::addBlanks(Block &block)
{
    const TestQuestion &q = block.q;
    const bool lowLines = block.kind == QuestionKind::LowLine || block.kind == QuestionKind::ParentLowLine;
    const bool byHand = FactsOf(block.kind).byHand;
    const bool trueFalse = block.kind == QuestionKind::TrueFalseBrackets;
    const bool pinyinAbove = block.kind == QuestionKind::PinyinBrackets;
    const QString marker = QString::fromUtf16(lowLines ? kLowLineMarker : kBracketMarker);
    const QList<QPoint> places = FixedCellBoxes(DisplayText(q.item(1)), marker, block.textRect.topLeft(),
                                                block.textWidth, block.textEm, pinyinAbove, block.text->linePitch());
    const QFont answerFont = testFont(m_services.state.testLook.answerFontSize);
    for (int k = 0; k < 4; ++k) {
        const QString answer = q.item(2 + k);
        const bool visible = k < places.size();
        AnswerSlot slot;
        slot.kind = trueFalse ? SlotKind::TrueFalse : SlotKind::Blank;
        slot.key = answer;
        slot.points = q.points();
        slot.visible = visible;
        slot.state = !visible ? SlotState::Untouched : byHand ? SlotState::NeedsCheck : SlotState::Wrong;
        QWidget *box = nullptr;
        int height = block.text->linePitch();
        if (trueFalse) {
            auto *choice = new QComboBox(m_paper);
            choice->setFont(answerFont);
            choice->addItems({u"×"_s, u"√"_s});
            choice->setCurrentIndex(-1);
            setTextColour(choice, kGreen);
            height = std::max(height, choice->sizeHint().height() - 4);
            box = choice;
        } else {
            box = new AnswerBox(answerFont, m_paper);
        }
        box->setObjectName(u"txt_blank"_s + QString::number(block.number) + u'_' + QString::number(k + 1));
        slot.rect = QRect(places.value(k, block.textRect.topLeft()), QSize(BlankBoxWidth(block.textEm, answer), height));
        const int index = m_sheet.add(slot);
        m_slotWidgets.insert(index, box);
        if (visible) {
            keep(box, slot.rect, block);
            box->show();
        } else {
            box->setGeometry(slot.rect);
            box->hide();
        }
        if (auto *choice = qobject_cast<QComboBox *>(box)) {
            connect(choice, &QComboBox::activated, this, [this, index, choice](int) {
                m_sheet.chose(index, choice->currentText());
                m_paper->setFocus();
            });
        } else if (!byHand) {
            auto *edit = static_cast<QLineEdit *>(box);
            connect(edit, &QLineEdit::textChanged, this, [this, index](const QString &text) {
                m_sheet.typed(index, text);
            });
        }
    }
}

void PaperView::addChoices(Block &block)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    const bool multiple = isMultipleChoice(block.kind);
    QList<int> letters;
    QStringList captions;
    presentOptions(q, multiple ? 6 : 4, captions, letters);
    const int points = multiple ? state.testLook.choiceFontSize : state.testLook.buttonFontSize;
    const int em = EmPixels(points);
    const int height = OptionHeight(em);
    const int left = block.textRect.x();
    const int top = ChoicePanelTop(block.place, false, block.pictureRect, block.textBottom());
    const int width = ChoicePanelWidth(block.place, m_paper->width(), left, block.pictureRect, block.textRect.width());
    const bool oneRow =
        !multiple && SingleChoiceInOneRow(block.place, {q.item(2), q.item(3), q.item(4), q.item(5)});
    const QList<QRect> options = oneRow ? OptionsInRow(captions, em, height, m_style.oneRowOptionWidth)
                                        : ListedOptions(static_cast<int>(captions.size()), width, height);
    const QRect panelRect(QPoint(left, top), OptionsPanelSize(options, width));
    addOptions(block, captions, letters, options, points, panelRect);
    placePictureBelow(block, bottomOf(panelRect));
}

void PaperView::addOneRowChoices(Block &block)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    const bool multiple = isMultipleChoice(block.kind);
    QList<int> letters;
    QStringList captions;
    presentOptions(q, multiple ? 6 : 4, captions, letters);
    const int points = multiple ? state.testLook.choiceFontSize : state.testLook.buttonFontSize;
    const int em = EmPixels(points);
    const QList<QRect> options = OptionsInRow(captions, em, OptionHeight(em));
    const QRect panelRect(QPoint(block.textRect.x(), ChoicePanelTop(block.place, true, {}, block.textBottom())),
                          OptionsPanelSize(options, 0));
    addOptions(block, captions, letters, options, points, panelRect);
}

// The panel "pnl" + b of a choice question with its radio buttons (types 2
// and 4) or check boxes (3 and 5), one slot for the group.
void PaperView::addOptions(Block &block, const QStringList &captions, const QList<int> &letters,
                           const QList<QRect> &options, int points, const QRect &panelRect)
{
    const TestQuestion &q = block.q;
    const bool multiple = isMultipleChoice(block.kind);
    AnswerSlot slot;
    slot.kind = multiple ? SlotKind::MultipleChoice : SlotKind::Choice;
    slot.key = multiple ? q.item(8) : q.item(6);
    slot.state = SlotState::Wrong;
    slot.points = q.points();
    slot.rect = panelRect;
    const int index = m_sheet.add(slot);

    auto *panel = new QWidget(m_paper);
    panel->setObjectName(u"pnl"_s + QString::number(block.number));
    m_slotWidgets.insert(index, panel);
    const QFont font = testFont(points);
    QList<QAbstractButton *> buttons;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QAbstractButton *button = multiple ? static_cast<QAbstractButton *>(new QCheckBox(captions.at(i), panel))
                                           : new QRadioButton(captions.at(i), panel);
        button->setFont(font);
        setTextColour(button, kGreen);
        button->setGeometry(options.at(i));
        button->setProperty("option", letters.at(i));
        buttons.append(button);
    }
    for (QAbstractButton *button : std::as_const(buttons)) {
        connect(button, &QAbstractButton::clicked, this, [this, index, buttons, button, multiple] {
            if (!multiple) {
                m_sheet.chose(index, QString(QChar(u'A' + button->property("option").toInt())));
                return;
            }
            QList<bool> ticked(6, false);
            for (QAbstractButton *option : buttons)
                ticked[option->property("option").toInt()] = option->isChecked();
            m_sheet.ticked(index, ticked);
        });
    }
    keep(panel, panelRect, block);
    panel->show();
}

void PaperView::addLinking(Block &block)
{
    const TestQuestion &q = block.q;
    const QString key = q.item(9);
    const int count = LinkingLabelCount(key);
    const QFont font = testFont(m_services.state.testLook.textFontSize);
    const QFontMetrics metrics(font);
    QList<QSize> sizes;
    QStringList captions;
    for (int n = 1; n <= count; ++n) {
        captions.append(LinkingLabelCaption(n, q.item(n)));
        sizes.append(QSize(metrics.horizontalAdvance(captions.last()) + 4, metrics.height()));
    }
    const LinkingLayout layout = LayOutLinking(sizes);
    QRect panelRect(0, block.headingBottom + 10, m_paper->width() - 20, layout.panelHeight);
    // On a paper the panel takes the place of a question text beside, above
    // or below the picture.
    const QSize pictureSize = m_style.paperPictures ? loadPicture(block) : QSize();
    if (block.picture) {
        BlockMetrics metrics;
        metrics.paperWidth = m_paper->width();
        metrics.twoEm = block.twoEm;
        metrics.headingBottom = block.headingBottom;
        metrics.picture = pictureSize;
        metrics.textHeight = layout.panelHeight;
        const TextAndPicture placed = PlaceTextAndPicture(block.place, metrics);
        if (block.place == PicturePlace::Left || block.place == PicturePlace::Right)
            panelRect = QRect(placed.text, QSize(placed.textWidth, layout.panelHeight));
        else
            panelRect.moveTop(placed.text.y());
        block.pictureRect = placed.picture;
        keep(block.picture, block.pictureRect, block);
        block.picture->show();
    }

    AnswerSlot slot;
    slot.kind = SlotKind::Linking;
    slot.key = key;
    slot.state = SlotState::Wrong;
    slot.points = q.points();
    slot.rect = panelRect;
    const int index = m_sheet.add(slot);

    auto *panel = new LinkingPanel(count, m_paper);
    panel->setObjectName(u"pnl"_s + QString::number(block.number));
    m_slotWidgets.insert(index, panel);
    const auto recolour = [panel] {
        for (int n = 1; n <= panel->labels.size(); ++n) {
            const bool red = panel->board.isLinked(n) || panel->board.selected() == n;
            setTextColour(panel->labels.at(n - 1), red ? kRed : Qt::black);
        }
    };
    for (int n = 1; n <= count; ++n) {
        auto *label = new ClickLabel(panel);
        label->setObjectName(u"lbl_lx"_s + QString::number(block.number) + u'_' + QString::number(n));
        label->setTextFormat(Qt::PlainText);
        label->setText(captions.at(n - 1));
        label->setFont(font);
        label->setCursor(Qt::PointingHandCursor);
        label->setGeometry(layout.labels.at(n - 1));
        label->onClick = [this, panel, index, n, recolour] {
            if (panel->board.click(n) == LinkingBoard::Click::Linked) {
                const auto &[left, right] = panel->board.links().last();
                m_sheet.linked(index, left, right);
                panel->update();
            }
            recolour();
        };
        panel->labels.append(label);
    }
    auto *clear = new QPushButton(u"重新连线"_s, panel);
    clear->setObjectName(u"btn_clear"_s + QString::number(block.number));
    QFont buttonFont(u"仿宋_GB2312"_s);
    buttonFont.setPixelSize(16);
    buttonFont.setBold(true);
    clear->setFont(buttonFont);
    setTextColour(clear, kGreen);
    clear->setGeometry(layout.clearButton);
    const auto relink = [this, panel, index, recolour] {
        panel->board.clear();
        m_sheet.unlinked(index);
        recolour();
        panel->update();
    };
    connect(clear, &QPushButton::clicked, this, relink);
    relink();
    keep(panel, panelRect, block);
    panel->show();
}

void PaperView::addStrikeOut(Block &block)
{
    const TestQuestion &q = block.q;
    const QString key = q.item(8);
    const bool twoPairs = key.trimmed().size() > 1;
    // The words go on in the question text's font.
    const int textSize = m_services.state.testLook.textFontSize;
    const QFont font = testFont(m_style.table == TypeTable::B ? textSize - 1 : textSize);
    const QPoint end = block.textEnd;
    int x = end.x();
    QList<int> words; // item numbers of the choice words, their slots below
    QList<ClickLabel *> labels;
    const QList<int> pieces = twoPairs ? QList<int>{2, 3, 4, 5, 6, 7} : QList<int>{2, 3, 4};
    for (int item : pieces) {
        const bool word = item != 4 && item != 7;
        auto *label = static_cast<ClickLabel *>(addLabel(q.item(item), font, word ? kMaroon : Qt::black));
        label->setObjectName(u"lbl_nr"_s + QString::number(item) + u'_' + QString::number(block.number));
        const QSize size = label->sizeHint();
        keep(label, QRect(QPoint(x, end.y()), size), block);
        x += size.width();
        if (word) {
            label->setCursor(Qt::PointingHandCursor);
            words.append(item);
            labels.append(label);
        }
    }
    for (qsizetype pair = 0; pair + 1 < labels.size(); pair += 2) {
        const int number = static_cast<int>(pair) + 1; // 1 and 2, then 3 and 4
        const int first = m_sheet.addStrikePair(key, number, number + 1, q.points());
        for (int side = 0; side < 2; ++side) {
            ClickLabel *label = labels.at(pair + side);
            ClickLabel *partner = labels.at(pair + 1 - side);
            const int index = first + side;
            m_sheet.setRect(index, label->geometry());
            m_slotWidgets.insert(index, label);
            label->onClick = [this, index, label, partner] {
                QFont struck = label->font();
                struck.setStrikeOut(true);
                label->setFont(struck);
                QFont plain = partner->font();
                plain.setStrikeOut(false);
                partner->setFont(plain);
                m_sheet.struck(index);
            };
        }
    }
}

void PaperView::addDictation(Block &block)
{
    const TestQuestion &q = block.q;
    const QString key = q.item(1);
    const int answerEm = EmPixels(m_services.state.testLook.answerFontSize);
    auto *box = new AnswerBox(testFont(m_services.state.testLook.answerFontSize), m_paper);
    box->setObjectName(u"txtself_"_s + QString::number(block.number));
    const int height = answerEm + 12;
    const QRect rect = DictationBox(block.headingEm, block.headingBottom, answerEm, height, key);

    AnswerSlot slot;
    slot.kind = SlotKind::Dictation;
    slot.key = key;
    slot.state = SlotState::Untouched;
    slot.points = q.points();
    slot.rect = rect;
    const int index = m_sheet.add(slot);
    m_slotWidgets.insert(index, box);
    connect(box, &QLineEdit::textChanged, this, [this, index](const QString &text) { m_sheet.typed(index, text); });
    keep(box, rect, block);
    box->show();

    auto *speaker = new ClickLabel(m_paper);
    speaker->setObjectName(u"img_sound"_s + QString::number(block.number));
    speaker->setPixmap(speakerPicture(height));
    speaker->setCursor(Qt::PointingHandCursor);
    const QString name = q.has(2) ? q.item(2) : key;
    speaker->onClick = [this, name] { playWordSound(name); };
    keep(speaker, QRect(rect.x() + rect.width() + 6, rect.y(), height, height), block);
    speaker->show();
}

void PaperView::addFreeAnswer(Block &block)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    if (m_style.marks.freeHasNoKey) {
        QLabel *note = addLabel(u"(无固定答案)"_s, testFont(state.testLook.headingFontSize, true), kMaroon);
        note->setObjectName(u"lbl_nokey"_s + QString::number(block.number));
        const QRect heading = block.heading->geometry();
        note->setGeometry(QRect(QPoint(heading.x() + heading.width() + 2, heading.y()), note->sizeHint()));
    }
    const int windowWidth = parentWidget() ? parentWidget()->width() : width();
    QRect rect = FreeAnswerBox(block.place, m_paper->width(), windowWidth, block.pictureRect,
                               block.textRect.topLeft(), block.textBottom());
    rect.setHeight(m_style.freeBoxHeight);
    if (m_style.freeBoxAcrossPaper && block.place != PicturePlace::Left && block.place != PicturePlace::Right)
        rect.setWidth(std::max(40, m_paper->width() - 2 * rect.x() - 20));
    if (m_style.table == TypeTable::B)
        rect.setHeight(FreeAnswerHeightB(q.item(2)));
    auto *box = new QPlainTextEdit(m_paper);
    box->setObjectName(u"txt_free"_s + QString::number(block.number));
    box->setFont(testFont(state.testLook.buttonFontSize));
    setTextColour(box, kGreen);

    AnswerSlot slot;
    slot.kind = SlotKind::Free;
    slot.key = q.item(2);
    slot.rect = rect;
    m_slotWidgets.insert(m_sheet.add(slot), box);
    keep(box, rect, block);
    box->show();
    placePictureBelow(block, bottomOf(rect));
}

void PaperView::addReading(Block &block)
{
    const ProgramState &state = m_services.state;
    QLabel *title = addLabel(block.q.bt, testFont(state.testLook.textFontSize + 1), kMaroon);
    title->setObjectName(u"lbl_pnl"_s + QString::number(block.number));
    title->setWordWrap(true);
    const int width = m_paper->width() - 50;
    keep(title, QRect(20, block.y, width, title->heightForWidth(width)), block);
    block.heading = title;
    block.headingBottom = bottomOf(title->geometry());
    block.twoEm = 2 * EmPixels(state.testLook.headingFontSize);
    addTextAndPicture(block, false);
}

void PaperView::addSectionHeader(Block &block)
{
    const ProgramState &state = m_services.state;
    QFont font(u"微软雅黑"_s);
    font.setPixelSize(EmPixels(state.testLook.headingFontSize + 2));
    font.setBold(true);
    auto *title = static_cast<ClickLabel *>(addLabel(block.q.bt, font, kGreen));
    title->setObjectName(u"lbl_pnl"_s + QString::number(block.number));
    keep(title, QRect(QPoint(20, block.y), title->sizeHint()), block);
    if (state.currentBook < 5) {
        title->setCursor(Qt::PointingHandCursor);
        const QString sound = block.q.headingSound();
        title->onClick = [this, sound] { playHeadingSound(sound); };
    }
    if (block.q.item(1).size() > 1) {
        QLabel *text = addLabel(block.q.item(1), testFont(state.testLook.textFontSize - 1), Qt::black);
        text->setWordWrap(true);
        const int left = 20 + 2 * EmPixels(state.testLook.headingFontSize);
        const int width = m_paper->width() - left - 20;
        keep(text, QRect(left, bottomOf(title->geometry()) + 20, width, text->heightForWidth(width)), block);
    }
}

void PaperView::playHeadingSound(const QString &soundName)
{
    SoundChannel &channel = m_services.wordSound;
    channel.free();
    const QString path = TestSoundPath(m_services.paths, m_services.state.editionCode, soundName);
    if (!path.isEmpty())
        channel.playFile(path);
}

void PaperView::playWordSound(const QString &name)
{
    SoundChannel &channel = m_services.wordSound;
    channel.free();
    const QString path = CharacterSoundFile(m_services.paths, m_services.state.editionCode, name);
    if (!path.isEmpty())
        channel.playFile(path);
}

int PaperView::buildQuestionB(const TestQuestion &q, int y)
{
    const QuestionKind kind = kindOf(q);
    if (kind == QuestionKind::Unknown)
        return y;
    // A fill-in whose answers do not match its markers is left out whole.
    const QString marker = BlankMarkerOf(kind);
    std::optional<QStringList> answers;
    if (!marker.isEmpty()) {
        answers = MatchedAnswers(DisplayText(q.item(1)), marker, q.item(2));
        if (!answers) {
            m_services.dialogs.information(m_services.shell.window(), CountMismatchCaption(), CountMismatchText());
            return y;
        }
    }
    std::optional<int> perRow;
    if (kind == QuestionKind::MediaChoice) {
        // Options a row are required; a question without them is left out.
        perRow = MediaOptionsPerRow(q.item(7));
        if (!perRow) {
            qWarning().noquote() << u"chendu: question"_s << q.elementName
                                 << u"left out: its options a row (item7) are no number:"_s << q.item(7);
            return y;
        }
    }
    Block block(q, kind, y, ++m_blockNumber);
    switch (kind) {
    case QuestionKind::Brackets:
    case QuestionKind::WavyLine:
    case QuestionKind::ParentBrackets:
    case QuestionKind::ParentWavyLine:
    case QuestionKind::TrueFalseBox:
        addHeadingB(block);
        addListeningButton(block);
        addWrappedTextAndPicture(block, false);
        addMeasuredBlanks(block, *answers);
        break;
    case QuestionKind::MediaChoice:
        addHeadingB(block);
        addListeningButton(block);
        addWrappedTextAndPicture(block, true);
        addMediaOptions(block, *perRow);
        break;
    case QuestionKind::MultipleChoiceList:
        addHeadingB(block);
        addWrappedTextAndPicture(block, true);
        addChoices(block);
        break;
    case QuestionKind::MultipleChoiceRow:
        addHeadingB(block);
        addWrappedTextAndPicture(block, false);
        addOneRowChoices(block);
        break;
    case QuestionKind::Linking:
        addHeadingB(block);
        addLinking(block);
        break;
    case QuestionKind::StrikeOut:
        addHeadingB(block);
        addWrappedTextAndPicture(block, false);
        addStrikeOut(block);
        break;
    case QuestionKind::OpenAnswer:
        addHeadingB(block);
        addWrappedTextAndPicture(block, false);
        addFreeAnswer(block);
        break;
    case QuestionKind::Reading:
        addReadingB(block);
        break;
    case QuestionKind::SectionTitle:
        addSectionHeader(block);
        break;
    case QuestionKind::UnderlinedWords:
    case QuestionKind::FilledPassage:
        addHeadingB(block);
        addPassage(block);
        break;
    default:
        return y;
    }
    if (const std::optional<QString> key = AnswerKeyText(q, TypeTable::B))
        m_keyLines.append(AnswerKeyLine(++m_keyNumber, *key));
    return block.bottom + 40;
}

void PaperView::addHeadingB(Block &block)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    auto *label = new HeadingLabel(m_paper);
    label->setObjectName(u"lbl_pnl"_s + QString::number(block.number));
    label->setTextFormat(Qt::PlainText);
    label->setText(HeadingCaption(q.bt));
    label->setFont(testFont(state.testLook.textFontSize - 1));
    label->setWordWrap(true);
    setTextColour(label, kNavy);
    const int width = m_paper->width() - 40;
    const int height = label->heightForWidth(width);
    label->setGeometry(20, block.y, width, height);
    block.headingEm = EmPixels(state.testLook.textFontSize - 1);
    block.twoEm = 2 * block.headingEm;
    // The paper moves on only under a heading of more than one character.
    block.headingBottom = block.y + HeadingAdvance(q.bt, height) - 20;
    block.bottom = std::max(block.bottom, block.headingBottom);
    // Family-B headings read themselves aloud as family A's do; "topicsnd"
    // names the listening file here, so the heading's sound is its text.
    if (state.currentBook < 5 && q.bt.size() > 1) {
        label->setCursor(Qt::PointingHandCursor);
        const QString sound = q.bt + u".mp3"_s;
        label->onClick = [this, sound] { playHeadingSound(sound); };
    }
    label->show();
    block.heading = label;
}

void PaperView::addListeningButton(Block &block)
{
    const TestQuestion &q = block.q;
    const ListeningKind kind = ListeningKindOf(block.kind, q.topicsnd, q.sndType, q.hasPicture());
    if (kind == ListeningKind::None)
        return;
    const ListeningButton placed = PlaceListeningButton(kind, q.sndType, block.headingBottom, block.twoEm);
    auto *button = new QToolButton(m_paper);
    button->setObjectName(u"btn_listen"_s + QString::number(block.number));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(speakerPicture(28)));
    button->setIconSize(QSize(28, 28));
    if (!placed.caption.isEmpty()) {
        button->setText(placed.caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QFont font(u"微软雅黑"_s);
        font.setPixelSize(14);
        button->setFont(font);
    }
    const QString name = q.topicsnd.trimmed();
    const QString path = kind == ListeningKind::Word
                             ? CharacterSoundFile(m_services.paths, m_services.state.editionCode, name)
                             : m_services.paths.resolveName(m_style.listeningFolder, QString(name + u".mp3"_s));
    connect(button, &QToolButton::clicked, this, [this, path] { playListening(path); });
    keep(button, placed.rect, block);
    button->show();
    // The question goes on under the button.
    block.headingBottom = bottomOf(placed.rect) - 10;
}

void PaperView::playListening(const QString &path)
{
    SoundChannel &channel = m_style.listening ? *m_style.listening : m_services.wordSound;
    channel.free();
    if (!path.isEmpty())
        channel.playFile(path);
}

void PaperView::addWrappedTextAndPicture(Block &block, bool choice)
{
    const TestQuestion &q = block.q;
    const QSize pictureSize = loadPicture(block);
    const QFont font = testFont(m_services.state.testLook.textFontSize - 1);
    block.textEm = EmPixels(m_services.state.testLook.textFontSize - 1);
    BlockMetrics metrics;
    metrics.paperWidth = m_paper->width();
    metrics.twoEm = block.twoEm;
    metrics.headingBottom = block.headingBottom;
    metrics.picture = pictureSize;
    metrics.choice = choice;
    TextAndPicture placed = PlaceTextAndPicture(block.place, metrics);
    // Wrapped inside the paper, whatever the width the place leaves it.
    const int textWidth =
        std::max(block.textEm, std::min(placed.textWidth, metrics.paperWidth - placed.text.x() - 20));
    auto *text = new WrappedText(DisplayText(q.item(1)), font, textWidth, m_paper);
    text->setObjectName(u"lbl_nr"_s + QString::number(block.number));
    setTextColour(text, Qt::black);
    QSize size = text->textSize();
    metrics.textHeight = size.height();
    placed = PlaceTextAndPicture(block.place, metrics);
    if (block.place == PicturePlace::Left)
        size.setHeight(std::max(size.height(), pictureSize.height()));
    centrePicture(block, placed.picture);
    block.textRect = QRect(placed.text, size);
    block.textWidth = textWidth;
    block.wrapped = text;
    block.textEnd = block.textRect.topLeft() + text->lastLineEnd();
    keep(text, block.textRect, block);
    text->show();
    if (block.picture) {
        block.pictureRect = placed.picture;
        keep(block.picture, block.pictureRect, block);
        block.picture->show();
    }
}

void PaperView::addMeasuredBlanks(Block &block, const QStringList &answers)
{
    const TestQuestion &q = block.q;
    const bool trueFalse = block.kind == QuestionKind::TrueFalseBox;
    const bool byHand = FactsOf(block.kind).byHand;
    const QList<QRect> places = MeasuredBlankBoxes(DisplayText(q.item(1)), BlankMarkerOf(block.kind), answers,
                                                   block.textRect.topLeft(), *block.wrapped);
    const QFont answerFont = testFont(m_services.state.testLook.answerFontSize);
    for (qsizetype k = 0; k < places.size(); ++k) {
        AnswerSlot slot;
        slot.kind = trueFalse ? SlotKind::TrueFalse : SlotKind::Blank;
        slot.key = answers.at(k);
        slot.points = q.points();
        slot.state = byHand ? SlotState::NeedsCheck : SlotState::Wrong;
        slot.rect = places.at(k);
        QWidget *box = nullptr;
        if (trueFalse) {
            auto *choice = new QComboBox(m_paper);
            choice->setFont(answerFont);
            choice->addItems({u"×"_s, u"√"_s});
            choice->setCurrentIndex(-1);
            setTextColour(choice, kGreen);
            // Wide enough for its entry and the arrow.
            slot.rect.setWidth(std::max(slot.rect.width(), choice->sizeHint().width()));
            box = choice;
        } else {
            box = new AnswerBox(answerFont, m_paper);
        }
        box->setObjectName(u"txt_blank"_s + QString::number(block.number) + u'_' + QString::number(k + 1));
        const int index = m_sheet.add(slot);
        m_slotWidgets.insert(index, box);
        keep(box, slot.rect, block);
        box->show();
        if (auto *choice = qobject_cast<QComboBox *>(box)) {
            connect(choice, &QComboBox::activated, this, [this, index, choice](int) {
                m_sheet.chose(index, choice->currentText());
                m_paper->setFocus();
            });
        } else if (!byHand) {
            connect(static_cast<QLineEdit *>(box), &QLineEdit::textChanged, this,
                    [this, index](const QString &text) { m_sheet.typed(index, text); });
        }
    }
}

void PaperView::addMediaOptions(Block &block, int perRow)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    const QFont font = testFont(state.testLook.buttonFontSize);
    const QFontMetrics metrics(font);
    QList<int> letters;
    QStringList options;
    for (int i = 0; i < 4; ++i) {
        if (q.has(2 + i)) {
            letters.append(i);
            options.append(q.item(2 + i));
        }
    }
    int left = block.textRect.x();
    int top = block.place == PicturePlace::None || block.place == PicturePlace::Bottom
                  ? block.textBottom() + 10
                  : AnswerControlsTop(block.place, block.pictureRect, block.textBottom()) + 10;
    if (block.place == PicturePlace::None && q.item(1).size() <= 4) {
        // A short question keeps its options beside it.
        top = block.textRect.y();
        left = block.textEnd.x() + 50;
    }
    const int panelWidth = m_paper->width() - left - 30;
    const int columns = MediaOptionColumns(perRow, static_cast<int>(options.size()));
    int longest = 0;
    for (qsizetype i = 0; i < options.size(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(QString(OptionCaption(letters.at(i), options.at(i)) + u"   "_s)));
    const int optionWidth = MediaOptionWidth(panelWidth, columns, longest);

    AnswerSlot slot;
    slot.kind = SlotKind::Choice;
    slot.key = q.item(6);
    slot.state = SlotState::Wrong;
    slot.points = q.points();
    const int index = m_sheet.add(slot);
    auto *panel = new QWidget(m_paper);
    panel->setObjectName(u"pnl"_s + QString::number(block.number));
    m_slotWidgets.insert(index, panel);

    QList<QWidget *> cells;
    QList<QSize> sizes;
    const int optionHeight = OptionHeight(EmPixels(state.testLook.buttonFontSize));
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString &option = options.at(i);
        const MediaOptionKind kind = MediaOptionKindOf(option);
        auto *cell = new QWidget(panel);
        QRadioButton *radio = kind == MediaOptionKind::Text ? new WrappedRadioButton(cell) : new QRadioButton(cell);
        radio->setFont(font);
        setTextColour(radio, kGreen);
        radio->setProperty("option", letters.at(i));
        QSize size;
        if (kind == MediaOptionKind::Text) {
            radio->setText(OptionCaption(letters.at(i), option));
            const int height = static_cast<WrappedRadioButton *>(radio)->heightFor(optionWidth, optionHeight);
            size = QSize(optionWidth, height);
            radio->setGeometry(0, 0, optionWidth, height);
        } else if (kind == MediaOptionKind::Picture) {
            radio->setText(OptionCaption(letters.at(i), QString()));
            radio->setGeometry(0, 0, 100, 80);
            auto *picture = new QLabel(cell);
            picture->setObjectName(u"img_option"_s + QString::number(block.number) + u'_' + QChar(u'A' + letters.at(i)));
            QPixmap pixmap(m_services.paths.resolveName(m_style.pictureFolder, option.trimmed()));
            if (pixmap.isNull()) {
                pixmap = QPixmap(kMissingPicture, kMissingPicture);
                pixmap.fill(Qt::transparent);
            }
            picture->setPixmap(pixmap);
            picture->setGeometry(QRect(QPoint(100, 0), pixmap.size()));
            size = QSize(std::max(optionWidth, 100 + pixmap.width()), std::max(80, pixmap.height()));
            // The caption in the middle of the picture's height.
            radio->setGeometry(0, (size.height() - 80) / 2, 100, 80);
        } else {
            radio->setText(OptionCaption(letters.at(i), QString()));
            radio->setGeometry(0, 0, 80, 40);
            auto *play = new QPushButton(QIcon(speakerPicture(20)), QString::fromUtf16(kOptionListeningCaption), cell);
            play->setObjectName(u"btn_option"_s + QString::number(block.number) + u'_' + QChar(u'A' + letters.at(i)));
            play->setCursor(Qt::PointingHandCursor);
            QFont buttonFont(u"微软雅黑"_s);
            buttonFont.setPixelSize(14);
            play->setFont(buttonFont);
            play->setGeometry(80, 0, play->sizeHint().width() + 10, 40);
            const QString path = m_services.paths.resolveName(m_style.listeningFolder, option.trimmed());
            connect(play, &QPushButton::clicked, this, [this, path] { playListening(path); });
            size = QSize(std::max(optionWidth, 80 + play->width()), 40);
        }
        connect(radio, &QRadioButton::clicked, this,
                [this, index, radio] { m_sheet.chose(index, QString(QChar(u'A' + radio->property("option").toInt()))); });
        cells.append(cell);
        sizes.append(size);
    }
    const QList<QRect> rects = MediaOptionRects(sizes, columns, optionWidth);
    int panelRight = 0;
    int panelBottom = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        cells.at(i)->setGeometry(rects.at(i));
        panelRight = std::max(panelRight, rects.at(i).x() + rects.at(i).width());
        panelBottom = std::max(panelBottom, bottomOf(rects.at(i)));
    }
    const QRect panelRect(left, top, std::max(panelRight + 10, 1), panelBottom + 2);
    m_sheet.setRect(index, panelRect);
    keep(panel, panelRect, block);
    panel->show();
    placePictureBelow(block, bottomOf(panelRect));
}

void PaperView::addPassage(Block &block)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    QString text = DisplayText(q.item(1));
    QList<QPair<qsizetype, qsizetype>> marked;
    const bool filledPassage = block.kind == QuestionKind::FilledPassage;
    if (filledPassage) {
        const FilledPassage filled = FillPassage(text, q.item(2));
        text = filled.text;
        marked = filled.filled;
    } else {
        marked = UnderlinedWords(text, q.item(2));
    }
    const int left = block.twoEm;
    const int width = m_paper->width() - 2 * left;
    QTextBrowser *box = CreatePassageBox(m_paper, text, testFont(state.testLook.textFontSize - 1), width, marked,
                                         filledPassage);
    box->setObjectName(u"txt_passage"_s + QString::number(block.number));
    const int height = box->height();
    keep(box, QRect(left, block.headingBottom + 20, width, height), block);
    box->show();
}

void PaperView::addReadingB(Block &block)
{
    const ProgramState &state = m_services.state;
    QLabel *title = addLabel(block.q.bt, testFont(state.testLook.textFontSize + 1), kMaroon);
    title->setObjectName(u"lbl_pnl"_s + QString::number(block.number));
    title->setWordWrap(true);
    const int width = m_paper->width() - 50;
    keep(title, QRect(20, block.y, width, title->heightForWidth(width)), block);
    block.heading = title;
    block.headingBottom = bottomOf(title->geometry());
    block.twoEm = 2 * EmPixels(state.testLook.textFontSize - 1);
    const QSize pictureSize = loadPicture(block);
    BlockMetrics metrics;
    metrics.paperWidth = m_paper->width();
    metrics.twoEm = block.twoEm;
    metrics.headingBottom = block.headingBottom;
    metrics.picture = pictureSize;
    TextAndPicture placed = PlaceTextAndPicture(block.place, metrics);
    const int textWidth = std::min(placed.textWidth, metrics.paperWidth - placed.text.x() - 20);
    QTextBrowser *passage = CreatePassageBox(m_paper, DisplayText(block.q.item(1)),
                                             testFont(state.testLook.textFontSize - 1), textWidth);
    passage->setObjectName(u"txt_reading"_s + QString::number(block.number));
    metrics.textHeight = passage->height();
    placed = PlaceTextAndPicture(block.place, metrics);
    keep(passage, QRect(placed.text, QSize(textWidth, metrics.textHeight)), block);
    passage->show();
    if (block.picture) {
        block.pictureRect = placed.picture;
        keep(block.picture, block.pictureRect, block);
        block.picture->show();
    }
}

HandInResult PaperView::handIn(int windowWidth)
{
    MarkRules rules = m_style.marks;
    rules.windowWidth = windowWidth;
    QHash<int, QPixmap> pictures;
    const auto picture = [&](MarkPicture mark) -> const QPixmap & {
        const int id = static_cast<int>(mark);
        if (!pictures.contains(id))
            pictures.insert(id, QPixmap(m_services.paths.resolve(MarkPicturePath(mark))));
        return pictures[id];
    };
    const HandInResult result = HandIn(m_sheet, rules, [&](MarkPicture mark) { return picture(mark).size(); });
    for (const PlacedMark &placed : result.marks) {
        auto *mark = new QLabel(m_paper);
        mark->setObjectName(u"mark"_s + QString::number(placed.slot));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setPixmap(picture(placed.picture));
        mark->setProperty("markPicture", MarkPicturePath(placed.picture));
        mark->setGeometry(QRect(placed.topLeft, picture(placed.picture).size()));
        mark->show();
        mark->raise();
        m_marks.append(mark);
    }
    return result;
}

void PaperView::takeWheelOver(QWidget *area)
{
    if (!m_wheelArea)
        qApp->installEventFilter(this);
    m_wheelArea = area;
}

bool PaperView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && m_wheelArea && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == m_wheelArea || m_wheelArea->isAncestorOf(widget)) {
            const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
            QScrollBar *bar = verticalScrollBar();
            if (delta.y() < 0)
                bar->setValue(bar->value() + kScrollStep);
            else if (delta.y() > 0)
                bar->setValue(bar->value() - kScrollStep);
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void PaperView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    resizePaper();
}

void PaperView::setSpaceBelow(int height)
{
    m_spaceBelow = height;
    resizePaper();
}

void PaperView::resizePaper()
{
    const int height = m_built ? std::max(m_bottom + m_spaceBelow, viewport()->height()) : viewport()->height();
    // The questions keep the width they were laid out in: a narrower view
    // (the result panel opened) scrolls to them.
    m_paper->resize(std::max(viewport()->width(), m_builtWidth), height);
}
