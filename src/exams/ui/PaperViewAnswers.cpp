// PaperView's answer controls that both families place: option panels,
// linking panels, strike-out words, free boxes, the watching of blank boxes,
// and the pictures, reading titles and section headers their questions share.
#include "exams/ui/PaperView.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "exams/MeasuredLayout.h"
#include "exams/ui/PaperBlock.h"
#include "platform/ui/ShellServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PaperControls;

namespace {

// These kinds tick any number of options, as check boxes over up to six items, instead of picking
// one.
bool isMultipleChoice(QuestionKind kind)
{
    return kind == QuestionKind::MultipleChoiceList || kind == QuestionKind::MultipleChoiceRow;
}

// The options of a choice question that are present: their captions and
// their numbers (0 for A … 5 for F), and the size they are set in.
struct PresentOptions
{
    QStringList captions;
    QList<int> letters;
    int points = 0;
    int em = 0;
};

// Multiple choice looks at items 2 to 7 and the others at items 2 to 5. Only items that are
// present are kept, and each keeps its own number, so with item 3 absent the letters are 0, 2, 3
// against three captions. Multiple choice uses the choice font size and the others the button font
// size.
PresentOptions presentOptions(const TestQuestion &q, QuestionKind kind, const TestPaperLook &look)
{
    const bool multiple = isMultipleChoice(kind);
    PresentOptions present;
    for (int i = 0; i < (multiple ? 6 : 4); ++i) {
        if (q.has(2 + i)) {
            present.letters.append(i);
            present.captions.append(OptionCaption(i, q.item(2 + i)));
        }
    }
    present.points = multiple ? look.choiceFontSize : look.buttonFontSize;
    present.em = EmPixels(present.points);
    return present;
}

} // namespace

QSize PaperView::loadPicture(Block &block)
{
    const TestQuestion &q = block.q;
    // The place comes from item11 and whether the question has a picture; None leaves
    // block.picture unset and returns an empty size.
    block.place = PicturePlaceOf(q.item11, q.hasPicture());
    if (block.place == PicturePlace::None)
        return {};
    // The label is made before the file is read, so a missing file still leaves an empty picture
    // label and a kMissingPicture square that the layout keeps room for.
    block.picture = new QLabel(m_paper);
    block.picture->setObjectName(u"img_pic"_s + QString::number(block.number));
    const QPixmap pixmap(m_services.paths.resolveName(m_style.pictureFolder, q.pictureFile()));
    if (pixmap.isNull())
        return {kMissingPicture, kMissingPicture};
    block.picture->setPixmap(pixmap);
    return pixmap.size();
}

BlockMetrics PaperView::metricsOf(const Block &block, QSize picture) const
{
    BlockMetrics metrics;
    // Reads the paper's current width, which build first sets to the viewport's.
    metrics.paperWidth = m_paper->width();
    metrics.twoEm = block.twoEm;
    metrics.headingBottom = block.headingBottom;
    metrics.picture = picture;
    return metrics;
}

void PaperView::showPicture(Block &block, const QRect &rect)
{
    // Without a picture label nothing is kept, and pictureRect stays as it was.
    if (!block.picture)
        return;
    block.pictureRect = rect;
    keep(block.picture, block.pictureRect, block);
    block.picture->show();
}

void PaperView::centrePicture(const Block &block, QRect &picture) const
{
    // Only styles with paperPictures centre a picture, and only when PictureCentredInWindow
    // accepts the kind, place and width.
    if (!m_style.paperPictures || !block.picture
        || !PictureCentredInWindow(block.kind, block.place, picture.width()))
        return;
    // Centres in the parent window's width, or in the view's own width when there is no parent: a
    // window 800 wide and a picture 200 wide give left 300. Only x changes.
    const int windowWidth = parentWidget() ? parentWidget()->width() : width();
    picture.moveLeft(windowWidth / 2 - picture.width() / 2);
}

void PaperView::placePictureBelow(Block &block, int top)
{
    // A picture under the text goes under the answer controls that follow it.
    if (block.place != PicturePlace::Bottom || !block.picture)
        return;
    // Keeps the picture's left edge and size and moves it 10 pixels below `top`.
    block.pictureRect.moveTop(top + 10);
    keep(block.picture, block.pictureRect, block);
}

void PaperView::watchBlank(QWidget *box, int index, bool byHand)
{
    // A drop-down box reports its text on activated, which fires only for user choices, then gives
    // focus back to the paper.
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

void PaperView::addChoices(Block &block)
{
    const TestQuestion &q = block.q;
    const PresentOptions present = presentOptions(q, block.kind, m_services.state.testLook);
    const int height = OptionHeight(present.em);
    const int left = block.textRect.x();
    // The panel's top and width depend on the picture's place and rect and on where the question
    // text ends.
    const int top = ChoicePanelTop(block.place, false, block.pictureRect, block.textBottom());
    const int width = ChoicePanelWidth(block.place, m_paper->width(), left, block.pictureRect, block.textRect.width());
    // Only single choice can go in one row, and only when SingleChoiceInOneRow accepts the four
    // option texts; otherwise the options are listed across the panel width.
    const bool oneRow = !isMultipleChoice(block.kind)
        && SingleChoiceInOneRow(block.place, {q.item(2), q.item(3), q.item(4), q.item(5)});
    const QList<QRect> options =
        oneRow ? OptionsInRow(present.captions, present.em, height, m_style.oneRowOptionWidth)
               : ListedOptions(static_cast<int>(present.captions.size()), width, height);
    const QRect panelRect(QPoint(left, top), OptionsPanelSize(options, width));
    addOptions(block, present.captions, present.letters, options, present.points, panelRect);
    // A picture that goes below moves under the panel.
    placePictureBelow(block, bottomOf(panelRect));
}

void PaperView::addOneRowChoices(Block &block)
{
    const PresentOptions present = presentOptions(block.q, block.kind, m_services.state.testLook);
    // Always one row, without the style's one-row option width, with no picture rect for the panel
    // top and 0 passed as the panel width.
    const QList<QRect> options = OptionsInRow(present.captions, present.em, OptionHeight(present.em));
    const QRect panelRect(QPoint(block.textRect.x(), ChoicePanelTop(block.place, true, {}, block.textBottom())),
                          OptionsPanelSize(options, 0));
    addOptions(block, present.captions, present.letters, options, present.points, panelRect);
}

// The panel "pnl" + b of a choice question with its radio buttons (types 2
// and 4) or check boxes (3 and 5), one slot for the group.
void PaperView::addOptions(Block &block, const QStringList &captions, const QList<int> &letters,
                           const QList<QRect> &options, int points, const QRect &panelRect)
{
    const TestQuestion &q = block.q;
    const bool multiple = isMultipleChoice(block.kind);
    auto *panel = new QWidget(m_paper);
    panel->setObjectName(u"pnl"_s + QString::number(block.number));
    // One graded slot covers the whole group: its key is item 8 for multiple choice and item 6
    // otherwise, and it starts in the Wrong state.
    const int index = addSlot(GradedSlot(multiple ? SlotKind::MultipleChoice : SlotKind::Choice,
                                         multiple ? q.item(8) : q.item(6), SlotState::Wrong, q.points(), panelRect),
                              panel);
    const QFont font = testFont(points);
    QList<QAbstractButton *> buttons;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        // Radio buttons that share the panel as parent are exclusive by Qt's default, so the panel
        // acts as their group.
        QAbstractButton *button = multiple ? static_cast<QAbstractButton *>(new QCheckBox(captions.at(i), panel))
                                           : new QRadioButton(captions.at(i), panel);
        button->setFont(font);
        setTextColour(button, kGreen);
        button->setGeometry(options.at(i));
        // The option number travels on the button, so gaps left by absent options keep the right
        // letters.
        button->setProperty("option", letters.at(i));
        buttons.append(button);
    }
    for (QAbstractButton *button : std::as_const(buttons)) {
        connect(button, &QAbstractButton::clicked, this, [this, index, buttons, button, multiple] {
            if (!multiple) {
                // Single choice reports a letter: option number 2 becomes "C".
                m_sheet.chose(index, QString(QChar(u'A' + button->property("option").toInt())));
                return;
            }
            // Multiple choice reports all six ticks by option number; absent options stay false.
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
    // Both the label count and the right links come from item 9, the key.
    const int count = LinkingLabelCount(key);
    const QFont font = testFont(m_services.state.testLook.textFontSize);
    const QFontMetrics metrics(font);
    QList<QSize> sizes;
    QStringList captions;
    for (int n = 1; n <= count; ++n) {
        captions.append(LinkingLabelCaption(n, q.item(n)));
        // Each label is its caption's advance plus 4 pixels wide and one font line high.
        sizes.append(QSize(metrics.horizontalAdvance(captions.last()) + 4, metrics.height()));
    }
    const LinkingLayout layout = LayOutLinking(sizes);
    // By default the panel starts at the paper's left edge, 10 pixels below the heading, and is 20
    // pixels narrower than the paper.
    QRect panelRect(0, block.headingBottom + 10, m_paper->width() - 20, layout.panelHeight);
    // On a paper the panel takes the place of a question text beside, above
    // or below the picture.
    const QSize pictureSize = m_style.paperPictures ? loadPicture(block) : QSize();
    if (block.picture) {
        BlockMetrics around = metricsOf(block, pictureSize);
        around.textHeight = layout.panelHeight;
        const TextAndPicture placed = PlaceTextAndPicture(block.place, around);
        // Beside the picture the panel takes the whole text rect; above or below it, only its top
        // moves.
        if (block.place == PicturePlace::Left || block.place == PicturePlace::Right)
            panelRect = QRect(placed.text, QSize(placed.textWidth, layout.panelHeight));
        else
            panelRect.moveTop(placed.text.y());
        showPicture(block, placed.picture);
    }

    auto *panel = new LinkingPanel(count, m_paper);
    panel->setObjectName(u"pnl"_s + QString::number(block.number));
    const int index = addSlot(GradedSlot(SlotKind::Linking, key, SlotState::Wrong, q.points(), panelRect), panel);
    // A label is red while it is linked or selected, and black otherwise.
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
            // Only a click that completes a link reports it, with the newest link's two ends, and
            // repaints the panel; every click recolours.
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
    // Run once at setup, so the board, the sheet's slot and the colours all start cleared.
    relink();
    keep(panel, panelRect, block);
    panel->show();
}

void PaperView::addStrikeOut(Block &block)
{
    const TestQuestion &q = block.q;
    const QString key = q.item(8);
    // A key of more than one character after trimming means two pairs of words.
    const bool twoPairs = key.trimmed().size() > 1;
    // The words go on in the question text's font.
    const int textSize = m_services.state.testLook.textFontSize;
    // Family B sets the words one size below the text size.
    const QFont font = testFont(m_style.table == TypeTable::B ? textSize - 1 : textSize);
    const QPoint end = block.textEnd;
    int x = end.x();
    QList<int> words; // item numbers of the choice words, their slots below
    QList<ClickLabel *> labels;
    // Items 4 and 7 are plain black joining text and the rest are clickable maroon words: one pair
    // uses items 2 and 3, and two pairs add 5 and 6.
    const QList<int> pieces = twoPairs ? QList<int>{2, 3, 4, 5, 6, 7} : QList<int>{2, 3, 4};
    for (int item : pieces) {
        const bool word = item != 4 && item != 7;
        auto *label = static_cast<ClickLabel *>(addLabel(q.item(item), font, word ? kMaroon : Qt::black));
        label->setObjectName(u"lbl_nr"_s + QString::number(item) + u'_' + QString::number(block.number));
        const QSize size = label->sizeHint();
        // The pieces run left to right on one line from where the question text ended, each as
        // wide as its size hint.
        keep(label, QRect(QPoint(x, end.y()), size), block);
        x += size.width();
        if (word) {
            label->setCursor(Qt::PointingHandCursor);
            words.append(item);
            labels.append(label);
        }
    }
    // Words pair up in order: labels 0 and 1 are words 1 and 2, and labels 2 and 3 are words 3 and
    // 4. addStrikePair returns the index of the pair's first slot, and the second slot is the next
    // index.
    for (qsizetype pair = 0; pair + 1 < labels.size(); pair += 2) {
        const int number = static_cast<int>(pair) + 1; // 1 and 2, then 3 and 4
        const int first = m_sheet.addStrikePair(key, number, number + 1, q.points());
        for (int side = 0; side < 2; ++side) {
            ClickLabel *label = labels.at(pair + side);
            ClickLabel *partner = labels.at(pair + 1 - side);
            const int index = first + side;
            m_sheet.setRect(index, label->geometry());
            m_slotWidgets.insert(index, label);
            // Striking one word lifts the strike from its partner, so one word of a pair at most
            // shows struck; only the struck one is reported.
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

void PaperView::addFreeAnswer(Block &block)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    // The note goes 2 pixels right of the heading and level with its top, so block.heading must
    // already be set when freeHasNoKey is on.
    if (m_style.marks.freeHasNoKey) {
        QLabel *note = addLabel(u"(无固定答案)"_s, testFont(state.testLook.headingFontSize, true), kMaroon);
        note->setObjectName(u"lbl_nokey"_s + QString::number(block.number));
        const QRect heading = block.heading->geometry();
        note->setGeometry(QRect(QPoint(heading.x() + heading.width() + 2, heading.y()), note->sizeHint()));
    }
    const int windowWidth = parentWidget() ? parentWidget()->width() : width();
    QRect rect = FreeAnswerBox(block.place, m_paper->width(), windowWidth, block.pictureRect,
                               block.textRect.topLeft(), block.textBottom());
    // The style's box height replaces FreeAnswerBox's, and family B replaces it again from item 2.
    rect.setHeight(m_style.freeBoxHeight);
    // Spans the paper except beside a picture: a paper 900 wide with x 20 gives width 840, and the
    // width never goes below 40.
    if (m_style.freeBoxAcrossPaper && block.place != PicturePlace::Left && block.place != PicturePlace::Right)
        rect.setWidth(std::max(40, m_paper->width() - 2 * rect.x() - 20));
    if (m_style.table == TypeTable::B)
        rect.setHeight(FreeAnswerHeightB(q.item(2)));
    auto *box = new QPlainTextEdit(m_paper);
    box->setObjectName(u"txt_free"_s + QString::number(block.number));
    box->setFont(testFont(state.testLook.buttonFontSize));
    setTextColour(box, kGreen);

    // The key is item 2, worth 0 points, and the slot starts Untouched rather than Wrong.
    addSlot(GradedSlot(SlotKind::Free, q.item(2), SlotState::Untouched, 0, rect), box);
    keep(box, rect, block);
    box->show();
    placePictureBelow(block, bottomOf(rect));
}

// The title of a reading passage, maroon across the paper.
void PaperView::addReadingTitle(Block &block)
{
    // One size above the text size, wrapped to 50 pixels less than the paper and as tall as its
    // text needs at that width.
    QLabel *title = addLabel(block.q.bt, testFont(m_services.state.testLook.textFontSize + 1), kMaroon);
    title->setObjectName(u"lbl_pnl"_s + QString::number(block.number));
    title->setWordWrap(true);
    const int width = m_paper->width() - 50;
    keep(title, QRect(20, block.y, width, title->heightForWidth(width)), block);
    // Becomes the block's heading, so the controls that follow are laid out below it.
    block.heading = title;
    block.headingBottom = bottomOf(title->geometry());
}

void PaperView::addSectionHeader(Block &block)
{
    const ProgramState &state = m_services.state;
    QFont font(u"微软雅黑"_s);
    // Two sizes above the heading size and bold, in a fixed font rather than the test font.
    font.setPixelSize(EmPixels(state.testLook.headingFontSize + 2));
    font.setBold(true);
    auto *title = static_cast<ClickLabel *>(addLabel(block.q.bt, font, kGreen));
    title->setObjectName(u"lbl_pnl"_s + QString::number(block.number));
    keep(title, QRect(QPoint(20, block.y), title->sizeHint()), block);
    // Only books below 5 read the header aloud.
    if (state.currentBook < 5)
        readsAloud(title, block.q.headingSound());
    // Item 1 shows only when it is longer than one character. It goes 20 pixels under the header,
    // indented by 20 plus two ems of the heading size.
    if (block.q.item(1).size() > 1) {
        QLabel *text = addLabel(block.q.item(1), testFont(state.testLook.textFontSize - 1), Qt::black);
        text->setWordWrap(true);
        const int left = 20 + 2 * EmPixels(state.testLook.headingFontSize);
        const int width = m_paper->width() - left - 20;
        keep(text, QRect(left, bottomOf(title->geometry()) + 20, width, text->heightForWidth(width)), block);
    }
}

// A heading that reads itself aloud when clicked.
void PaperView::readsAloud(ClickLabel *heading, const QString &soundName)
{
    heading->setCursor(Qt::PointingHandCursor);
    // The sound name is captured by value, so it outlives the caller's string.
    heading->onClick = [this, soundName] { m_sounds.playHeadingSound(soundName); };
}
