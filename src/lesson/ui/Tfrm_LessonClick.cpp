#include "lesson/ui/Tfrm_LessonClick.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "lesson/ui/ReadAloudPanel.h"
#include "lesson/ui/ReaderBottomBar.h"
#include "lesson/ui/ReaderNoteBox.h"
#include "lesson/ui/ReaderPageView.h"
#include "lesson/ui/ReaderSidePanel.h"
#include "lesson/ui/ReaderWidgets.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kControlStripWidth = 37;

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

Tfrm_LessonClick::~Tfrm_LessonClick() = default;

void Tfrm_LessonClick::FormCreate()
{
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    setPalette(look);
    createPageArea();
    createRightPanel();
    createBottomBar();
    createMenus();

    const QRect screen = screenRect();
    m_steps = ReaderSteps(DefaultTooltipSize(screen.width()));
    m_page->setTooltipSize(m_steps.tooltipSize());
    m_bottomBar->fitScreen(screen.width());
    // Borderless over the whole screen.
    setGeometry(screen);
    setWindowState(windowState() | Qt::WindowFullScreen);

    FormResize();
    FitPicture();
}

void Tfrm_LessonClick::createPageArea()
{
    m_page = new ReaderPageView(this);
    connect(m_page, &ReaderPageView::zoneClicked, this, &Tfrm_LessonClick::zoneClicked);
    connect(m_page, &ReaderPageView::menuRequested, this, [this](const QPoint &at) { pmpoplist->popup(at); });
    ScrollBox1 = m_page;
    pnlpage = m_page->pnlpage;
    imgpage = m_page->imgpage;
    shpshow = m_page->shpshow;
    shpTrans = m_page->shpTrans;
    lblTrans_chinese = m_page->lblTrans_chinese;

    m_noteBox = new ReaderNoteBox(pnlpage);
    pnlinfo = m_noteBox;
    Panel8 = m_noteBox->Panel8;
    Label2 = m_noteBox->Label2;
    txtinfo = m_noteBox->txtinfo;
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

    m_sidePanel = new ReaderSidePanel(m_services, this);
    pnlright = m_sidePanel;
    lbl_book = m_sidePanel->lbl_book;
    GridChar = m_sidePanel->GridChar;
    pnlrec = m_sidePanel->pnlrec;
    pmbook = m_sidePanel->pmbook;
    connect(lbl_book, &ClickLabel::clicked, this, &Tfrm_LessonClick::lbl_bookClick);
    // The reader has no book switch of its own: the book is the one chosen in
    // the main window.
    connect(m_sidePanel, &ReaderSidePanel::bookChosen, this, [this] {
        m_services.dialogs.information(this, u"选择课本说明！"_s,
                                       u"课文学习用的是主窗口里选定的课本。\r\r要换课本，请点“返回”，再在主窗口里选择年级。"_s);
    });
    connect(m_sidePanel, &ReaderSidePanel::cellChosen, this, [this](GridCell cell) {
        if (cell != m_navigation.cell())
            GridCharSelectCell(cell.row, cell.column);
    });
}

void Tfrm_LessonClick::createBottomBar()
{
    m_bottomBar = new ReaderBottomBar(this);
    pnlbottom = m_bottomBar;
    // In the bar's order, from the left.
    const std::pair<QPushButton **, void (Tfrm_LessonClick::*)()> buttons[ReaderBottomBar::kButtonCount] = {
        {&btnzoom, &Tfrm_LessonClick::btnzoomClick}, {&btnfull, &Tfrm_LessonClick::btnfullClick},
        {&btnmulu, &Tfrm_LessonClick::btnmuluClick}, {&btnpre, &Tfrm_LessonClick::btnpreClick},
        {&btnnext, &Tfrm_LessonClick::btnnextClick}, {&btnexit, &Tfrm_LessonClick::btnexitClick},
    };
    for (int i = 0; i < ReaderBottomBar::kButtonCount; ++i) {
        *buttons[i].first = m_bottomBar->button(i);
        connect(*buttons[i].first, &QPushButton::clicked, this, buttons[i].second);
    }
}

void Tfrm_LessonClick::createMenus()
{
    pmpoplist = new QMenu(this);
    pmpoplist->setObjectName(u"pmpoplist"_s);
    pmpoplist->setStyleSheet(kReaderMenuStyle);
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
    m_bottomBar->setFullScreenCaption(true);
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
    m_navigation.openBook(pages.lowest, pages.highest, LessonStarts(zoneLines(kContentsKey)));
    m_sidePanel->fillGrid(m_navigation.grid());
    m_sidePanel->selectCell(m_navigation.cell());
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

bool Tfrm_LessonClick::followMove(ReaderNavigation::Outcome outcome)
{
    switch (outcome) {
    case ReaderNavigation::Outcome::LastPageMessage:
        m_services.dialogs.information(this, kBrowseCaption, kLastPageText);
        break;
    case ReaderNavigation::Outcome::ContentsMessage:
        m_services.dialogs.information(this, kBrowseCaption, kContentsPageText);
        break;
    case ReaderNavigation::Outcome::Unchanged:
    case ReaderNavigation::Outcome::Shown:
        break;
    }
    // A refused cell gives the selection back to the spread on show.
    m_sidePanel->selectCell(m_navigation.cell());
    if (outcome != ReaderNavigation::Outcome::Shown)
        return false;
    ShowPage();
    return true;
}

bool Tfrm_LessonClick::GridCharSelectCell(int row, int column)
{
    return followMove(m_navigation.choose({row, column}));
}

void Tfrm_LessonClick::btnnextClick()
{
    followMove(m_navigation.next());
}

void Tfrm_LessonClick::btnpreClick()
{
    followMove(m_navigation.previous());
}

void Tfrm_LessonClick::btnmuluClick()
{
    m_navigation.goToContents();
    m_sidePanel->selectCell(m_navigation.cell());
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
    if (m_navigation.onContentsCell())
        m_navigation.goToContents();
    ShowPage();
}

void Tfrm_LessonClick::setFullScreen(bool full)
{
    m_fullScreen = full;
    m_bottomBar->setFullScreenCaption(full);
    const QRect screen = screenRect();
    if (full) {
        // Borderless over the screen; the window stays shown meanwhile, so
        // that the main window does not take it for closed.
        setWindowState(windowState() | Qt::WindowFullScreen);
        setGeometry(screen);
        raise();
        activateWindow();
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        const QSize size(screen.width() * 9 / 10 - 80, screen.height() * 9 / 10);
        setGeometry(QRect(QPoint(screen.x() + (screen.width() - size.width()) / 2,
                                 screen.y() + (screen.height() - size.height()) / 2),
                          size));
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
    const int right = m_panelShown ? ReaderSidePanel::kWidth : 0;
    pnlright->setGeometry(width() - right, 0, ReaderSidePanel::kWidth, height());
    pnlcontrol->setGeometry(width() - right - kControlStripWidth, 0, kControlStripWidth, height());
    ScrollBox1->setGeometry(0, 0, qMax(0, width() - right - kControlStripWidth), height());
    m_sidePanel->layOut(height());
    m_bottomBar->placeOver(ScrollBox1->geometry());
    shpTrans->hide();
    applyZoom();
    if (m_shown && !m_fullScreen)
        ShowPage();
}

QSize Tfrm_LessonClick::pageSize() const
{
    return QSize(m_services.state.pageWidth, m_services.state.pageHeight);
}

void Tfrm_LessonClick::FitPicture()
{
    m_steps.setZoomPercent(FitZoomPercent(ScrollBox1->size(), pageSize()));
    applyZoom();
}

void Tfrm_LessonClick::applyZoom()
{
    m_page->applyZoom(pageSize(), m_steps.zoomPercent());
}

QRect Tfrm_LessonClick::pictureRect() const
{
    return m_page->pictureRect();
}

bool Tfrm_LessonClick::pictureMissing() const
{
    return m_page->pictureMissing();
}

const QList<ZoneSetup> &Tfrm_LessonClick::zones() const
{
    return m_page->layout().zones;
}

ZoneLabel *Tfrm_LessonClick::zone(int tag) const
{
    return m_page->zone(tag);
}

void Tfrm_LessonClick::ShowPage()
{
    pnlinfo->hide();
    const QString pageKey = m_navigation.pageKey();
    m_page->showPicture(m_services.paths.resolveName(bookFolder(u"picture"_s), pageKey, u".png"), pageKey,
                        pageSize());
    const QString previousLesson = m_navigation.previousLessonId();
    const bool hasPrevious = previousLesson.size() > 1;
    const QStringList current = zoneLines(m_navigation.lessonId());
    const QStringList previous = hasPrevious ? zoneLines(previousLesson) : QStringList();
    const PageLayout layout =
        LayOutPage(pageKey, current, previous, hasPrevious, m_steps.zoomPercent(), pictureRect().topLeft());
    if (hasPrevious && !layout.previousLessonKept)
        m_navigation.dropPreviousLesson();
    m_page->showLayout(layout);
    pnlinfo->raise();
}

void Tfrm_LessonClick::zoneClicked(int tag)
{
    const ZoneSetup *found = m_page->zoneSetup(tag);
    if (!found)
        return;
    const ZoneSetup zone = *found; // a jump lays the page out anew
    switch (zone.click) {
    case ZoneClick::None:
        break;
    case ZoneClick::GoToTarget:
        followMove(m_navigation.goTo(zone.hint));
        break;
    case ZoneClick::PlayWordSound:
        PlayWordSound(zone.hint.trimmed());
        break;
    case ZoneClick::PlaySentence:
        playSentence(zone);
        break;
    case ZoneClick::OpenStudyNote:
        if (!zone.hint.isEmpty())
            m_noteBox->open(zone.hint, zone.rect, pictureRect().height());
        break;
    }
}

void Tfrm_LessonClick::playSentence(const ZoneSetup &zone)
{
    const auto timing = TimingOfHint(zone.hint);
    if (!timing)
        return;
    // On a shared spread the left page belongs to the earlier lesson.
    const QRect picture = pictureRect();
    const bool leftPage = zone.rect.left() - picture.left() < picture.width() / 2;
    PlaySegment(readingFile(m_navigation.readingLesson(leftPage)), timing->start, timing->end);
}

void Tfrm_LessonClick::Label2Click()
{
    m_noteBox->Label2Click();
}

void Tfrm_LessonClick::PlaySegment(const QString &file, double start, double end)
{
    m_player.playSegment(file, start, end, m_steps.speedFactor());
}

void Tfrm_LessonClick::PlayWordSound(const QString &name)
{
    m_player.playWord(CharacterSoundFile(m_services.paths, m_services.state.editionCode, name), m_steps.speedFactor());
}

void Tfrm_LessonClick::N101Click()
{
    m_steps.zoomIn();
    applyZoom();
    ShowPage();
}

void Tfrm_LessonClick::N102Click()
{
    m_steps.zoomOut();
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
    return m_page->tooltipSize();
}

void Tfrm_LessonClick::N14Click()
{
    if (m_steps.largerTooltip())
        m_page->setTooltipSize(m_steps.tooltipSize());
    else
        m_services.dialogs.information(this, kFontSizeCaption, kLargestFontText);
}

void Tfrm_LessonClick::N1Click()
{
    if (m_steps.smallerTooltip())
        m_page->setTooltipSize(m_steps.tooltipSize());
    else
        m_services.dialogs.information(this, kFontSizeCaption, kSmallestFontText);
}

void Tfrm_LessonClick::N15Click()
{
    m_steps.defaultTooltip();
    m_page->setTooltipSize(m_steps.tooltipSize());
}

// A speed change applies at once to the sound playing: its rate becomes its
// own rate times the new factor (not times the rate it had, which would
// compound: three steps would give 1.77 instead of 1.331).
void Tfrm_LessonClick::N19Click()
{
    m_steps.faster();
    m_player.setRate(m_steps.speedFactor());
}

void Tfrm_LessonClick::N20Click()
{
    m_steps.slower();
    m_player.setRate(m_steps.speedFactor());
}

void Tfrm_LessonClick::N21Click()
{
    m_steps.normalSpeed();
    m_player.setRate(m_steps.speedFactor());
}

void Tfrm_LessonClick::closeEvent(QCloseEvent *event)
{
    pnlrec->readerClosing();
    m_player.close();
    QWidget::closeEvent(event);
}
