#pragma once
// The main window: toolbar, catalogue tree, content panel with the layers of
// every mode, status bar and the shell's timers. It owns the program-wide
// state (ProgramState) and the two shared sound channels, and routes the
// toolbar and menus into the modes.

#include "catalogue/CatalogueModel.h"
#include "catalogue/ProgramState.h"
#include "content/XmlDocuments.h"
#include "settings/Settings.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class DataPaths;
class EffectSounds;
class Recorder;
class WordMode;
class Dialogs;
class HandwritingPad;
class LessonTestWindow;
class QDialog;
class Tfrm_LessonInfo;
class Tfrm_UnitInfo;
class MovieHost;
class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;
class QTreeView;
class SoundChannel;
class Tfrmjcsz;

class Tfrm_Main final : public QMainWindow
{
    Q_OBJECT

public:
    // With `deferModes` the word modes are built right after the window first
    // shows (the program's start), otherwise at once (tests).
    Tfrm_Main(const DataPaths &paths, Dialogs &dialogs, SettingsStore &settingsStore, QWidget *parent = nullptr,
              bool deferModes = false);
    ~Tfrm_Main() override;

    // The settings could not be read: the message was shown and the program ends.
    bool startAborted() const { return m_startAborted; }

    ProgramState &state() { return m_state; }
    const Settings &settings() const { return m_settings; }
    CatalogueModel &catalogue() { return m_catalogue; }
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);

    // Toolbar (TOBzhuanti) and its buttons, left to right.
    QToolBar *TOBzhuanti = nullptr;
    QToolButton *TBlesson = nullptr;
    QToolButton *tb_zcxx = nullptr;
    QToolButton *tbtest = nullptr;
    QToolButton *ToolButton5 = nullptr;
    QToolButton *tb_zcsj = nullptr;
    QToolButton *TB_zclx = nullptr;
    QToolButton *TB_listenAndWrite = nullptr;
    QToolButton *tb_zxxx = nullptr;
    QToolButton *TB_Szb = nullptr;
    QToolButton *ToolButton3 = nullptr;
    QToolButton *ToolButton1 = nullptr;

    QMenu *popset = nullptr;
    QMenu *pop_ceshi = nullptr;
    QMenu *popzclx = nullptr;
    QMenu *pmzhuanxiang = nullptr;
    QMenu *popshengzi = nullptr;
    QMenu *mnu_fontsize = nullptr;
    QList<QAction *> fontSizeItems; // 大　字 … 小　字, the size in data()
    QList<QAction *> drillItems;    // N21, N19, N20, N18
    QList<QAction *> unitItems;     // 第一单元 … 第八单元
    QAction *mnu_openPad = nullptr;
    QAction *mnu_padSettings = nullptr;
    QAction *mnu_site = nullptr;
    QAction *mnu_shop = nullptr;
    QAction *MenuItem34 = nullptr; // 汉语拼音的动画学习
    QAction *N23 = nullptr;        // 近义词、反义词学习

    QTreeView *tv_mulu = nullptr;
    QWidget *pnl_rszc = nullptr;     // content panel
    QWidget *pnlrszc = nullptr;      // movie layer
    MovieHost *flashbg = nullptr;
    MovieHost *FlashPlay_Main = nullptr;
    QLabel *pnl_title = nullptr;
    QWidget *pnl_zc = nullptr;       // word bar
    QWidget *pnl_lessonInfo = nullptr;
    QPushButton *CnSpeedButton2 = nullptr;
    QWidget *pnlmain = nullptr;      // quick memorisation
    QWidget *pnl_info = nullptr;     // no-content notice
    QWidget *pnl_tyrz = nullptr;
    QWidget *pnl_kyrz = nullptr;
    QWidget *pnl_kzry = nullptr;
    QWidget *pnl_tyby = nullptr;
    QWidget *pnl_lianxu = nullptr;
    QProgressBar *pro_hanzi = nullptr;
    QWidget *pnl_wnnx = nullptr;
    MovieHost *flash_laba = nullptr;
    QList<MovieHost *> flashRight;   // flash_right1 … flash_right4
    QLabel *pnltime = nullptr;
    QWidget *pnl_shijuan = nullptr;
    QList<QLabel *> sbPanels;

    QTimer Timer3;
    QTimer tim_hand;
    QTimer tim_menu;
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer11;
    QTimer Timer21;
    QTimer tim_tx;
    QTimer Timer4;

    SoundChannel *WordSoundStream = nullptr;
    SoundChannel *LessonSoundStream = nullptr;
    EffectSounds *effects = nullptr;
    Recorder *recorder = nullptr;

    bool FirstCatalogueLoad = true;
    QString HandWriteMode = QStringLiteral("-1");
    bool PadAutoStartPending = false;
    bool ExitRequested = false;

    // The grade chooser while it is open (tests answer it).
    QPointer<Tfrmjcsz> gradeChooser() const { return m_gradeChooser; }
    HandwritingPad &pad() { return *m_pad; }
    Tfrm_LessonInfo *lessonInfoWindow() const { return m_lessonInfo; }
    Tfrm_UnitInfo *unitInfoWindow() const { return m_unitInfo; }
    // The per-lesson test windows (Tfrm_mkcy, and the variant of books 3 and 5).
    void setLessonTestWindows(LessonTestWindow *test, LessonTestWindow *variant);

    // Quick memorisation reads this tag of Timer11: 100 while it is paused
    // by the new-character table.
    int Timer11Tag = 0;
    int Timer4Tag = 0; // dictation: the item the pending second reading plays

    // The word modes, created by createModes(); null until they exist.
    WordMode *board = nullptr;
    WordMode *drills = nullptr;
    WordMode *dictation = nullptr;
    WordMode *memorisation = nullptr;
    const DataPaths &dataPaths() const { return m_paths; }
    Dialogs &dialogs() { return m_dialogs; }
    DocumentCache &documentCache() { return m_cache; }

    // Entries and handlers.
    void TBlessonClick();
    void tb_zcxxClick();
    void tbtestClick();
    void tb_zcsjClick();
    void N18Click(QAction *item);
    void TB_listenAndWriteClick();
    void tb_zxxxClick();
    void N23Click();
    void N26Click(QAction *item);
    void MenuItem34Click();
    void TB_SzbClick();
    void MenuItem12Click(QAction *item);
    void CnSpeedButton2Click();
    void mnu_openPadClick();
    void mnu_padSettingsClick();
    void ToolButton1Click();
    void tv_muluChange(const QModelIndex &index);
    void flashbgFSCommand(const QString &command, const QString &args);
    void fontSizeClick(QAction *item);
    void Timer3Timer();
    void tim_handTimer();
    void tim_menuTimer();
    void mnu_ceshiclickClick(QAction *item);

    // Runs what closing the grade chooser runs, for the chosen book.
    void gradeChosen(int book);

    // Shows a full-window study window (lesson reader, pinyin animation): the
    // main window disappears while it is open and comes back when it closes.
    void showFullWindowStudy(QWidget *window);

    // The movie-layer rule and the resize order of the shell.
    void layoutContent();

    // A left press on the stroke player replays it and the character's sound.
    void replayStrokeAnimation();

Q_SIGNALS:
    // A paper of the comprehensive-test menu was chosen: its book and name.
    void paperChosen(int book, const QString &paper);
    // A mode whose window comes with its own subsystem was entered after its
    // checks and teardown: "lessonTest", "shengzi:<book>", "topics", "pinyin", "reader".
    void modeEntered(const QString &mode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void createActions();
    void createToolBar();
    void createLayers();
    void createStatusBar();
    void createTimers();
    // Creates the word modes and the windows of the new-character table and
    // dictation list; each mode wires itself to the layers and timers it uses.
    void createModes();
    // Builds the word modes if they are not there yet.
    void ensureModes();
    QToolButton *addToolButton(const QString &caption, const QString &hint, const QString &icon, bool checkable);

    void showNoCharactersNotice();
    // Asks before a running per-lesson test is left; false when the child stays.
    bool leaveRunningTest(const QString &caption, bool forWordLearning);
    void hideLessonTests();
    // The common teardown of a mode entry, then its own layer on show.
    void teardownForMode(QWidget *layer, QButtonGroup *releasedGroup);
    // The precondition messages; true when the entry may go on.
    bool checkBookNode(const QString &caption);
    bool checkLessonChosen(const QString &caption);
    bool checkHasCharacters();
    bool checkTwoCharacters();
    void newCharacterTimers();
    void startPadWithFirstTest();
    int runModal(QDialog *dialog);
    QString selectedUnitText() const;
    void showOnlyLayer(QWidget *layer);
    void releaseGroup(QButtonGroup *group);
    QString resolve(const QString &windowsPath) const;
    QString lessonReadingPath() const;
    void loadCatalogue();
    void buildPaperMenu();

    const DataPaths &m_paths;
    Dialogs &m_dialogs;
    SettingsStore &m_settingsStore;
    Settings m_settings;
    ProgramState m_state;
    CatalogueModel m_catalogue;
    DocumentCache m_cache;
    XmlDocumentPtr m_catalogueDocument;
    QButtonGroup *m_groupA = nullptr;
    QButtonGroup *m_groupB = nullptr;
    QActionGroup *m_fontSizeGroup = nullptr;
    QPointer<Tfrmjcsz> m_gradeChooser;
    QPointer<QWidget> m_fullWindowStudy;
    HandwritingPad *m_pad = nullptr;
    Tfrm_LessonInfo *m_lessonInfo = nullptr;
    Tfrm_UnitInfo *m_unitInfo = nullptr;
    QPointer<LessonTestWindow> m_lessonTest;
    QPointer<LessonTestWindow> m_lessonTestVariant;
    std::vector<std::unique_ptr<QObject>> m_modeObjects; // owners of the word modes
    bool m_startAborted = false;
    bool m_deferModes = false;
    bool m_modesCreated = false;
    bool m_noticeShownForLesson = false;
};
