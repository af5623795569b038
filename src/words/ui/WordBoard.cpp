/*
 * Drives the character board: a bar of character buttons on pnl_zc, a board movie in flashbg, a
 * stroke-order movie in FlashPlay_Main, and a writing-practice layer laid over the stroke player.
 * enter shows the movies, lays out the bar with ShowFirstGroup and selects the first button.
 * btn_zc_1Click reads the character's entry, passes its variables to the board movie, loads the
 * stroke movie and prepares writing. The 我来写 button swaps the stroke player for a WritingPad; when
 * the pad reports completion, the result goes into the child's record and a celebration shows for
 * two seconds. m_active, m_writable and m_writing gate the writing controls, and leave and each
 * new character call stopWriting.
 */
#include "words/ui/WordBoard.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "media/EffectSounds.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"
#include "words/BoardLogic.h"
#include "words/StrokeData.h"
#include "words/ui/WritingPad.h"

#include <QCheckBox>

#include <algorithm>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// The arrow picture of a paging button, pointing left or right.
QIcon arrowIcon(bool pointsRight)
{
    // The arrow is drawn pointing right on a 96×96 transparent pixmap; for a left arrow the
    // painter is first mirrored about the vertical centre by translating 96 and scaling x by -1.
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(14, 38);
    arrow.lineTo(50, 38);
    arrow.lineTo(50, 16);
    arrow.lineTo(84, 48);
    arrow.lineTo(50, 80);
    arrow.lineTo(50, 58);
    arrow.lineTo(14, 58);
    arrow.closeSubpath();
    if (!pointsRight) {
        painter.translate(96, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(QPen(QColor(0xbf, 0x36, 0x0c), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xff, 0x98, 0x00));
    painter.drawPath(arrow);
    return QIcon(pixmap);
}

// The [current="true"] rule takes effect only because markCurrentCharacter re-polishes a button
// after changing that property.
const QString buttonStyle = u"QPushButton { background: rgb(255,253,240); color: rgb(33,33,33);"
                            " border: 3px solid rgb(56,142,60); border-radius: 12px; }"
                            "QPushButton:hover { background: rgb(255,241,118); }"
                            "QPushButton:pressed { background: rgb(255,224,130); }"
                            "QPushButton[current=\"true\"] { background: rgb(255,213,79);"
                            " border-color: rgb(230,81,0); }"_s;

} // namespace

// The leading :: picks the free function MovieBasePath rather than the member that it initialises.
WordBoard::WordBoard(ShellServices &services, const BoardWidgets &widgets, QObject *parent)
    : QObject(parent)
    , MovieBasePath(::MovieBasePath(services.paths.root()))
    , m_services(services)
    , m_widgets(widgets)
    , m_paths(services.paths)
{
    createButtons();
    createWriting();
    // The board movie speaks its example words on the word channel.
    SoundChannel &wordSound = m_services.wordSound;
    // The lambda holds a reference to the shell's word channel, so the board movie's sounds share
    // that channel with the character sounds.
    m_widgets.flashbg->setSoundPlayer([&wordSound](const QString &path) { wordSound.playFile(path); });
    // The filter only watches left presses on the stroke player, to replay it.
    m_widgets.FlashPlay_Main->installEventFilter(this);
}

bool WordBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widgets.FlashPlay_Main && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        replayStrokeAnimation();
    // The base result is returned, so the press still reaches the stroke player.
    return QObject::eventFilter(watched, event);
}

void WordBoard::replayStrokeAnimation()
{
    // Rewinding to frame 0 before Play restarts the stroke animation from the first stroke, and
    // the character is spoken again.
    m_widgets.FlashPlay_Main->GotoFrame(0);
    m_widgets.FlashPlay_Main->Play();
    playCharacterSound();
}

// currentCharSound is the reading that btn_zc_1Click stored for the character on show.
void WordBoard::playCharacterSound()
{
    ::playCharacterSound(m_services, m_services.state.currentCharSound);
}

void WordBoard::createButtons()
{
    QFont font(u"楷体_GB2312"_s);
    font.setPixelSize(32); // larger than the original 24 pixels: easier for a young reader
    const auto makeButton = [&](const QString &name) {
        auto *button = new QPushButton(m_widgets.pnl_zc);
        button->setObjectName(name);
        button->setFont(font);
        button->setCursor(Qt::PointingHandCursor);
        // Without focus the buttons never take it from the movies, which focusPlayers gives it to.
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(buttonStyle);
        button->resize(WordBarLayout::ButtonSize, WordBarLayout::ButtonSize);
        // Buttons stay hidden until ShowFirstGroup gives them text and positions.
        button->hide();
        return button;
    };
    for (std::size_t i = 0; i < btn_zc.size(); ++i) {
        QPushButton *button = makeButton(u"btn_zc_"_s + QString::number(i + 1));
        // Each lambda captures its own button, so btn_zc_1Click knows which caption was chosen.
        connect(button, &QPushButton::clicked, this, [this, button] { btn_zc_1Click(button); });
        btn_zc[i] = button;
    }
    btn_zc_pre = makeButton(u"btn_zc_pre"_s);
    btn_zc_pre->setToolTip(u"上一组"_s);
    btn_zc_pre->setAccessibleName(u"上一组"_s);
    btn_zc_pre->setIcon(arrowIcon(false));
    btn_zc_pre->setIconSize(QSize(48, 48));
    connect(btn_zc_pre, &QPushButton::clicked, this, &WordBoard::btn_zc_preClick);
    btn_zc_next = makeButton(u"btn_zc_next"_s);
    btn_zc_next->setToolTip(u"下一组"_s);
    btn_zc_next->setAccessibleName(u"下一组"_s);
    btn_zc_next->setIcon(arrowIcon(true));
    btn_zc_next->setIconSize(QSize(48, 48));
    connect(btn_zc_next, &QPushButton::clicked, this, &WordBoard::btn_zc_nextClick);
}

void WordBoard::enter(int)
{
    m_active = true;
    // The main window has shown the movie layer and the word bar and loaded
    // the board movie.
    m_widgets.flashbg->show();
    m_widgets.FlashPlay_Main->show();
    // The bar is laid out before the first button is clicked, so btn_zc[0] already carries the
    // lesson's first caption.
    ShowFirstGroup();
    btn_zc_1Click(btn_zc[0]);
    // The player is placed again after the selection, and the title panel is raised above it.
    PlaceStrokePlayer(true);
    m_widgets.pnl_title->show();
    m_widgets.pnl_title->raise();
    focusPlayers();
}

void WordBoard::relayout()
{
    // Relayout always returns the bar to the first group, whatever group was paged to.
    ShowFirstGroup();
    placeWriting();
}

void WordBoard::leave()
{
    // The stroke player stays hidden for the mode that comes.
    m_active = false;
    stopWriting();
    btn_write->hide();
    chk_trace->hide();
    lbl_writeNote->hide();
}

void WordBoard::ShowFirstGroup()
{
    const QStringList &chars = m_services.state.lessonChars;
    // WordBarLefts works from the character count, whether the shell is wider than 768 px and the
    // bar's width; it returns a left edge for each button that fits, the paging buttons' positions
    // and whether paging is needed.
    const WordBarLayout layout =
        WordBarLefts(chars.size(), m_services.shell.window()->width() > 768, m_widgets.pnl_zc->width());
    for (std::size_t i = 0; i < btn_zc.size(); ++i) {
        QPushButton *button = btn_zc[i];
        const qsizetype index = qsizetype(i);
        // Buttons without a left edge from the layout are hidden.
        if (index < layout.characterLefts.size()) {
            button->setText(chars.at(index));
            button->move(layout.characterLefts.at(index), WordBarLayout::ButtonTop);
            button->show();
        } else {
            button->hide();
        }
    }
    btn_zc_pre->move(layout.previousLeft, WordBarLayout::ButtonTop);
    // The next button has its own top, WordBarLayout::NextButtonTop, unlike the previous button.
    btn_zc_next->move(layout.nextLeft, WordBarLayout::NextButtonTop);
    btn_zc_pre->setVisible(layout.paging);
    btn_zc_next->setVisible(layout.paging);
    markCurrentCharacter();
}

void WordBoard::btn_zc_1Click(QPushButton *sender)
{
    ProgramState &state = m_services.state;
    // Any writing on the previous character is closed before the new character is read.
    stopWriting();
    // Captions are trimmed with TrimControls, the same way markCurrentCharacter compares them.
    BoardCharacter = TrimControls(sender->text());
    markCurrentCharacter();
    const BoardCharacterEntry entry = ReadBoardCharacter(state.charactersDocument, state.lessonKey, BoardCharacter);
    state.currentCharSound = entry.pinYin1;

    MovieHost *board = m_widgets.flashbg;
    // Pinyin lessons play their own board movie only: no stroke movie is loaded, writing is
    // switched off and no character sound plays.
    if (state.pinyinLesson) {
        // The pinyin lessons have a board of their own and set nothing else.
        board->PutMovie(m_paths.resolve(u"zcxx.swf"));
        board->Play();
        m_writable = false;
        btn_write->hide();
        lbl_writeNote->hide();
        focusPlayers();
        return;
    }

    const MovieVariables variables =
        BoardMovieVariables(entry, BoardCharacter, state.currentBook, MovieBasePath, state.editionCode);
    // ExampleCount and AllReadingsText come from positions 0 and 2 of the variable list that
    // BoardMovieVariables returns.
    ExampleCount = variables.at(0).second;
    AllReadingsText = variables.at(2).second;
    for (const auto &[name, value] : variables)
        board->SetVariable(name, value);
    // The frame is called only after every variable is set, so the movie sees the complete set.
    board->TCallFrame(u"_root"_s, 0);

    MovieHost *player = m_widgets.FlashPlay_Main;
    player->show();
    PlaceStrokePlayer(true);
    player->PutMovie(m_paths.resolveName(QString(u"DATA\\hzbs\\" + state.editionCode), BoardCharacter, u".swf"));
    player->GotoFrame(0);
    player->Play();
    // Writing is prepared after PlaceStrokePlayer, because its controls are positioned from the
    // player's geometry.
    prepareWriting();

    playCharacterSound();
    focusPlayers();
}

void WordBoard::showGroup(int group)
{
    // Only captions and visibility change; the button positions stay as ShowFirstGroup set them.
    const QStringList captions = WordBarGroup(m_services.state.lessonChars, group);
    for (std::size_t i = 0; i < btn_zc.size(); ++i) {
        const qsizetype index = qsizetype(i);
        if (index < captions.size())
            btn_zc[i]->setText(captions.at(index));
        btn_zc[i]->setVisible(index < captions.size());
    }
    markCurrentCharacter();
}

void WordBoard::btn_zc_nextClick()
{
    // The step is computed from the full lesson list and the caption of the first button. A
    // message step only informs, a group step pages, and any other kind does nothing.
    takeStep(NextGroupStep(m_services.state.lessonChars, btn_zc[0]->text()));
}

void WordBoard::btn_zc_preClick()
{
    takeStep(PreviousGroupStep(m_services.state.lessonChars, btn_zc[0]->text()));
}

void WordBoard::takeStep(const WordBarStep &step)
{
    if (step.kind == WordBarStep::Kind::Message)
        m_services.dialogs.information(m_services.shell.window(), step.caption, step.text);
    else if (step.kind == WordBarStep::Kind::ShowGroup)
        showGroup(step.group);
}

void WordBoard::PlaceStrokePlayer(bool onChoice)
{
    const MovieHost *board = m_widgets.flashbg;
    // StrokePlayerRect is in the board's own coordinates; translating by the board's position
    // converts it into the parent's coordinates, shared with the player.
    const QRect player = StrokePlayerRect(board->width(), board->height(), onChoice).translated(board->pos());
    m_widgets.FlashPlay_Main->setGeometry(player);
    m_widgets.FlashPlay_Main->raise();
    // The title panel is pinned to the player's top-left corner.
    m_widgets.pnl_title->move(player.topLeft());
    m_widgets.pnl_title->raise();
    placeWriting();
}

void WordBoard::markCurrentCharacter()
{
    // The button of the character on show stands out, so the child sees
    // where it is on the bar.
    for (QPushButton *button : btn_zc) {
        // An empty BoardCharacter marks no button.
        const bool current = !BoardCharacter.isEmpty() && TrimControls(button->text()) == BoardCharacter;
        // Unchanged buttons are skipped, so only buttons whose state flips are re-polished.
        if (button->property("current").toBool() == current)
            continue;
        button->setProperty("current", current);
        // Unpolish and polish make the style sheet re-evaluate the current property selector.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

void WordBoard::focusPlayers()
{
    m_widgets.FlashPlay_Main->setFocus();
    // flashbg takes focus last, so it is the one left holding it.
    m_widgets.flashbg->setFocus();
}

void WordBoard::createWriting()
{
    // The writing controls share the stroke player's parent, so they can be placed over and beside
    // it in the same coordinates.
    QWidget *layer = m_widgets.FlashPlay_Main->parentWidget();
    QFont kai(u"楷体_GB2312"_s);
    kai.setBold(true);
    btn_write = new QPushButton(u"我来写"_s, layer);
    btn_write->setObjectName(u"btn_write"_s);
    btn_write->setFont(kai);
    btn_write->setCursor(Qt::PointingHandCursor);
    btn_write->setFocusPolicy(Qt::NoFocus);
    btn_write->setStyleSheet(u"QPushButton { background: rgb(255,193,7); color: rgb(62,39,35);"
                             " border: 2px solid rgb(255,143,0); border-radius: 10px; }"
                             "QPushButton:hover { background: rgb(255,213,79); }"
                             "QPushButton:disabled { background: rgb(224,224,224); color: rgb(150,150,150);"
                             " border-color: rgb(189,189,189); }"_s);
    btn_write->hide();
    connect(btn_write, &QPushButton::clicked, this, &WordBoard::btn_writeClick);

    chk_trace = new QCheckBox(u"描红"_s, layer);
    chk_trace->setObjectName(u"chk_trace"_s);
    chk_trace->setFont(kai);
    chk_trace->setChecked(true);
    chk_trace->setFocusPolicy(Qt::NoFocus);
    chk_trace->setCursor(Qt::PointingHandCursor);
    chk_trace->setToolTip(u"去掉勾，就不显示浅灰色的字，难一点"_s);
    chk_trace->setStyleSheet(u"QCheckBox { color: rgb(46,125,50); }"_s);
    chk_trace->hide();

    lbl_writeNote = new QLabel(u"这个字还没有笔顺，不能练写"_s, layer);
    lbl_writeNote->setObjectName(u"lbl_writeNote"_s);
    lbl_writeNote->setWordWrap(true);
    lbl_writeNote->setStyleSheet(u"color: rgb(120,120,120);"_s);
    lbl_writeNote->hide();

    pad_write = new WritingPad(layer);
    pad_write->setObjectName(u"pad_write"_s);
    pad_write->hide();
    // While the pad is showing, ticking or clearing 描红 switches tracing at once.
    connect(chk_trace, &QCheckBox::toggled, pad_write, &WritingPad::setTracing);
    connect(pad_write, &WritingPad::completed, this, &WordBoard::writingCompleted);

    // The result label and the again button are children of the pad, so they are placed in pad
    // coordinates and hide with it.
    lbl_writeResult = new QLabel(pad_write);
    lbl_writeResult->setObjectName(u"lbl_writeResult"_s);
    lbl_writeResult->setAlignment(Qt::AlignCenter);
    lbl_writeResult->setFont(kai);
    lbl_writeResult->setStyleSheet(u"color: rgb(198,40,40); background: rgba(255,255,255,215);"
                                   " border-radius: 8px;"_s);
    lbl_writeResult->hide();

    btn_writeAgain = new QPushButton(u"再写一次"_s, pad_write);
    btn_writeAgain->setObjectName(u"btn_writeAgain"_s);
    btn_writeAgain->setFont(kai);
    btn_writeAgain->setCursor(Qt::PointingHandCursor);
    btn_writeAgain->setFocusPolicy(Qt::NoFocus);
    btn_writeAgain->setStyleSheet(u"QPushButton { background: rgb(102,187,106); color: white;"
                                  " border: 2px solid rgb(56,142,60); border-radius: 10px; }"
                                  "QPushButton:hover { background: rgb(129,199,132); }"_s);
    btn_writeAgain->hide();
    connect(btn_writeAgain, &QPushButton::clicked, this, &WordBoard::btn_writeAgainClick);

    flash_writeCheer = new MovieHost(pad_write);
    flash_writeCheer->setObjectName(u"flash_writeCheer"_s);
    // The stars fly over the written character, not over a square of their own.
    flash_writeCheer->setBackgroundColor(Qt::transparent);
    flash_writeCheer->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Mouse events pass through the celebration to the pad beneath.
    flash_writeCheer->setAttribute(Qt::WA_TransparentForMouseEvents);
    flash_writeCheer->PutMovie(m_paths.resolve(u"DATA\\systxt\\lose.txt"));
    flash_writeCheer->hide();

    tim_cheer.setObjectName(u"tim_cheer"_s);
    tim_cheer.setSingleShot(true);
    // A single two-second shot hides the celebration; stopWriting and btn_writeAgainClick stop it
    // early.
    tim_cheer.setInterval(2000);
    connect(&tim_cheer, &QTimer::timeout, flash_writeCheer, &QWidget::hide);
}

void WordBoard::prepareWriting()
{
    // The stroke data is the .json beside the stroke movie; an empty path skips loading.
    const QString dataPath =
        m_paths.resolveName(QString(u"DATA\\hzbs\\" + m_services.state.editionCode), BoardCharacter, u".json");
    const std::optional<StrokeData> data = dataPath.isEmpty() ? std::nullopt : StrokeData::load(dataPath);
    // The character is writable only when its stroke data loaded.
    m_writable = data.has_value();
    if (data)
        pad_write->setCharacter(BoardCharacter, *data);
    btn_write->setEnabled(m_writable);
    btn_write->setToolTip(m_writable ? u"自己动手，一笔一笔写这个字"_s : u"这个字还没有笔顺，不能练写"_s);
    // The button shows only while the board is active; the note shows when the character cannot be
    // written.
    btn_write->setVisible(m_active);
    lbl_writeNote->setVisible(m_active && !m_writable);
    placeWriting();
}

void WordBoard::placeWriting()
{
    const QRect box = m_widgets.FlashPlay_Main->geometry();
    // For a box 300 px wide, scale is 1.5, so the height is qRound(27) = 27 within the 24 to 44
    // range, the top is 14 px below the box and the font is max(12, 27 × 11 / 20) = 14 px.
    const qreal scale = box.width() / 200.0; // stage pixels of the stroke box
    const int height = qBound(24, qRound(18 * scale), 44);
    const int top = box.bottom() + 1 + qRound(9 * scale);
    QFont font = btn_write->font();
    font.setPixelSize(qMax(12, height * 11 / 20));
    btn_write->setFont(font);
    chk_trace->setFont(font);
    // The write button takes the left 42% and the tracing box starts at 48% for 52%. The note's 45
    // to 100% strip overlaps the box, but startWriting hides the note when it shows the box, and
    // stopWriting hides the box again.
    btn_write->setGeometry(box.left(), top, box.width() * 42 / 100, height);
    chk_trace->setGeometry(box.left() + box.width() * 48 / 100, top, box.width() * 52 / 100, height);
    QFont small = font;
    small.setBold(false);
    small.setPixelSize(qMax(11, height * 2 / 5));
    lbl_writeNote->setFont(small);
    lbl_writeNote->setGeometry(box.left() + box.width() * 45 / 100, top, box.width() * 55 / 100, height);

    // The pad covers exactly the stroke player's box, which it replaces while writing.
    pad_write->setGeometry(box);
    const int w = box.width();
    const int h = box.height();
    // The message across the top of the pad (twelve characters to fit), the
    // button across its foot, the celebration between them.
    QFont big = font;
    // For a 300×300 pad, the big font is max(12, min(25, 24)) = 24 px.
    big.setPixelSize(qMax(12, qMin(h / 12, w * 8 / 100)));
    lbl_writeResult->setFont(big);
    lbl_writeResult->setGeometry(w / 20, h / 25, w - w / 10, h / 7);
    btn_writeAgain->setFont(big);
    // The again button spans 27% to 73% of the width, one seventh high, h / 25 above the bottom
    // edge.
    btn_writeAgain->setGeometry(w * 27 / 100, h - h / 7 - h / 25, w * 46 / 100, h / 7);
    // The celebration is a centred square of three fifths of the smaller side: 180 px at (60, 60)
    // in a 300×300 pad.
    const int cheer = qMin(w, h) * 3 / 5;
    flash_writeCheer->setGeometry((w - cheer) / 2, (h - cheer) / 2, cheer, cheer);
}

void WordBoard::btn_writeClick()
{
    if (m_writing)
        stopWriting();
    else
        startWriting();
}

void WordBoard::startWriting()
{
    // Nothing starts when writing is already on, the character has no stroke data or the board is
    // not active.
    if (m_writing || !m_writable || !m_active)
        return;
    m_writing = true;
    MovieHost *player = m_widgets.FlashPlay_Main;
    player->Stop();
    player->hide();
    // The reset clears a leftover result, celebration and strokes before the pad shows.
    btn_writeAgainClick();
    placeWriting();
    // The pad takes the checkbox's current state when it shows.
    pad_write->setTracing(chk_trace->isChecked());
    pad_write->show();
    pad_write->raise();
    btn_write->setText(u"跟我写"_s);
    btn_write->setToolTip(u"回到笔顺动画"_s);
    chk_trace->show();
    lbl_writeNote->hide();
    m_widgets.pnl_title->setText(u"我来写"_s);
    m_widgets.pnl_title->raise();
}

void WordBoard::stopWriting()
{
    // Nothing to undo when not writing; btn_zc_1Click and leave call this unconditionally.
    if (!m_writing)
        return;
    m_writing = false;
    tim_cheer.stop();
    flash_writeCheer->hide();
    pad_write->hide();
    chk_trace->hide();
    btn_write->setText(u"我来写"_s);
    btn_write->setToolTip(u"自己动手，一笔一笔写这个字"_s);
    m_widgets.pnl_title->setText(u"笔顺动画"_s);
    MovieHost *player = m_widgets.FlashPlay_Main;
    // When the board is inactive, the stroke player stays hidden.
    if (m_active) {
        player->show();
        player->GotoFrame(0);
        player->Play();
    }
}

void WordBoard::btn_writeAgainClick()
{
    tim_cheer.stop();
    flash_writeCheer->hide();
    lbl_writeResult->hide();
    btn_writeAgain->hide();
    pad_write->restart();
}

// 我来写 in the child's record: written without a miss is right; with misses
// but never needing the hint, right but hard; a stroke that needed the hint
// means the child did not know the character yet.
void WordBoard::recordWriting(int misses)
{
    // With MissesBeforeHint at 3, per-stroke misses 0, 2, 0 give a total of 2 with no stroke
    // hinted, so the result is Hint; 0, 3, 0 gives Wrong.
    const QList<int> &perStroke = pad_write->missesPerStroke();
    const bool hinted = std::any_of(perStroke.cbegin(), perStroke.cend(),
                                    [](int n) { return n >= WritingRound::MissesBeforeHint; });
    const RecordResult result = misses == 0 ? RecordResult::Right : hinted ? RecordResult::Wrong : RecordResult::Hint;
    QStringList counts;
    for (int n : perStroke)
        counts << QString::number(n);
    const QString character = pad_write->character();
    m_services.childRecord.answered(u"wlx"_s, character, character, character, result, counts.join(u','));
}

void WordBoard::writingCompleted(int misses)
{
    // The result is recorded before any feedback is shown.
    recordWriting(misses);
    m_services.effects.play(EffectSounds::Effect::Ok);
    lbl_writeResult->setText(u"写对了！一共错了 %1 笔"_s.arg(misses));
    lbl_writeResult->show();
    lbl_writeResult->raise();
    btn_writeAgain->show();
    btn_writeAgain->raise();
    flash_writeCheer->show();
    flash_writeCheer->raise();
    flash_writeCheer->Play();
    // Starting the timer last makes the celebration hide two seconds after it began to play.
    tim_cheer.start();
}
