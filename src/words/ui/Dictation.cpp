/*
 * Builds the dictation start screen and the hidden running panel in one layer, then drives the
 * reading. A start button calls startDictation, which either shows a refusal or loads the list
 * into m_sequence, shows the panel and reads the first item. After that, tim_tx calls tingxie once
 * per interval and Timer4 gives each item its second reading. The speaker movie's commands replay
 * an item or advance by hand. At the end, finishDictation shows a message and runs the word-list
 * window. m_enabledAtZero remembers that automatic reading was on across a switch to the manual
 * interval.
 */
#include "words/ui/Dictation.h"

#include "catalogue/BookRules.h"
#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"
#include "words/ui/Tfrm_wnnx_list.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr int kButtonWidth = 449;
constexpr int kButtonHeight = 48;
constexpr int kStateHeight = 44;
constexpr int kProgressHeight = 30;
constexpr int kSpeakerSize = 250;

// The small picture of a start button: a round badge with one character.
QIcon badgeIcon(const QColor &colour, const QString &glyph)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(3, 3, 58, 58));
    QFont font(u"楷体_GB2312"_s);
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text box is two pixels shorter than the pixmap, so the glyph sits a pixel above the
    // badge's centre.
    painter.drawText(QRectF(0, 0, 64, 62), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

QPushButton *startButton(QWidget *parent, const QString &name, const QString &caption, const QColor &colour,
                         bool bold, const QString &glyph)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // A fixed size, because btn_wnnxshow places the three buttons from kButtonWidth and
    // kButtonHeight.
    button->setFixedSize(kButtonWidth, kButtonHeight);
    button->setIcon(badgeIcon(colour, glyph));
    button->setIconSize(QSize(32, 32));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // %1 is the caption's weight and %2 is the badge colour, which the caption text also takes.
    button->setStyleSheet(
        u"QPushButton { font-family: '宋体'; font-size: 16px; font-weight: %1; color: %2;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(255,253,240), stop:1 rgb(236,226,196));"
        " border: 2px solid rgb(214,190,120); border-radius: 10px; padding: 0 12px; text-align: center; }"
        "QPushButton:hover { background: rgb(255,246,200); border-color: rgb(255,200,60); }"
        "QPushButton:pressed { background: rgb(240,220,160); }"_s.arg(bold ? u"bold"_s : u"normal"_s,
                                                                      colour.name()));
    return button;
}

} // namespace

Dictation::Dictation(ShellServices &services, QWidget *layer)
    : m_services(services)
    , m_layer(layer)
    , m_sequence(services.state.drillIndex)
{
    tim_tx.setObjectName(u"tim_tx"_s);
    Timer4.setObjectName(u"Timer4"_s);
    // The second reading of an item comes 2.7 s after the first.
    Timer4.setInterval(2700);

    // Two line breaks, each followed by two spaces, lift the text above the centre.
    lbl_wnnx_ready = new QLabel(u"小朋友，请准备好纸和笔！\n  \n  "_s, layer);
    lbl_wnnx_ready->setObjectName(u"lbl_wnnx_ready"_s);
    lbl_wnnx_ready->setAlignment(Qt::AlignCenter);
    lbl_wnnx_ready->setWordWrap(true);
    lbl_wnnx_ready->setStyleSheet(u"color: yellow; font-family: '宋体'; font-size: 48px; font-weight: bold;"_s);

    btn_wnnx1 = startButton(layer, u"btn_wnnx1"_s, u"听写本课所有生字【含认读字】"_s, Look::Green, false,
                            u"字"_s);
    btn_wnnx2 = startButton(layer, u"btn_wnnx2"_s, u"听写本课【必需掌握】的生字　"_s, Look::Maroon, false,
                            u"必"_s);
    btn_wnnx3 = startButton(layer, u"btn_wnnx3"_s, u"听写词语（本课会写字的扩展）"_s, QColor(255, 0, 0), true,
                            u"词"_s);
    connect(btn_wnnx1, &QPushButton::clicked, this, &Dictation::btn_wnnx1Click);
    connect(btn_wnnx2, &QPushButton::clicked, this, &Dictation::btn_wnnx2Click);
    connect(btn_wnnx3, &QPushButton::clicked, this, &Dictation::btn_wnnx3Click);

    lbl_wnnx_interval = new QLabel(u"每词间隔"_s, layer);
    lbl_wnnx_interval->setObjectName(u"lbl_wnnx_interval"_s);
    lbl_wnnx_interval->setStyleSheet(u"color: red; font-family: '仿宋_GB2312'; font-size: 19px; font-weight: bold;"_s);
    lbl_wnnx_interval->adjustSize();
    cmb_timer = new QComboBox(layer);
    cmb_timer->setObjectName(u"cmb_timer"_s);
    cmb_timer->addItems(DictationIntervalNames());
    cmb_timer->setCurrentIndex(DictationDefaultIntervalIndex);
    cmb_timer->setFixedWidth(67);
    cmb_timer->setStyleSheet(u"QComboBox { background: rgb(0,0,64); color: red; font-family: '仿宋_GB2312';"
                             " font-size: 19px; font-weight: bold; border: 1px solid rgb(90,90,140); padding-left: 3px; }"
                             "QComboBox QAbstractItemView { background: rgb(0,0,64); color: red;"
                             " selection-background-color: rgb(60,60,140); selection-color: yellow; }"_s);
    // Connected only after the default index is set, so cmb_timerChange does not run during
    // construction. m_interval and tim_tx's interval are then set from that index by hand.
    connect(cmb_timer, &QComboBox::currentIndexChanged, this, &Dictation::cmb_timerChange);
    m_interval = DictationInterval(cmb_timer->currentIndex());
    tim_tx.setInterval(m_interval);

    pnl_wnnx_main = Look::panel(layer, u"pnl_wnnx_main"_s, Qt::black);
    lbl_wnnx_state = new QLabel(pnl_wnnx_main);
    lbl_wnnx_state->setObjectName(u"lbl_wnnx_state"_s);
    lbl_wnnx_state->setAlignment(Qt::AlignCenter);
    lbl_wnnx_state->setStyleSheet(u"color: yellow; font-family: '宋体'; font-size: 14px;"_s);
    prog_In = new QProgressBar(pnl_wnnx_main);
    prog_In->setObjectName(u"prog_In"_s);
    prog_In->setRange(0, 100);
    prog_In->setValue(0);
    prog_In->setTextVisible(false);
    prog_In->setStyleSheet(u"QProgressBar { background: rgb(32,32,32); border: 1px solid rgb(80,80,80); }"
                           "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                           " stop:0 rgb(140,230,120), stop:1 rgb(40,160,40)); }"_s);
    flash_laba = new MovieHost(pnl_wnnx_main);
    flash_laba->setObjectName(u"flash_laba"_s);
    flash_laba->setBackgroundColor(Qt::black);
    flash_laba->resize(kSpeakerSize, kSpeakerSize);
    flash_laba->PutMovie(m_services.paths.resolve(u"DATA\\systxt\\laba.swf"));
    // Whether this panel is visible is what btn_wnnxshow and isRunning use to tell the running
    // panel from the start screen.
    pnl_wnnx_main->hide();
    connect(flash_laba, &MovieHost::FSCommand, this, &Dictation::flash_labaHandleFSCommand);

    connect(&tim_tx, &QTimer::timeout, this, &Dictation::tim_txTimer);
    connect(&Timer4, &QTimer::timeout, this, &Dictation::Timer4Timer);
    // When the word sound ends, the speaker movie stops showing itself as playing.
    connect(&m_services.wordSound, &SoundChannel::finished, this, [this] { setSpeakerPlaying(false); });

    // The list is a window of its own, owned here alone; it stands over the
    // main window while it is open.
    m_list = std::make_unique<Tfrm_wnnx_list>(m_services, tim_tx, nullptr);
}

Dictation::~Dictation() = default;

void Dictation::enter(int)
{
    // Cleared so that a manual choice made during an earlier visit does not resume timed reading.
    m_enabledAtZero = false;
    showStartScreen();
    btn_wnnxshow();
}

void Dictation::leave()
{
    // Both timers stop; the next enter shows the start screen again.
    tim_tx.stop();
    Timer4.stop();
}

void Dictation::showStartScreen()
{
    pnl_wnnx_main->hide();
    // No word lists are read for the grades 4 to 6 catalogue.
    btn_wnnx3->setVisible(!BookRules::IsUpperGradesBook(m_services.state.currentBook));
}

bool Dictation::isRunning() const
{
    // Relative to the window: a minimised window goes on reading.
    return m_layer->isVisibleTo(m_layer->window()) && pnl_wnnx_main->isVisibleTo(m_layer);
}

// Lays out one of two arrangements, depending on the panel. For the running panel in an 800×600
// layer: the progress bar sits at y 570, the state line at 526, and the speaker at (275, 138),
// centred in the space above them.
void Dictation::btn_wnnxshow()
{
    const int w = m_layer->width();
    const int h = m_layer->height();
    if (pnl_wnnx_main->isVisibleTo(m_layer)) {
        pnl_wnnx_main->setGeometry(0, 0, w, h);
        prog_In->setGeometry(0, h - kProgressHeight, w, kProgressHeight);
        lbl_wnnx_state->setGeometry(0, h - kProgressHeight - kStateHeight, w, kStateHeight);
        flash_laba->setGeometry((w - kSpeakerSize) / 2, (h - kStateHeight - kProgressHeight - kSpeakerSize) / 2,
                                       kSpeakerSize, kSpeakerSize);
        return;
    }
    lbl_wnnx_ready->setGeometry(0, 0, w, h);
    const int left = w / 2 - kButtonWidth / 2;
    // The buttons stack from 40 px below the centre, 88 apart. For h = 600 their tops are 316, 404
    // and 492, and a hidden btn_wnnx3 is moved all the same.
    int top = h / 2 - kButtonHeight / 2 + 40;
    for (QPushButton *button : {btn_wnnx1, btn_wnnx2, btn_wnnx3}) {
        button->move(left, top);
        top += kButtonHeight + 40;
    }
    // The combo sits at the top right, 5 px in, with its label just left of it, overlapping by 3
    // px.
    cmb_timer->move(w - cmb_timer->width() - 5, 12);
    lbl_wnnx_interval->move(cmb_timer->x() - lbl_wnnx_interval->width() + 3, 16);
    cmb_timer->raise(); // over the label's last pixels, which are blank
}

void Dictation::btn_wnnx1Click()
{
    startDictation(DictationKind::AllCharacters);
}

void Dictation::btn_wnnx2Click()
{
    startDictation(DictationKind::RequiredCharacters);
}

void Dictation::btn_wnnx3Click()
{
    startDictation(DictationKind::Words);
}

void Dictation::startDictation(DictationKind kind)
{
    const ProgramState &state = m_services.state;
    const DictationMessage refusal = DictationStartRefusal(state, kind);
    // A non-empty refusal from DictationStartRefusal stops the start, and only its message is
    // shown.
    if (!refusal.isEmpty()) {
        m_services.dialogs.information(m_services.shell.window(), refusal.caption, refusal.text);
        return;
    }
    m_sequence.start(kind, DictationListOf(state, kind));
    pnl_wnnx_main->show();
    pnl_wnnx_main->raise();
    // Must come after show(), because btn_wnnxshow picks the running layout only while the panel
    // is visible.
    btn_wnnxshow();
    m_enabledAtZero = false;
    // The first item is read at once. The timer then starts only for a timed interval, and only if
    // the panel is still visible: tingxie can already have finished the dictation, and
    // showStartScreen would have hidden the panel.
    tingxie();
    if (m_interval != 0 && pnl_wnnx_main->isVisibleTo(m_layer))
        tim_tx.start();
}

void Dictation::tingxie()
{
    const DictationReading reading = m_sequence.tingxie(m_services.state.lessonCaption);
    playItem(reading.playItem);
    // Timer4Timer does not read this value; it asks the sequence again when the second reading is
    // due.
    Timer4Tag = reading.repeatItem;
    // A pending second reading keeps its countdown and plays the newer item.
    // (The inactive check covers a Timer4 stopped by someone else.)
    if (reading.startSecondReading || !Timer4.isActive())
        Timer4.start();
    // Only readings that carry progress update the bar and the state line.
    if (reading.hasProgress) {
        prog_In->setValue(reading.progress);
        lbl_wnnx_state->setText(reading.stateText);
    }
    if (reading.finished)
        finishDictation();
}

// Stops timed reading and shows the end message for the kind just dictated. It then sizes the list
// window over the shell window, restores the start screen, and runs the list with exec.
void Dictation::finishDictation()
{
    tim_tx.stop();
    m_enabledAtZero = false;
    const DictationKind kind = m_sequence.kind();
    const DictationMessage message = DictationEndMessage(kind);
    QWidget *shellWindow = m_services.shell.window();
    m_services.dialogs.information(shellWindow, message.caption, message.text);

    m_list->setGeometry(shellWindow->geometry());
    // Creating the native window here gives the list a window handle, which setTransientParent
    // needs.
    m_list->winId();
    if (QWindow *handle = m_list->windowHandle())
        handle->setTransientParent(shellWindow->window()->windowHandle());
    // The start screen is restored before exec, so it is already in place behind the list window.
    showStartScreen();
    btn_wnnxshow();
    m_list->setKind(kind);
    m_list->exec();
}

// An item of −1 only frees the word sound. Otherwise the speaker shows as playing only when
// playCharacterSound reports success.
void Dictation::playItem(int item)
{
    bool playing = false;
    if (item >= 0)
        playing = playCharacterSound(m_services, m_sequence.list().soundName(item));
    else
        m_services.wordSound.free();
    setSpeakerPlaying(playing);
}

void Dictation::setSpeakerPlaying(bool playing)
{
    flash_laba->SetVariable(u"playing"_s, playing ? u"1"_s : u"0"_s);
}

void Dictation::Timer4Timer()
{
    // Stopped first, so each second reading fires once.
    Timer4.stop();
    // The sequence is asked for its second reading even when the layer is hidden and nothing will
    // be played.
    const int item = m_sequence.secondReading();
    if (isRunning())
        playItem(item);
}

void Dictation::tim_txTimer()
{
    // While the list window is visible, timed reading stops rather than going on behind it.
    if (m_list->isVisible()) {
        tim_tx.stop();
        return;
    }
    // A hidden layer or panel skips this tick but leaves the timer running.
    if (isRunning())
        tingxie();
}

void Dictation::cmb_timerChange(int index)
{
    QTimer &timer = tim_tx;
    // Example: with reading on at a timed interval, choosing 手动 stops the timer and sets
    // m_enabledAtZero. Choosing a timed interval later then sees wasEnabled and restarts the
    // timer. If reading was off, a new interval only changes the timer's setting.
    const bool wasEnabled = timer.isActive() || m_enabledAtZero;
    m_interval = DictationInterval(index);
    if (m_interval == 0) {
        // A Qt timer of interval 0 would fire at once: manual reading stops it.
        timer.stop();
        m_enabledAtZero = wasEnabled;
        return;
    }
    m_enabledAtZero = false;
    timer.setInterval(m_interval); // restarts a running countdown
    if (wasEnabled && !timer.isActive())
        timer.start();
}

void Dictation::flash_labaHandleFSCommand(const QString &command, const QString &)
{
    // btnread replays the item last read; btnnext reads the next item at once.
    if (command == u"btnread") {
        playItem(m_sequence.lastReadItem());
    } else if (command == u"btnnext") {
        QTimer &timer = tim_tx;
        if (timer.isActive()) {
            // The next automatic reading comes a full interval after this one.
            timer.stop();
            tingxie();
            // tingxie may have finished the dictation and hidden the panel, in which case the
            // timer stays off.
            if (pnl_wnnx_main->isVisibleTo(m_layer))
                timer.start();
        } else {
            tingxie();
        }
    }
}
