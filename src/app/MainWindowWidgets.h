#pragma once
// The main window's widgets as the shell builds them: the toolbar and its
// menus, the catalogue tree, the content panel with the layer of every mode,
// the time label and the status bar. The window that owns them inherits them
// privately and wires their signals; they keep the names the shell has always
// given them.

#include "app/ModeRouter.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class MovieHost;
class QAbstractItemModel;
class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class QTreeView;
class QWidget;

struct MainWindowWidgets
{
    // Gives a widget its style sheet, at once or once the window shows.
    using LookSetter = std::function<void(QWidget *, const QString &)>;

    // Builds every widget into `window`; the tree shows `catalogue`.
    void setupWidgets(QMainWindow *window, QAbstractItemModel *catalogue, LookSetter look);

    // Toolbar (TOBzhuanti) and its buttons, left to right.
    QToolBar *TOBzhuanti = nullptr;
    // 同步学课文: the lesson movie or menu in the movie layer.
    QToolButton *TBlesson = nullptr;
    // 字词学习: the word-learning board.
    QToolButton *tb_zcxx = nullptr;
    // 每课测验: the per-lesson test.
    QToolButton *tbtest = nullptr;
    // 综合测试: the menu of comprehensive test papers (pop_ceshi).
    QToolButton *ToolButton5 = nullptr;
    // 字词速记: quick memorisation.
    QToolButton *tb_zcsj = nullptr;
    // 字词练习: the menu of the four drills (popzclx).
    QToolButton *TB_zclx = nullptr;
    // 我念你写: dictation.
    QToolButton *TB_listenAndWrite = nullptr;
    // 专项学习: the special-study menu (pmzhuanxiang); with book 7 the topic chooser.
    QToolButton *tb_zxxx = nullptr;
    // 生字表: the new-character table, or the twelve-book menu (popshengzi).
    QToolButton *TB_Szb = nullptr;
    // 设置: the settings menu (popset).
    QToolButton *ToolButton3 = nullptr;
    // 退出.
    QToolButton *ToolButton1 = nullptr;

    // 设置: 手写板, 字体大小（测验）, 官方网站, 淘宝官方店铺.
    QMenu *popset = nullptr;
    // 综合测试: the papers of the book, by name (book 7: a submenu per book).
    QMenu *pop_ceshi = nullptr;
    // 字词练习: the four drills (drillItems).
    QMenu *popzclx = nullptr;
    // 专项学习: 单元基础知识点归纳, MenuItem34, N23.
    QMenu *pmzhuanxiang = nullptr;
    // The 生字表 of each of the twelve books.
    QMenu *popshengzi = nullptr;
    // 字体大小（测验）: the test-paper font size.
    QMenu *mnu_fontsize = nullptr;
    QList<QAction *> fontSizeItems; // 大　字 … 小　字, the size in data()
    QList<QAction *> drillItems;    // N21, N19, N20, N18
    QList<QAction *> unitItems;     // 第一单元 … 第八单元
    // 打开手写板 and 手写板启动设置.
    QAction *mnu_openPad = nullptr;
    QAction *mnu_padSettings = nullptr;
    // 官方网站 and 淘宝官方店铺, hidden without an address in Set.ini.
    QAction *mnu_site = nullptr;
    QAction *mnu_shop = nullptr;
    QAction *mnu_about = nullptr; // 关于晨读乐园: version and licences
    QAction *mnu_mistakes = nullptr; // 错题本
    QAction *mnu_review = nullptr;   // 今日复习
    QAction *mnu_report = nullptr;   // 学习报告
    QAction *mnu_children = nullptr; // 谁在学习: the children's profiles
    QAction *MenuItem34 = nullptr; // 汉语拼音的动画学习
    QAction *N23 = nullptr;        // 近义词、反义词学习

    // The catalogue tree (目录): book, units, lessons.
    QTreeView *tv_mulu = nullptr;
    QWidget *pnl_rszc = nullptr;     // content panel
    QWidget *pnlrszc = nullptr;      // movie layer
    // The background movie: resting screen, lesson menu, lesson movie, word board.
    MovieHost *flashbg = nullptr;
    // The stroke-order player over the word board.
    MovieHost *FlashPlay_Main = nullptr;
    // "笔顺动画" over the stroke player.
    QLabel *pnl_title = nullptr;
    QWidget *pnl_zc = nullptr;       // word bar
    // Holder of CnSpeedButton2, " 课文学卡" (book 7): the lesson key points.
    QWidget *pnl_lessonInfo = nullptr;
    QPushButton *CnSpeedButton2 = nullptr;
    QWidget *pnlmain = nullptr;      // quick memorisation
    QWidget *pnl_info = nullptr;     // no-content notice
    // The drill layers: 听发音认汉字, 看拼音认汉字, 看汉字认拼音, 听发音认拼音.
    QWidget *pnl_tyrz = nullptr;
    QWidget *pnl_kyrz = nullptr;
    QWidget *pnl_kzry = nullptr;
    QWidget *pnl_tyby = nullptr;
    // The dictation layer (我念你写).
    QWidget *pnl_wnnx = nullptr;
    // The time label over the status bar (test and game clocks).
    QLabel *pnltime = nullptr;
    // Covers the whole window while a comprehensive paper is open.
    QWidget *pnl_shijuan = nullptr;
    // The status bar's panels: site, edition, status line.
    QList<QLabel *> sbPanels;

    // The sound notice at the right of the status bar.
    QLabel *sb_sound = nullptr;
    // 同步学课文, 字词学习, 每课测验; and 字词速记, 字词练习, 我念你写, 专项学习.
    QButtonGroup *groupA = nullptr;
    QButtonGroup *groupB = nullptr;
    QActionGroup *fontSizeGroup = nullptr;

    // The layer an entry shows (none for Layer::None and Layer::Keep), and the
    // toolbar button that stays down while its mode is open.
    QWidget *layerWidget(Layer layer, int variant) const;
    QToolButton *entryButton(EntryId id) const;
    // The layers of the content panel, each filling it.
    QList<QWidget *> layers() const;
    void showOnlyLayer(QWidget *layer);
    // An exclusive group keeps one button down; lets go of all of them.
    void releaseGroup(QButtonGroup *group);

    static inline const QColor kShellBlue{198, 211, 239};

private:
    void createActions();
    void createToolBar();
    void createLayers(QAbstractItemModel *catalogue);
    void createStatusBar();
    QToolButton *addToolButton(const QString &caption, const QString &hint, const QString &icon, bool checkable);
    QToolButton *addEntryButton(EntryId id);

    QMainWindow *m_window = nullptr;
    LookSetter m_look;
};
