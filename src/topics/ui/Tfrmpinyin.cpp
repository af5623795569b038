/*
 * Shows pinyin lesson movies: the names from PinyinElementNames fill a list on the right, and
 * choosing one loads that element's movie into the MovieHost, whose sounds play on MovieSound. On
 * its first shown call from the program the window takes the main window's size, selects the first
 * row and loads its movie. Resizes place the fixed-height title bar, the fixed-width list panel
 * and the player beside it. Closing stops playback, loads the blank movie and frees the sound
 * channel.
 */
#include "topics/ui/Tfrmpinyin.h"

#include "content/DataPaths.h"
#include "media/ui/MovieHost.h"
#include "platform/ui/ShellServices.h"
#include "topics/PinyinElements.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTopBarHeight = 65;
// The player starts 48 pixels down, under the 65-pixel bar, so the bar, raised over it, covers the
// top 17 pixels of each movie.
constexpr int kPlayerTop = 48; // the movies carry a band at the top, under the bar
constexpr int kListWidth = 161;
constexpr int kHeadHeight = 36;

// Keying the style sheet to the object name colours only the panel, not its children;
// WA_StyledBackground makes a plain QWidget paint that background.
QWidget *colouredPanel(const QString &name, const QString &colour, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setStyleSheet(u"#"_s + name + u" { background: "_s + colour + u"; }"_s);
    panel->setAttribute(Qt::WA_StyledBackground);
    return panel;
}

// A 20-pixel caption centred in its place.
QLabel *centredLabel(const QString &text, const QString &family, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font(family);
    font.setPixelSize(20);
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

QString blankMovie()
{
    return u"Data\\Res\\pinyin\\blank.swf"_s;
}

} // namespace

Tfrmpinyin::Tfrmpinyin(ShellServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setWindowTitle(u"汉语拼音的动画学习"_s);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    Flashmain = new MovieHost(this);
    Flashmain->setObjectName(u"Flashmain"_s);
    Flashmain->setBackgroundColor(Qt::black);
    // Every sound a movie asks for plays on MovieSound, the channel closeEvent frees.
    Flashmain->setSoundPlayer([this](const QString &path) { MovieSound.playFile(path); });

    pnltop = colouredPanel(u"pnltop"_s, u"rgb(10, 118, 113)"_s, this);
    lbltitle = centredLabel(u"汉语拼音的动画学习课堂"_s, u"宋体"_s, u"color: yellow;"_s, pnltop);
    btnexit = new QPushButton(u"关 闭"_s, pnltop);
    btnexit->setCursor(Qt::PointingHandCursor);
    connect(btnexit, &QPushButton::clicked, this, &Tfrmpinyin::btnexitClick);

    pnlright = colouredPanel(u"pnlright"_s, u"rgb(80, 80, 80)"_s, this);
    lblhead = centredLabel(u"拼音列表"_s, u"楷体"_s, u"color: white; background: rgb(129, 56, 122);"_s, pnlright);
    lbList = new QListWidget(pnlright);
    lbList->setObjectName(u"lbList"_s);
    QFont listFont(u"宋体"_s);
    listFont.setPixelSize(35);
    lbList->setFont(listFont);
    lbList->setStyleSheet(u"QListWidget { color: rgb(0, 77, 0); background: rgb(234, 235, 205); border: none; }"
                          "QListWidget::item { height: 45px; padding-left: 8px; }"
                          "QListWidget::item:selected { color: white; background: rgb(10, 118, 113); }"_s);
    lbList->setCursor(Qt::PointingHandCursor);
    lbList->addItems(PinyinElementNames());
    connect(lbList, &QListWidget::itemClicked, this, &Tfrmpinyin::lbListClick);
}

Tfrmpinyin::~Tfrmpinyin() = default;

QString Tfrmpinyin::moviePath(const QString &element) const
{
    return m_services.paths.resolveName(u"Data\\Res\\pinyin"_s, element, u".swf"_s);
}

void Tfrmpinyin::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first shown call from the program sets up; spontaneous shows from the window
    // system, such as a restore, leave the current movie alone.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
}

void Tfrmpinyin::FormShow()
{
    // The main window's size, at the top left of the screen.
    const QWidget *main = m_services.shell.window();
    setGeometry(QRect(QPoint(0, 0), main->size()));
    // setCurrentRow does not emit itemClicked, so lbListClick is called directly to load the first
    // element's movie.
    lbList->setCurrentRow(0);
    lbListClick();
    FormResize();
}

void Tfrmpinyin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void Tfrmpinyin::FormResize()
{
    // The list panel is placed first because the player's width is taken from its left edge.
    pnlright->setGeometry(width() - kListWidth, kTopBarHeight, kListWidth, qMax(0, height() - kTopBarHeight));
    lblhead->setGeometry(0, 0, kListWidth, kHeadHeight);
    lbList->setGeometry(0, kHeadHeight, kListWidth, qMax(0, pnlright->height() - kHeadHeight));
    pnltop->setGeometry(0, 0, width(), kTopBarHeight);
    // The 61 by 34 close button sits 12 pixels from the right edge and (65 − 34) / 2 = 15 from the
    // top.
    btnexit->setGeometry(width() - 61 - 12, (kTopBarHeight - 34) / 2, 61, 34);
    // The title spans the whole bar, so the button is raised above it.
    lbltitle->setGeometry(0, 0, width(), kTopBarHeight);
    btnexit->raise();
    Flashmain->setGeometry(0, kPlayerTop, pnlright->x(), qMax(0, height() - kPlayerTop));
    pnltop->raise();
    pnlright->raise();
}

void Tfrmpinyin::lbListClick()
{
    const QListWidgetItem *item = lbList->currentItem();
    // With no current item nothing is loaded and the title stays.
    if (!item)
        return;
    const QString element = item->text();
    Flashmain->PutMovie(moviePath(element));
    setWindowTitle(u"汉语拼音————当前正在学习【"_s + element + u"】"_s);
}

void Tfrmpinyin::btnexitClick()
{
    close();
}

void Tfrmpinyin::closeEvent(QCloseEvent *event)
{
    // The silent movie replaces the lesson, so that nothing keeps sounding.
    Flashmain->StopPlay();
    // The blank movie's path is resolved through the data paths, like the lessons' own.
    Flashmain->PutMovie(m_services.paths.resolve(blankMovie()));
    MovieSound.free();
    QWidget::closeEvent(event);
}
