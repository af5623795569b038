#pragma once
// The main window: toolbar, catalogue tree, content panel with the layers of
// every mode, status bar and the shell's timers. It owns the program-wide
// state (ProgramState), the two shared sound channels and the other shell
// services every window is handed, and routes the toolbar and menus into the
// modes: it keeps the layers' order and the entries' checks, and asks the mode
// that was open to leave.

#include "catalogue/CatalogueModel.h"
#include "catalogue/ProgramState.h"
#include "content/XmlDocuments.h"
#include "media/SoundDiagnosis.h"
#include "settings/Settings.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class DataPaths;
class EffectSounds;
class Recorder;
class ShellRequests;
struct ShellServices;
class Tfrm_shengzi;
class WordMode;
class Dialogs;
class HandwritingPad;
class LessonTestWindow;
class PaperTestWindow;
class QDialog;
class Tfrm_LessonInfo;
class Tfrm_UnitInfo;
class Tfrm_zhuanti_choice;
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
    // With `deferModes` the word modes are built, and what the first screen
    // does not show takes its look, right after the window first shows (the
    // program's start), otherwise at once (tests).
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
    // Looks once, after the window shows, for why the program might stay
    // silent; a finding stays in the status bar's sound notice.
    void startSoundDiagnosis(SoundDiagnosis::Probes probes = {});
    QLabel *soundNotice() const { return m_soundNotice; }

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
    QAction *mnu_about = nullptr; // 关于晨读乐园: version and licences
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
    QWidget *pnl_wnnx = nullptr;
    QLabel *pnltime = nullptr;
    QWidget *pnl_shijuan = nullptr;
    QList<QLabel *> sbPanels;

    QTimer Timer3;
    QTimer tim_hand;
    QTimer tim_menu;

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
    // The comprehensive test paper while it is open.
    PaperTestWindow *paperWindow() const;

    // The word modes, created by createModes(); null until they exist.
    WordMode *board = nullptr;
    WordMode *drills = nullptr;
    WordMode *dictation = nullptr;
    WordMode *memorisation = nullptr;
    // The new-character table once it has been opened.
    Tfrm_shengzi *newCharacterTable() const;
    // What every window is handed; null when the start was aborted.
    ShellServices *services() const { return m_services.get(); }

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
    // main window disappears while it is open and comes back when it closes
    // or hides; minimising it keeps the main window away.
    void showFullWindowStudy(QWidget *window);
    QWidget *fullWindowStudy() const { return m_fullWindowStudy; }

    // The movie-layer rule and the resize order of the shell.
    void layoutContent();

Q_SIGNALS:
    // A paper of the comprehensive-test menu was chosen: its book and name.
    void paperChosen(int book, const QString &paper);
    // Entries whose windows come with their own subsystem, after their checks
    // and teardown.
    void lessonTestRequested();
    void newCharacterTableRequested(int book);
    void topicsRequested();
    void pinyinAnimationRequested();
    void lessonReaderRequested();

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
    void setLookOnceShown(QWidget *widget, const QString &styleSheet);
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
    // Every word mode lets go: timers stopped, borrowed things given back.
    void leaveWordModes();
    // The new-character table opens over the modes, which pause.
    void openNewCharacterTable(int book);
    void fullWindowStudyEnded();
    void startPadWithFirstTest();
    // Replaces the per-lesson test window of the books other than 3 and 5.
    void openLessonTest();
    // The topic chooser, made anew in the content panel; closing it closes
    // the exercise and game it opened.
    void openTopicChooser();
    void closeTopicWindows();
    // Opens a comprehensive test paper over the whole window; its close
    // brings back the window and its status bar.
    void openPaper(int book, const QString &paperName);
    void paperClosed(bool tableB);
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
    QMetaObject::Connection m_fullWindowStudyGone;
    std::unique_ptr<ShellRequests> m_shellRequests;
    std::unique_ptr<ShellServices> m_services;
    QPointer<Tfrm_shengzi> m_newCharacterTable;
    QLabel *m_soundNotice = nullptr;
    SoundDiagnosis *m_soundDiagnosis = nullptr;
    HandwritingPad *m_pad = nullptr;
    Tfrm_LessonInfo *m_lessonInfo = nullptr;
    Tfrm_UnitInfo *m_unitInfo = nullptr;
    QPointer<LessonTestWindow> m_lessonTest;
    QPointer<LessonTestWindow> m_lessonTestVariant;
    QPointer<LessonTestWindow> m_mkcy; // the Tfrm_mkcy made by openLessonTest()
    QPointer<PaperTestWindow> m_paper; // the paper open over the window
    QPointer<LessonTestWindow> m_chineseTest; // its books 3 and 5 counterpart
    QPointer<Tfrm_zhuanti_choice> m_topicChooser;
    std::vector<std::unique_ptr<QObject>> m_modeObjects; // owners of the word modes
    bool m_startAborted = false;
    bool m_deferModes = false;
    bool m_modesCreated = false;
    std::vector<std::pair<QPointer<QWidget>, QString>> m_deferredLooks; // applied by ensureModes()
    bool m_noticeShownForLesson = false;
};
