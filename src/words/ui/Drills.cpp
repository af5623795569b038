#include "words/ui/Drills.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/SceneArt.h"
#include "platform/ui/ShellServices.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kCharacterButton(120, 90);
constexpr QSize kReadingButton(160, 73);
constexpr int kReplaySize = 120;
constexpr int kReadingFontPixels = 48;
constexpr int kSlideStep = 30;

// Light faces with the green captions stand out on the black layers.
const QString kAnswerStyle = u"QPushButton { color: rgb(0,128,0); background: rgb(255,253,231);"
                             " border: 3px solid rgb(124,179,66); border-radius: 12px; padding: 0px; }"
                             "QPushButton:hover { background: rgb(255,249,196); border-color: rgb(255,193,7); }"
                             "QPushButton:pressed { background: rgb(255,236,179); }"_s;
const QString kReplayStyle = u"QPushButton { background: rgb(255,152,0); border: 4px solid rgb(255,224,130);"
                             " border-radius: 60px; }"
                             "QPushButton:hover { background: rgb(255,171,64); }"
                             "QPushButton:pressed { background: rgb(239,108,0); }"_s;

QFont boldFont(const QString &family, int pixels)
{
    return Look::pixelFont(family, pixels, true);
}

QIcon speakerIcon()
{
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    SceneArt::speaker(painter, QRectF(6, 10, 84, 76), Qt::white, 3);
    painter.end();
    return QIcon(pixmap);
}

// Left edges of a row of `count` buttons of width w in a layer of width W. Four
// and two answers stand as the drills always placed them; `spread` is the extra
// gap the wider reading buttons get (20 beside the middle, 60 outside).
QList<int> rowLefts(int count, int W, int w, bool readings)
{
    const int spread = readings ? 20 : 0;
    switch (count) {
    case 4:
        return {W / 6 + W / 12 - w / 2 - 3 * spread, W / 3 + W / 12 - w / 2 - spread,
                W / 2 + W / 12 - w / 2 + spread, 2 * W / 3 + W / 12 - w / 2 + 3 * spread};
    case 3: // only where the lesson has just three different answers
        return {W / 2 - W / 6 - w / 2 - 2 * spread, W / 2 - w / 2, W / 2 + W / 6 - w / 2 + 2 * spread};
    case 2:
        return {W / 2 - w - (readings ? 70 : 50), W / 2 + (readings ? 70 : 50)};
    case 1:
        return {W / 2 - w / 2};
    default:
        return {};
    }
}

} // namespace

Drills::Drills(ShellServices &services, QWidget *contentPanel, const DrillLayers &layers)
    : m_services(services)
    , m_contentPanel(contentPanel)
    , m_layers(layers)
{
    Timer1.setObjectName(u"Timer1"_s);
    Timer1.setInterval(1200);
    Timer2.setObjectName(u"Timer2"_s);
    Timer2.setInterval(16);
    m_random = [this](int bound) { return m_clock(bound); };
    createLayers();
    createContinuousBox();
    // flash_right1 … flash_right4 stand in the layers of tyrz, kyrz, kzry and tyby.
    const QString feedbackMovie = m_services.paths.resolve(u"DATA\\systxt\\lose.txt");
    int number = 1;
    for (QWidget *home : {m_layers.tyrz, m_layers.kyrz, m_layers.kzry, m_layers.tyby}) {
        auto *player = new MovieHost(home);
        player->setObjectName(u"flash_right"_s + QString::number(number++));
        player->resize(160, 160);
        player->setBackgroundColor(Qt::black);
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
    Timer1.stop();
    Timer2.stop();
    pnl_lianxu->hide();
    pro_hanzi->hide();
    returnTitlePatch();
}

void Drills::pause()
{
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
    return btn_kzry;
}

MovieHost *Drills::feedbackPlayer(DrillKind kind) const
{
    // flash_right1 … flash_right4 belong to tyrz, kyrz, kzry and tyby.
    const int number[] = {0, 1, 3, 2};
    return flashRight.value(number[int(kind)]);
}

void Drills::createLayers()
{
    createAnswerButtons(btn_tyrz, m_layers.tyrz, u"btn_tyrz"_s, false, &Drills::btn_kyrz1Click);
    btn_tyrz_read = createReplayButton(m_layers.tyrz, u"btn_tyrz_read"_s);
    connect(btn_tyrz_read, &QPushButton::clicked, this, &Drills::CnSpeedButton1Click);

    lbl_kyrz_pinyin = createPromptLabel(m_layers.kyrz, u"lbl_kyrz_pinyin"_s);
    createAnswerButtons(btn_kyrz, m_layers.kyrz, u"btn_kyrz"_s, false, &Drills::btn_kyrz1Click);

    lbl_tyby_pinyin = new QLabel(m_layers.tyby);
    lbl_tyby_pinyin->setObjectName(u"lbl_tyby_pinyin"_s);
    lbl_tyby_pinyin->hide();
    createAnswerButtons(btn_tyby, m_layers.tyby, u"btn_tyby"_s, true, &Drills::btn_tyby1Click);
    btn_tyby_read = createReplayButton(m_layers.tyby, u"btn_tyby_read"_s);
    connect(btn_tyby_read, &QPushButton::clicked, this, &Drills::btnreplayClick);

    lbl_kzry_zi = createPromptLabel(m_layers.kzry, u"lbl_kzry_zi"_s);
    createAnswerButtons(btn_kzry, m_layers.kzry, u"btn_kzry"_s, true, &Drills::btn_kzry1Click);

    for (DrillKind kind : {DrillKind::tyrz, DrillKind::kyrz, DrillKind::tyby, DrillKind::kzry})
        layer(kind)->installEventFilter(this);
}

void Drills::createAnswerButtons(QList<QPushButton *> &buttons, QWidget *layer, const QString &name, bool readings,
                                 void (Drills::*handler)(QPushButton *))
{
    for (int i = 1; i <= 4; ++i) {
        auto *button = new QPushButton(layer);
        button->setObjectName(name + QString::number(i));
        button->resize(readings ? kReadingButton : kCharacterButton);
        button->setFont(readings ? boldFont(u"黑体"_s, kReadingFontPixels) : boldFont(u"仿宋_GB2312"_s, 69));
        button->setStyleSheet(kAnswerStyle);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, button, handler] { (this->*handler)(button); });
        buttons.append(button);
    }
}

QPushButton *Drills::createReplayButton(QWidget *layer, const QString &name)
{
    auto *button = new QPushButton(layer);
    button->setObjectName(name);
    button->resize(kReplaySize, kReplaySize);
    button->setIcon(speakerIcon());
    button->setIconSize(QSize(84, 84));
    button->setAccessibleName(u"再听一遍"_s);
    button->setStyleSheet(kReplayStyle);
    button->setToolTip(u"点击我，可以再读一次"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *Drills::createPromptLabel(QWidget *layer, const QString &name)
{
    auto *label = new QLabel(layer);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(boldFont(u"宋体"_s, 96));
    Look::setTextColour(label, Qt::yellow);
    // Clicks go through to the answers that stand on the label's lower part.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->lower();
    return label;
}

void Drills::createContinuousBox()
{
    pnl_lianxu = Look::panel(m_contentPanel, u"pnl_lianxu"_s, Qt::black);
    pnl_lianxu->resize(185, 38);
    pnl_lianxu->hide();
    pro_hanzi = new QProgressBar(m_contentPanel);
    pro_hanzi->setObjectName(u"pro_hanzi"_s);
    pro_hanzi->setTextVisible(false);
    pro_hanzi->hide();

    QWidget *box = pnl_lianxu;
    const QString hint = u"开启连续练习，将一直可以测试"_s;
    chklianxu = new QCheckBox(box);
    chklianxu->setObjectName(u"chklianxu"_s);
    chklianxu->setGeometry(8, 9, 20, 20);
    chklianxu->setToolTip(hint);
    chklianxu->setAccessibleName(u"开启连续练习模式"_s);
    chklianxu->setCursor(Qt::PointingHandCursor);
    chklianxu->setFocusPolicy(Qt::NoFocus);
    connect(chklianxu, &QCheckBox::clicked, this, &Drills::chklianxuClick);
    lbl_lianxu = new QLabel(u"开启连续练习模式"_s, box);
    lbl_lianxu->setObjectName(u"lbl_lianxu"_s);
    lbl_lianxu->setGeometry(32, 0, box->width() - 34, box->height());
    lbl_lianxu->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    lbl_lianxu->setFont(Look::pixelFont(u"宋体"_s, 16));
    Look::setTextColour(lbl_lianxu, Look::Lime);
    lbl_lianxu->setToolTip(hint);
    lbl_lianxu->setCursor(Qt::PointingHandCursor);
    // A click on the words ticks the box too: small hands miss a small box.
    lbl_lianxu->installEventFilter(this);
}

bool Drills::eventFilter(QObject *watched, QEvent *event)
{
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
    m_kind = DrillKind(qBound(0, variant, 3));
    Timer1.stop();
    Timer2.stop();
    endFeedback();
    m_clock.reseed();

    const int n = int(m_services.state.lessonChars.size());
    placeBoxes();
    pnl_lianxu->show();
    pnl_lianxu->raise();
    pro_hanzi->show();
    pro_hanzi->raise();
    m_sequence.start(n, chklianxu->isChecked(), m_random);
    if (m_sequence.continuous()) {
        pro_hanzi->hide();
    } else {
        pro_hanzi->setRange(0, n);
        pro_hanzi->setValue(m_sequence.progress());
    }
    m_services.state.drillIndex = m_sequence.index();
    buildQuestion();
}

void Drills::relayout()
{
    placeBoxes();
    if (!layer(m_kind)->isHidden())
        layoutLayer();
}

void Drills::placeBoxes()
{
    const QRect panel = m_contentPanel->rect();
    pnl_lianxu->move(panel.width() - pnl_lianxu->width() - 20, 10);
    pro_hanzi->setGeometry(0, panel.height() - 30, panel.width(), 30);
}

void Drills::buildQuestion()
{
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
    playCharacterSound(false);
    showAnswers(DrillKind::tyrz, m_services.state.lessonChars);
}

void Drills::btn_kyrzcaption()
{
    const ProgramState &state = m_services.state;
    m_reading = DrillReading(state.charactersDocument.get(), state.lessonKey, characterAt(m_sequence.index()));
    startSlide(lbl_kyrz_pinyin, m_reading);
    showAnswers(DrillKind::kyrz, state.lessonChars);
}

void Drills::btn_kzrycaption()
{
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
    lbl_tyby_pinyin->setText(m_reading);
    playCharacterSound(true);
    showAnswers(DrillKind::tyby, readings);
}

void Drills::showAnswers(DrillKind kind, const QStringList &texts)
{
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
    label->move(0, -label->height());
    label->setText(text);
    Timer2.start();
}

void Drills::Timer2Timer()
{
    QLabel *label = nullptr;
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
    if (top < -29)
        label->move(0, top + kSlideStep);
    else if (top < 0)
        label->move(0, 0);
    else
        Timer2.stop();
}

// --- Layouts ---------------------------------------------------------------

void Drills::sizePromptLabel(QLabel *label, int height)
{
    label->setGeometry(0, label->y(), label->parentWidget()->width(), height);
}

void Drills::placeAnswers(DrillKind kind, int rowTop, bool readings)
{
    const QList<QPushButton *> &buttons = answerButtons(kind);
    int shown = 0;
    for (QPushButton *button : buttons)
        shown += button->isHidden() ? 0 : 1;
    const QSize size = readings ? kReadingButton : kCharacterButton;
    const QList<int> lefts = rowLefts(shown, layer(kind)->width(), size.width(), readings);
    for (int i = 0; i < shown; ++i) {
        buttons[i]->setGeometry(lefts[i], rowTop, size.width(), size.height());
        if (readings) {
            // Long readings (zhuàng, chuáng) get a smaller font rather than lose letters.
            QFont font = buttons[i]->font();
            int pixels = kReadingFontPixels;
            font.setPixelSize(pixels);
            while (pixels > 20 && QFontMetrics(font).horizontalAdvance(buttons[i]->text()) > size.width() - 14) {
                pixels -= 2;
                font.setPixelSize(pixels);
            }
            buttons[i]->setFont(font);
        }
    }
}

void Drills::placeReplayButton(QPushButton *button, int rowTop)
{
    button->move((m_contentPanel->width() - button->width()) / 2, rowTop - button->height() - 50);
}

void Drills::btn_tyrzshow()
{
    const int H = m_layers.tyrz->height();
    const int rowTop = H / 2 - kCharacterButton.height() / 2;
    placeAnswers(DrillKind::tyrz, rowTop, false);
    placeReplayButton(btn_tyrz_read, rowTop);
}

void Drills::btn_kyrzshow()
{
    const int H = m_layers.kyrz->height();
    sizePromptLabel(lbl_kyrz_pinyin, 8 * H / 11);
    placeAnswers(DrillKind::kyrz, 6 * H / 11 + kCharacterButton.height() / 2, false);
}

void Drills::btn_kzryshow()
{
    const int H = m_layers.kzry->height();
    sizePromptLabel(lbl_kzry_zi, 7 * H / 11);
    placeAnswers(DrillKind::kzry, 5 * H / 11 + kReadingButton.height() / 2, true);
}

void Drills::btn_tybyshow()
{
    const int H = m_layers.tyby->height();
    const int rowTop = H / 2 - kReadingButton.height() / 2;
    placeAnswers(DrillKind::tyby, rowTop, true);
    placeReplayButton(btn_tyby_read, rowTop);
}

// --- Answers ---------------------------------------------------------------

void Drills::btn_kyrz1Click(QPushButton *sender)
{
    judge(sender, characterAt(m_sequence.index()));
}

void Drills::btn_tyby1Click(QPushButton *sender)
{
    judge(sender, lbl_tyby_pinyin->text());
}

void Drills::btn_kzry1Click(QPushButton *sender)
{
    judge(sender, lbl_kzry_zi->property("hint").toString());
}

void Drills::judge(QPushButton *sender, const QString &rightAnswer)
{
    if (sender->text() != rightAnswer) {
        playWordSound(m_services.paths.resolve(u"Data\\sndsoft\\think.mp3"));
        return;
    }
    const DrillKind kind = m_kind;
    for (QPushButton *button : answerButtons(kind))
        button->hide();
    MovieHost *player = feedbackPlayer(kind);
    player->move(sender->pos());
    player->show();
    player->raise();
    player->GotoFrame(0);
    player->Play();
    lendTitlePatch(player);
    playWordSound(m_services.paths.resolve(u"Data\\sndsoft\\right.wav"));
    Timer1.start();
}

void Drills::Timer1Timer()
{
    Timer1.stop();
    if (layer(m_kind)->isHidden())
        return;
    m_clock.reseed();
    if (!m_sequence.advance(m_random)) {
        pro_hanzi->setValue(m_sequence.progress());
        const Dialogs::Answer answer = m_services.dialogs.question(
            m_services.shell.window(), u"练习完毕！"_s,
            u"本部分中的内容已经练习完毕，你是否要重新进行练习呢？\r\r点击确定，将重新开始本内容的练习，点击取消，将停止练习。"_s,
            Dialogs::Icon::Question, Dialogs::Buttons::OkCancel);
        m_services.state.drillIndex = m_sequence.index();
        if (answer != Dialogs::Answer::Ok)
            return; // the feedback stays, without answers
        m_sequence.restart();
    }
    m_services.state.drillIndex = m_sequence.index();
    if (!m_sequence.continuous())
        pro_hanzi->setValue(m_sequence.progress());
    buildQuestion();
    endFeedback();
}

void Drills::chklianxuClick()
{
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
    QLabel *patch = m_titlePatches.value(int(flashRight.indexOf(player)));
    if (!patch)
        return;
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
    if (!m_sequence.hasQuestion()) {
        m_services.wordSound.free();
        return;
    }
    const QString entry = m_services.state.lessonCharPinyin.value(m_sequence.index());
    ::playCharacterSound(m_services, trimmed ? TrimBlanks(entry) : entry);
}

void Drills::playWordSound(const QString &path)
{
    if (path.isEmpty())
        m_services.wordSound.free();
    else
        m_services.wordSound.playFile(path);
}

void Drills::CnSpeedButton1Click()
{
    m_services.wordSound.free();
    playCharacterSound(false);
}

void Drills::btnreplayClick()
{
    CnSpeedButton1Click();
}
