/*
 * Runs a modal review dialog over a list of due items. The constructor builds the widgets,
 * loadCards turns each DueItem into a ReviewCard from the lesson's book XML, and showCard sets up
 * the card that m_current points at. Answers come in through pick for choice cards and through
 * writingCompleted or showMe for written ones; only a card's first answer reaches answer, which
 * counts it and sends it to the child record. next advances m_current and, past the last card,
 * emits roundFinished and accepts the dialog, while placeWidgets redoes the layout on each resize
 * and state change.
 */
#include "words/ui/ReviewRound.h"

#include "catalogue/LessonSelection.h"
#include "catalogue/ProgramState.h"
#include "content/ContentReaders.h"
#include "content/DataPaths.h"
#include "media/EffectSounds.h"
#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"
#include "words/StrokeData.h"
#include "words/StrokeMatcher.h"
#include "words/ui/WritingPad.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The mode name used both for questionShown and as the mode of every recorded answer event.
const QString kMode = u"fuxi"_s;

QString choiceStyle()
{
    // Green text on pale yellow with a rounded border; a disabled choice, which is one already
    // picked wrong, greys its text.
    return u"QPushButton { color: rgb(0,128,0); background: rgb(255,253,231); border: 3px solid rgb(124,179,66);"
           " border-radius: 12px; } QPushButton:hover { background: rgb(255,249,196); border-color: rgb(255,193,7); }"
           " QPushButton:disabled { color: rgb(150,150,150); }"_s;
}

QString actionStyle(const QString &colour)
{
    return u"QPushButton { color: white; background: %1; border-radius: 10px; padding: 6px 18px; }"
           " QPushButton:disabled { background: rgb(170,180,190); }"_s.arg(colour);
}

// Shared look for the listen, show-me and next buttons; NoFocus keeps keyboard focus off them, as
// it does on the choice buttons.
QPushButton *actionButton(const QString &caption, const QString &name, const QString &colour, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(Look::pixelFont(u"楷体"_s, 22, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(actionStyle(colour));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Without a parent the dialog sits on the shell's main window. Cards are built and the first one
// set up here, but its sound waits for showEvent.
ReviewRound::ReviewRound(ShellServices &services, const QList<DueItem> &items, QWidget *parent)
    : QDialog(parent ? parent : services.shell.window())
    , m_services(services)
{
    setObjectName(u"ReviewRound"_s);
    setWindowTitle(u"复习"_s);
    setModal(true);
    resize(900, 640);
    Look::setFill(this, QColor(24, 40, 48));

    lbl_progress = Look::label(this, Look::pixelFont(u"楷体"_s, 22), Qt::white);
    lbl_progress->setObjectName(u"lbl_progress"_s);
    lbl_prompt = Look::label(this, Look::pixelFont(u"楷体"_s, 28, true), Qt::yellow);
    lbl_prompt->setObjectName(u"lbl_prompt"_s);
    lbl_prompt->setAlignment(Qt::AlignCenter);
    btn_listen = actionButton(u"再听一遍"_s, u"btn_listen"_s, u"rgb(255,152,0)"_s, this);
    btn_listen->setAccessibleName(u"再听一遍"_s);
    connect(btn_listen, &QPushButton::clicked, this, &ReviewRound::playSound);
    // Four choice buttons, btn_choice1 to btn_choice4; each sends its own current text to pick, so
    // a button's text is its answer.
    for (int i = 1; i <= 4; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(u"btn_choice"_s + QString::number(i));
        button->setFont(Look::pixelFont(u"楷体"_s, 56, true));
        button->setStyleSheet(choiceStyle());
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, button] { pick(button->text()); });
        btn_choices.append(button);
    }
    // Tracing is off, so the child writes from memory until showMe turns the outline on.
    pad_review = new WritingPad(this);
    pad_review->setObjectName(u"pad_review"_s);
    pad_review->setTracing(false);
    connect(pad_review, &WritingPad::completed, this, &ReviewRound::writingCompleted);
    btn_showMe = actionButton(u"我不会写，看一看"_s, u"btn_showMe"_s, u"rgb(120,144,156)"_s, this);
    connect(btn_showMe, &QPushButton::clicked, this, &ReviewRound::showMe);
    btn_next = actionButton(u"下一题"_s, u"btn_next"_s, u"rgb(0,128,192)"_s, this);
    connect(btn_next, &QPushButton::clicked, this, &ReviewRound::next);

    loadCards(items);
    showCard();
}

// Builds one card per due item, in order. Characters come from the hanzi book and words from the
// ciyu book of the current edition, and the lesson's Chinese list supplies the distractors. A
// missing list gives an empty lesson, so that card has only its own item as a choice.
void ReviewRound::loadCards(const QList<DueItem> &items)
{
    const ProgramState &state = m_services.state;
    for (const DueItem &item : items) {
        ReviewCard card;
        card.item = item;
        const bool character = item.kind == RecordKind::Character;
        const QString path = BookXmlPath(m_services.paths, state.editionCode,
                                         character ? u"hanzi"_s : u"ciyu"_s, item.book);
        QStringList lesson = ListChildAttribute(m_services.documents, path, item.lesson, u"Chinese"_s)
                                 .value_or(QStringList());
        if (character) {
            const QStringList readings = ListChildAttribute(m_services.documents, path, item.lesson, u"PinYin1"_s)
                                             .value_or(QStringList());
            // The reading is the PinYin1 entry at the same position as the character in the
            // Chinese list; if the character is absent or the list is shorter, the sound name is
            // empty.
            const qsizetype at = lesson.indexOf(item.item);
            card.soundName = at >= 0 && at < readings.size() ? readings.at(at).trimmed() : QString();
            // Every second character is written, where its strokes are known.
            const QString strokes = m_services.paths.resolveName(QString(u"DATA\\hzbs\\"_s + state.editionCode), item.item,
                                                                 u".json"_s);
            // The parity is taken over all cards built so far, words included, so only characters
            // landing at card positions 0, 2, 4 and so on can be written, and only if their stroke
            // file exists.
            card.writes = !strokes.isEmpty() && QFileInfo::exists(strokes) && m_cards.size() % 2 == 0;
        } else {
            card.soundName = item.item;
        }
        // Distractors are the lesson minus the item, its duplicates and empty entries, shuffled,
        // with at most three kept. With five distinct entries including the item, four remain and
        // three are taken; the item is then added and all four shuffled again so its button
        // position varies.
        lesson.removeAll(item.item);
        lesson.removeDuplicates();
        lesson.removeAll(QString());
        QRandomGenerator *random = QRandomGenerator::global();
        std::shuffle(lesson.begin(), lesson.end(), *random);
        card.choices = QStringList{item.item} + lesson.mid(0, 3);
        std::shuffle(card.choices.begin(), card.choices.end(), *random);
        m_cards.append(card);
    }
}

// Resets m_answered so the new card's first answer is recorded. Past the last card it shows the
// score and turns next into 完成.
void ReviewRound::showCard()
{
    m_answered = false;
    if (m_current >= m_cards.size()) {
        lbl_progress->setText(u"复习完了"_s);
        lbl_prompt->setText(u"复习完了！%1 题里对了 %2 题。"_s.arg(m_cards.size()).arg(m_right));
        for (QPushButton *button : std::as_const(btn_choices))
            button->hide();
        pad_review->hide();
        btn_showMe->hide();
        btn_listen->hide();
        btn_next->setText(u"完成"_s);
        btn_next->show();
        placeWidgets();
        return;
    }
    ReviewCard &card = m_cards[m_current];
    lbl_progress->setText(u"第 %1 / %2 题"_s.arg(m_current + 1).arg(m_cards.size()));
    btn_next->hide();
    btn_listen->show();
    if (card.writes) {
        // Stroke data is loaded only when the card is shown, from the same path loadCards checked
        // for existence.
        const QString path = m_services.paths.resolveName(QString(u"DATA\\hzbs\\"_s + m_services.state.editionCode),
                                                          card.item.item, u".json"_s);
        const std::optional<StrokeData> data = StrokeData::load(path);
        if (data)
            pad_review->setCharacter(card.item.item, *data);
        // Stroke data that cannot be read makes it a card to pick.
        card.writes = bool(data);
    }
    if (card.writes) {
        lbl_prompt->setText(u"听一听，写一写"_s);
        pad_review->setTracing(false);
        pad_review->show();
        btn_showMe->show();
        for (QPushButton *button : std::as_const(btn_choices))
            button->hide();
    } else {
        lbl_prompt->setText(u"听一听，选一选"_s);
        pad_review->hide();
        btn_showMe->hide();
        // Buttons beyond the card's choices are hidden, and every shown one is re-enabled after
        // the previous card's picks. Items longer than two characters get the smaller 32 font so
        // they fit the 150-wide button.
        for (int i = 0; i < btn_choices.size(); ++i) {
            QPushButton *button = btn_choices.at(i);
            const bool shown = i < card.choices.size();
            button->setVisible(shown);
            button->setEnabled(true);
            button->setText(shown ? card.choices.at(i) : QString());
            button->setFont(Look::pixelFont(u"楷体"_s, card.item.item.size() > 2 ? 32 : 56, true));
        }
    }
    placeWidgets();
    // Every display counts as a question shown. The sound plays here only once the dialog has been
    // shown; the first card's sound comes from showEvent.
    m_services.childRecord.questionShown(kMode);
    if (m_shown)
        playSound();
}

// The first show plays the first card's sound from a zero-delay timer, so it starts after the show
// event has returned.
void ReviewRound::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        QTimer::singleShot(0, this, &ReviewRound::playSound);
    }
}

void ReviewRound::playSound()
{
    if (m_current < m_cards.size())
        playCharacterSound(m_services, m_cards.at(m_current).soundName);
}

// A wrong pick is recorded only if it is the card's first answer, and its button is disabled so it
// cannot be picked twice while the child keeps trying. A right pick leaves only the right button
// enabled and offers next. Once the round is over, picks are ignored.
void ReviewRound::pick(const QString &given)
{
    if (m_current >= m_cards.size())
        return;
    const ReviewCard &card = m_cards.at(m_current);
    if (given != card.item.item) {
        if (!m_answered)
            answer(given, RecordResult::Wrong);
        m_services.effects.play(EffectSounds::Effect::Wrong);
        for (QPushButton *button : std::as_const(btn_choices)) {
            if (button->text() == given)
                button->setEnabled(false);
        }
        return;
    }
    if (!m_answered)
        answer(given, RecordResult::Right);
    m_services.effects.play(EffectSounds::Effect::Ok);
    for (QPushButton *button : std::as_const(btn_choices))
        button->setEnabled(button->text() == given);
    btn_next->show();
    placeWidgets();
}

// The item itself is the record key; given is what the child picked, or empty after showMe.
void ReviewRound::answer(const QString &given, RecordResult result)
{
    m_answered = true;
    if (result == RecordResult::Right)
        ++m_right;
    const DueItem &item = m_cards.at(m_current).item;
    RecordEvent event;
    event.mode = kMode;
    event.book = item.book;
    event.lesson = item.lesson;
    event.kind = item.kind;
    event.item = item.item;
    event.answer = given;
    event.key = item.item;
    event.result = result;
    m_services.childRecord.answer(event);
}

// Result of a written card: no misses at all is Right; any stroke that reached
// WritingRound::MissesBeforeHint misses, and so needed the hint, makes it Wrong; misses all below
// that count give Hint. After showMe the card is already answered, so completing the traced
// character records nothing.
void ReviewRound::writingCompleted(int misses)
{
    const QList<int> &perStroke = pad_review->missesPerStroke();
    const bool hinted = std::any_of(perStroke.cbegin(), perStroke.cend(),
                                    [](int n) { return n >= WritingRound::MissesBeforeHint; });
    if (!m_answered) {
        const QString character = m_cards.at(m_current).item.item;
        answer(character, misses == 0 ? RecordResult::Right : hinted ? RecordResult::Wrong : RecordResult::Hint);
    }
    m_services.effects.play(EffectSounds::Effect::Ok);
    btn_showMe->hide();
    btn_next->show();
    placeWidgets();
}

// Giving up counts as Wrong if nothing was recorded yet, then switches the pad to tracing.
void ReviewRound::showMe()
{
    if (!m_answered)
        answer(QString(), RecordResult::Wrong);
    pad_review->setTracing(true);
    btn_showMe->hide();
    // The child may trace it now, or go on.
    btn_next->show();
    placeWidgets();
}

// Two presses end the round: one past the last card shows the summary, and the next emits
// roundFinished with the right answers and the card count, then closes the dialog as accepted.
void ReviewRound::next()
{
    if (m_current >= m_cards.size()) {
        Q_EMIT roundFinished(m_right, int(m_cards.size()));
        accept();
        return;
    }
    ++m_current;
    showCard();
}

void ReviewRound::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeWidgets();
}

// Fixed layout. The choice row is 4 × 150 plus 3 gaps of 30, 690 wide and centred, so at a width
// of 900 its buttons start at x 105, 285, 465 and 645. The pad is a square of min(W, H) − 260,
// which is 380 at 900 × 640, centred under the prompt at y 120.
void ReviewRound::placeWidgets()
{
    const int W = width();
    const int H = height();
    lbl_progress->setGeometry(20, 12, W / 2, 36);
    lbl_prompt->setGeometry(0, 56, W, 48);
    btn_listen->adjustSize();
    btn_listen->move(W - btn_listen->width() - 20, 12);
    const QSize choice(150, 130);
    const int gap = 30;
    const int rowWidth = 4 * choice.width() + 3 * gap;
    for (int i = 0; i < btn_choices.size(); ++i)
        btn_choices.at(i)->setGeometry((W - rowWidth) / 2 + i * (choice.width() + gap), H / 2 - choice.height() / 2,
                                       choice.width(), choice.height());
    const int side = std::min(W, H) - 260;
    pad_review->setGeometry((W - side) / 2, 120, side, side);
    btn_showMe->adjustSize();
    btn_showMe->move(20, H - btn_showMe->height() - 20);
    btn_next->adjustSize();
    btn_next->move(W - btn_next->width() - 20, H - btn_next->height() - 20);
}
