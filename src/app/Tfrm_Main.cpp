#include "app/Tfrm_Main.h"

#include "app/FullWindowStudy.h"
#include "app/MainWindowRequests.h"
#include "app/MovieActions.h"
#include "app/RightClickGuard.h"
#include "app/MovieCommands.h"
#include "app/RecordWindows.h"
#include "app/StartSequence.h"
#include "app/TestWindows.h"
#include "app/TopicWindows.h"
#include "app/WordModes.h"
#include "app/ShellGeometry.h"
#include "app/StartupTrace.h"
#include "catalogue/LessonSelection.h"
#include "content/DataPaths.h"
#include "exams/ui/LessonTestWindow.h"
#include "handwriting/HandwritingPad.h"
#include "handwriting/ui/HandwritingPadWindow.h"
#include "lesson/ui/InfoWindow.h"
#include "lesson/ui/Tfrm_LessonClick.h"
#include "media/EffectSounds.h"
#include "media/Recorder.h"
#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "record/ChildRecord.h"
#include "record/RecordStore.h"
#include "platform/ui/Dialogs.h"
#include "settings/About.h"
#include "platform/ui/ShellServices.h"
#include "words/BoardLogic.h"
#include "words/ui/Tfrm_shengzi.h"
#include "words/ui/WordMode.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

// The icons live in the ui library, a static library: load them explicitly.
static void initShellResources()
{
    Q_INIT_RESOURCE(app);
}

Tfrm_Main::Tfrm_Main(const DataPaths &paths, Dialogs &dialogs, SettingsStore &settingsStore, QWidget *parent,
                     bool deferModes)
    : QMainWindow(parent)
    , m_paths(paths)
    , m_dialogs(dialogs)
    , m_settingsStore(settingsStore)
    , m_deferModes(deferModes)
{
    initShellResources();
    setObjectName(u"frm_Main"_s);
    m_fullWindowStudy = new FullWindowStudy(this);
    FormCreate();
}

Tfrm_Main::~Tfrm_Main()
{
    // A study window that goes now must not bring back a window half gone,
    // and no start timer may tick into widgets already gone (closing a sound
    // channel runs the event loop).
    delete m_fullWindowStudy;
    delete m_start;
    // The windows and modes that hold the services go before the services.
    delete m_newCharacterTable;
    delete m_tests;
    m_topics.reset();
    m_modes.reset();
    delete m_lessonInfo;
    delete m_unitInfo;
}

void Tfrm_Main::FormCreate()
{
    setWindowTitle(u"晨读乐园"_s);
    setMinimumSize(600, 450);
    setupWidgets(this, &m_catalogue,
                 [this](QWidget *widget, const QString &styleSheet) { setLookOnceShown(widget, styleSheet); });
    createRouter();
    connectWidgets();
    connectMovieCommands();
    pnl_rszc->installEventFilter(this);
    createSoundChannels();
    createStartSequence();
    startupMark("  widgets, timers");

    // Settings: a file that cannot be read ends the start.
    const std::optional<Settings> loaded = m_settingsStore.load();
    if (!loaded) {
        m_startAborted = true;
        m_dialogs.information(this, settingsFailureCaption(), settingsFailureText());
        return;
    }
    m_settings = *loaded;
    m_start->HandWriteMode = m_settings.handWriteMode;
    m_state.editionCode = m_settings.editionCode;
    m_state.editionName = m_settings.editionName;
    if (m_settings.bookMenusActive())
        TB_Szb->setMenu(popshengzi);
    m_state.pageWidth = m_settings.pageWidth;
    m_state.pageHeight = m_settings.pageHeight;
    m_state.testLook.applyBaseSize(m_settings.testFontSize);

    setStatusText(0, m_settings.officialSiteUrl.isEmpty() ? u"晨读乐园"_s : m_settings.officialSiteUrl);
    setStatusText(1, u"教材版本：《"_s + m_state.editionName + u"》"_s);
    mnu_site->setVisible(!m_settings.officialSiteUrl.isEmpty());
    mnu_shop->setVisible(!m_settings.shopUrl.isEmpty());

    const auto [padProgram, padArguments] =
        HandwritingPad::command(m_settings.handWriteCommand, resolve(u"Data\\hand\\HandWrite.exe"_s));
    m_pad = new HandwritingPad(padProgram, padArguments, this);
    // Recording is offered when an input could be opened (asked once the
    // window shows: it waits for the sound server); the "ok" and "wrong"
    // sounds of the game are loaded once.
    recorder = new Recorder(this);
    startupMark("  recorder");
    effects = new EffectSounds(this);
    startupMark("  effect sounds");
    m_shellRequests = std::make_unique<MainWindowRequests>(*this, pnltime);
    m_services = std::unique_ptr<ShellServices>(new ShellServices{m_paths, m_dialogs, m_state, m_cache,
                                                                  *WordSoundStream, *LessonSoundStream, *effects,
                                                                  *recorder, *m_pad, *m_shellRequests,
                                                                  m_childRecord});
    ConnectLessonMovieSounds(*m_movieCommands, *m_services, *flashbg, [this] { return lessonReadingPath(); });
    // With no pad program installed, the program's own pad stands in.
    m_pad->setBuiltInPad([this] { return std::make_unique<HandwritingPadWindow>(*m_services); });
    connect(this, &Tfrm_Main::newCharacterTableRequested, this, &Tfrm_Main::openNewCharacterTable);
    m_tests = new TestWindows(this, *this, *m_services, *m_shellRequests);
    connect(this, &Tfrm_Main::lessonTestRequested, m_tests, [this] { m_tests->enter(0); });
    m_topics = std::make_unique<TopicWindows>(*m_services, pnl_rszc, pnltime, m_settings.bookMenusActive());
    connect(this, &Tfrm_Main::topicsRequested, this, [this] { m_topics->enter(0); });
    connect(this, &Tfrm_Main::paperChosen, m_tests, &TestWindows::openPaper);
    m_recordWindows = new RecordWindows(*m_services, pnlrszc, this);

    qApp->installEventFilter(new RightClickGuard(this));

    m_state.currentCharSound.clear();

    m_start->start();
    startupMark("  services and windows");
    flashbg->PutMovie(resolve(u"\\Data\\systxt\\main.dat"_s));
    pnl_zc->hide();
    showOnlyLayer(pnlrszc);
    // The word modes' widgets are many, the info windows lay out their text
    // in a font of their own when the main window is first polished, and the
    // popup menus and hidden layers take their look from style sheets: none
    // of it is on the first screen, so at start it comes once the window
    // shows, and the child sees the window sooner.
    if (m_deferModes)
        QTimer::singleShot(0, this, &Tfrm_Main::ensureModes);
    else
        ensureModes();
}

void Tfrm_Main::ensureModes()
{
    if (m_modesCreated || !m_services)
        return;
    m_modesCreated = true;
    for (const auto &[widget, styleSheet] : m_deferredLooks) {
        if (widget)
            widget->setStyleSheet(styleSheet);
    }
    m_deferredLooks.clear();
    m_state.recordingAvailable = recorder->available();
    m_lessonInfo = new Tfrm_LessonInfo(*m_services);
    m_unitInfo = new Tfrm_UnitInfo(*m_services);
    createModes();
}

void Tfrm_Main::createModes()
{
    MainWindowWidgets &widgets = *this;
    m_modes = std::make_unique<WordModes>(*m_services, widgets);
}

Tfrm_shengzi *Tfrm_Main::newCharacterTable() const
{
    return m_newCharacterTable;
}

void Tfrm_Main::leaveWordModes()
{
    if (m_modes)
        m_modes->leave();
}

void Tfrm_Main::openNewCharacterTable(int book)
{
    m_modes->pause();
    if (!m_newCharacterTable) {
        m_newCharacterTable = new Tfrm_shengzi(*m_services);
        connect(m_newCharacterTable, &Tfrm_shengzi::closed, this, [this] { m_modes->resume(); });
    }
    m_newCharacterTable->showBook(QString::number(book));
}

void Tfrm_Main::connectWidgets()
{
    connect(fontSizeGroup, &QActionGroup::triggered, this, &Tfrm_Main::fontSizeClick);
    connect(mnu_site, &QAction::triggered, this,
            [this] { QDesktopServices::openUrl(QUrl(m_settings.officialSiteUrl)); });
    connect(mnu_shop, &QAction::triggered, this, [this] { QDesktopServices::openUrl(QUrl(m_settings.shopUrl)); });
    connect(mnu_mistakes, &QAction::triggered, this, &Tfrm_Main::mnu_mistakesClick);
    connect(mnu_review, &QAction::triggered, this, &Tfrm_Main::mnu_reviewClick);
    connect(mnu_report, &QAction::triggered, this, &Tfrm_Main::mnu_reportClick);
    connect(mnu_children, &QAction::triggered, this, &Tfrm_Main::mnu_childrenClick);
    connect(mnu_about, &QAction::triggered, this,
            [this] { m_dialogs.information(this, u"关于晨读乐园"_s, AboutText(QApplication::applicationVersion())); });
    connect(TBlesson, &QToolButton::clicked, this, &Tfrm_Main::TBlessonClick);
    connect(tb_zcxx, &QToolButton::clicked, this, &Tfrm_Main::tb_zcxxClick);
    connect(tbtest, &QToolButton::clicked, this, &Tfrm_Main::tbtestClick);
    connect(tb_zcsj, &QToolButton::clicked, this, &Tfrm_Main::tb_zcsjClick);
    connect(TB_listenAndWrite, &QToolButton::clicked, this, &Tfrm_Main::TB_listenAndWriteClick);
    connect(tb_zxxx, &QToolButton::clicked, this, &Tfrm_Main::tb_zxxxClick);
    connect(TB_Szb, &QToolButton::clicked, this, &Tfrm_Main::TB_SzbClick);
    connect(popzclx, &QMenu::triggered, this, [this](QAction *item) {
        // The entry ticks the item when the drill opens; undo the menu's own toggle.
        item->setChecked(!item->isChecked());
        N18Click(item);
    });
    connect(popshengzi, &QMenu::triggered, this, &Tfrm_Main::MenuItem12Click);
    for (QAction *item : std::as_const(unitItems))
        connect(item, &QAction::triggered, this, [this, item] { N26Click(item); });
    connect(MenuItem34, &QAction::triggered, this, &Tfrm_Main::MenuItem34Click);
    connect(N23, &QAction::triggered, this, &Tfrm_Main::N23Click);
    connect(mnu_openPad, &QAction::triggered, this, &Tfrm_Main::mnu_openPadClick);
    connect(mnu_padSettings, &QAction::triggered, this, &Tfrm_Main::mnu_padSettingsClick);
    connect(ToolButton1, &QToolButton::clicked, this, &Tfrm_Main::ToolButton1Click);
    connect(pop_ceshi, &QMenu::triggered, this, &Tfrm_Main::mnu_ceshiclickClick);
    connect(tv_mulu->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { tv_muluChange(current); });
    connect(flashbg, &MovieHost::FSCommand, this, &Tfrm_Main::flashbgFSCommand);
    connect(CnSpeedButton2, &QPushButton::clicked, this, &Tfrm_Main::CnSpeedButton2Click);
}

void Tfrm_Main::setLookOnceShown(QWidget *widget, const QString &styleSheet)
{
    // A style sheet costs the start a good part of a millisecond, more with
    // a font of its own: what the first screen does not show takes its look
    // once the window shows (at once when the start is not deferred).
    if (m_deferModes && !m_modesCreated)
        m_deferredLooks.emplace_back(widget, styleSheet);
    else
        widget->setStyleSheet(styleSheet);
}

void Tfrm_Main::createSoundChannels()
{
    WordSoundStream = new SoundChannel(this);
    WordSoundStream->setObjectName(u"WordSoundStream"_s);
    LessonSoundStream = new SoundChannel(this);
    LessonSoundStream->setObjectName(u"LessonSoundStream"_s);
}

void Tfrm_Main::createStartSequence()
{
    m_start = new StartSequence(
        StartSequence::Window{this, *this, m_catalogue, m_state, m_paths, m_cache, m_dialogs,
                              [this]() -> ShellServices & { return *m_services; }, [this] { TBlessonClick(); },
                              [this] { mnu_padSettingsClick(); }},
        this);
}

void Tfrm_Main::startSoundDiagnosis(SoundDiagnosis::Probes probes)
{
    if (m_soundDiagnosis)
        return;
    m_soundDiagnosis = new SoundDiagnosis(std::move(probes), this);
    connect(m_soundDiagnosis, &SoundDiagnosis::finished, this, [this](const QString &message) {
        if (message.isEmpty())
            return;
        sb_sound->setText(message);
        sb_sound->setToolTip(message);
        sb_sound->show();
        // The bar grows to the notice's lines while it is said.
        statusBar()->setMaximumHeight(QWIDGETSIZE_MAX);
    });
    m_soundDiagnosis->start();
}

void Tfrm_Main::attachRecord(RecordStore *store)
{
    m_childRecord.attach(store);
    if (!store)
        return;
    const QString notice = store->takeNotice();
    if (!notice.isEmpty()) {
        setStatusText(2, notice);
        statusBar()->setToolTip(notice);
    }
    QList<RecordProfile> profiles = store->profiles();
    if (profiles.isEmpty()) {
        store->addProfile(u"小朋友"_s, 0);
        profiles = store->profiles();
    }
    qint64 profile = store->lastProfile();
    const bool known = std::any_of(profiles.cbegin(), profiles.cend(),
                                   [profile](const RecordProfile &each) { return each.id == profile; });
    if (!known && !profiles.isEmpty())
        profile = profiles.first().id;
    m_childRecord.setProfile(profile);
    store->setLastProfile(profile);
    m_recordWindows->refreshBadge();
    layoutContent();
}

QString Tfrm_Main::statusText(int panel) const
{
    return panel >= 0 && panel < sbPanels.size() ? sbPanels[panel]->text() : QString();
}

void Tfrm_Main::setStatusText(int panel, const QString &text)
{
    if (panel >= 0 && panel < sbPanels.size())
        sbPanels[panel]->setText(text);
}

QString Tfrm_Main::resolve(const QString &windowsPath) const
{
    return m_paths.resolve(windowsPath);
}

QString Tfrm_Main::lessonReadingPath() const
{
    return resolve(u"Data\\"_s + m_state.editionCode + u"\\lesson\\book7\\"_s + m_state.lessonMediaCode + u".mp3"_s);
}

void Tfrm_Main::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_start->FirstCatalogueLoad) {
        QApplication::setApplicationDisplayName(u"晨读乐园"_s);
        setWindowTitle(u"晨读乐园"_s);
        setStatusText(2, u"请选择相应的课文，进行每课内容的学习或练习！"_s);
    }
    layoutContent();
}

void Tfrm_Main::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (pnl_shijuan->isVisible())
        pnl_shijuan->setGeometry(rect());
    layoutContent();
}

void Tfrm_Main::layoutContent()
{
    const QRect panel = pnl_rszc->rect();
    for (QWidget *layer : {pnlrszc, pnlmain, pnl_info, pnl_tyrz, pnl_kyrz, pnl_kzry, pnl_tyby, pnl_wnnx})
        layer->setGeometry(panel);
    pnl_zc->setGeometry(0, panel.height() - 90, panel.width(), 90);
    flashbg->setGeometry(BackgroundMovieRect(panel.size(), pnl_zc->isVisibleTo(pnlrszc) ? 90 : 0));
    flashbg->lower();
    // The record's badge stands over the resting screen, not over the word board.
    if (m_recordWindows)
        m_recordWindows->placeBadge(tb_zcxx->isChecked() ? QRect() : pnlrszc->rect());
    // The resize order: drills, else dictation, else memorisation.
    if (!m_modes) {
        // Nothing more to lay out before the word modes are made.
    } else if (pnl_tyrz->isVisible() || pnl_kyrz->isVisible() || pnl_kzry->isVisible() || pnl_tyby->isVisible()) {
        m_modes->drills->relayout();
    } else if (pnl_wnnx->isVisible()) {
        m_modes->dictation->relayout();
    } else if (pnlmain->isVisible()) {
        m_modes->memorisation->relayout();
    }
    if (tb_zcxx->isChecked()) {
        const QRect player = StrokePlayerRect(flashbg->width(), flashbg->height(), false).translated(flashbg->pos());
        FlashPlay_Main->setGeometry(player);
        pnl_title->move(player.topLeft());
        if (m_modes)
            m_modes->board->relayout();
    }
}

void Tfrm_Main::showFullWindowStudy(QWidget *window)
{
    m_fullWindowStudy->show(window);
}

QWidget *Tfrm_Main::fullWindowStudy() const
{
    return m_fullWindowStudy->current();
}

bool Tfrm_Main::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnl_rszc && event->type() == QEvent::Resize)
        layoutContent();
    return QMainWindow::eventFilter(watched, event);
}

void Tfrm_Main::gradeChosen(int book)
{
    m_start->gradeChosen(book);
}

Tfrmjcsz *Tfrm_Main::gradeChooser() const
{
    return m_start->gradeChooser();
}

void Tfrm_Main::flashbgFSCommand(const QString &command, const QString &args)
{
    m_movieCommands->dispatch(command, args);
}

void Tfrm_Main::connectMovieCommands()
{
    m_movieCommands = new MovieCommands(this);
    connect(m_movieCommands, &MovieCommands::keyPointsRequested, this, &Tfrm_Main::CnSpeedButton2Click);
    connect(m_movieCommands, &MovieCommands::lessonReaderRequested, this, [this] {
        Q_EMIT lessonReaderRequested();
        auto *reader = new Tfrm_LessonClick(*m_services, m_settings.bookPages, m_settings.bookMenusActive());
        reader->setAttribute(Qt::WA_DeleteOnClose);
        showFullWindowStudy(reader);
    });
    connect(m_movieCommands, &MovieCommands::memorisationRequested, this, [this] {
        tb_zcsj->setChecked(true);
        tb_zcsjClick();
    });
    connect(m_movieCommands, &MovieCommands::noSpeechNoticeRequested, this, [this] {
        m_dialogs.information(this, u"发音说明！"_s,
                              u"组词、例句，只在1～3年级有发音！\r\r四年级及以上的词语和句子没有发音。"_s);
    });
}

void Tfrm_Main::ToolButton1Click()
{
    ExitRequested = true;
    close();
}

void Tfrm_Main::closeEvent(QCloseEvent *event)
{
    if (!ExitRequested && pnl_shijuan->isVisible()) {
        // Closing the frame while a paper is open closes only the paper.
        event->ignore();
        const auto papers = pnl_shijuan->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *paper : papers)
            paper->close();
        pnl_shijuan->hide();
        statusBar()->show();
        return;
    }
    if (m_pad)
        m_pad->close();
    WordSoundStream->free();
    LessonSoundStream->free();
    event->accept();
}

int Tfrm_Main::runModal(QDialog *dialog)
{
    return dialog->exec();
}

void Tfrm_Main::setLessonTestWindows(LessonTestWindow *test, LessonTestWindow *variant)
{
    m_tests->setLessonTestWindows(test, variant);
}

PaperTestWindow *Tfrm_Main::paperWindow() const
{
    return m_tests->paperWindow();
}

