#include "words/ui/WordBoard.h"

#include "app/Dialogs.h"
#include "app/ShellGeometry.h"
#include "app/Tfrm_Main.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "words/BoardLogic.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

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

WordBoard::WordBoard(Tfrm_Main &main, QObject *parent)
    : QObject(parent)
    , MovieBasePath(::MovieBasePath(main.dataPaths().root()))
    , m_main(main)
    , m_paths(main.dataPaths())
{
    createButtons();
    // The board movie speaks its example words on the word channel.
    m_main.flashbg->setSoundPlayer([&main](const QString &path) { main.WordSoundStream->playFile(path); });
}

void WordBoard::createButtons()
{
    QFont font(u"楷体_GB2312"_s);
    font.setPixelSize(32); // larger than the original 24 pixels: easier for a young reader
    const auto makeButton = [&](const QString &name) {
        auto *button = new QPushButton(m_main.pnl_zc);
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
    btn_zc_pre->setIcon(arrowIcon(false));
    btn_zc_pre->setIconSize(QSize(48, 48));
    connect(btn_zc_pre, &QPushButton::clicked, this, &WordBoard::btn_zc_preClick);
    btn_zc_next = makeButton(u"btn_zc_next"_s);
    btn_zc_next->setToolTip(u"下一组"_s);
    btn_zc_next->setIcon(arrowIcon(true));
    btn_zc_next->setIconSize(QSize(48, 48));
    connect(btn_zc_next, &QPushButton::clicked, this, &WordBoard::btn_zc_nextClick);
}

void WordBoard::enter(int)
{
    // The main window has shown the movie layer and the word bar and loaded
    // the board movie.
    m_main.flashbg->show();
    m_main.FlashPlay_Main->show();
    ShowFirstGroup();
    btn_zc_1Click(btn_zc[0]);
    PlaceStrokePlayer(true);
    m_main.pnl_title->show();
    m_main.pnl_title->raise();
    m_main.pro_hanzi->hide();
    focusPlayers();
}

void WordBoard::relayout()
{
    ShowFirstGroup();
}

void WordBoard::ShowFirstGroup()
{
    const QStringList &chars = m_main.state().lessonChars;
    const WordBarLayout layout =
        WordBarLefts(chars.size(), m_main.width() > 768, m_main.pnl_zc->width());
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
    ProgramState &state = m_main.state();
    BoardCharacter = TrimControls(sender->text());
    markCurrentCharacter();
    const BoardCharacterEntry entry = ReadBoardCharacter(state.charactersDocument, state.lessonKey, BoardCharacter);
    state.currentCharSound = entry.pinYin1;

    MovieHost *board = m_main.flashbg;
    const QModelIndex lesson = m_main.tv_mulu->currentIndex();
    if (lesson.parent().isValid() && lesson.parent().data().toString() == u"汉语拼音") {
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

    m_main.FlashPlay_Main->show();
    PlaceStrokePlayer(true);
    m_main.FlashPlay_Main->PutMovie(
        m_paths.resolveName(QString(u"DATA\\hzbs\\" + state.editionCode), BoardCharacter, u".swf"));
    m_main.FlashPlay_Main->GotoFrame(0);
    m_main.FlashPlay_Main->Play();

    // The same as the board's speaker button.
    m_main.flashbgFSCommand(u"btnhanzi"_s, {});
    focusPlayers();
}

void WordBoard::showGroup(int group)
{
    const QStringList captions = WordBarGroup(m_main.state().lessonChars, group);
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
    takeStep(NextGroupStep(m_main.state().lessonChars, btn_zc[0]->text()));
}

void WordBoard::btn_zc_preClick()
{
    takeStep(PreviousGroupStep(m_main.state().lessonChars, btn_zc[0]->text()));
}

void WordBoard::takeStep(const WordBarStep &step)
{
    if (step.kind == WordBarStep::Kind::Message)
        m_main.dialogs().information(&m_main, step.caption, step.text);
    else if (step.kind == WordBarStep::Kind::ShowGroup)
        showGroup(step.group);
}

void WordBoard::PlaceStrokePlayer(bool onChoice)
{
    const MovieHost *board = m_main.flashbg;
    const QRect player = StrokePlayerRect(board->width(), board->height(), onChoice).translated(board->pos());
    m_main.FlashPlay_Main->setGeometry(player);
    m_main.FlashPlay_Main->raise();
    m_main.pnl_title->move(player.topLeft());
    m_main.pnl_title->raise();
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
    m_main.FlashPlay_Main->setFocus();
    m_main.flashbg->setFocus();
}
