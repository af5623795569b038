// PaperView's family A (Tfrm_mkcy, Tfrm_shijuan): numbered or stored
// headings, question text drawn at a fixed pitch with its blank boxes placed
// by fixed cells, dictation boxes and reading passages.
#include "exams/ui/PaperView.h"

#include "catalogue/ProgramState.h"
#include "exams/ui/PaperBlock.h"
#include "platform/ui/ShellServices.h"

#include <QComboBox>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PaperControls;

// Returns the y at which the next question starts. An unknown kind gives back y untouched and
// spends no block number, so nothing is drawn; otherwise it is the block's bottom plus a 40-pixel
// gap.
int PaperView::buildQuestion(const TestQuestion &q, int y)
{
    const QuestionKind kind = kindOf(q);
    if (kind == QuestionKind::Unknown)
        return y;
    Block block(q, kind, y, ++m_blockNumber);
    // Each case calls its parts in a fixed order. The heading comes first because it sets
    // headingBottom and the em sizes that later parts read. The text comes before the blanks
    // because addBlanks reads the text's rect, width, em and widget.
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
    // Only questions for which AnswerKeyText yields a key get a key line. These lines have their
    // own counter, so key numbers can fall behind block numbers.
    if (const std::optional<QString> key = AnswerKeyText(q, TypeTable::A))
        m_keyLines.append(AnswerKeyLine(++m_keyNumber, *key));
    return block.bottom + 40;
}

// Lays out the heading in one of two looks. A numbered heading gets a leading " N、", the heading
// font size, green text and hover, flush left. Otherwise the stored text is shown alone in navy,
// indented 20 pixels. With naturalWidth the label keeps its one-line size; otherwise it wraps at
// the paper width less 50.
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
    // Example with y = 300 and a label height of 24: a single-choice row gets headingBottom 260, a
    // multiple-choice row 236, and any other kind 324. Neither empty case raises block.bottom.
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
        // Only a shown heading counts toward the block's height.
        block.bottom = std::max(block.bottom, block.headingBottom);
    }
    // The heading reads itself aloud in the first grades only.
    if (state.currentBook < 5)
        readsAloud(label, q.headingSound());
    label->show();
    block.heading = label;
}

// Measures the text at its natural size before placing it, because PlaceTextAndPicture needs the
// text height to set text and picture side by side or stacked. The text is the paper's text size
// plus the style's offset.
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

    BlockMetrics metrics = metricsOf(block, pictureSize);
    metrics.textHeight = natural.height();
    metrics.choice = choice;
    TextAndPicture placed = PlaceTextAndPicture(block.place, metrics);
    centrePicture(block, placed.picture);
    QSize textSize = natural;
    // Beside a left picture, the rect handed to keep is at least as tall as the picture.
    if (block.place == PicturePlace::Left)
        textSize.setHeight(std::max(natural.height(), pictureSize.height()));
    block.textRect = QRect(placed.text, textSize);
    block.textWidth = placed.textWidth;
    keep(text, block.textRect, block);
    text->show();
    block.text = text;
    // Paper coordinates of where the text's last line ends.
    block.textEnd = block.textRect.topLeft() + text->lastLineEnd();
    showPicture(block, placed.picture);
}

// Every question of these kinds gets exactly four answer slots, one for each of items 2 to 5. Only
// as many are shown as FixedCellBoxes found markers in the text; the rest are hidden and start
// Untouched.
void PaperView::addBlanks(Block &block)
{
    const TestQuestion &q = block.q;
    const bool lowLines = block.kind == QuestionKind::LowLine || block.kind == QuestionKind::ParentLowLine;
    const bool byHand = FactsOf(block.kind).byHand;
    const bool trueFalse = block.kind == QuestionKind::TrueFalseBrackets;
    const bool pinyinAbove = block.kind == QuestionKind::PinyinBrackets;
    // Low-line kinds search the text for the low-line marker; every other kind here searches for
    // the bracket marker.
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
        // A shown slot starts as NeedsCheck when the kind is marked by hand, and as Wrong
        // otherwise.
        slot.state = !visible ? SlotState::Untouched : byHand ? SlotState::NeedsCheck : SlotState::Wrong;
        QWidget *box = nullptr;
        int height = block.text->linePitch();
        if (trueFalse) {
            QComboBox *choice = trueFalseBox(answerFont, m_paper);
            // A true/false box is one line pitch tall, or its combo box's preferred height less 4
            // if that is more.
            height = std::max(height, choice->sizeHint().height() - 4);
            box = choice;
        } else {
            box = new AnswerBox(answerFont, m_paper);
        }
        box->setObjectName(u"txt_blank"_s + QString::number(block.number) + u'_' + QString::number(k + 1));
        // places.value falls back to the text's top-left for a slot with no cell. Example: a text
        // with two markers shows slots 1 and 2 at the found cells, while slots 3 and 4 sit hidden
        // at the text's corner.
        slot.rect = QRect(places.value(k, block.textRect.topLeft()), QSize(BlankBoxWidth(block.textEm, answer), height));
        const int index = addSlot(slot, box);
        if (visible) {
            keep(box, slot.rect, block);
            box->show();
        } else {
            box->setGeometry(slot.rect);
            box->hide();
        }
        watchBlank(box, index, byHand);
    }
}

// Adds a single typed box for item 1 with a speaker beside it. The box's rect comes from
// DictationBox using the heading's em and headingBottom, so addHeading must run first. Typed text
// goes to the sheet on every change, not through watchBlank.
void PaperView::addDictation(Block &block)
{
    const TestQuestion &q = block.q;
    const QString key = q.item(1);
    const int answerEm = EmPixels(m_services.state.testLook.answerFontSize);
    auto *box = new AnswerBox(testFont(m_services.state.testLook.answerFontSize), m_paper);
    box->setObjectName(u"txtself_"_s + QString::number(block.number));
    // The box is the answer font's em plus 12 tall, and the speaker is a square of that size.
    const int height = answerEm + 12;
    const QRect rect = DictationBox(block.headingEm, block.headingBottom, answerEm, height, key);

    const int index = addSlot(GradedSlot(SlotKind::Dictation, key, SlotState::Untouched, q.points(), rect), box);
    connect(box, &QLineEdit::textChanged, this, [this, index](const QString &text) { m_sheet.typed(index, text); });
    keep(box, rect, block);
    box->show();

    auto *speaker = new ClickLabel(m_paper);
    speaker->setObjectName(u"img_sound"_s + QString::number(block.number));
    speaker->setPixmap(speakerPicture(height));
    speaker->setCursor(Qt::PointingHandCursor);
    // The speaker plays item 2 when the question has one, otherwise the answer word itself.
    const QString name = q.has(2) ? q.item(2) : key;
    speaker->onClick = [this, name] { m_sounds.playWordSound(name); };
    // The speaker sits six pixels right of the box, level with its top.
    keep(speaker, QRect(rect.x() + rect.width() + 6, rect.y(), height, height), block);
    speaker->show();
}

void PaperView::addReading(Block &block)
{
    // twoEm is set after the title from the heading font size, so the passage is placed with twice
    // the heading em whatever the title step left there.
    addReadingTitle(block);
    block.twoEm = 2 * EmPixels(m_services.state.testLook.headingFontSize);
    addTextAndPicture(block, false);
}
