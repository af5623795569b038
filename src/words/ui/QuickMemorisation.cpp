/*
 * Shows a lesson's characters one by one, paced by Timer11. Each tick takes the next step from
 * m_sequence, shows the character and its pinyin, plays the sound and starts Timer21, which drops
 * both labels toward their resting place. The speed buttons set Timer11's interval, and the pinyin
 * box toggles the pinyin label. Clicks on the word and on the captions beside the controls are
 * routed through eventFilter. Timer11Tag records whether pause found Timer11 running, so resume
 * restarts only a timer that was running; it is also handed to m_sequence.next.
 */
#include "words/ui/QuickMemorisation.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "platform/ui/ShellServices.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Label heights and the speed box size in pixels, shared by relayout and placeLabels.
constexpr int kWordHeight = 149;
constexpr int kPinyinHeight = 70;
constexpr int kStateHeight = 44;
constexpr QSize kSpeedBox(320, 38);

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &family, int pixels, bool bold,
                  const QColor &colour)
{
    QLabel *label = Look::label(parent, Look::pixelFont(family, pixels, bold), colour);
    label->setObjectName(name);
    return label;
}

} // namespace

QuickMemorisation::QuickMemorisation(ShellServices &services, QWidget *layer, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_layer(layer)
{
    Timer11.setObjectName(u"Timer11"_s);
    // enter replaces this interval with Memo::FirstInterval.
    Timer11.setInterval(4000);
    Timer21.setObjectName(u"Timer21"_s);
    // Drop steps at roughly sixty a second.
    Timer21.setInterval(16);
    createControls();
    connect(&Timer11, &QTimer::timeout, this, &QuickMemorisation::Timer11Timer);
    connect(&Timer21, &QTimer::timeout, this, &QuickMemorisation::Timer21Timer);
}

void QuickMemorisation::leave()
{
    Timer11.stop();
    Timer21.stop();
    // Cleared so that a later resume does not restart the timer.
    Timer11Tag = 0;
}

void QuickMemorisation::pause()
{
    Timer21.stop();
    // 100 marks a timer stopped by pause; any other value makes resume do nothing.
    if (Timer11.isActive()) {
        Timer11.stop();
        Timer11Tag = 100;
    } else {
        Timer11Tag = 0;
    }
}

void QuickMemorisation::resume()
{
    // QTimer::start counts a full interval again rather than the time that was left.
    if (Timer11Tag == 100) {
        Timer11.start();
        Timer11Tag = 0;
    }
}

void QuickMemorisation::createControls()
{
    QWidget *layer = m_layer;
    lblword = makeLabel(layer, u"lblword"_s, u"仿宋_GB2312"_s, 147, true, Qt::yellow);
    lblword->setAlignment(Qt::AlignCenter);
    lblword->setWordWrap(true);
    lblpinyin = makeLabel(layer, u"lblpinyin"_s, u"宋体"_s, 48, true, Look::Lime);
    lblpinyin->setAlignment(Qt::AlignCenter);
    for (QLabel *label : {lblword, lblpinyin}) {
        label->setCursor(Qt::PointingHandCursor);
        // Clicks on the word or its pinyin replay the sound via eventFilter.
        label->installEventFilter(this);
    }
    lblstate = makeLabel(layer, u"lblstate"_s, u"宋体"_s, 14, false, Qt::yellow);
    lblstate->setAlignment(Qt::AlignCenter);

    pnl_nandu = Look::panel(layer, u"pnl_nandu"_s, Qt::black);
    pnl_nandu->resize(kSpeedBox);
    auto *row = new QHBoxLayout(pnl_nandu);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(2);
    QLabel *speedCaption = makeLabel(pnl_nandu, u"lbl_nandu"_s, u"宋体"_s, 16, false, Look::Lime);
    speedCaption->setText(u"浏览速度："_s);
    row->addWidget(speedCaption);
    // Slow, normal and fast in order; the pointer lets the loop store each new button in its
    // member.
    const std::pair<QRadioButton **, const char16_t *> speeds[] = {
        {&rb_easy, u"慢"}, {&rb_normal, u"中"}, {&rb_hard, u"快"}};
    const char16_t *names[] = {u"rb_easy", u"rb_normal", u"rb_hard"};
    int i = 0;
    for (const auto &[button, caption] : speeds) {
        *button = new QRadioButton(pnl_nandu);
        (*button)->setObjectName(QString::fromUtf16(names[i++]));
        // Its caption is a label beside it; screen readers hear the caption.
        (*button)->setAccessibleName(u"浏览速度："_s + QString::fromUtf16(caption));
        (*button)->setCursor(Qt::PointingHandCursor);
        // All three buttons share one handler, which reads whichever button is checked.
        connect(*button, &QRadioButton::clicked, this, &QuickMemorisation::rb_easyClick);
        QLabel *label = makeLabel(pnl_nandu, QString(), u"宋体"_s, 16, false, Look::Lime);
        label->setText(QString::fromUtf16(caption));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        // The label–button pair lets eventFilter forward a click on the caption.
        m_speedLabels.append({label, *button});
        row->addWidget(*button);
        row->addWidget(label);
        row->addSpacing(4);
    }
    // Normal speed and shown pinyin are the defaults.
    rb_normal->setChecked(true);
    chkpinyin = new QCheckBox(pnl_nandu);
    chkpinyin->setObjectName(u"chkpinyin"_s);
    chkpinyin->setAccessibleName(u"开启拼音"_s);
    chkpinyin->setChecked(true);
    chkpinyin->setCursor(Qt::PointingHandCursor);
    connect(chkpinyin, &QCheckBox::clicked, this, &QuickMemorisation::chkpinyinClick);
    m_pinyinBoxLabel = makeLabel(pnl_nandu, QString(), u"宋体"_s, 16, false, Look::Lime);
    m_pinyinBoxLabel->setText(u"开启拼音"_s);
    m_pinyinBoxLabel->setCursor(Qt::PointingHandCursor);
    m_pinyinBoxLabel->installEventFilter(this);
    row->addWidget(chkpinyin);
    row->addWidget(m_pinyinBoxLabel);
    row->addStretch(1);

    // Initial placement; enter places the labels again for the layer's current height.
    placeLabels(MemoEntryTop(layer->height(), kWordHeight));
    relayout();
}

bool QuickMemorisation::eventFilter(QObject *watched, QEvent *event)
{
    // Only left presses are handled; everything else passes on.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == lblword || watched == lblpinyin) {
            lblwordClick();
            // Consumed, so the press goes no further.
            return true;
        }
        // The captions beside the speed buttons and the pinyin box act as
        // part of them: a child aims at the word, not at the small circle.
        if (watched == m_pinyinBoxLabel) {
            chkpinyin->click();
            return true;
        }
        for (const auto &[label, button] : std::as_const(m_speedLabels)) {
            if (watched == label) {
                button->click();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

MemoSpeed QuickMemorisation::checkedSpeed() const
{
    // With neither slow nor fast checked, the speed counts as normal.
    if (rb_easy->isChecked())
        return MemoSpeed::Slow;
    if (rb_hard->isChecked())
        return MemoSpeed::Fast;
    return MemoSpeed::Normal;
}

void QuickMemorisation::enter(int)
{
    const ProgramState &state = m_services.state;
    m_sequence.setLesson(state.lessonChars, state.lessonCharPinyin);
    // A fresh entry forgets any pause state, and the first word appears after Memo::FirstInterval.
    Timer11Tag = 0;
    lblword->clear();
    lblwordHint.clear();
    lblpinyin->clear();
    Timer11.setInterval(Memo::FirstInterval);
    Timer11.start();
    placeLabels(MemoEntryTop(m_layer->height(), kWordHeight));
    relayout();
    // The status starts at position 1 of the lesson's count before the first word shows.
    lblstate->setText(MemoStatusText(state.lessonCaption, 1, m_sequence.count()));
}

void QuickMemorisation::relayout()
{
    const int width = m_layer->width();
    // Each label keeps its current vertical position and is only stretched to the layer width, so
    // a drop in progress is not disturbed.
    lblword->setGeometry(0, lblword->y(), width, kWordHeight);
    lblpinyin->setGeometry(0, lblpinyin->y(), width, kPinyinHeight);
    lblstate->setGeometry(0, m_layer->height() - kStateHeight, width, kStateHeight);
    // Anchored 3 px from the right and 8 px from the top: a layer 800 wide puts the box at x 477.
    pnl_nandu->move(width - kSpeedBox.width() - 3, 8);
}

void QuickMemorisation::placeLabels(int wordTop)
{
    const int width = m_layer->width();
    lblword->setGeometry(0, wordTop, width, kWordHeight);
    lblpinyin->setGeometry(0, MemoPinyinTop(wordTop, kPinyinHeight), width, kPinyinHeight);
}

void QuickMemorisation::Timer11Timer()
{
    QTimer &timer = Timer11;
    // The new-character table restarts the timer when it closes; if the child
    // has left for another mode meanwhile, nothing is shown or heard.
    if (m_layer->isHidden()) {
        timer.stop();
        return;
    }
    // The interval is recomputed on each tick from the checked speed and set only when it changes,
    // because setting it on a running timer restarts the countdown.
    const int interval = MemoNextInterval(timer.interval(), checkedSpeed());
    if (interval != timer.interval())
        timer.setInterval(interval);

    const MemoStep step = m_sequence.next(Timer11Tag);
    // At the end the timer stops and the child chooses: Ok starts the timer again, and Cancel
    // leaves it stopped.
    if (step.kind == MemoStep::Kind::Finished) {
        timer.stop();
        const Dialogs::Answer answer = m_services.dialogs.question(
            m_services.shell.window(), u"字词速记学习完毕！"_s,
            u"本课中的字词已经全部学习完毕，您是否要重新进行字词速记学习呢？\r\r点击确定，将重新开始字词速记的学习，"
            u"点击取消，将停止字词速记学习。"_s,
            Dialogs::Icon::Question, Dialogs::Buttons::OkCancel);
        if (answer == Dialogs::Answer::Ok)
            timer.start();
        return;
    }

    // Both labels return to the drop start before the new text appears, and Timer21 then moves
    // them down.
    placeLabels(Memo::DropStart);
    Timer21.start();
    lblword->setText(step.character);
    lblpinyin->setText(step.pinyin);
    // Kept for replay clicks, even while the pinyin label is hidden.
    lblwordHint = step.pinyin;
    // Visibility is taken from the box again for each word.
    lblpinyin->setVisible(chkpinyin->isChecked());
    // position counts from 0, so it is shown plus one.
    lblstate->setText(MemoStatusText(m_services.state.lessonCaption, step.position + 1, m_sequence.count()));
    playSound(step.pinyin);
}

void QuickMemorisation::Timer21Timer()
{
    int top = lblword->y();
    // The drop stops once MemoDropTick reports the end, given a target derived from the layer and
    // word heights. Otherwise the word takes the new top and the pinyin moves down by DropStep.
    if (!MemoDropTick(top, MemoDropTarget(m_layer->height(), lblword->height()))) {
        Timer21.stop();
        return;
    }
    lblword->move(lblword->x(), top);
    lblpinyin->move(lblpinyin->x(), lblpinyin->y() + Memo::DropStep);
}

void QuickMemorisation::rb_easyClick()
{
    // On a running timer this restarts the countdown; a stopped one stays so.
    Timer11.setInterval(MemoSpeedInterval(checkedSpeed()));
}

void QuickMemorisation::chkpinyinClick()
{
    // Flips the label instead of reading the box; each new word resynchronises it from the box.
    lblpinyin->setVisible(lblpinyin->isHidden());
}

void QuickMemorisation::lblwordClick()
{
    // enter clears lblwordHint, so before the first word the reading passed on is empty.
    playSound(lblwordHint);
}

void QuickMemorisation::playSound(const QString &reading)
{
    playCharacterSound(m_services, reading);
}
