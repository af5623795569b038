/*
 * Runs the match-pairs game in a widget that covers its parent: word cells over a reward picture,
 * and a bottom bar with the difficulty choice and the start, help and back buttons. Start reads
 * the difficulty and the best time, asks before dropping a running round, has buildBoard place
 * pairs through MatchGame onto a fixed pool of buttons, and starts the shared clock. Each cell
 * click goes to MatchGame::click; a wrong pair adds penalty seconds, goes into the child's record
 * and flashes the wrong-pick movie. A win stops the clock and stores a new best time in
 * MyGame.ini.
 */
#include "topics/ui/TfrmDDP.h"

#include "content/DataPaths.h"
#include "media/EffectSounds.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"
#include "settings/IniFile.h"
#include "topics/TopicState.h"
#include "topics/WordPairTables.h"
#include "topics/ui/TopicClock.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

const QColor TfrmDDP::NormalColor(119, 221, 242);
const QColor TfrmDDP::SelectedColor(252, 236, 95);

namespace {

// The height of the bottom bar; paintEvent also keeps the background bubbles' centres above it.
constexpr int kBarHeight = 64;

QString rulesText()
{
    return u"　　《对对碰》规则：\r\r１、首先选择对对碰的难度范围（有3种难度）。\r\r"
           "２、点击＂开始＂将初始化游戏并计时开始（总时间15分钟）。\r\r"
           "３、如选中的词语是近义词（或反义词），则选中的词语消失。\r\r"
           "４、若所有的词语都消失，小朋友就赢得胜利。\r\r"
           "５、若游戏时间超过15分钟，小朋友就输了。\r\r"
           "【说明】：如所选词语不正确，时间将自动缩减10秒钟。"_s;
}

// The fixed size lets FormResize lay out the bar buttons from right to left by their widths.
QPushButton *barButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(86, 40);
    button->setStyleSheet(u"QPushButton { color: white; font: bold 18px; border-radius: 12px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffb74d, stop:1 #f57c00);"
                          " border: 2px solid white; }"
                          "QPushButton:hover { background: #ffa726; }"
                          "QPushButton:pressed { background: #e65100; }"_s);
    return button;
}

} // namespace

TfrmDDP::TfrmDDP(ShellServices &services, TopicState &topic, TopicClock &gameClock, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_topic(topic)
    , m_clock(gameClock)
{
    // Closing the window, by Back or any other way, deletes the widget, so a pointer kept
    // elsewhere goes stale after close().
    setAttribute(Qt::WA_DeleteOnClose);
    FormCreate();
}

TfrmDDP::~TfrmDDP() = default;

void TfrmDDP::FormCreate()
{
    setWindowTitle(u"对对碰"_s);

    lbltopic = new QLabel(this);
    lbltopic->setStyleSheet(u"color: white; font: bold 26px \"楷体\";"_s);

    imgreward = new QLabel(this);
    imgreward->setScaledContents(true);
    imgreward->setStyleSheet(u"background: rgba(255, 255, 255, 120); border-radius: 6px;"_s);

    pnlbottom = new QWidget(this);
    pnlbottom->setObjectName(u"pnlbottom"_s);
    pnlbottom->setAttribute(Qt::WA_StyledBackground);
    pnlbottom->setStyleSheet(u"#pnlbottom { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                             " stop:0 #26a69a, stop:1 #00695c); border-top: 3px solid #b2dfdb; }"_s);
    lblinfo = new QLabel(pnlbottom);
    lblinfo->setAlignment(Qt::AlignCenter);
    lblinfo->setCursor(Qt::PointingHandCursor);
    // The info label and the three captions are plain labels; eventFilter turns a left-button
    // release on them into a click.
    lblinfo->installEventFilter(this);
    const QString radioStyle = u"QRadioButton::indicator { width: 18px; height: 18px; }"_s;
    const QString captionStyle = u"color: white; font: bold 18px \"楷体\";"_s;
    rb1 = new QRadioButton(pnlbottom);
    rb2 = new QRadioButton(pnlbottom);
    rb3 = new QRadioButton(pnlbottom);
    lbl1 = new QLabel(u"简单"_s, pnlbottom);
    lbl2 = new QLabel(u"一般"_s, pnlbottom);
    lbl3 = new QLabel(u"稍难"_s, pnlbottom);
    for (QRadioButton *rb : {rb1, rb2, rb3}) {
        rb->setStyleSheet(radioStyle);
        rb->setCursor(Qt::PointingHandCursor);
    }
    for (QLabel *label : {lbl1, lbl2, lbl3}) {
        label->setStyleSheet(captionStyle);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    Button1 = barButton(u"开始"_s, pnlbottom);
    Button2 = barButton(u"说明"_s, pnlbottom);
    Button3 = barButton(u"返回"_s, pnlbottom);
    connect(Button1, &QPushButton::clicked, this, &TfrmDDP::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmDDP::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TfrmDDP::Button3Click);

    // The wrong-pick movie, loaded now and played on a wrong partner.
    pnl_fla_wrong = new QWidget(this);
    // The movie is loaded and stopped at once, so a wrong pick only has to rewind and play it;
    // tim_wrong hides the panel again after one second.
    fla_wrong = new MovieHost(pnl_fla_wrong);
    fla_wrong->setBackgroundColor(QColor(0xff, 0xf3, 0xe0));
    fla_wrong->PutMovie(m_services.paths.resolve(u"Data\\Res\\ddp\\wrong.swf"_s));
    fla_wrong->Stop();
    pnl_fla_wrong->hide();
    tim_wrong.setInterval(1000);
    connect(&tim_wrong, &QTimer::timeout, this, &TfrmDDP::tim_wrongTimer);

    // The pool of 81 cells, in front of everything else.
    QFont cellFont(u"仿宋_GB2312"_s);
    cellFont.setPointSize(20);
    cellFont.setBold(true);
    // The pool is created once and reused every round. Button k captures its index, and buildBoard
    // pairs it with cell k of MatchGame::cells(), so the game must never have more cells than the
    // pool.
    for (int k = 0; k < PoolRows * PoolColumns; ++k) {
        auto *cell = new QPushButton(this);
        cell->setFont(cellFont);
        cell->setFlat(true);
        cell->setCursor(Qt::PointingHandCursor);
        cell->setFocusPolicy(Qt::NoFocus);
        cell->hide();
        styleCell(cell, false);
        connect(cell, &QPushButton::clicked, this, [this, k] { btnclick(k); });
        m_pool.append(cell);
    }
}

// After this call each reseed uses the stored seed and then increments it, so rounds are
// reproducible yet differ from one another; without it, every reseed draws from the global
// generator.
void TfrmDDP::setRandomSeed(quint32 seed)
{
    m_fixedSeed = true;
    m_seed = seed;
    m_random.seed(seed);
}

void TfrmDDP::reseed()
{
    if (m_fixedSeed)
        m_random.seed(m_seed++);
    else
        m_random.seed(QRandomGenerator::global()->generate());
}

QString TfrmDDP::recordsPath() const
{
    return m_services.paths.resolve(u"Data\\systxt\\MyGame.ini"_s);
}

namespace {

WritableIni recordsFile(const QString &path)
{
    return WritableIni(path, DataPaths::userOverlayFolder() + u"/MyGame.ini"_s);
}

} // namespace

QString TfrmDDP::readBestTime() const
{
    // The key uses m_difficulty, which only Button1Click sets, so this reads the record for the
    // difficulty taken at the last start.
    return recordsFile(recordsPath())
        .value(MatchRecordSection(m_topic.TopicKind), MatchRecordKey(m_topic.TopicBook, m_difficulty));
}

int TfrmDDP::difficulty() const
{
    return rb3->isChecked() ? 3 : rb2->isChecked() ? 2 : 1;
}

void TfrmDDP::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows from the window system, such as restoring a minimised window, are skipped.
    // FormShow runs on the first other show only, while the music restarts on each one.
    if (event->spontaneous())
        return;
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
    // The music lives while the window is shown.
    BackgroundMusic.playFile(m_services.paths.resolve(u"Data\\sndsoft\\bg.mp3"_s), 0, 0,
                             SoundChannel::Looping::Forever);
}

void TfrmDDP::FormShow()
{
    if (parentWidget())
        setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
    FormResize();
    // Before any round the wrong panel is parked at −200, overriding the −3 that FormResize just
    // gave it.
    placeWrongPanel(-200);
    m_services.shell.showTimeText(u"00:00"_s);
    // The picture takes 8/11 by 9/13 of the window, centred across and 10 px above centre: 1100 ×
    // 650 gives 800 × 450 at (150, 90).
    const int w = width() * 8 / 11;
    const int h = height() * 9 / 13;
    imgreward->setGeometry((width() - w) / 2, (height() - h - 20) / 2, w, h);
    rb1->setChecked(true);
    // The generator is reseeded before loadRewardPicture, so the first picture comes from the new
    // sequence.
    reseed();
    setInfo(u"请点击“开始”按钮开始吧！"_s, Qt::yellow, 22);
    for (QPushButton *cell : std::as_const(m_pool))
        cell->hide();
    loadRewardPicture();
}

void TfrmDDP::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TfrmDDP::FormHide()
{
    BackgroundMusic.free();
}

void TfrmDDP::closeEvent(QCloseEvent *event)
{
    // Stops the shared clock and hides the time text however the window is closed, not only
    // through Back.
    m_clock.stop();
    m_services.shell.hideTimeText();
    QWidget::closeEvent(event);
}

void TfrmDDP::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TfrmDDP::FormResize()
{
    pnlbottom->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    // Laid out from right to left: 开始 against the right edge, then 说明 and 返回 with 20 px gaps. Each
    // radio and caption then takes 90 px further left, which leaves 简单 leftmost, and the info
    // label fills the rest, never below zero width.
    const int buttonTop = (kBarHeight - Button1->height()) / 2;
    Button1->move(width() - 20 - Button1->width(), buttonTop);
    Button2->move(Button1->x() - 20 - Button2->width(), buttonTop);
    Button3->move(Button2->x() - 20 - Button3->width(), buttonTop);
    int left = Button3->x();
    for (auto [rb, label] : {std::pair(rb3, lbl3), std::pair(rb2, lbl2), std::pair(rb1, lbl1)}) {
        left -= 90;
        rb->setGeometry(left, (kBarHeight - 24) / 2, 24, 24);
        label->setGeometry(left + 26, (kBarHeight - 30) / 2, 56, 30);
    }
    lblinfo->setGeometry(10, 0, qMax(0, rb1->x() - 20), kBarHeight);
    lbltopic->setGeometry(20, 8, qMax(0, width() - 40), 40);
    placeWrongPanel(-3);
}

void TfrmDDP::placeWrongPanel(int left)
{
    // A square whose side is the distance from left to the picture's left edge, at least 60,
    // centred vertically; left −3 with the picture at x 150 gives a side of 153.
    const int side = qMax(60, imgreward->x() - left);
    pnl_fla_wrong->setGeometry(left, (height() - side) / 2, side, side);
    fla_wrong->setGeometry(0, 0, side, side);
}

void TfrmDDP::setInfo(const QString &text, const QColor &color, int points)
{
    lblinfo->setText(text);
    QFont font(u"楷体"_s);
    font.setPointSize(points);
    font.setBold(true);
    lblinfo->setFont(font);
    Look::setTextColour(lblinfo, color);
}

bool TfrmDDP::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == lblinfo)
            lblinfoClick();
        else if (watched == lbl1)
            rb1->setChecked(true);
        else if (watched == lbl2)
            rb2->setChecked(true);
        else if (watched == lbl3)
            rb3->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmDDP::lblinfoClick()
{
    // Only the first invitation is written large; a click on it starts.
    if (lblinfo->font().pointSize() > 16)
        Button1Click();
}

void TfrmDDP::loadRewardPicture()
{
    // Reward pictures are numbered 1 to 20, because bounded(20) gives 0 to 19.
    m_rewardNumber = 1 + int(m_random.bounded(20));
    const QString path = m_services.paths.resolveName(u"DATA\\Res\\ddp", QString::number(m_rewardNumber), u".png");
    imgreward->setPixmap(QPixmap(path));
}

void TfrmDDP::styleCell(QPushButton *cell, bool selected)
{
    const QColor base = selected ? SelectedColor : NormalColor;
    cell->setProperty("selected", selected);
    // Hover keeps a selected cell's colour but turns an unselected cell green.
    cell->setStyleSheet(u"QPushButton { color: black; background: %1; border: 1px solid rgb(94, 94, 94); }"
                        "QPushButton:hover { background: %2; }"_s.arg(base.name(),
                                                                       selected ? base.name() : u"#80ff80"_s));
}

void TfrmDDP::Button1Click()
{
    // The difficulty and the best time are read before the question below, so the bar shows the
    // best time even when the player keeps the running round.
    m_difficulty = difficulty();
    pnl_fla_wrong->hide();
    m_bestTime = readBestTime();
    setInfo(MatchBestTimeText(m_bestTime), Look::Maroon, 16);
    // A running round is replaced only after Yes; any other answer leaves the board and the clock
    // as they were.
    if (m_clock.isActive()
        && m_services.dialogs.question(this, u"重新来一局？"_s, u"你真的想取消当前的游戏并重启开始吗？"_s,
                                       Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
               != Dialogs::Answer::Yes)
        return;
    imgreward->hide();
    loadRewardPicture();
    for (QPushButton *cell : std::as_const(m_pool))
        cell->hide();
    reseed();
    buildBoard();
    imgreward->show();
    m_clock.reset();
    m_clock.start();
    m_services.shell.showTimeText(TopicClockText(0));
    placeWrongPanel(-3);
}

void TfrmDDP::buildBoard()
{
    m_size = MatchBoardSizeFor(m_topic.TopicBook, m_difficulty);
    // The picture first takes the whole board area and is narrowed to MatchRewardRect once the
    // cells are placed.
    const QRect area = MatchBoardArea(m_topic.TopicBook, m_difficulty, size());
    imgreward->setGeometry(area);
    // Only the two topics have a table; any other kind places nothing.
    const bool synonyms = m_topic.TopicKind == u"近义词";
    const bool hasTable = synonyms || m_topic.TopicKind == u"反义词";
    // Other kinds still bind AntonymTable here, but hasTable makes their range empty below.
    const QList<WordPair> &table = synonyms ? SynonymTable() : AntonymTable();
    const MatchRecord record = [&table](int x) -> std::pair<QString, QString> {
        // An index outside the table gives an empty pair instead of reading past the table.
        if (x < 0 || x >= table.size())
            return {};
        return {table[x].word, table[x].partner};
    };
    const int lo = m_topic.range.lo;
    // Without a table, hi is lo − 1, an empty range; otherwise hi is cut to the table's last
    // index.
    const int hi = hasTable ? qMin(m_topic.range.hi, int(table.size()) - 1) : lo - 1;
    m_game = MatchGame(PlaceMatchPairs(m_size, lo, hi, record, m_random,
                                       PairRelations::builtIn().rule(TopicRelation(m_topic.TopicKind))));
    const QList<MatchCell> &cells = m_game.cells();
    for (int k = 0; k < cells.size(); ++k) {
        QPushButton *cell = m_pool[k];
        cell->setText(cells[k].caption);
        cell->setGeometry(MatchCellRect(m_size, area, cells[k].row, cells[k].column));
        styleCell(cell, false);
        cell->setVisible(cells[k].visible);
        cell->raise();
    }
    imgreward->setGeometry(MatchRewardRect(m_size, area));
    pnl_fla_wrong->raise();
}

void TfrmDDP::btnclick(int k)
{
    // Clicks count only while the clock runs, so a board left after a win, after Back or before
    // Start does nothing.
    if (!m_clock.isActive())
        return;
    const MatchGame::Click click = m_game.click(k);
    if (click.outcome == MatchGame::Outcome::Ignored)
        return;
    if (click.penaltySeconds > 0) {
        // The word selected first was paired wrongly: into the child's record.
        if (click.partner >= 0 && click.partner < m_game.cells().size()) {
            const MatchCell &first = m_game.cells().at(click.partner);
            m_services.childRecord.answered(u"ddp"_s, first.caption, m_game.cells().at(k).caption, first.hint,
                                            RecordResult::Wrong);
        }
        m_clock.addSeconds(click.penaltySeconds);
        m_services.shell.showTimeText(TopicClockText(m_clock.seconds()));
        pnl_fla_wrong->show();
        pnl_fla_wrong->raise();
        // Rewinding the movie and restarting tim_wrong on every wrong pick keeps the movie up for
        // one second after the latest one.
        fla_wrong->GotoFrame(0);
        fla_wrong->Play();
        tim_wrong.start();
    }
    QPushButton *clicked = m_pool[k];
    switch (click.outcome) {
    case MatchGame::Outcome::Selected:
        styleCell(clicked, true);
        break;
    case MatchGame::Outcome::Matched:
        // Both words of a match are cleared, unhighlighted and hidden; the buttons stay in the
        // pool for the next round.
        for (QPushButton *cell : {clicked, m_pool[click.partner]}) {
            cell->setText(QString());
            styleCell(cell, false);
            cell->hide();
        }
        m_services.effects.play(EffectSounds::Effect::Ok);
        if (click.won)
            win();
        break;
    case MatchGame::Outcome::Mismatched:
        // The earlier pick loses its highlight and the clicked word becomes the new selection.
        styleCell(m_pool[click.partner], false);
        m_services.effects.play(EffectSounds::Effect::Wrong);
        styleCell(clicked, true);
        break;
    case MatchGame::Outcome::Ignored:
        break;
    }
}

void TfrmDDP::win()
{
    m_services.lessonSound.playFile(m_services.paths.resolve(u"DATA\\sndsoft\\zhenbang.mp3"_s));
    // The seconds are read before stop and reset, so the time compared, shown and stored is the
    // finishing time.
    const int seconds = m_clock.seconds();
    const QString time = TopicClockText(seconds);
    m_clock.stop();
    m_clock.reset();
    // Compared with the best time read at Start; the file is not read again here.
    if (!IsNewMatchRecord(seconds, m_bestTime)) {
        m_services.dialogs.information(this, u"你赢了！"_s,
                                       u"恭喜你赢得本次游戏，如果要继续，请点击“开始”按钮！"_s);
        return;
    }
    QStringList failures;
    WritableIni records = recordsFile(recordsPath());
    const bool saved = records.write(MatchRecordSection(m_topic.TopicKind),
                                     MatchRecordKey(m_topic.TopicBook, m_difficulty), QString::number(seconds),
                                     &failures);
    setInfo(u"恭喜你创造新记录！"_s + time, Look::Maroon, 16);
    m_services.dialogs.information(this, u"你赢了！"_s,
                                   u"恭喜你创造新记录！\r\r你本次"_s + time + u"！"_s + u"\r\r"_s
                                       + u"重新开始请点击“开始”按钮！"_s);
    if (!saved) {
        // A record the child earned is not dropped without a word.
        m_services.dialogs.information(this, u"对对碰说明！"_s,
                                       u"本次记录没能保存：\r"_s + failures.join(u'\r'));
    }
}

void TfrmDDP::tim_wrongTimer()
{
    // One shot per wrong pick: the timer stops itself, then hides and stops the movie.
    tim_wrong.stop();
    pnl_fla_wrong->hide();
    fla_wrong->Stop();
}

void TfrmDDP::Button2Click()
{
    m_services.dialogs.information(this, u"《对对碰》说明！"_s, rulesText());
}

void TfrmDDP::Button3Click()
{
    m_clock.stop();
    m_services.shell.hideTimeText();
    // returned is emitted before close(), which then deletes the widget because of
    // WA_DeleteOnClose.
    Q_EMIT returned();
    close();
}

void TfrmDDP::paintEvent(QPaintEvent *)
{
    // A sky that turns to a meadow, behind the board.
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x4f, 0xc3, 0xf7));
    sky.setColorAt(0.7, QColor(0xb3, 0xe5, 0xfc));
    sky.setColorAt(1, QColor(0xc5, 0xe1, 0xa5));
    painter.fillRect(rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    for (int i = 0; i < 12; ++i) {
        // Bubble positions depend only on i and the window size, so they stay put between
        // repaints; qMax(1, …) avoids a modulo by zero on a tiny window.
        const qreal x = (i * 173) % qMax(1, width());
        const qreal y = 40 + (i * 97) % qMax(1, height() - kBarHeight - 40);
        painter.drawEllipse(QPointF(x, y), 18 + i % 4 * 8, 18 + i % 4 * 8);
    }
}
