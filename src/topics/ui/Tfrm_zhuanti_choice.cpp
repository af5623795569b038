/*
 * Fills its content panel with a chooser of six picture tiles, two rows of three, and follows the
 * panel's resizes through an event filter. Mouse events on the tiles, their captions, the book
 * label and the list buttons all go to eventFilter. A left click released on a tile picks an
 * action from the tile's column: build the scrolling word list, open the exercise with Timer2, or
 * open the game with Timer1. Each action first stores the tile's kind in m_topic and reruns
 * TopicBookSetup, so the table, title and labels match that row. Each tick of either clock updates
 * the shell's time text, and the game clock also ends the game at GameTimeLimit.
 */
#include "topics/ui/Tfrm_zhuanti_choice.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "media/SoundChannel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"
#include "topics/TopicList.h"
#include "topics/WordPairTables.h"
#include "topics/ui/TfrmDDP.h"
#include "topics/ui/TopicPictures.h"
#include "topics/ui/Tfrm_jinfanci_study.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// Pixel sizes shared by the tiles, headings and word list; kColumnStep is the distance between
// tile left edges, so with 160-pixel tiles the columns are 65 pixels apart and a row of three
// spans 2 × 225 + 160 = 610 pixels.
constexpr QSize kTileSize(160, 150);
constexpr int kCaptionHeight = 34;
constexpr int kColumnStep = 225;
constexpr int kHeadingHeight = 44;
constexpr int kListHeaderHeight = 70;
constexpr int kWordCellWidth = 160;
constexpr int kPartnerCellWidth = 120;
constexpr int kRecordGap = 20;
constexpr int kRowGap = 30;

// These two strings are the tiles' kinds: each is stored as a tile's hint, passed by the click
// handlers into m_topic, and compared in layOutList to pick the list header's colour.
const QString kAntonyms = u"反义词"_s;
const QString kSynonyms = u"近义词"_s;

QFont captionFont(int pixels)
{
    return Look::pixelFont(u"楷体_GB2312"_s, pixels, true);
}

} // namespace

Tfrm_zhuanti_choice::Tfrm_zhuanti_choice(ShellServices &services, QWidget *contentPanel)
    : QWidget(contentPanel)
    , m_services(services)
{
    setObjectName(u"frm_zhuanti_choice"_s);
    setWindowTitle(u"选择学习类型"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    Timer1.setObjectName(u"Timer1"_s);
    Timer2.setObjectName(u"Timer2"_s);
    connect(&Timer1, &TopicClock::ticked, this, &Tfrm_zhuanti_choice::Timer1Timer);
    connect(&Timer2, &TopicClock::ticked, this, &Tfrm_zhuanti_choice::Timer2Timer);
    // The create steps must come before setGeometry, whose resize event runs FormResize over the
    // tiles and pnl_list.
    createTiles();
    createBookMenu();
    createList();
    // Filtering the content panel lets eventFilter follow its resizes, so the chooser keeps
    // covering the whole panel.
    if (contentPanel) {
        contentPanel->installEventFilter(this);
        setGeometry(contentPanel->rect());
    }
}

Tfrm_zhuanti_choice::~Tfrm_zhuanti_choice()
{
    Timer1.stop();
    Timer2.stop();
    // The exercise and the game use the chooser's state and clocks.
    delete m_study;
    // Both are parented to the content panel, not to the chooser, so they are deleted here by
    // hand; as QPointers they read null once destroyed, and deleting null does nothing.
    delete m_game;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

void Tfrm_zhuanti_choice::createTiles()
{
    // Builds a row title, the kind followed by "专项学习", in red-orange for antonyms and blue for
    // synonyms.
    const auto heading = [this](const QString &text, bool antonyms) {
        auto *label = new QLabel(text + u"专项学习"_s, this);
        label->setFont(captionFont(28));
        label->setIndent(24);
        Look::setTextColour(label, antonyms ? QColor(200, 70, 30) : QColor(30, 90, 190));
        return label;
    };
    lbl_antonyms = heading(kAntonyms, true);
    lbl_antonyms->setObjectName(u"lbl_antonyms"_s);
    lbl_synonyms = heading(kSynonyms, false);
    lbl_synonyms->setObjectName(u"lbl_synonyms"_s);
    shp_line1 = Look::panel(this, u"shp_line1"_s, QColor(150, 170, 190));
    shp_line2 = Look::panel(this, u"shp_line2"_s, QColor(150, 170, 190));

    const QString names[] = {u"列表"_s, u"综合训练"_s, u"对对碰"_s};
    const TopicTile kinds[] = {TopicTile::List, TopicTile::Training, TopicTile::Game};
    // Indexes 0 to 2 are the antonym row and 3 to 5 the synonym row, with i % 3 the column, so
    // index 4 is img2_2, the synonym exercise.
    QLabel **tiles[] = {&img1_1, &img1_2, &img1_3, &img2_1, &img2_2, &img2_3};
    for (int i = 0; i < 6; ++i) {
        const bool antonyms = i < 3;
        const QString kind = antonyms ? kAntonyms : kSynonyms;
        auto *tile = new QLabel(this);
        // The name comes from row and column: i = 4 gives row 2, column 2, "img2_2".
        tile->setObjectName(u"img%1_%2"_s.arg(i / 3 + 1).arg(i % 3 + 1));
        tile->setPixmap(TopicTilePicture(kinds[i % 3], antonyms, kTileSize));
        tile->resize(kTileSize);
        tile->setToolTip(kind);
        // hintOf reads this property back on a click, so the handlers get the kind without knowing
        // the tile's row.
        tile->setProperty("hint", kind);
        tile->setCursor(Qt::PointingHandCursor);
        // Tiles and captions both report to eventFilter, where tileOf maps either one to its tile.
        tile->installEventFilter(this);
        *tiles[i] = tile;
        // m_tiles and captions are filled in the same order; FormResize, tileOf and tileClicked
        // rely on equal indexes in the two lists.
        m_tiles.append(tile);

        // Only the first column's caption carries the kind: i = 3 gives "近义词列表", while i = 4 gives
        // just "综合训练".
        auto *caption = new QLabel(i % 3 == 0 ? kind + names[0] : names[i % 3], this);
        caption->setObjectName(u"lbl%1_%2"_s.arg(i / 3 + 1).arg(i % 3 + 1));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(captionFont(24));
        Look::setTextColour(caption, antonyms ? QColor(170, 50, 20) : QColor(20, 70, 160));
        caption->resize(kTileSize.width(), kCaptionHeight);
        caption->setCursor(Qt::PointingHandCursor);
        caption->installEventFilter(this);
        captions.append(caption);
    }
    img_focus = new QLabel(this);
    img_focus->setObjectName(u"img_focus"_s);
    // The highlight is 16 pixels larger each way than a tile, which showFocus turns into an even
    // 8-pixel margin.
    img_focus->setPixmap(TopicFocusPicture(kTileSize + QSize(16, 16)));
    img_focus->resize(kTileSize + QSize(16, 16));
    // The highlight is raised over the tile it frames, so it passes mouse events through and the
    // tile keeps its clicks.
    img_focus->setAttribute(Qt::WA_TransparentForMouseEvents);
    img_focus->hide();

    lbltopic1 = new QLabel(this);
    lbltopic1->setObjectName(u"lbltopic1"_s);
    lbltopic1->setFont(captionFont(24));
    Look::setTextColour(lbltopic1, QColor(160, 0, 0));
    lbltopic1->setToolTip(u"点击我，可以更改年级"_s);
    lbltopic1->setCursor(Qt::PointingHandCursor);
    lbltopic1->installEventFilter(this);
}

void Tfrm_zhuanti_choice::createBookMenu()
{
    pop_book = new QMenu(this);
    pop_book->setObjectName(u"pop_book"_s);
    for (int book = 1; book <= 12; ++book) {
        QAction *item = pop_book->addAction(TopicBookCaption(book));
        item->setData(book);
        item->setToolTip(QString::number(book));
        // Each lambda captures its own book number, 1 to 12, and that value is what bookMenuClick
        // receives.
        connect(item, &QAction::triggered, this, [this, book] { bookMenuClick(book); });
    }
}

void Tfrm_zhuanti_choice::createList()
{
    pnl_list = new QScrollArea(this);
    pnl_list->setObjectName(u"pnl_list"_s);
    pnl_list->setFrameShape(QFrame::NoFrame);
    // layOutList sets the page's size from its rows, so the scroll area must not stretch the page
    // to the viewport.
    pnl_list->setWidgetResizable(false);
    m_listPage = new QWidget;
    m_listPage->setObjectName(u"listPage"_s);
    m_listPage->setAutoFillBackground(true);
    // The scroll area takes ownership of the unparented page, and with it every list cell.
    pnl_list->setWidget(m_listPage);

    lbl_listtitle = new QLabel(m_listPage);
    lbl_listtitle->setObjectName(u"lbl_listtitle"_s);
    lbl_listtitle->setAlignment(Qt::AlignCenter);
    lbl_listtitle->setFont(captionFont(30));
    lbl_listtitle->setAutoFillBackground(true);
    Look::setTextColour(lbl_listtitle, Qt::white);
    img_return = new QLabel(m_listPage);
    img_return->setObjectName(u"img_return"_s);
    img_return->setPixmap(TopicReturnPicture());
    img_return->adjustSize();
    img_return->setCursor(Qt::PointingHandCursor);
    img_return->installEventFilter(this);
    img_print = new QLabel(m_listPage);
    img_print->setObjectName(u"img_print"_s);
    img_print->setPixmap(TopicPrintPicture());
    img_print->adjustSize();
    img_print->setCursor(Qt::PointingHandCursor);
    img_print->installEventFilter(this);
    img_print->hide();
    // The list stays hidden until the list tile is clicked, and 返回 hides it again.
    pnl_list->hide();
}

void Tfrm_zhuanti_choice::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // FormShow runs on every show, including the show() called when the exercise returns, so
    // labels, layout and clocks are refreshed each time.
    FormShow();
}

void Tfrm_zhuanti_choice::FormShow()
{
    // A book chosen from the book menu stays while this chooser is open.
    if (!m_bookChosen)
        m_topic.TopicBook = m_services.state.currentBook;
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // The next two lines read bookLabel and TopicTitle from m_topic after this setup, so the
    // labels follow whatever book is now set.
    TopicBookSetup(m_topic, QString());
    lbltopic1->setText(m_topic.bookLabel);
    lbl_listtitle->setText(m_topic.TopicTitle);
    FormResize();
    // Stopping both clocks and hiding the time text ends any timing when the chooser is shown
    // again.
    Timer1.stop();
    Timer2.stop();
    m_services.shell.hideTimeText();
}

void Tfrm_zhuanti_choice::closeEvent(QCloseEvent *event)
{
    Timer1.stop();
    Timer2.stop();
    QWidget::closeEvent(event);
}

void Tfrm_zhuanti_choice::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void Tfrm_zhuanti_choice::paintEvent(QPaintEvent *)
{
    // The background: a warm upper half for the antonyms, a cool lower half
    // for the synonyms.
    QPainter p(this);
    // With an odd height such as 601 the upper half is 300 pixels, and the lower one fills the
    // remaining 301 from y = 300, so no row is left unpainted.
    const int half = height() / 2;
    QLinearGradient upper(0, 0, 0, half);
    upper.setColorAt(0, QColor(255, 246, 222));
    upper.setColorAt(1, QColor(255, 232, 200));
    p.fillRect(QRect(0, 0, width(), half), upper);
    QLinearGradient lower(0, half, 0, height());
    lower.setColorAt(0, QColor(226, 242, 255));
    lower.setColorAt(1, QColor(204, 228, 252));
    p.fillRect(QRect(0, half, width(), height() - half), lower);
}

void Tfrm_zhuanti_choice::FormResize()
{
    const int half = height() / 2;
    lbl_antonyms->setGeometry(0, 0, width(), kHeadingHeight);
    lbl_synonyms->setGeometry(0, half, width(), kHeadingHeight);
    shp_line1->setGeometry(0, kHeadingHeight, width(), 2);
    shp_line2->setGeometry(0, half + kHeadingHeight, width(), 2);
    lbltopic1->adjustSize();
    // adjustSize comes first because the label's width follows the book text; the label then sits
    // 30 pixels from the right, centred in the heading band.
    lbltopic1->move(width() - lbltopic1->width() - 30, (kHeadingHeight - lbltopic1->height()) / 2);
    lbltopic1->raise();

    // Centres a tile and its caption, 184 pixels together, within a half: height 700 gives half
    // 350 and offset 83, so the rows start at y = 83 and y = 433.
    const int offset = (half - kCaptionHeight - kTileSize.height()) / 2;
    // Centres the 610-pixel block of columns: width 1000 gives (1000 − 160 − 450) / 2 = 195; at
    // 550 or narrower the first column starts at x = 2.
    const int first = width() > 550 ? (width() - kTileSize.width() - 450) / 2 : 2;
    for (int i = 0; i < 6; ++i) {
        const int top = (i < 3 ? 0 : half) + offset;
        m_tiles.at(i)->move(first + (i % 3) * kColumnStep, top);
        captions.at(i)->move(first + (i % 3) * kColumnStep, top + kTileSize.height());
    }
    // The list is relaid only while shown; img2_1Click shows it and then lays it out itself.
    if (pnl_list->isVisible())
        layOutList();
}

// Returns the tile for a tile or its caption at the same index, and nullptr for anything else,
// which sends eventFilter on to the book label and list buttons.
QLabel *Tfrm_zhuanti_choice::tileOf(QObject *watched) const
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (watched == m_tiles.at(i) || watched == captions.at(i))
            return m_tiles.at(i);
    }
    return nullptr;
}

QString Tfrm_zhuanti_choice::hintOf(QLabel *tile) const
{
    return tile->property("hint").toString();
}

bool Tfrm_zhuanti_choice::eventFilter(QObject *watched, QEvent *event)
{
    // Content panel events only resize the chooser and go on to the base filter; none is consumed.
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }
    const bool press = event->type() == QEvent::MouseButtonPress
                       && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    const bool release = event->type() == QEvent::MouseButtonRelease
                         && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (QLabel *tile = tileOf(watched)) {
        switch (event->type()) {
        case QEvent::Enter:
            showFocus(tile);
            break;
        case QEvent::Leave:
            img_focus->hide();
            break;
        default:
            break;
        }
        // A press on a tile or its caption records the tile, but only a press on the tile itself
        // plays the click sound.
        if (press) {
            m_pressed = tile;
            if (watched == tile) { // the click sound is the tiles' own
                SoundChannel &channel = m_services.lessonSound;
                channel.free();
                channel.playFile(m_services.paths.resolve(u"DATA\\sndsoft\\click1.mp3"_s));
            }
        } else if (release && m_pressed == tile && watched == tile
                   && tile->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            // A tile opens only when the release reaches the tile that took the press and falls
            // inside its rect; because Qt delivers the release to the pressed widget, a click on a
            // caption or one that ends off the tile does nothing.
            m_pressed = nullptr;
            tileClicked(tile);
        }
        return QWidget::eventFilter(watched, event);
    }
    // The book label and the list buttons act on a left release alone, with no matching press
    // needed.
    if (release) {
        if (watched == lbltopic1)
            lbltopic1Click();
        else if (watched == img_return)
            img_returnClick();
        else if (watched == img_print)
            img_printClick();
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_zhuanti_choice::showFocus(QLabel *tile)
{
    // ((176, 166) − (160, 150)) / 2 = (8, 8), so the highlight moves 8 pixels up and left of the
    // tile.
    const QSize margin = (img_focus->size() - tile->size()) / 2;
    img_focus->move(tile->pos() - QPoint(margin.width(), margin.height()));
    img_focus->show();
    img_focus->raise();
}

void Tfrm_zhuanti_choice::tileClicked(QLabel *tile)
{
    const QString kind = hintOf(tile);
    // The column alone picks the action for either row: index 4 is column 1, so the exercise opens
    // with the kind "近义词" taken from the tile's hint.
    const int column = int(m_tiles.indexOf(tile)) % 3;
    if (column == 0)
        img2_1Click(kind);
    else if (column == 1)
        img2_2Click(kind);
    else
        img2_3Click(kind);
}

void Tfrm_zhuanti_choice::img2_1Click(const QString &kind)
{
    m_topic.TopicKind = kind;
    TopicBookSetup(m_topic, kind);
    lbltopic1->setText(m_topic.bookLabel);
    lbl_listtitle->setText(m_topic.TopicTitle);
    // The old cells are deleted first so that clicking the list tile again does not pile up
    // labels.
    for (const QList<QLabel *> &row : std::as_const(m_listRows))
        qDeleteAll(row);
    m_listRows.clear();

    const QList<WordPair> &table = TopicTable(m_topic);
    const QFont font = Look::pixelFont(u"宋体"_s, 21, true); // 16 point
    // Each cell has a fixed width and its natural height; words are right-aligned and partners
    // left-aligned, so every pair meets in the middle of its record.
    const auto cell = [&](const QString &text, int width, Qt::Alignment alignment) {
        QLabel *label = Look::label(m_listPage, font, Qt::black, text);
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setCursor(Qt::PointingHandCursor);
        label->resize(width, label->sizeHint().height());
        return label;
    };
    // TopicListRows turns m_topic.range into rows of table indexes; indexes outside the table are
    // skipped, so a row can come out short or empty but is still kept.
    for (const QList<int> &records : TopicListRows(m_topic.range)) {
        QList<QLabel *> row;
        for (int index : records) {
            if (index < 0 || index >= table.size())
                continue;
            row.append(cell(TopicListWordText(table.at(index).word), kWordCellWidth, Qt::AlignRight));
            row.append(cell(table.at(index).partner, kPartnerCellWidth, Qt::AlignLeft));
        }
        m_listRows.append(row);
    }
    // The panel is shown before layOutList because FormResize relays the list only while it is
    // visible; cells created after the page was shown stay hidden until each gets show().
    pnl_list->show();
    pnl_list->raise();
    layOutList();
    for (const QList<QLabel *> &row : std::as_const(m_listRows)) {
        for (QLabel *label : row)
            label->show();
    }
    pnl_list->verticalScrollBar()->setValue(0);
}

void Tfrm_zhuanti_choice::layOutList()
{
    // The list covers the chooser; widths come from the viewport, which leaves out a vertical
    // scroll bar.
    pnl_list->setGeometry(rect());
    const int width = pnl_list->viewport()->width();
    QPalette palette = m_listPage->palette();
    palette.setColor(QPalette::Window, QColor(255, 250, 232));
    m_listPage->setPalette(palette);
    QPalette header = lbl_listtitle->palette();
    header.setColor(QPalette::Window, QColor(236, 120, 60));
    // The header is orange-red unless the kind is synonyms, which turns it blue.
    if (m_topic.TopicKind == kSynonyms)
        header.setColor(QPalette::Window, QColor(52, 118, 214));
    lbl_listtitle->setPalette(header);
    lbl_listtitle->setGeometry(0, 0, width, kListHeaderHeight);
    // 返回 sits 60 pixels from the right edge, centred in the 70-pixel header, with 打印 30 pixels to
    // its left at the same height.
    img_return->move(width - img_return->width() - 60, (kListHeaderHeight - img_return->height()) / 2);
    img_print->move(img_return->x() - img_print->width() - 30, img_return->y());
    img_return->raise();
    img_print->raise();

    // 900 is three records of 160 + 120 pixels with a 20-pixel gap after each, so wider views
    // centre that block: width 1100 gives left 100; below 903 rows start at x = 2.
    const int left = width < 903 ? 2 : (width - 900) / 2;
    int top = kListHeaderHeight + 20;
    for (const QList<QLabel *> &row : std::as_const(m_listRows)) {
        int x = left;
        int height = 0;
        for (int i = 0; i < row.size(); ++i) {
            row.at(i)->move(x, top);
            // The row height is its last cell's; an empty row keeps 0 and adds only the 30-pixel
            // row gap.
            height = row.at(i)->height();
            // The gap follows each partner cell, at odd i, so a word touches its partner and
            // records stand 20 pixels apart.
            x += row.at(i)->width() + (i % 2 == 1 ? kRecordGap : 0);
        }
        top += height + kRowGap;
    }
    // The page is at least as tall as the viewport so its background fills the view for a short
    // list.
    m_listPage->resize(width, std::max(top, pnl_list->viewport()->height()));
}

void Tfrm_zhuanti_choice::img_returnClick()
{
    pnl_list->hide();
}

void Tfrm_zhuanti_choice::img_printClick()
{
    pnl_list->verticalScrollBar()->setValue(0);
}

void Tfrm_zhuanti_choice::img2_2Click(const QString &kind)
{
    m_topic.TopicKind = kind;
    TopicBookSetup(m_topic, kind);
    lbl_listtitle->setText(m_topic.TopicTitle);
    if (m_study)
        delete m_study;
    // The exercise is a child of the content panel, not of the chooser, and runs on m_topic and
    // the study clock Timer2.
    auto *study = new Tfrm_jinfanci_study(m_services, m_topic, Timer2, parentWidget());
    m_study = study;
    // show() brings the chooser back, and its showEvent reruns FormShow, which stops the clocks
    // and hides the time text.
    connect(study, &Tfrm_jinfanci_study::returned, this, [this] { show(); });
    m_services.shell.showTimeText(u"计时开始"_s);
    study->show();
    study->raise();
    hide();
}

void Tfrm_zhuanti_choice::img2_3Click(const QString &kind)
{
    m_topic.TopicKind = kind;
    TopicBookSetup(m_topic, kind);
    lbl_listtitle->setText(m_topic.TopicTitle);
    delete m_game;
    // The game runs on m_topic and the game clock Timer1, whose ticks Timer1Timer checks against
    // GameTimeLimit.
    auto *game = new TfrmDDP(m_services, m_topic, Timer1, parentWidget());
    m_game = game;
    game->lbltopic->setText(kind + u"·对对碰"_s);
    connect(game, &TfrmDDP::returned, this, [this] { show(); });
    // Over the chooser, which stays where it is.
    game->show();
    game->raise();
}

void Tfrm_zhuanti_choice::lbltopic1Click()
{
    // Without setBookMenus(true) a click on the book label does nothing.
    if (!m_bookMenus)
        return;
    // Under the label, 4 pixels up.
    pop_book->popup(lbltopic1->mapToGlobal(QPoint(0, lbltopic1->height() - 4)));
}

void Tfrm_zhuanti_choice::bookMenuClick(int book)
{
    // m_bookChosen keeps this book through later FormShow calls, which would otherwise reload the
    // book from the program state.
    m_bookChosen = true;
    m_topic.TopicBook = book;
    // The current kind is kept, so the list title follows the new book.
    TopicBookSetup(m_topic, m_topic.TopicKind);
    lbltopic1->setText(m_topic.bookLabel);
    lbl_listtitle->setText(m_topic.TopicTitle);
    // FormResize re-places the book label, whose width changes with the caption.
    FormResize();
}

void Tfrm_zhuanti_choice::Timer1Timer(int seconds)
{
    m_services.shell.showTimeText(TopicClockText(seconds));
    // Not an equality test, so a count pushed past 900 by addSeconds still ends the game.
    if (seconds < GameTimeLimit)
        return;
    // The clock stops before the dialog, so the message comes once and the count stays at its
    // final value.
    Timer1.stop();
    m_services.dialogs.message(m_services.shell.window(), u"游戏时间到！"_s,
                               u"本次对对碰的时间已经到了!\r\r小朋友，要加油噢！点击“开始”按钮可再试一次！"_s,
                               Dialogs::Icon::Question);
}

void Tfrm_zhuanti_choice::Timer2Timer(int seconds)
{
    // The study clock has no limit and only updates the time panel.
    m_services.shell.showTimeText(TopicClockText(seconds));
}
