/*
 * Runs four recognition drills on their black layers. Each question is built from the lesson
 * characters or their readings and shown as a prompt: a sound, or a label that slides in. Answer
 * buttons carry the shuffled captions, and a click on one is judged. DrillSequence supplies the
 * question order and BuildDrillAnswers the captions; both draw from m_random, which defaults to
 * m_clock. A right answer hides the buttons, plays the feedback movie where the answer stood with
 * a black patch over its corner, and starts Timer1, whose timeout advances the sequence and builds
 * the next question. Timer2 drives the prompt's slide, and enter must run first because it picks
 * m_kind and starts the sequence.
 */
#include "words/ui/Drills.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Pixels the sliding prompt moves down on each Timer2 tick.
constexpr int kSlideStep = 30;

} // namespace

Drills::Drills(ShellServices &services, QWidget *contentPanel, const DrillLayers &layers)
    : m_services(services)
    , m_contentPanel(contentPanel)
    , m_layers(layers)
{
    Timer1.setObjectName(u"Timer1"_s);
    // The pause between a right answer and the next question.
    Timer1.setInterval(1200);
    Timer2.setObjectName(u"Timer2"_s);
    // Roughly sixty slide steps a second.
    Timer2.setInterval(16);
    // Draws go through m_clock by default; setRandomSource swaps in another source, which enter,
    // showAnswers and Timer1Timer then use.
    m_random = [this](int bound) { return m_clock(bound); };
    createLayers();
    createContinuousBox();
    // flash_right1 … flash_right4 stand in the layers of tyrz, kyrz, kzry and tyby.
    const QString feedbackMovie = m_services.paths.resolve(u"DATA\\systxt\\lose.txt");
    int number = 1;
    // One hidden 160 × 160 feedback player and one black 108 × 18 patch per layer, appended in the
    // order tyrz, kyrz, kzry, tyby; feedbackPlayer and lendTitlePatch rely on both lists sharing
    // that order.
    for (QWidget *home : {m_layers.tyrz, m_layers.kyrz, m_layers.kzry, m_layers.tyby}) {
        auto *player = new MovieHost(home);
        player->setObjectName(u"flash_right"_s + QString::number(number++));
        player->resize(160, 160);
        player->setBackgroundColor(Qt::black);
        // Every player loads the same movie; judge rewinds it to frame 0 before each play.
        player->PutMovie(feedbackMovie);
        player->hide();
        flashRight.append(player);
        auto *patch = new QLabel(home);
        patch->setObjectName(u"lbl_patch"_s);
        patch->setStyleSheet(u"background: black;"_s);
        patch->resize(108, 18);
        patch->hide();
        m_titlePatches.append(patch);
    }
    connect(&Timer1, &QTimer::timeout, this, &Drills::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &Drills::Timer2Timer);
}

Drills::~Drills() = default;

void Drills::leave()
{
    // Both timers stop so that no next question or slide step fires after leaving, and the boxes
    // that stand over the content panel are hidden.
    Timer1.stop();
    Timer2.stop();
    pnl_lianxu->hide();
    pro_hanzi->hide();
    returnTitlePatch();
}

void Drills::pause()
{
    // Only the pending next question is stopped; a slide already running goes on.
    Timer1.stop();
}

void Drills::setRandomSource(DrillRandom random)
{
    m_random = std::move(random);
}

QWidget *Drills::layer(DrillKind kind) const
{
    switch (kind) {
    case DrillKind::tyrz: return m_layers.tyrz;
    case DrillKind::kyrz: return m_layers.kyrz;
    case DrillKind::tyby: return m_layers.tyby;
    case DrillKind::kzry: return m_layers.kzry;
    }
    return nullptr;
}

const QList<QPushButton *> &Drills::answerButtons(DrillKind kind) const
{
    switch (kind) {
    case DrillKind::tyrz: return btn_tyrz;
    case DrillKind::kyrz: return btn_kyrz;
    case DrillKind::tyby: return btn_tyby;
    case DrillKind::kzry: break;
    }
    // kzry, and any value the switch does not name, fall through to btn_kzry, so a list is always
    // returned.
    return btn_kzry;
}

MovieHost *Drills::feedbackPlayer(DrillKind kind) const
{
    // flash_right1 … flash_right4 belong to tyrz, kyrz, kzry and tyby.
    const int number[] = {0, 1, 3, 2};
    // The table reorders the kind's integer value into flashRight's order; QList::value yields
    // nullptr if the list is shorter than the index.
    return flashRight.value(number[int(kind)]);
}

bool Drills::eventFilter(QObject *watched, QEvent *event)
{
    // Clicking the caption text acts as clicking the box, and the release is consumed.
    if (watched == lbl_lianxu && event->type() == QEvent::MouseButtonRelease) {
        chklianxu->click();
        return true;
    }
    // A drill layer hidden by another mode takes the pending next question
    // and the black patch with it.
    if (event->type() == QEvent::HideToParent && watched == layer(m_kind)) {
        Timer1.stop();
        returnTitlePatch();
    }
    return QObject::eventFilter(watched, event);
}

// --- Entry and questions ---------------------------------------------------

void Drills::enter(int variant)
{
    // Variants outside 0..3 are clamped: 7 gives kind 3, and -1 gives kind 0.
    m_kind = DrillKind(qBound(0, variant, 3));
    Timer1.stop();
    Timer2.stop();
    // Feedback left from an earlier visit is cleared before the first question.
    endFeedback();
    m_clock.reseed();

    const int n = int(m_services.state.lessonChars.size());
    placeBoxes();
    pnl_lianxu->show();
    pnl_lianxu->raise();
    pro_hanzi->show();
    pro_hanzi->raise();
    // The checkbox's current state decides continuous mode from the start; n is the lesson's
    // character count.
    m_sequence.start(n, chklianxu->isChecked(), m_random);
    // Continuous mode has no end, so the bar is hidden; otherwise it runs from 0 to n.
    if (m_sequence.continuous()) {
        pro_hanzi->hide();
    } else {
        pro_hanzi->setRange(0, n);
        pro_hanzi->setValue(m_sequence.progress());
    }
    // drillIndex in the shared state mirrors the sequence's index after every move.
    m_services.state.drillIndex = m_sequence.index();
    buildQuestion();
}

void Drills::relayout()
{
    placeBoxes();
    // Only a visible layer is laid out; a hidden one is placed when its next question is built.
    if (!layer(m_kind)->isHidden())
        layoutLayer();
}

void Drills::placeBoxes()
{
    const QRect panel = m_contentPanel->rect();
    // The continuous box sits 20 px from the right edge and 10 px from the top; the bar fills the
    // bottom 30 px across the full width.
    pnl_lianxu->move(panel.width() - pnl_lianxu->width() - 20, 10);
    pro_hanzi->setGeometry(0, panel.height() - 30, panel.width(), 30);
}

void Drills::buildQuestion()
{
    // Each new question starts unmissed, so its first pick is the one recorded.
    m_questionMissed = false;
    m_services.childRecord.questionShown(DrillModeName(m_kind));
    switch (m_kind) {
    case DrillKind::tyrz: btn_tyrzcaption(); break;
    case DrillKind::kyrz: btn_kyrzcaption(); break;
    case DrillKind::tyby: btn_tybycaption(); break;
    case DrillKind::kzry: btn_kzrycaption(); break;
    }
    // The number of answers can differ between lessons, so the row is placed
    // again with every question.
    layoutLayer();
}

void Drills::layoutLayer()
{
    switch (m_kind) {
    case DrillKind::tyrz: btn_tyrzshow(); break;
    case DrillKind::kyrz: btn_kyrzshow(); break;
    case DrillKind::tyby: btn_tybyshow(); break;
    case DrillKind::kzry: btn_kzryshow(); break;
    }
}

QString Drills::characterAt(int index) const
{
    return m_services.state.lessonChars.value(index);
}

QStringList Drills::lessonReadings() const
{
    const ProgramState &state = m_services.state;
    return DrillReadings(state.charactersDocument.get(), state.lessonKey, state.lessonChars);
}

void Drills::btn_tyrzcaption()
{
    // tyrz has no visible prompt: the character's sound is the question, and the lesson characters
    // are the answers.
    playCharacterSound(false);
    showAnswers(DrillKind::tyrz, m_services.state.lessonChars);
}

void Drills::btn_kyrzcaption()
{
    const ProgramState &state = m_services.state;
    // The reading of the current character, looked up in the characters document, becomes both the
    // sliding prompt and m_reading.
    m_reading = DrillReading(state.charactersDocument.get(), state.lessonKey, characterAt(m_sequence.index()));
    startSlide(lbl_kyrz_pinyin, m_reading);
    showAnswers(DrillKind::kyrz, state.lessonChars);
}

void Drills::btn_kzrycaption()
{
    // Readings of all lesson characters in lesson order, so the right reading for index i is
    // readings[i].
    const QStringList readings = lessonReadings();
    m_reading = readings.value(m_sequence.index());
    startSlide(lbl_kzry_zi, characterAt(m_sequence.index()));
    // Kept out of sight: a tooltip would give the answer away.
    lbl_kzry_zi->setProperty("hint", m_reading);
    showAnswers(DrillKind::kzry, readings);
}

void Drills::btn_tybycaption()
{
    const QStringList readings = lessonReadings();
    m_reading = readings.value(m_sequence.index());
    // btn_tyby1Click compares the pick against this label's text.
    lbl_tyby_pinyin->setText(m_reading);
    // Played with blanks trimmed from the pinyin entry.
    playCharacterSound(true);
    showAnswers(DrillKind::tyby, readings);
}

void Drills::showAnswers(DrillKind kind, const QStringList &texts)
{
    // Captions are built around the current index using m_random. Buttons past the last caption
    // get an empty text and are hidden, so a lesson with fewer answers than buttons shows a
    // shorter row.
    const DrillAnswers answers = BuildDrillAnswers(texts, m_sequence.index(), m_random);
    const QList<QPushButton *> &buttons = answerButtons(kind);
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setText(answers.captions.value(i));
        buttons[i]->setVisible(i < answers.captions.size());
    }
}

void Drills::startSlide(QLabel *label, const QString &text)
{
    // Sized for the layer first, so the whole label starts above it.
    layoutLayer();
    // Placed its own height above the top, so it starts fully out of sight.
    label->move(0, -label->height());
    label->setText(text);
    // Restarts the slide even if an earlier one was part way through.
    Timer2.start();
}

void Drills::Timer2Timer()
{
    QLabel *label = nullptr;
    // The label to move follows whichever layer shows; kyrz wins if both do.
    if (!m_layers.kyrz->isHidden())
        label = lbl_kyrz_pinyin;
    else if (!m_layers.kzry->isHidden())
        label = lbl_kzry_zi;
    if (!label) {
        // Nothing to slide while another layer shows; the next slide restarts it.
        Timer2.stop();
        return;
    }
    const int top = label->y();
    // Whole steps are taken while more than 29 px remain, then the label snaps to 0. A label 70
    // high goes -70, -40, -10, 0, and the next tick stops the timer.
    if (top < -29)
        label->move(0, top + kSlideStep);
    else if (top < 0)
        label->move(0, 0);
    else
        Timer2.stop();
}

// --- Answers ---------------------------------------------------------------

void Drills::btn_kyrz1Click(QPushButton *sender)
{
    // Both character drills judge against the current character.
    judge(sender, characterAt(m_sequence.index()));
}

void Drills::btn_tyby1Click(QPushButton *sender)
{
    judge(sender, lbl_tyby_pinyin->text());
}

void Drills::btn_kzry1Click(QPushButton *sender)
{
    // The property holds the right reading set by btn_kzrycaption.
    judge(sender, lbl_kzry_zi->property("hint").toString());
}

void Drills::judge(QPushButton *sender, const QString &rightAnswer)
{
    // A question counts once, by the child's first pick.
    const bool first = !m_questionMissed;
    // A wrong pick leaves the buttons in place so the child can try again, and it is recorded only
    // when it is the question's first pick.
    if (sender->text() != rightAnswer) {
        m_questionMissed = true;
        if (first)
            recordAnswer(sender->text(), rightAnswer, RecordResult::Wrong);
        playWordSound(m_services.paths.resolve(u"Data\\sndsoft\\think.mp3"));
        return;
    }
    // A right pick after a miss is not recorded, since the miss already was.
    if (first)
        recordAnswer(sender->text(), rightAnswer, RecordResult::Right);
    const DrillKind kind = m_kind;
    for (QPushButton *button : answerButtons(kind))
        button->hide();
    MovieHost *player = feedbackPlayer(kind);
    // The movie starts where the right answer stood.
    player->move(sender->pos());
    player->show();
    player->raise();
    // Rewound so each right answer plays the movie from its start.
    player->GotoFrame(0);
    player->Play();
    lendTitlePatch(player);
    playWordSound(m_services.paths.resolve(u"Data\\sndsoft\\right.wav"));
    // The next question follows after Timer1's interval unless the layer is hidden meanwhile.
    Timer1.start();
}

void Drills::recordAnswer(const QString &given, const QString &key, RecordResult result)
{
    // The reading drills answer with a reading; the item is still the character.
    const QString character = characterAt(m_sequence.index());
    m_services.childRecord.answered(DrillModeName(m_kind), character, given, key, result);
}

void Drills::Timer1Timer()
{
    // Stopped at once, so each right answer advances exactly one question.
    Timer1.stop();
    // A hidden layer means another mode took over; the feedback stays until the next enter.
    if (layer(m_kind)->isHidden())
        return;
    m_clock.reseed();
    // advance returns false when the list is finished. The bar is first set to the final progress,
    // then the child chooses between restarting and stopping.
    if (!m_sequence.advance(m_random)) {
        pro_hanzi->setValue(m_sequence.progress());
        const Dialogs::Answer answer = m_services.dialogs.question(
            m_services.shell.window(), u"练习完毕！"_s,
            u"本部分中的内容已经练习完毕，你是否要重新进行练习呢？\r\r点击确定，将重新开始本内容的练习，点击取消，将停止练习。"_s,
            Dialogs::Icon::Question, Dialogs::Buttons::OkCancel);
        m_services.state.drillIndex = m_sequence.index();
        if (answer != Dialogs::Answer::Ok)
            return; // the feedback stays, without answers
        // After the restart, the code below builds its first question.
        m_sequence.restart();
    }
    m_services.state.drillIndex = m_sequence.index();
    if (!m_sequence.continuous())
        pro_hanzi->setValue(m_sequence.progress());
    buildQuestion();
    // Feedback is cleared only after the new answers are set.
    endFeedback();
}

void Drills::chklianxuClick()
{
    // Switching to stepped mode takes the bar's range from the sequence's count.
    m_sequence.setContinuous(chklianxu->isChecked());
    if (m_sequence.continuous()) {
        pro_hanzi->hide();
    } else {
        pro_hanzi->show();
        pro_hanzi->raise();
        pro_hanzi->setRange(0, m_sequence.count());
        pro_hanzi->setValue(m_sequence.progress());
        m_services.state.drillIndex = m_sequence.index();
    }
    // As after a right answer, Timer1 moves on to the next question after its interval.
    Timer1.start();
}

void Drills::endFeedback()
{
    for (MovieHost *player : std::as_const(flashRight))
        player->hide();
    returnTitlePatch();
}

void Drills::lendTitlePatch(MovieHost *player)
{
    // Takes the patch at the player's index; indexOf gives -1 for an unknown player, and value
    // then returns nullptr.
    QLabel *patch = m_titlePatches.value(int(flashRight.indexOf(player)));
    if (!patch)
        return;
    // Placed at the player's top-left corner and raised above it.
    patch->move(player->pos());
    patch->show();
    patch->raise();
}

void Drills::returnTitlePatch()
{
    for (QLabel *patch : std::as_const(m_titlePatches))
        patch->hide();
}

// --- Sounds ----------------------------------------------------------------

void Drills::playCharacterSound(bool trimmed)
{
    // With no question there is no sound: the channel is freed instead.
    if (!m_sequence.hasQuestion()) {
        m_services.wordSound.free();
        return;
    }
    // The pinyin entry at the question's index in lessonCharPinyin; tyby plays it with blanks
    // trimmed.
    const QString entry = m_services.state.lessonCharPinyin.value(m_sequence.index());
    ::playCharacterSound(m_services, trimmed ? TrimBlanks(entry) : entry);
}

void Drills::playWordSound(const QString &path)
{
    // An empty path silences the channel instead of playing.
    if (path.isEmpty())
        m_services.wordSound.free();
    else
        m_services.wordSound.playFile(path);
}

void Drills::CnSpeedButton1Click()
{
    // Freeing first cuts off any sound still playing before the replay.
    m_services.wordSound.free();
    playCharacterSound(false);
}

void Drills::btnreplayClick()
{
    // Both replay buttons share one behaviour.
    CnSpeedButton1Click();
}
