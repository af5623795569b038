#pragma once
// The lesson page reader (课文学习, "晨读乐园——课文学习"): the current book as
// pictures of its printed pages, a spread at a time, with live zones over
// them. A click on a sentence plays exactly that sentence out of the lesson
// reading, a click on a word its sound; hovering shows a note or a
// translation; a note marker opens the "学习解读" box; on the contents page
// each entry jumps to its lesson. The page grid on the right lists every
// spread; the bottom bar zooms, changes the speed, goes full screen, to the
// contents, back and forth, and returns. The read-aloud recording panel sits
// under the grid. It covers the screen; the main window hides while it is
// open. Serves books 1, 3 and 5. The page area (ReaderPageView), the
// study-note box, the right-hand panel, the bottom bar and the sound
// (SentencePlayer) are parts of their own; where it is in the book
// (ReaderNavigation) and the menu's steps (ReaderSteps) are plain logic.

#include "lesson/PageLayout.h"
#include "lesson/ReaderNavigation.h"
#include "lesson/ReaderSteps.h"
#include "lesson/ui/SentencePlayer.h"
#include "settings/Settings.h"

#include <QWidget>

class ClickLabel;
class FrameShape;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class ReadAloudPanel;
class ReaderBottomBar;
class ReaderNoteBox;
class ReaderPageView;
class ReaderSidePanel;
class ZoneLabel;
struct ShellServices;

class Tfrm_LessonClick final : public QWidget
{
    Q_OBJECT

public:
    // `bookPages` and `bookMenus` come from the settings: the page table of
    // every book, and whether the book caption opens the book menu (GBegin "0").
    Tfrm_LessonClick(ShellServices &services, const QList<BookPages> &bookPages, bool bookMenus,
                     QWidget *parent = nullptr);
    ~Tfrm_LessonClick() override;

    // Choosing a grid cell (GridCharSelectCell); false when it cannot be chosen.
    bool GridCharSelectCell(int row, int column);
    void btnpreClick();     // 上一页
    void btnnextClick();    // 下一页
    void btnmuluClick();    // 目录
    void btnfullClick();    // 全屏显示 / 退出全屏
    void btnzoomClick();    // 缩放与变速: its menu
    void btnexitClick();    // 返回
    void pnlcontrolClick(); // hides or shows the right-hand panel
    void lbl_bookClick();   // the book caption: the book menu
    void N101Click(); // 图片放大10%
    void N102Click(); // 图片缩小10%
    void N2Click();   // 默认图片大小
    void N14Click();  // 提示字号变大
    void N1Click();   // 提示字号变小
    void N15Click();  // 默认提示字号
    void N19Click();  // 语速变快10%
    void N20Click();  // 语速变慢10%
    void N21Click();  // 正常语速
    void Label2Click(); // "×": closes the study-note box

    // Lays out the current spread.
    void ShowPage();
    // Plays START to END seconds of a reading file (END 0: to its end).
    void PlaySegment(const QString &file, double start, double end);
    void PlayWordSound(const QString &name);
    void FitPicture();

    // What a click on a zone does; the page view calls it.
    void zoneClicked(int tag);

    QString currentPageKey() const { return m_navigation.pageKey(); }
    QString currentLessonId() const { return m_navigation.lessonId(); }
    QString previousLessonId() const { return m_navigation.previousLessonId(); }
    GridCell currentCell() const { return m_navigation.cell(); }
    int zoomPercent() const { return m_steps.zoomPercent(); }
    double speedFactor() const { return m_steps.speedFactor(); }
    int tooltipSize() const;
    int defaultTooltipSize() const { return m_steps.defaultTooltipSize(); }
    // The zones of the spread on show, as laid out.
    const QList<ZoneSetup> &zones() const;
    ZoneLabel *zone(int tag) const;
    QRect pictureRect() const;
    bool pictureMissing() const;
    bool panelShown() const { return m_panelShown; }
    const SoundChannel &readingSound() const { return m_player.channel(); }
    bool stopTimerActive() const { return m_player.timerActive(); }
    // The lesson folder of the book, and the reading of a lesson.
    QString lessonFolder() const;
    QString readingFile(const QString &lessonId) const;

    // The parts of the window under their system names; the page area, the
    // study-note box and the bottom bar own theirs.
    QScrollArea *ScrollBox1 = nullptr;  // the page area (ReaderPageView)
    QWidget *pnlpage = nullptr;         // holds the picture, the zones and the tooltips
    QLabel *imgpage = nullptr;          // the page picture
    FrameShape *shpshow = nullptr;      // the highlight frame
    FrameShape *shpTrans = nullptr;     // the tooltip box
    QLabel *lblTrans_chinese = nullptr; // its text
    QWidget *pnlinfo = nullptr;         // the study-note box (ReaderNoteBox)
    QWidget *Panel8 = nullptr;          // its title bar
    ClickLabel *Label2 = nullptr;       // the box's "×"
    QPlainTextEdit *txtinfo = nullptr;  // the note in it
    QWidget *pnlright = nullptr;        // the right-hand panel (ReaderSidePanel)
    ClickLabel *lbl_book = nullptr;     // "《book》▼"
    QTableWidget *GridChar = nullptr;   // the page grid: 目录, then the spreads "P-Q"
    ReadAloudPanel *pnlrec = nullptr;   // the read-aloud recording panel
    ClickLabel *pnlcontrol = nullptr;   // the ">" strip of the control area
    QWidget *pnlbottom = nullptr;       // the bottom bar (ReaderBottomBar)
    QPushButton *btnzoom = nullptr;     // "缩放与变速"
    QPushButton *btnfull = nullptr;     // "全屏显示" / "退出全屏"
    QPushButton *btnmulu = nullptr;     // "目录"
    QPushButton *btnpre = nullptr;      // "上一页"
    QPushButton *btnnext = nullptr;     // "下一页"
    QPushButton *btnexit = nullptr;     // "返回"
    QMenu *pmpoplist = nullptr;         // the menu of "缩放与变速": N101 … N21
    QMenu *pmbook = nullptr;            // the book menu (ReaderSidePanel)
    // The items of pmpoplist, captions at their handlers above.
    QAction *N101 = nullptr;
    QAction *N102 = nullptr;
    QAction *N2 = nullptr;
    QAction *N14 = nullptr;
    QAction *N1 = nullptr;
    QAction *N15 = nullptr;
    QAction *N19 = nullptr;
    QAction *N20 = nullptr;
    QAction *N21 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    void createPageArea();
    void createRightPanel();
    void createBottomBar();
    void createMenus();
    // Follows a move: its message, the grid's selection, the spread laid
    // out when one was chosen; true then.
    bool followMove(ReaderNavigation::Outcome outcome);
    void applyZoom();
    QSize pageSize() const;
    QStringList zoneLines(const QString &lessonId) const;
    // A folder of the book's lesson tree, as the content names it.
    QString bookFolder(const QString &part) const;
    void playSentence(const ZoneSetup &zone);
    void setFullScreen(bool full);
    void refuseBook();

    ShellServices &m_services;
    QList<BookPages> m_bookPages;
    bool m_bookMenus = false;
    ReaderNavigation m_navigation;
    ReaderSteps m_steps;
    ReaderPageView *m_page = nullptr;
    ReaderNoteBox *m_noteBox = nullptr;
    ReaderBottomBar *m_bottomBar = nullptr;
    ReaderSidePanel *m_sidePanel = nullptr;
    SentencePlayer m_player; // the reading sound (FHandle) and its timer (FTimer)

    QString BookDirName; // 一年级上册, 二年级上册 or 三年级上册
    bool m_fullScreen = true;
    bool m_panelShown = true; // the page grid and recording panel
    bool m_shown = false;
};
