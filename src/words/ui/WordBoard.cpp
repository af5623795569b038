#include "words/ui/WordBoard.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"
#include "words/BoardLogic.h"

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

const QString buttonStyle = u"QPushButton { background: rgb(255,253,240); color: rgb(33,33,33);"
                            " border: 3px solid rgb(56,142,60); border-radius: 12px; }"
                            "QPushButton:hover { background: rgb(255,241,118); }"
                            "QPushButton:pressed { background: rgb(255,224,130); }"
                            "QPushButton[current=\"true\"] { background: rgb(255,213,79);"
                            " border-color: rgb(230,81,0); }"_s;

} // namespace

WordBoard::WordBoard(ShellServices &services, const BoardWidgets &widgets, QObject *parent)
    : QObject(parent)
    , MovieBasePath(::MovieBasePath(services.paths.root()))
    , m_services(services)
    , m_widgets(widgets)
    , m_paths(services.paths)
{
    createButtons();
    // The board movie speaks its example words on the word channel.
    SoundChannel &wordSound = m_services.wordSound;
    m_widgets.flashbg->setSoundPlayer([&wordSound](const QString &path) { wordSound.playFile(path); });
    m_widgets.FlashPlay_Main->installEventFilter(this);
}

bool WordBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widgets.FlashPlay_Main && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        replayStrokeAnimation();
    return QObject::eventFilter(watched, event);
}

void WordBoard::replayStrokeAnimation()
{
    m_widgets.FlashPlay_Main->GotoFrame(0);
    m_widgets.FlashPlay_Main->Play();
    playCharacterSound();
}

void WordBoard::playCharacterSound()
{
    SoundChannel &channel = m_services.wordSound;
    channel.free();
    const QString sound = CharacterSoundFile(m_paths, m_services.state.editionCode, m_services.state.currentCharSound);
    if (!sound.isEmpty())
        channel.playFile(sound);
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
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(buttonStyle);
        button->resize(WordBarLayout::ButtonSize, WordBarLayout::ButtonSize);
        button->hide();
        return button;
    };
    for (std::size_t i = 0; i < btn_zc.size(); ++i) {
        QPushButton *button = makeButton(u"btn_zc_"_s + QString::number(i + 1));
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
    // The main window has shown the movie layer and the word bar and loaded
    // the board movie.
    m_widgets.flashbg->show();
    m_widgets.FlashPlay_Main->show();
    ShowFirstGroup();
    btn_zc_1Click(btn_zc[0]);
    PlaceStrokePlayer(true);
    m_widgets.pnl_title->show();
    m_widgets.pnl_title->raise();
    focusPlayers();
}

void WordBoard::relayout()
{
    ShowFirstGroup();
}

void WordBoard::ShowFirstGroup()
{
    const QStringList &chars = m_services.state.lessonChars;
    const WordBarLayout layout =
        WordBarLefts(chars.size(), m_services.shell.window()->width() > 768, m_widgets.pnl_zc->width());
    for (std::size_t i = 0; i < btn_zc.size(); ++i) {
        QPushButton *button = btn_zc[i];
        const qsizetype index = qsizetype(i);
        if (index < layout.characterLefts.size()) {
            button->setText(chars.at(index));
            button->move(layout.characterLefts.at(index), WordBarLayout::ButtonTop);
            button->show();
        } else {
            button->hide();
        }
    }
    btn_zc_pre->move(layout.previousLeft, WordBarLayout::ButtonTop);
    btn_zc_next->move(layout.nextLeft, WordBarLayout::NextButtonTop);
    btn_zc_pre->setVisible(layout.paging);
    btn_zc_next->setVisible(layout.paging);
    markCurrentCharacter();
}

void WordBoard::btn_zc_1Click(QPushButton *sender)
{
    ProgramState &state = m_services.state;
    BoardCharacter = TrimControls(sender->text());
    markCurrentCharacter();
    const BoardCharacterEntry entry = ReadBoardCharacter(state.charactersDocument, state.lessonKey, BoardCharacter);
    state.currentCharSound = entry.pinYin1;

    MovieHost *board = m_widgets.flashbg;
    if (state.pinyinLesson) {
        // The pinyin lessons have a board of their own and set nothing else.
        board->PutMovie(m_paths.resolve(u"zcxx.swf"));
        board->Play();
        focusPlayers();
        return;
    }

    const MovieVariables variables =
        BoardMovieVariables(entry, BoardCharacter, state.currentBook, MovieBasePath, state.editionCode);
    ExampleCount = variables.at(0).second;
    AllReadingsText = variables.at(2).second;
    for (const auto &[name, value] : variables)
        board->SetVariable(name, value);
    board->TCallFrame(u"_root"_s, 0);

    MovieHost *player = m_widgets.FlashPlay_Main;
    player->show();
    PlaceStrokePlayer(true);
    player->PutMovie(m_paths.resolveName(QString(u"DATA\\hzbs\\" + state.editionCode), BoardCharacter, u".swf"));
    player->GotoFrame(0);
    player->Play();

    playCharacterSound();
    focusPlayers();
}

void WordBoard::showGroup(int group)
{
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
    const QRect player = StrokePlayerRect(board->width(), board->height(), onChoice).translated(board->pos());
    m_widgets.FlashPlay_Main->setGeometry(player);
    m_widgets.FlashPlay_Main->raise();
    m_widgets.pnl_title->move(player.topLeft());
    m_widgets.pnl_title->raise();
}

void WordBoard::markCurrentCharacter()
{
    // The button of the character on show stands out, so the child sees
    // where it is on the bar.
    for (QPushButton *button : btn_zc) {
        const bool current = !BoardCharacter.isEmpty() && TrimControls(button->text()) == BoardCharacter;
        if (button->property("current").toBool() == current)
            continue;
        button->setProperty("current", current);
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

void WordBoard::focusPlayers()
{
    m_widgets.FlashPlay_Main->setFocus();
    m_widgets.flashbg->setFocus();
}
