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
// open. Serves books 1, 3 and 5.

#include "lesson/PageGrid.h"
#include "lesson/PageLayout.h"
#include "lesson/ZoneFile.h"
#include "media/SoundChannel.h"
#include "settings/Settings.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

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

    // What a zone does; the zone widgets call these.
    void zoneClicked(int tag);
    void zoneEntered(int tag);
    void zoneLeft(int tag);

    QString currentPageKey() const { return CurrentPageKey; }
    QString currentLessonId() const { return CurrentLessonId; }
    QString previousLessonId() const { return PreviousLessonId; }
    GridCell currentCell() const { return m_cell; }
    int zoomPercent() const { return ZoomPercent; }
    double speedFactor() const { return SpeedFactor; }
    int tooltipSize() const;
    int defaultTooltipSize() const { return m_defaultTooltipSize; }
    // The zones of the spread on show, as laid out.
    const QList<ZoneSetup> &zones() const { return m_layout.zones; }
    ZoneLabel *zone(int tag) const { return lbl.at(size_t(tag - 1)); }
    QRect pictureRect() const;
    bool pictureMissing() const { return m_pictureMissing; }
    bool panelShown() const { return m_panelShown; }
    const SoundChannel &readingSound() const { return FHandle; }
    bool stopTimerActive() const { return FTimer.isActive(); }
    // The lesson folder of the book, and the reading of a lesson.
    QString lessonFolder() const;
    QString readingFile(const QString &lessonId) const;

    QScrollArea *ScrollBox1 = nullptr; // the page area
    QWidget *pnlpage = nullptr; // holds the picture, the zones and the tooltips
    QLabel *imgpage = nullptr;                 // the page picture
    std::array<ZoneLabel *, kZoneCount> lbl{}; // the live zones lbl1 … lbl320
    FrameShape *shpshow = nullptr;             // the highlight frame
    FrameShape *shpTrans = nullptr;            // the tooltip box
    QLabel *lblTrans_chinese = nullptr;        // its text
    QWidget *pnlinfo = nullptr; // the study-note box
    QWidget *Panel8 = nullptr;  // its title bar
    ClickLabel *Label2 = nullptr;      // the box's "×"
    QPlainTextEdit *txtinfo = nullptr; // the note in it
    QWidget *pnlright = nullptr;       // the right-hand panel
    ClickLabel *lbl_book = nullptr;    // "《book》▼"
    QTableWidget *GridChar = nullptr;  // the page grid: 目录, then the spreads "P-Q"
    ReadAloudPanel *pnlrec = nullptr;  // the read-aloud recording panel
    ClickLabel *pnlcontrol = nullptr;  // the ">" strip of the control area
    QWidget *pnlbottom = nullptr;      // the bottom bar
    QPushButton *btnzoom = nullptr;    // "缩放与变速"
    QPushButton *btnfull = nullptr;    // "全屏显示" / "退出全屏"
    QPushButton *btnmulu = nullptr;    // "目录"
    QPushButton *btnpre = nullptr;     // "上一页"
    QPushButton *btnnext = nullptr;    // "下一页"
    QPushButton *btnexit = nullptr;    // "返回"
    QMenu *pmpoplist = nullptr;        // the menu of "缩放与变速": N101 … N21
    QMenu *pmbook = nullptr;           // the book menu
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
    QTimer FTimer; // watches the playing segment until it ends

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    void FTimerTimer();
    void createPageArea();
    void createStudyNoteBox();
    void createRightPanel();
    void createBottomBar();
    void createMenus();
    void fillGrid();
    void selectGridCell(GridCell cell);
    void applyZoom();
    void placeBottomBar();
    void loadPicture();
    QStringList zoneLines(const QString &lessonId) const;
    // A folder of the book's lesson tree, as the content names it.
    QString bookFolder(const QString &part) const;
    void goToTarget(const ZoneSetup &zone);
    void playSentence(const ZoneSetup &zone);
    void openStudyNote(const ZoneSetup &zone);
    void showTooltip(const QRect &box, const QString &text, const QColor &fill, const QColor &textColour);
    void setTooltipSize(int points);
    void setFullScreen(bool full);
    void refuseBook();
    const ZoneSetup *zoneSetup(int tag) const;

    ShellServices &m_services;
    QList<BookPages> m_bookPages;
    bool m_bookMenus = false;
    PageGrid m_grid{0, 0};
    QList<LessonStart> m_lessonStarts;

    QString BookDirName;      // 一年级上册, 二年级上册 or 三年级上册
    QString CurrentPageKey;   // the spread on show, "12-13"
    QString CurrentLessonId;  // its lesson
    QString PreviousLessonId; // the lesson before, on a spread both share
    GridCell m_cell;
    int ZoomPercent = 100;    // picture zoom
    double SpeedFactor = 1.0; // reading speed
    int m_defaultTooltipSize = 14;
    bool m_fullScreen = true;
    bool m_panelShown = true; // the page grid and recording panel
    bool m_shown = false;

    PageLayout m_layout;
    QPixmap m_picture;
    bool m_pictureMissing = false;
    QPoint m_dragFrom; // where the study-note box's title was grabbed

    // The reading sound (FHandle) and the bounds of the segment playing, in
    // milliseconds of the sound (FStart, FEnd; FEnd 0 plays to the end).
    SoundChannel FHandle;
    qint64 FStart = 0;
    qint64 FEnd = 0;
};
