// PaperView's family B (the lesson test of books 3 and 5, Tfrm_shijuan2):
// wrapped question texts with measured blank boxes, listening buttons,
// media options, underlined and filled passages and reading passages.
#include "exams/ui/PaperView.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "exams/MeasuredLayout.h"
#include "exams/ui/PaperBlock.h"
#include "exams/ui/WrappedText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PaperControls;

// The checks that can leave a question out run before a block number is taken, so a skipped
// question uses no number and draws nothing. A kind with a blank marker must have answers that
// MatchedAnswers can pair with its markers; otherwise the user is told and y comes back unchanged.
int PaperView::buildQuestionB(const TestQuestion &q, int y)
{
    const QuestionKind kind = kindOf(q);
    if (kind == QuestionKind::Unknown)
        return y;
    // A fill-in whose answers do not match its markers is left out whole.
    const QString marker = BlankMarkerOf(kind);
    std::optional<QStringList> answers;
    if (!marker.isEmpty()) {
        // answers is set only here, so the cases below that dereference it rely on BlankMarkerOf
        // giving those kinds a marker.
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
        // The listening button goes between heading and text: it moves headingBottom under itself,
        // and the text is placed from there.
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
    // The next question starts 40 pixels below the lowest part of this one.
    return block.bottom + 40;
}

// Family B has a single heading look: never numbered, navy, one point below the text size, wrapped
// at the paper width less 40 and indented 20. The advance is HeadingAdvance's answer less 20. For
// example, y = 100 with an advance of 30 starts the parts below at 110.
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
    // Raised so the heading's advance counts toward the block's height.
    block.bottom = std::max(block.bottom, block.headingBottom);
    // Family-B headings read themselves aloud as family A's do; "topicsnd"
    // names the listening file here, so the heading's sound is its text.
    if (state.currentBook < 5 && q.bt.size() > 1)
        readsAloud(label, q.bt + u".mp3"_s);
    label->show();
    block.heading = label;
}

// Adds a speaker button when ListeningKindOf finds one for the question. For None nothing is
// added, and headingBottom stays where the heading left it.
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
    // Only a button with a caption shows text, beside the icon in a fixed 14-pixel font; otherwise
    // it is the bare 28-pixel icon.
    if (!placed.caption.isEmpty()) {
        button->setText(placed.caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QFont font(u"微软雅黑"_s);
        font.setPixelSize(14);
        button->setFont(font);
    }
    const QString name = q.topicsnd.trimmed();
    // A word plays by its trimmed name. Any other kind resolves the name plus .mp3 in the
    // listening folder once, here, and each click plays that path.
    if (kind == ListeningKind::Word) {
        connect(button, &QToolButton::clicked, this, [this, name] { m_sounds.playListeningWord(name); });
    } else {
        const QString path = m_services.paths.resolveName(m_style.listeningFolder, QString(name + u".mp3"_s));
        connect(button, &QToolButton::clicked, this, [this, path] { m_sounds.playListening(path); });
    }
    keep(button, placed.rect, block);
    button->show();
    // The question goes on under the button.
    block.headingBottom = bottomOf(placed.rect) - 10;
}

// Places the text in two passes. The first pass, without a text height, only fixes where the text
// starts and how wide it may be. The wrapped text is then built at that width to learn its height.
// The second pass, with the real height, gives the final text and picture positions.
void PaperView::addWrappedTextAndPicture(Block &block, bool choice)
{
    const TestQuestion &q = block.q;
    const QSize pictureSize = loadPicture(block);
    const QFont font = testFont(m_services.state.testLook.textFontSize - 1);
    block.textEm = EmPixels(m_services.state.testLook.textFontSize - 1);
    BlockMetrics metrics = metricsOf(block, pictureSize);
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
    // addMeasuredBlanks reads this widget to measure its boxes, so this method must run before it.
    block.wrapped = text;
    block.textEnd = block.textRect.topLeft() + text->lastLineEnd();
    keep(text, block.textRect, block);
    text->show();
    showPicture(block, placed.picture);
}

// Adds one slot per box that MeasuredBlankBoxes finds, not a fixed four as in family A. Box k
// takes answer k, so there must be at least as many answers as boxes. Boxes start as NeedsCheck
// for a kind marked by hand and as Wrong otherwise.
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
            QComboBox *choice = trueFalseBox(answerFont, m_paper);
            // Wide enough for its entry and the arrow.
            slot.rect.setWidth(std::max(slot.rect.width(), choice->sizeHint().width()));
            box = choice;
        } else {
            box = new AnswerBox(answerFont, m_paper);
        }
        box->setObjectName(u"txt_blank"_s + QString::number(block.number) + u'_' + QString::number(k + 1));
        const int index = addSlot(slot, box);
        keep(box, slot.rect, block);
        box->show();
        watchBlank(box, index, byHand);
    }
}

// Builds one graded slot for the whole panel, keyed by item 6, and one cell per present option
// among items 2 to 5. Each cell is a radio button plus, by option kind, a wrapped caption, a
// picture or a play button. Cells are sized first, then set in a grid by MediaOptionRects; only
// then is the panel's rect known and given to the sheet.
void PaperView::addMediaOptions(Block &block, int perRow)
{
    const TestQuestion &q = block.q;
    const ProgramState &state = m_services.state;
    const QFont font = testFont(state.testLook.buttonFontSize);
    const QFontMetrics metrics(font);
    QList<int> letters;
    QStringList options;
    // Each option keeps its item position as its letter, so a missing item leaves a gap instead of
    // shifting the rest. For example, items 2, 3 and 5 present give letters A, B and D.
    for (int i = 0; i < 4; ++i) {
        if (q.has(2 + i)) {
            letters.append(i);
            options.append(q.item(2 + i));
        }
    }
    int left = block.textRect.x();
    // With no picture, or one below, the options start 10 pixels under the text; beside a picture,
    // AnswerControlsTop decides.
    int top = block.place == PicturePlace::None || block.place == PicturePlace::Bottom
                  ? block.textBottom() + 10
                  : AnswerControlsTop(block.place, block.pictureRect, block.textBottom()) + 10;
    if (block.place == PicturePlace::None && q.item(1).size() <= 4) {
        // A short question keeps its options beside it.
        top = block.textRect.y();
        left = block.textEnd.x() + 50;
    }
    // Example: a paper 800 wide with options at x 40 leaves a panel width of 730.
    const int panelWidth = m_paper->width() - left - 30;
    const int columns = MediaOptionColumns(perRow, static_cast<int>(options.size()));
    int longest = 0;
    for (qsizetype i = 0; i < options.size(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(QString(OptionCaption(letters.at(i), options.at(i)) + u"   "_s)));
    const int optionWidth = MediaOptionWidth(panelWidth, columns, longest);

    auto *panel = new QWidget(m_paper);
    panel->setObjectName(u"pnl"_s + QString::number(block.number));
    // The slot gets no rect yet; setRect fills it in once the grid is laid out.
    const int index = addSlot(GradedSlot(SlotKind::Choice, q.item(6), SlotState::Wrong, q.points()), panel);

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
            // A text option wraps at the option width, and its height comes from the button at
            // that width and the option height.
            const int height = static_cast<WrappedRadioButton *>(radio)->heightFor(optionWidth, optionHeight);
            size = QSize(optionWidth, height);
            radio->setGeometry(0, 0, optionWidth, height);
        } else if (kind == MediaOptionKind::Picture) {
            radio->setText(OptionCaption(letters.at(i), QString()));
            radio->setGeometry(0, 0, 100, 80);
            auto *picture = new QLabel(cell);
            picture->setObjectName(u"img_option"_s + QString::number(block.number) + u'_' + QChar(u'A' + letters.at(i)));
            QPixmap pixmap(m_services.paths.resolveName(m_style.pictureFolder, option.trimmed()));
            // A picture that fails to load becomes a transparent kMissingPicture square, so the
            // cell still has a size.
            if (pixmap.isNull()) {
                pixmap = QPixmap(kMissingPicture, kMissingPicture);
                pixmap.fill(Qt::transparent);
            }
            picture->setPixmap(pixmap);
            picture->setGeometry(QRect(QPoint(100, 0), pixmap.size()));
            // Example: a 150 × 120 picture with optionWidth 200 gives a 250 × 120 cell, and the
            // radio is then placed at y 20.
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
            // The option's sound path is resolved now and captured by the click.
            const QString path = m_services.paths.resolveName(m_style.listeningFolder, option.trimmed());
            connect(play, &QPushButton::clicked, this, [this, path] { m_sounds.playListening(path); });
            size = QSize(std::max(optionWidth, 80 + play->width()), 40);
        }
        connect(radio, &QRadioButton::clicked, this,
                [this, index, radio] { m_sheet.chose(index, QString(QChar(u'A' + radio->property("option").toInt()))); });
        cells.append(cell);
        sizes.append(size);
    }
    // Cells are placed only now, when every size is known.
    const QList<QRect> rects = MediaOptionRects(sizes, columns, optionWidth);
    int panelRight = 0;
    int panelBottom = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        cells.at(i)->setGeometry(rects.at(i));
        panelRight = std::max(panelRight, rects.at(i).x() + rects.at(i).width());
        panelBottom = std::max(panelBottom, bottomOf(rects.at(i)));
    }
    // The panel ends 10 pixels past the rightmost cell and 2 below the lowest, and is never
    // narrower than one pixel.
    const QRect panelRect(left, top, std::max(panelRight + 10, 1), panelBottom + 2);
    m_sheet.setRect(index, panelRect);
    keep(panel, panelRect, block);
    panel->show();
    placePictureBelow(block, bottomOf(panelRect));
}

// Shows the passage in one text browser with marked ranges. A filled passage has its text
// rewritten by FillPassage and marks the filled ranges. An underlined one keeps its text and marks
// the ranges UnderlinedWords finds from item 2. With twoEm margins on both sides, a paper 800 wide
// and a twoEm of 32 give a box 736 wide, 20 pixels under the heading.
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

// Works like addWrappedTextAndPicture but with a passage box. A first placement fixes the box's
// left edge and width, and the box then reports its height. A second placement with that height
// gives the final places. twoEm here is twice the em of the text size less one, set after the
// title.
void PaperView::addReadingB(Block &block)
{
    const ProgramState &state = m_services.state;
    addReadingTitle(block);
    block.twoEm = 2 * EmPixels(state.testLook.textFontSize - 1);
    const QSize pictureSize = loadPicture(block);
    BlockMetrics metrics = metricsOf(block, pictureSize);
    TextAndPicture placed = PlaceTextAndPicture(block.place, metrics);
    const int textWidth = std::min(placed.textWidth, metrics.paperWidth - placed.text.x() - 20);
    QTextBrowser *passage = CreatePassageBox(m_paper, DisplayText(block.q.item(1)),
                                             testFont(state.testLook.textFontSize - 1), textWidth);
    passage->setObjectName(u"txt_reading"_s + QString::number(block.number));
    metrics.textHeight = passage->height();
    placed = PlaceTextAndPicture(block.place, metrics);
    keep(passage, QRect(placed.text, QSize(textWidth, metrics.textHeight)), block);
    passage->show();
    showPicture(block, placed.picture);
}
