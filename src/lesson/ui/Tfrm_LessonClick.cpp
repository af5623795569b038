#include "lesson/ui/Tfrm_LessonClick.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "lesson/ui/ReadAloudPanel.h"
#include "lesson/ui/ReaderWidgets.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kContentsKey = u"目录"_s;
const QString kLeaveFullScreen = u"退出全屏"_s;
const QString kEnterFullScreen = u"全屏显示"_s;
const QString kStudyTip = u"点击查看解读"_s;

constexpr int kRightPanelWidth = 262;
constexpr int kControlStripWidth = 37;
constexpr int kBookCaptionHeight = 57;
constexpr int kGridCellSize = 60;
constexpr QSize kStudyNoteBox(448, 260);

const QColor kPanelColour(61, 120, 120);
const QColor kTeal(0, 128, 128);
const QColor kTranslationColour(191, 0, 0);
const QColor kHighlightColour(255, 102, 0);

QRect screenRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1280, 800);
}

} // namespace

Tfrm_LessonClick::Tfrm_LessonClick(ShellServices &services, const QList<BookPages> &bookPages, bool bookMenus,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_services(services)
    , m_bookPages(bookPages)
    , m_bookMenus(bookMenus)
{
    setObjectName(u"frm_LessonClick"_s);
    setWindowTitle(u"晨读乐园——课文学习"_s);
    FormCreate();
}

Tfrm_LessonClick::~Tfrm_LessonClick()
{
    FTimer.stop();
}

void Tfrm_LessonClick::FormCreate()
{
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    setPalette(look);
    createPageArea();
    createStudyNoteBox();
    createRightPanel();
    createBottomBar();
    createMenus();

    const QRect screen = screenRect();
    m_defaultTooltipSize = DefaultTooltipSize(screen.width());
    setTooltipSize(m_defaultTooltipSize);
    if (screen.width() <= 1024) {
        int left = btnzoom->x();
        for (QPushButton *button : {btnzoom, btnfull, btnmulu, btnpre, btnnext, btnexit}) {
            QFont font = button->font();
            font.setPointSize(11);
            button->setFont(font);
            button->setGeometry(left, button->y(), 110, button->height());
            left += 120;
        }
        pnlbottom->resize(730, pnlbottom->height());
    }
    // Borderless over the whole screen.
    setGeometry(screen);
    setWindowState(windowState() | Qt::WindowFullScreen);

    FTimer.setInterval(10);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &Tfrm_LessonClick::FTimerTimer);
    FormResize();
    FitPicture();
}

void Tfrm_LessonClick::createPageArea()
{
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(u"ScrollBox1"_s);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget#pnlpage { background: black; }"_s);
    // The picture has a menu of its own on the right button.
    ScrollBox1->setProperty("acceptsRightClick", true);
    pnlpage = new QWidget;
    pnlpage->setObjectName(u"pnlpage"_s);
    pnlpage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pnlpage, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pmpoplist->popup(pnlpage->mapToGlobal(at)); });
    ScrollBox1->setWidget(pnlpage);
    imgpage = new QLabel(pnlpage);
    imgpage->setObjectName(u"imgpage"_s);
    imgpage->setScaledContents(true);
    for (int k = 1; k <= kZoneCount; ++k) {
        auto *zone = new ZoneLabel(k, pnlpage);
        connect(zone, &ZoneLabel::clicked, this, &Tfrm_LessonClick::zoneClicked);
        connect(zone, &ZoneLabel::entered, this, &Tfrm_LessonClick::zoneEntered);
        connect(zone, &ZoneLabel::left, this, &Tfrm_LessonClick::zoneLeft);
        lbl[size_t(k - 1)] = zone;
    }
    shpshow = new FrameShape(pnlpage);
    shpshow->setObjectName(u"shpshow"_s);
    shpTrans = new FrameShape(pnlpage);
    shpTrans->setObjectName(u"shpTrans"_s);
    lblTrans_chinese = new QLabel(shpTrans);
    lblTrans_chinese->setObjectName(u"lblTrans_chinese"_s);
    lblTrans_chinese->setWordWrap(true);
    lblTrans_chinese->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont tipFont(u"微软雅黑"_s);
    lblTrans_chinese->setFont(tipFont);
}

void Tfrm_LessonClick::createStudyNoteBox()
{
    pnlinfo = new QWidget(pnlpage);
    pnlinfo->setObjectName(u"pnlinfo"_s);
    pnlinfo->resize(kStudyNoteBox);
    pnlinfo->setAutoFillBackground(true);
    pnlinfo->setStyleSheet(u"QWidget#pnlinfo { background: rgb(242, 249, 249); border: 1px solid rgb(0, 128, 128); }"_s);
    Panel8 = new QWidget(pnlinfo);
    Panel8->setObjectName(u"Panel8"_s);
    Panel8->setGeometry(0, 0, kStudyNoteBox.width(), 34);
    Panel8->setAutoFillBackground(true);
    Panel8->setStyleSheet(u"background: rgb(0, 128, 128);"_s);
    Panel8->setCursor(Qt::SizeAllCursor);
    Panel8->installEventFilter(this);
    auto *title = new QLabel(u"  学习解读"_s, Panel8);
    title->setGeometry(0, 0, 300, 34);
    title->setStyleSheet(u"color: white; font-size: 18px; font-weight: bold;"_s);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2 = new ClickLabel(u"×"_s, Panel8);
    Label2->setObjectName(u"Label2"_s);
    Label2->setGeometry(kStudyNoteBox.width() - 36, 0, 34, 34);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(u"color: white; font-size: 24px;"_s);
    connect(Label2, &ClickLabel::clicked, this, &Tfrm_LessonClick::Label2Click);
    connect(Label2, &ClickLabel::entered, this, [this] { Label2->setStyleSheet(u"color: red; font-size: 24px;"_s); });
    connect(Label2, &ClickLabel::left, this, [this] { Label2->setStyleSheet(u"color: white; font-size: 24px;"_s); });
    txtinfo = new QPlainTextEdit(pnlinfo);
    txtinfo->setObjectName(u"txtinfo"_s);
    txtinfo->setReadOnly(true);
    txtinfo->setContextMenuPolicy(Qt::NoContextMenu);
    txtinfo->setGeometry(1, 34, kStudyNoteBox.width() - 2, kStudyNoteBox.height() - 35);
    txtinfo->setFrameShape(QFrame::NoFrame);
    txtinfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtinfo->setStyleSheet(u"QPlainTextEdit { background: rgb(242, 249, 249); color: black; }"_s);
    QFont noteFont(u"仿宋_GB2312"_s);
    noteFont.setPixelSize(21);
    txtinfo->setFont(noteFont);
    pnlinfo->hide();
}

void Tfrm_LessonClick::createRightPanel()
{
    pnlcontrol = new ClickLabel(u">"_s, this);
    pnlcontrol->setObjectName(u"pnlcontrol"_s);
    pnlcontrol->setToolTip(u"点击隐藏或显示“控制区”"_s);
    pnlcontrol->setAlignment(Qt::AlignCenter);
    pnlcontrol->setStyleSheet(u"background: rgb(40, 80, 80); color: lime; font-family: '黑体'; font-size: 28px;"
                              " font-weight: bold;"_s);
    connect(pnlcontrol, &ClickLabel::clicked, this, &Tfrm_LessonClick::pnlcontrolClick);

    pnlright = new QWidget(this);
    pnlright->setObjectName(u"pnlright"_s);
    pnlright->setAutoFillBackground(true);
    QPalette look = pnlright->palette();
    look.setColor(QPalette::Window, kPanelColour);
    pnlright->setPalette(look);
    lbl_book = new ClickLabel(QString(), pnlright);
    lbl_book->setObjectName(u"lbl_book"_s);
    lbl_book->setToolTip(u"点击此处，可以选择课本！"_s);
    lbl_book->setAlignment(Qt::AlignCenter);
    lbl_book->setGeometry(0, 0, kRightPanelWidth, kBookCaptionHeight);
    lbl_book->setStyleSheet(u"color: yellow; font-family: '微软雅黑'; font-size: 20px; font-weight: bold;"_s);
    connect(lbl_book, &ClickLabel::clicked, this, &Tfrm_LessonClick::lbl_bookClick);

    GridChar = new QTableWidget(pnlright);
    GridChar->setObjectName(u"GridChar"_s);
    GridChar->setColumnCount(PageGrid::kColumns);
    GridChar->horizontalHeader()->hide();
    GridChar->verticalHeader()->hide();
    GridChar->horizontalHeader()->setDefaultSectionSize(kGridCellSize);
    GridChar->verticalHeader()->setDefaultSectionSize(kGridCellSize);
    GridChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridChar->setSelectionMode(QAbstractItemView::SingleSelection);
    GridChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setStyleSheet(u"QTableWidget { background: rgb(230, 243, 243); gridline-color: rgb(61, 120, 120);"
                            " font-size: 14px; font-weight: bold; }"
                            "QTableWidget::item:selected { background: rgb(171, 73, 27); color: white; }"_s);
    connect(GridChar, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0 && GridCell{row, column} != m_cell)
            GridCharSelectCell(row, column);
    });

    pnlrec = new ReadAloudPanel(m_services, pnlright);
}

void Tfrm_LessonClick::createBottomBar()
{
    pnlbottom = new QWidget(this);
    pnlbottom->setObjectName(u"pnlbottom"_s);
    pnlbottom->resize(823, 63);
    pnlbottom->setAutoFillBackground(true);
    QPalette look = pnlbottom->palette();
    look.setColor(QPalette::Window, QColor(86, 171, 171));
    pnlbottom->setPalette(look);
    pnlbottom->setStyleSheet(u"QPushButton { color: white; background: rgb(171, 73, 27); font-family: '楷体_GB2312';"
                             " font-size: 20px; font-weight: bold; border: 1px solid rgb(120, 50, 20);"
                             " border-radius: 5px; }"
                             "QPushButton:pressed { background: rgb(130, 55, 20); }"_s);
    const std::pair<QPushButton **, QString> buttons[] = {
        {&btnzoom, u"缩放与变速"_s}, {&btnfull, kLeaveFullScreen}, {&btnmulu, u"目录"_s},
        {&btnpre, u"上一页"_s},      {&btnnext, u"下一页"_s},       {&btnexit, u" 返回"_s},
    };
    const char *names[] = {"btnzoom", "btnfull", "btnmulu", "btnpre", "btnnext", "btnexit"};
    int left = 11;
    for (size_t i = 0; i < std::size(buttons); ++i) {
        auto *button = new QPushButton(buttons[i].second, pnlbottom);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setGeometry(left, 11, 125, 41);
        button->setFocusPolicy(Qt::NoFocus);
        *buttons[i].first = button;
        left += 135;
    }
    connect(btnzoom, &QPushButton::clicked, this, &Tfrm_LessonClick::btnzoomClick);
    connect(btnfull, &QPushButton::clicked, this, &Tfrm_LessonClick::btnfullClick);
    connect(btnmulu, &QPushButton::clicked, this, &Tfrm_LessonClick::btnmuluClick);
    connect(btnpre, &QPushButton::clicked, this, &Tfrm_LessonClick::btnpreClick);
    connect(btnnext, &QPushButton::clicked, this, &Tfrm_LessonClick::btnnextClick);
    connect(btnexit, &QPushButton::clicked, this, &Tfrm_LessonClick::btnexitClick);
}

void Tfrm_LessonClick::createMenus()
{
    pmpoplist = new QMenu(this);
    pmpoplist->setObjectName(u"pmpoplist"_s);
    pmpoplist->setStyleSheet(u"QMenu { font-size: 18px; } QMenu::item { padding: 6px 28px; }"_s);
    const auto add = [this](QAction *&action, const QString &text, void (Tfrm_LessonClick::*handler)()) {
        action = pmpoplist->addAction(text);
        connect(action, &QAction::triggered, this, handler);
    };
    add(N101, u"图片放大10%"_s, &Tfrm_LessonClick::N101Click);
    add(N102, u"图片缩小10%"_s, &Tfrm_LessonClick::N102Click);
    add(N2, u"默认图片大小"_s, &Tfrm_LessonClick::N2Click);
    pmpoplist->addSeparator();
    add(N14, u"提示字号变大"_s, &Tfrm_LessonClick::N14Click);
    add(N1, u"提示字号变小"_s, &Tfrm_LessonClick::N1Click);
    add(N15, u"默认提示字号"_s, &Tfrm_LessonClick::N15Click);
    pmpoplist->addSeparator();
    add(N19, u"语速变快10%"_s, &Tfrm_LessonClick::N19Click);
    add(N20, u"语速变慢10%"_s, &Tfrm_LessonClick::N20Click);
    add(N21, u"正常语速"_s, &Tfrm_LessonClick::N21Click);

    pmbook = new QMenu(this);
    pmbook->setObjectName(u"pmbook"_s);
    pmbook->setStyleSheet(pmpoplist->styleSheet());
    for (int book = 1; book <= 12; ++book) {
        QAction *entry = pmbook->addAction(BookName(book));
        entry->setToolTip(QString::number(book));
        // The reader has no book switch of its own: the book is the one chosen
        // in the main window.
        connect(entry, &QAction::triggered, this, [this] {
            m_services.dialogs.information(this, u"选择课本说明！"_s,
                                           u"课文学习用的是主窗口里选定的课本。\r\r要换课本，请点“返回”，再在主窗口里选择年级。"_s);
        });
    }
}

void Tfrm_LessonClick::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
}

void Tfrm_LessonClick::FormShow()
{
    btnfull->setText(kLeaveFullScreen);
    m_fullScreen = true;
    raise();
    activateWindow();
    if (!pnlrec->offered())
        pnlrec->hide();
    m_panelShown = true;
    pnlright->show();
    pnlcontrol->setText(u">"_s);
    const int book = m_services.state.currentBook;
    BookDirName = ::BookDirName(book);
    lbl_book->setText(BookCaption(book));
    if (BookDirName.isEmpty() || !QFileInfo(lessonFolder()).isDir() || book > m_bookPages.size()) {
        refuseBook();
        return;
    }
    // The lesson tree of the book is only read from here on: the main window's
    // lesson movies stay quiet meanwhile.
    m_services.lessonSound.stop();
    m_services.wordSound.stop();
    const BookPages pages = m_bookPages.at(book - 1);
    m_grid = PageGrid(pages.lowest, pages.highest);
    m_lessonStarts = LessonStarts(zoneLines(kContentsKey));
    fillGrid();
    CurrentPageKey = kContentsKey;
    CurrentLessonId = kContentsKey;
    PreviousLessonId.clear();
    m_cell = {0, 0};
    selectGridCell(m_cell);
    FormResize();
    FitPicture();
    ShowPage();
}

void Tfrm_LessonClick::refuseBook()
{
    const int book = m_services.state.currentBook;
    const QString name = BookName(book);
    QString text;
    if (BookDirName.isEmpty()) {
        text = u"《%1》没有课文页面。\r\r课文学习只有一年级上册、二年级上册和三年级上册的课文。"_s.arg(name);
    } else {
        text = u"找不到《%1》的课文页面：\r\r%2"_s.arg(name, QDir::toNativeSeparators(lessonFolder()));
    }
    m_services.dialogs.information(this, u"课文学习说明！"_s, text);
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

QString Tfrm_LessonClick::bookFolder(const QString &part) const
{
    return u"Data\\"_s + m_services.state.editionCode + u"\\Lesson\\"_s + BookDirName + u"\\"_s + part;
}

QString Tfrm_LessonClick::lessonFolder() const
{
    return m_services.paths.resolve(bookFolder(u"Lesson"_s));
}

QString Tfrm_LessonClick::readingFile(const QString &lessonId) const
{
    return m_services.paths.resolveName(bookFolder(u"Lesson"_s), lessonId, u".mp3");
}

QStringList Tfrm_LessonClick::zoneLines(const QString &lessonId) const
{
    const QString path = m_services.paths.resolveName(bookFolder(u"Lesson"_s), lessonId, u".lrc");
    if (path.isEmpty())
        return {};
    // A missing zone file leaves the page without zones.
    return ReadZoneFile(path).value_or(QStringList());
}

void Tfrm_LessonClick::fillGrid()
{
    const QSignalBlocker quiet(GridChar);
    GridChar->clearContents();
    GridChar->setRowCount(m_grid.rows());
    for (int row = 0; row < m_grid.rows(); ++row) {
        for (int column = 0; column < PageGrid::kColumns; ++column) {
            auto *item = new QTableWidgetItem(m_grid.cellText({row, column}));
            item->setTextAlignment(Qt::AlignCenter);
            GridChar->setItem(row, column, item);
        }
    }
}

void Tfrm_LessonClick::selectGridCell(GridCell cell)
{
    const QSignalBlocker quiet(GridChar);
    GridChar->setCurrentCell(cell.row, cell.column);
}

bool Tfrm_LessonClick::GridCharSelectCell(int row, int column)
{
    const GridCell chosen{row, column};
    switch (m_grid.choose(m_cell, chosen)) {
    case PageGrid::Choice::LastPageMessage:
        m_services.dialogs.information(this, kBrowseCaption, kLastPageText);
        [[fallthrough]];
    case PageGrid::Choice::Refuse:
        selectGridCell(m_cell);
        return false;
    case PageGrid::Choice::Show:
        break;
    }
    m_cell = chosen;
    selectGridCell(chosen);
    CurrentPageKey = m_grid.cellText(chosen);
    PreviousLessonId.clear();
    if (CurrentPageKey == kContentsKey) {
        CurrentLessonId = kContentsKey;
    } else {
        const ResolvedLesson resolved = ResolveLesson(m_lessonStarts, CurrentPageKey);
        CurrentLessonId = resolved.lessonId;
        PreviousLessonId = resolved.previousLessonId;
    }
    ShowPage();
    return true;
}

void Tfrm_LessonClick::btnnextClick()
{
    const PageGrid::Move move = m_grid.next(m_cell);
    if (move.kind == PageGrid::Move::LastPageMessage)
        m_services.dialogs.information(this, kBrowseCaption, kLastPageText);
    else
        GridCharSelectCell(move.cell.row, move.cell.column);
}

void Tfrm_LessonClick::btnpreClick()
{
    const PageGrid::Move move = m_grid.previous(m_cell);
    if (move.kind == PageGrid::Move::ContentsMessage)
        m_services.dialogs.information(this, kBrowseCaption, kContentsPageText);
    else
        GridCharSelectCell(move.cell.row, move.cell.column);
}

void Tfrm_LessonClick::btnmuluClick()
{
    m_cell = {0, 0};
    selectGridCell(m_cell);
    CurrentPageKey = kContentsKey;
    CurrentLessonId = kContentsKey;
    PreviousLessonId.clear();
    ShowPage();
}

void Tfrm_LessonClick::btnzoomClick()
{
    pmpoplist->popup(mapToGlobal(pnlbottom->pos() + QPoint(11, 11)));
}

void Tfrm_LessonClick::btnexitClick()
{
    close();
}

void Tfrm_LessonClick::lbl_bookClick()
{
    if (!m_bookMenus)
        return;
    pmbook->popup(mapToGlobal(QPoint(pnlcontrol->geometry().right() + 1 + 60, pnlright->y() + lbl_book->height())));
}

void Tfrm_LessonClick::btnfullClick()
{
    setFullScreen(!m_fullScreen);
    FormResize();
    FitPicture();
    if (m_cell == GridCell{0, 0}) {
        CurrentPageKey = kContentsKey;
        CurrentLessonId = kContentsKey;
        PreviousLessonId.clear();
    }
    ShowPage();
}

void Tfrm_LessonClick::setFullScreen(bool full)
{
    m_fullScreen = full;
    const QRect screen = screenRect();
    if (full) {
        // Borderless over the screen; the window stays shown meanwhile, so
        // that the main window does not take it for closed.
        setWindowState(windowState() | Qt::WindowFullScreen);
        setGeometry(screen);
        btnfull->setText(kLeaveFullScreen);
        raise();
        activateWindow();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        const QSize size(screen.width() * 9 / 10 - 80, screen.height() * 9 / 10);
        setGeometry(QRect(QPoint(screen.x() + (screen.width() - size.width()) / 2,
                                 screen.y() + (screen.height() - size.height()) / 2),
                          size));
        btnfull->setText(kEnterFullScreen);
    }
}

void Tfrm_LessonClick::pnlcontrolClick()
{
    m_panelShown = !m_panelShown;
    pnlright->setVisible(m_panelShown);
    pnlcontrol->setText(m_panelShown ? u">"_s : u"<"_s);
    FormResize();
    FitPicture();
    ShowPage();
}

void Tfrm_LessonClick::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void Tfrm_LessonClick::FormResize()
{
    const int right = m_panelShown ? kRightPanelWidth : 0;
    pnlright->setGeometry(width() - right, 0, kRightPanelWidth, height());
    pnlcontrol->setGeometry(width() - right - kControlStripWidth, 0, kControlStripWidth, height());
    ScrollBox1->setGeometry(0, 0, qMax(0, width() - right - kControlStripWidth), height());
    GridChar->setGeometry(10, kBookCaptionHeight + 4, PageGrid::kColumns * kGridCellSize + 2 + 16,
                          qMax(kGridCellSize, height() - kBookCaptionHeight - 8 - ReadAloudPanel::kHeight));
    pnlrec->move(0, height() - ReadAloudPanel::kHeight);
    placeBottomBar();
    shpTrans->hide();
    applyZoom();
    if (m_shown && !m_fullScreen)
        ShowPage();
}

void Tfrm_LessonClick::placeBottomBar()
{
    pnlbottom->move(qMax(0, (ScrollBox1->width() - pnlbottom->width()) / 2),
                    ScrollBox1->y() + ScrollBox1->height() - pnlbottom->height() - 5);
    pnlbottom->raise();
}

void Tfrm_LessonClick::FitPicture()
{
    ZoomPercent = FitZoomPercent(ScrollBox1->size(), QSize(m_services.state.pageWidth, m_services.state.pageHeight));
    applyZoom();
}

void Tfrm_LessonClick::applyZoom()
{
    const QSize page(m_services.state.pageWidth, m_services.state.pageHeight);
    int areaWidth = ScrollBox1->width();
    // A picture taller than the area brings the scroll bar, which takes room.
    if (page.height() * ZoomPercent / 100 > ScrollBox1->height())
        areaWidth -= ScrollBox1->verticalScrollBar()->sizeHint().width();
    const QRect picture = PictureRect(areaWidth, page, ZoomPercent);
    imgpage->setGeometry(picture);
    pnlpage->resize(qMax(areaWidth, picture.right() + 1), qMax(ScrollBox1->height(), picture.bottom() + 1));
}

QRect Tfrm_LessonClick::pictureRect() const
{
    return imgpage->geometry();
}

void Tfrm_LessonClick::loadPicture()
{
    const QString path = m_services.paths.resolveName(bookFolder(u"picture"_s), CurrentPageKey, u".png");
    QPixmap picture;
    m_pictureMissing = path.isEmpty() || !picture.load(path);
    if (m_pictureMissing) {
        // A plain page that names the spread, where its picture is missing.
        const QSize page(qMax(1, m_services.state.pageWidth), qMax(1, m_services.state.pageHeight));
        picture = QPixmap(page);
        picture.fill(QColor(250, 248, 240));
        QPainter painter(&picture);
        painter.setPen(QColor(150, 150, 150));
        QFont font(u"微软雅黑"_s);
        font.setPixelSize(qMax(12, page.height() / 10));
        painter.setFont(font);
        painter.drawText(picture.rect(), Qt::AlignCenter, CurrentPageKey);
    }
    m_picture = picture;
    imgpage->setPixmap(m_picture);
}

void Tfrm_LessonClick::ShowPage()
{
    pnlinfo->hide();
    loadPicture();
    for (const ZoneSetup &zone : std::as_const(m_layout.zones))
        lbl.at(size_t(zone.number - 1))->hide();
    shpshow->hide();
    shpTrans->hide();
    const bool hasPrevious = PreviousLessonId.size() > 1;
    const QStringList current = zoneLines(CurrentLessonId);
    const QStringList previous = hasPrevious ? zoneLines(PreviousLessonId) : QStringList();
    m_layout = LayOutPage(CurrentPageKey, current, previous, hasPrevious, ZoomPercent, pictureRect().topLeft());
    if (hasPrevious && !m_layout.previousLessonKept)
        PreviousLessonId.clear();
    for (const ZoneSetup &zone : std::as_const(m_layout.zones)) {
        ZoneLabel *label = lbl.at(size_t(zone.number - 1));
        label->setGeometry(zone.rect);
        label->setToolTip(QString());
        label->show();
        label->raise();
    }
    shpshow->raise();
    shpTrans->raise();
    pnlinfo->raise();
}

const ZoneSetup *Tfrm_LessonClick::zoneSetup(int tag) const
{
    for (const ZoneSetup &zone : m_layout.zones) {
        if (zone.number == tag)
            return &zone;
    }
    return nullptr;
}

void Tfrm_LessonClick::zoneEntered(int tag)
{
    const ZoneSetup *zone = zoneSetup(tag);
    if (!zone)
        return;
    shpTrans->hide();
    switch (zone->hover) {
    case ZoneHover::None:
        return;
    case ZoneHover::Translation: {
        shpshow->setLook(QPen(Qt::red, 1, Qt::DotLine), QColor(), 2);
        shpshow->setGeometry(zone->rect);
        shpshow->show();
        if (zone->note.isEmpty())
            return;
        QFont measuring(u"微软雅黑"_s);
        measuring.setPixelSize(20);
        const QFontMetrics metrics(measuring);
        const QRect box =
            TranslationTooltipRect(zone->rect, metrics.horizontalAdvance(zone->note), metrics.height(), pictureRect());
        showTooltip(box, zone->note, kTranslationColour, Qt::yellow);
        return;
    }
    case ZoneHover::Highlight:
    case ZoneHover::HighlightAndNote:
    case ZoneHover::HighlightAndTip:
        break;
    }
    shpshow->setLook(QPen(kHighlightColour, 3), QColor(), 8);
    shpshow->setGeometry(zone->rect);
    shpshow->show();
    if (zone->hover == ZoneHover::HighlightAndNote) {
        const QRect box = NoteTooltipRect(zone->rect, zone->note);
        if (!box.isEmpty())
            showTooltip(box, zone->note, kTeal, Qt::white);
    } else if (zone->hover == ZoneHover::HighlightAndTip) {
        showTooltip(StudyTipRect(zone->rect), kStudyTip, kTeal, Qt::white);
    }
}

void Tfrm_LessonClick::showTooltip(const QRect &box, const QString &text, const QColor &fill, const QColor &textColour)
{
    shpTrans->setLook(QPen(fill.darker(130), 1), fill, 8);
    shpTrans->setGeometry(box);
    lblTrans_chinese->setGeometry(8, 2, qMax(0, box.width() - 16), qMax(0, box.height() - 4));
    lblTrans_chinese->setText(text);
    QPalette look = lblTrans_chinese->palette();
    look.setColor(QPalette::WindowText, textColour);
    lblTrans_chinese->setPalette(look);
    shpTrans->raise();
    shpTrans->show();
}

void Tfrm_LessonClick::zoneLeft(int)
{
    shpshow->hide();
    shpTrans->hide();
}

void Tfrm_LessonClick::zoneClicked(int tag)
{
    const ZoneSetup *found = zoneSetup(tag);
    if (!found)
        return;
    const ZoneSetup zone = *found; // a jump lays the page out anew
    switch (zone.click) {
    case ZoneClick::None:
        break;
    case ZoneClick::GoToTarget:
        goToTarget(zone);
        break;
    case ZoneClick::PlayWordSound:
        PlayWordSound(zone.hint.trimmed());
        break;
    case ZoneClick::PlaySentence:
        playSentence(zone);
        break;
    case ZoneClick::OpenStudyNote:
        openStudyNote(zone);
        break;
    }
}

void Tfrm_LessonClick::goToTarget(const ZoneSetup &zone)
{
    const auto cell = m_grid.cellOf(zone.hint);
    if (!cell)
        return;
    CurrentPageKey = zone.hint;
    CurrentLessonId = zone.note;
    if (!GridCharSelectCell(cell->row, cell->column))
        return;
    m_cell = *cell;
}

void Tfrm_LessonClick::playSentence(const ZoneSetup &zone)
{
    const auto timing = TimingOfHint(zone.hint);
    if (!timing)
        return;
    // On a shared spread the left page belongs to the earlier lesson.
    const QRect picture = pictureRect();
    const bool earlier = PreviousLessonId.size() > 0 && zone.rect.left() - picture.left() < picture.width() / 2;
    PlaySegment(readingFile(earlier ? PreviousLessonId : CurrentLessonId), timing->start, timing->end);
}

void Tfrm_LessonClick::openStudyNote(const ZoneSetup &zone)
{
    if (zone.hint.isEmpty())
        return;
    txtinfo->setPlainText(u"　　"_s + zone.hint);
    if (!pnlinfo->isVisible()) {
        pnlinfo->move(StudyNoteBoxPlace(zone.rect, pnlinfo->size(), pictureRect().height()));
        pnlinfo->raise();
        pnlinfo->show();
    }
}

void Tfrm_LessonClick::Label2Click()
{
    pnlinfo->hide();
}

void Tfrm_LessonClick::PlaySegment(const QString &file, double start, double end)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    FTimer.stop();
    FHandle.stop();
    const bool opened = FHandle.open(file);
    FHandle.setRate(SpeedFactor);
    const SegmentTiming timing{start, end};
    if (!opened || !IsPlayableSegment(timing))
        return;
    FStart = qRound64(start * 1000);
    FEnd = qRound64(end * 1000);
    FHandle.setPosition(FStart);
    // The channel ends the sentence itself, to the sample.
    FHandle.setEnd(FEnd);
    FHandle.play();
    if (FHandle.isActive())
        FTimer.start();
}

// Watches the segment until it is over. The channel itself ends it at FEnd:
// stopping it here when its position passes FEnd would cut off the last
// tenth of a second that the sound server still holds.
void Tfrm_LessonClick::FTimerTimer()
{
    if (!FHandle.isActive()) {
        FTimer.stop();
    }
}

void Tfrm_LessonClick::PlayWordSound(const QString &name)
{
    FTimer.stop();
    FHandle.free();
    const QString sound = CharacterSoundFile(m_services.paths, m_services.state.editionCode, name);
    if (sound.isEmpty() || !FHandle.open(sound))
        return;
    FHandle.setRate(SpeedFactor);
    FHandle.play(true);
}

void Tfrm_LessonClick::N101Click()
{
    ZoomPercent = ZoomedIn(ZoomPercent);
    applyZoom();
    ShowPage();
}

void Tfrm_LessonClick::N102Click()
{
    ZoomPercent = ZoomedOut(ZoomPercent);
    applyZoom();
    ShowPage();
}

void Tfrm_LessonClick::N2Click()
{
    FitPicture();
    ShowPage();
}

int Tfrm_LessonClick::tooltipSize() const
{
    return lblTrans_chinese->font().pointSize();
}

void Tfrm_LessonClick::setTooltipSize(int points)
{
    QFont font = lblTrans_chinese->font();
    font.setPointSize(points);
    lblTrans_chinese->setFont(font);
}

void Tfrm_LessonClick::N14Click()
{
    if (tooltipSize() < kLargestTooltipSize)
        setTooltipSize(tooltipSize() + 1);
    else
        m_services.dialogs.information(this, kFontSizeCaption, kLargestFontText);
}

void Tfrm_LessonClick::N1Click()
{
    if (tooltipSize() > kSmallestTooltipSize)
        setTooltipSize(tooltipSize() - 1);
    else
        m_services.dialogs.information(this, kFontSizeCaption, kSmallestFontText);
}

void Tfrm_LessonClick::N15Click()
{
    setTooltipSize(m_defaultTooltipSize);
}

// A speed change applies at once to the sound playing: its rate becomes its
// own rate times the new factor (not times the rate it had, which would
// compound: three steps would give 1.77 instead of 1.331).
void Tfrm_LessonClick::N19Click()
{
    SpeedFactor *= 1.1;
    FHandle.setRate(SpeedFactor);
}

void Tfrm_LessonClick::N20Click()
{
    SpeedFactor *= 0.9;
    FHandle.setRate(SpeedFactor);
}

void Tfrm_LessonClick::N21Click()
{
    SpeedFactor = 1.0;
    FHandle.setRate(SpeedFactor);
}

bool Tfrm_LessonClick::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel8) {
        // Dragging the title bar moves the study-note box.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                m_dragFrom = mouse->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & Qt::LeftButton) {
                const QPoint at = mouse->globalPosition().toPoint();
                pnlinfo->move(pnlinfo->pos() + at - m_dragFrom);
                m_dragFrom = at;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_LessonClick::closeEvent(QCloseEvent *event)
{
    pnlrec->readerClosing();
    FTimer.stop();
    FHandle.free();
    QWidget::closeEvent(event);
}
