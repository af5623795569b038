// The drills' widgets: the four layers' answer buttons, replay buttons and
// prompts, the continuous-practice box, and where each stands as the layer
// changes size. What the drills ask and how they judge is in Drills.cpp.

#include "words/ui/Drills.h"

#include "platform/ui/Look.h"
#include "platform/ui/SceneArt.h"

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

// Light faces with the green captions stand out on the black layers.
const QString kAnswerStyle = u"QPushButton { color: rgb(0,128,0); background: rgb(255,253,231);"
                             " border: 3px solid rgb(124,179,66); border-radius: 12px; padding: 0px; }"
                             "QPushButton:hover { background: rgb(255,249,196); border-color: rgb(255,193,7); }"
                             "QPushButton:pressed { background: rgb(255,236,179); }"_s;
// A radius of 60, half of kReplaySize, makes the replay button round.
const QString kReplayStyle = u"QPushButton { background: rgb(255,152,0); border: 4px solid rgb(255,224,130);"
                             " border-radius: 60px; }"
                             "QPushButton:hover { background: rgb(255,171,64); }"
                             "QPushButton:pressed { background: rgb(239,108,0); }"_s;

QFont boldFont(const QString &family, int pixels)
{
    return Look::pixelFont(family, pixels, true);
}

// Draws the speaker into a 96-pixel pixmap; the replay button shows it at 84.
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
    // Example for four character buttons, with W 960 and w 120: lefts 180, 340, 500 and 660,
    // leaving gaps of 40. For four reading buttons, with w 160 and spread 20: lefts 100, 300, 500
    // and 700, again 40 apart. For two character buttons: 310 and 530, leaving 100 between them.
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
    // Any other count gives no lefts; with at most four buttons, only zero shown reaches this
    // case.
    default:
        return {};
    }
}

} // namespace

void Drills::createLayers()
{
    // Both the tyrz and the kyrz answers go to btn_kyrz1Click.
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

    // Each of the four layers reports its events to this object's eventFilter.
    for (DrillKind kind : {DrillKind::tyrz, DrillKind::kyrz, DrillKind::tyby, DrillKind::kzry})
        layer(kind)->installEventFilter(this);
}

// Makes four buttons named `name`1 to `name`4. They stay hidden until a drill fills and shows
// them.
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
        // The clicked button is handed to the handler, so one member serves all four buttons.
        connect(button, &QPushButton::clicked, this, [this, button, handler] { (this->*handler)(button); });
        buttons.append(button);
    }
}

// Unlike the answer buttons, a replay button is not hidden here.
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
    // Kept beneath its sibling answers, which overlap its lower part.
    label->lower();
    return label;
}

void Drills::createContinuousBox()
{
    // The box and the progress bar belong to the content panel, not to one layer, and both start
    // hidden.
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
    // The label fills the 185-wide box to the right of the check box: 151 wide, from x 32.
    lbl_lianxu->setGeometry(32, 0, box->width() - 34, box->height());
    lbl_lianxu->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    lbl_lianxu->setFont(Look::pixelFont(u"宋体"_s, 16));
    Look::setTextColour(lbl_lianxu, Look::Lime);
    lbl_lianxu->setToolTip(hint);
    lbl_lianxu->setCursor(Qt::PointingHandCursor);
    // A click on the words ticks the box too: small hands miss a small box.
    lbl_lianxu->installEventFilter(this);
}

// --- Layouts ---------------------------------------------------------------

void Drills::sizePromptLabel(QLabel *label, int height)
{
    // Keeps the label's y and stretches it across the parent's full width.
    label->setGeometry(0, label->y(), label->parentWidget()->width(), height);
}

void Drills::placeAnswers(DrillKind kind, int rowTop, bool readings)
{
    // The shown buttons are taken to be the first in the list. Only the first `shown` are placed,
    // at the lefts rowLefts gives for that count.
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
            // Starts again from 48 px each time, so a shorter reading later gets the full size
            // back. The loop shrinks in 2 px steps until the text fits in 146 px (the width less
            // 14), stopping at 20 px.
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
    // Centred on the content panel's width, with its bottom 50 px above the answer row.
    button->move((m_contentPanel->width() - button->width()) / 2, rowTop - button->height() - 50);
}

void Drills::btn_tyrzshow()
{
    const int H = m_layers.tyrz->height();
    // Example: with H 600, the row starts at 255 and the replay button at 85 (255 − 120 − 50).
    const int rowTop = H / 2 - kCharacterButton.height() / 2;
    placeAnswers(DrillKind::tyrz, rowTop, false);
    placeReplayButton(btn_tyrz_read, rowTop);
}

void Drills::btn_kyrzshow()
{
    const int H = m_layers.kyrz->height();
    sizePromptLabel(lbl_kyrz_pinyin, 8 * H / 11);
    // Example: with H 550, the label is 400 high and the row starts at 345. The answers therefore
    // stand on the label's lower part, which is why the label lets clicks through.
    placeAnswers(DrillKind::kyrz, 6 * H / 11 + kCharacterButton.height() / 2, false);
}

void Drills::btn_kzryshow()
{
    const int H = m_layers.kzry->height();
    sizePromptLabel(lbl_kzry_zi, 7 * H / 11);
    // Example: with H 550, the label is 350 high and the reading row starts at 286 (250 + 36).
    placeAnswers(DrillKind::kzry, 5 * H / 11 + kReadingButton.height() / 2, true);
}

// Laid out like tyrz, but with the taller and wider reading buttons.
void Drills::btn_tybyshow()
{
    const int H = m_layers.tyby->height();
    const int rowTop = H / 2 - kReadingButton.height() / 2;
    placeAnswers(DrillKind::tyby, rowTop, true);
    placeReplayButton(btn_tyby_read, rowTop);
}

