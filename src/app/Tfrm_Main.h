#pragma once
// The main window: toolbar, catalogue tree, content panel with the layers of
// every mode, status bar and the shell's timers. It owns the program-wide
// state (ProgramState), the two shared sound channels and the other shell
// services every window is handed, and routes the toolbar and menus into the
// modes: it keeps the layers' order and the entries' checks, and asks the mode
// that was open to leave.

#include "app/MainWindowWidgets.h"
#include "app/ModeRouter.h"
#include "catalogue/CatalogueModel.h"
#include "catalogue/ProgramState.h"
#include "content/XmlDocuments.h"
#include "media/SoundDiagnosis.h"
#include "record/ChildRecord.h"
#include "settings/Settings.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class DataPaths;
class StartSequence;
class TestWindows;
class TopicWindows;
class FullWindowStudy;
class EffectSounds;
class Recorder;
class RecordStore;
class RecordWindows;
class ShellRequests;
struct ShellServices;
class Tfrm_shengzi;
class WordModes;
class Dialogs;
class HandwritingPad;
class LessonTestWindow;
class PaperTestWindow;
class QDialog;
class Tfrm_LessonInfo;
class Tfrm_UnitInfo;
class MovieCommands;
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

// The widgets are the window's own: tests reach them through
// MainWindowProbe (tests/support), the windows it opens through the services.
class Tfrm_Main final : public QMainWindow, private MainWindowWidgets
{
    Q_OBJECT
    friend struct MainWindowProbe;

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
    QLabel *soundNotice() const { return sb_sound; }

    // The grade chooser while it is open (tests answer it).
    Tfrmjcsz *gradeChooser() const;
    HandwritingPad &pad() { return *m_pad; }
    Tfrm_LessonInfo *lessonInfoWindow() const { return m_lessonInfo; }
    Tfrm_UnitInfo *unitInfoWindow() const { return m_unitInfo; }
    // The per-lesson test windows (Tfrm_mkcy, and the variant of books 3 and 5).
    void setLessonTestWindows(LessonTestWindow *test, LessonTestWindow *variant);
    // The comprehensive test paper while it is open.
    PaperTestWindow *paperWindow() const;

    // The new-character table once it has been opened.
    Tfrm_shengzi *newCharacterTable() const;
    // The child's record from now on (null: none). With no child yet, one is
    // made; the child who learnt last goes on; a record that could not be
    // opened says so in the status bar.
    void attachRecord(RecordStore *store);
    ChildRecord &childRecord() { return m_childRecord; }

    // What every window is handed; null when the start was aborted.
    ShellServices *services() const { return m_services.get(); }

    // Entries and handlers.
    void TBlessonClick();
    void tb_zcxxClick();
    void tbtestClick();
    void tb_zcsjClick();
    // Any of the four drill items of 字词练习.
    void N18Click(QAction *item);
    void TB_listenAndWriteClick();
    void tb_zxxxClick();
    // 近义词、反义词学习: the topic chooser.
    void N23Click();
    // A unit of 单元基础知识点归纳: the unit summary window.
    void N26Click(QAction *item);
    // 汉语拼音的动画学习: the pinyin animation window.
    void MenuItem34Click();
    // 生字表: the new-character table of the current book.
    void TB_SzbClick();
    // A book of popshengzi: its new-character table.
    void MenuItem12Click(QAction *item);
    // 课文学卡 / 本课要点: the lesson key points window.
    void CnSpeedButton2Click();
    // 错题本 and 今日复习 of the 设置 menu.
    void mnu_mistakesClick();
    void mnu_reviewClick();
    // 学习报告 and 谁在学习 of the 设置 menu.
    void mnu_reportClick();
    void mnu_childrenClick();
    // 打开手写板 and 手写板启动设置.
    void mnu_openPadClick();
    void mnu_padSettingsClick();
    // 退出.
    void ToolButton1Click();
    // A node of the catalogue tree was chosen.
    void tv_muluChange(const QModelIndex &index);
    // Commands of the movie layer's scenes (read_lx, btnhanzi, btnkwxx, …),
    // handed to MovieCommands, whose signals are connected in connectMovieCommands().
    void flashbgFSCommand(const QString &command, const QString &args);
    // An item of 字体大小（测验）.
    void fontSizeClick(QAction *item);
    // A paper of the 综合测试 menu.
    void mnu_ceshiclickClick(QAction *item);

    // Runs what closing the grade chooser runs, for the chosen book.
    void gradeChosen(int book);

    // Shows a full-window study window (lesson reader, pinyin animation): the
    // main window disappears while it is open and comes back when it closes
    // or hides; minimising it keeps the main window away.
    void showFullWindowStudy(QWidget *window);
    QWidget *fullWindowStudy() const;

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
    void createSoundChannels();
    void createStartSequence();
    // The widgets' signals to the entries and handlers.
    void connectWidgets();
    // Creates the word modes and the windows of the new-character table and
    // dictation list; each mode wires itself to the layers and timers it uses.
    void createModes();
    // Builds the word modes if they are not there yet.
    void ensureModes();
    void setLookOnceShown(QWidget *widget, const QString &styleSheet);

    void showNoCharactersNotice();
    // The movies' commands and what each does.
    void connectMovieCommands();
    // What the mode router asks of the window: the catalogue's choice, a
    // refused entry's message, the stops, the layer and the button.
    void createRouter();
    SelectionFacts selectionFacts() const;
    void refuseEntry(const Refusal &refusal);
    void stopForEntry(Stops stops);
    void showEntryLayer(Layer layer, int variant);
    void pressEntry(EntryId id);
    void openCharacterTable(int book);
    // Every word mode lets go: timers stopped, borrowed things given back.
    void leaveWordModes();
    // The new-character table opens over the modes, which pause.
    void openNewCharacterTable(int book);
    void startPadWithFirstTest();
    int runModal(QDialog *dialog);
    QString selectedUnitText() const;
    QString resolve(const QString &windowsPath) const;
    QString lessonReadingPath() const;
    void loadCatalogue();

    // The shared channels: characters, words and test sounds; lesson readings.
    // The windows reach them, the effects and the recorder through the services.
    SoundChannel *WordSoundStream = nullptr;
    SoundChannel *LessonSoundStream = nullptr;
    EffectSounds *effects = nullptr;
    Recorder *recorder = nullptr;
    // 退出 was pressed: closing quits even while a paper is open.
    bool ExitRequested = false;

    const DataPaths &m_paths;
    Dialogs &m_dialogs;
    SettingsStore &m_settingsStore;
    Settings m_settings;
    ProgramState m_state;
    ChildRecord m_childRecord{m_state};
    MovieCommands *m_movieCommands = nullptr;
    StartSequence *m_start = nullptr;
    TestWindows *m_tests = nullptr;
    std::unique_ptr<ModeRouter> m_router;
    CatalogueModel m_catalogue;
    DocumentCache m_cache;
    FullWindowStudy *m_fullWindowStudy = nullptr;
    std::unique_ptr<ShellRequests> m_shellRequests;
    std::unique_ptr<ShellServices> m_services;
    QPointer<Tfrm_shengzi> m_newCharacterTable;
    SoundDiagnosis *m_soundDiagnosis = nullptr;
    HandwritingPad *m_pad = nullptr;
    Tfrm_LessonInfo *m_lessonInfo = nullptr;
    Tfrm_UnitInfo *m_unitInfo = nullptr;
    std::unique_ptr<TopicWindows> m_topics;
    RecordWindows *m_recordWindows = nullptr;
    std::unique_ptr<WordModes> m_modes; // made by createModes(), after the window shows
    bool m_startAborted = false;
    bool m_deferModes = false;
    bool m_modesCreated = false;
    std::vector<std::pair<QPointer<QWidget>, QString>> m_deferredLooks; // applied by ensureModes()
    bool m_noticeShownForLesson = false;
};
