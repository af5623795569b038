#include "app/Application.h"

#include "platform/ui/Dialogs.h"
#include "app/Fonts.h"
#include "app/MovieScenes.h"
#include "app/ShellIcons.h"
#include "app/ShellStyle.h"
#include "app/StartupTrace.h"
#include "app/Tfrm_Main.h"
#include "record/RecordStore.h"
#include "app/Tfrmsplash.h"
#include "content/DataPaths.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <QTranslator>

#ifndef CHENDU_VERSION
#define CHENDU_VERSION "0.0.0"
#endif
#ifndef CHENDU_INSTALLED_SAMPLE
#define CHENDU_INSTALLED_SAMPLE "/usr/share/chendu/sample"
#endif
#ifndef CHENDU_SAMPLE_FROM_BIN
#define CHENDU_SAMPLE_FROM_BIN "../share/chendu/sample"
#endif

namespace {

// The installed sample content: beside an installed program (whatever prefix
// or staging folder it was installed to), else where the package puts it.
QString installedSampleFolder(const QString &applicationDir)
{
    const QString besideProgram =
        QDir::cleanPath(applicationDir + u'/' + QStringLiteral(CHENDU_SAMPLE_FROM_BIN));
    if (QFileInfo(besideProgram + QStringLiteral("/Data")).isDir())
        return besideProgram;
    return QStringLiteral(CHENDU_INSTALLED_SAMPLE);
}

} // namespace

QCommandLineOption describeProgram(QCommandLineParser &parser)
{
    QApplication::setApplicationName(QStringLiteral("chendu"));
    QApplication::setApplicationDisplayName(QStringLiteral("晨读乐园"));
    QApplication::setApplicationVersion(QStringLiteral(CHENDU_VERSION));
    QApplication::setOrganizationName(QStringLiteral("chendu"));
    // The menu entry's name, so that desktops match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.chendu.Chendu"));

    parser.setApplicationDescription(QStringLiteral("晨读乐园 — 小学语文同步学习与测试"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataOption(QStringList{QStringLiteral("data")},
                                        QStringLiteral("The folder that holds the Data folder of the content."),
                                        QStringLiteral("DIR"));
    parser.addOption(dataOption);
    return dataOption;
}

int runApplication(QApplication &app)
{
    QCommandLineParser parser;
    const QCommandLineOption dataOption = describeProgram(parser);
    parser.process(app);
    installFontSubstitutions();
    FontPreparation fonts;

    QApplication::setStyle(new ShellStyle);
    QApplication::setWindowIcon(shellIcon(QStringLiteral("chendu")));
    startupMark("fonts, style and icon");

    const QString applicationDir = QApplication::applicationDirPath();
    const DataPaths paths(DataPaths::locate(parser.value(dataOption), applicationDir,
                                            installedSampleFolder(applicationDir)));
    QtDialogs dialogs;
    registerMovieScenes();

    auto splash = std::make_unique<Tfrmsplash>(paths);
    splash->setProgress(10);
    splash->show();
    QCoreApplication::processEvents();
    startupMark("splash shown");

    SettingsStore store(paths, DataPaths::userOverlayFolder());
    // The child's record outlives the main window, whose windows record into it.
    std::unique_ptr<RecordStore> record;
    Tfrm_Main mainWindow(paths, dialogs, store, nullptr, true);
    startupMark("main window made");
    if (mainWindow.startAborted())
        return 1;
    // The splash closes. Its bar is not filled first: a progress bar paints
    // itself at once when its value moves, and no one would see that picture.
    splash->close();

    const Settings &settings = mainWindow.settings();
    // Full screen without a frame, or the work area with one; placed at (0, 0).
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        if (settings.fullScreen) {
            mainWindow.setWindowFlag(Qt::FramelessWindowHint);
            mainWindow.setGeometry(screen->geometry());
        } else {
            const QRect work = screen->availableGeometry();
            mainWindow.setGeometry(QRect(work.topLeft(), QSize(screen->geometry().width(), work.height())));
        }
    }
    mainWindow.show();
    startupMark("main window shown");
    // Qt's own texts in Chinese (the buttons of its message boxes and print
    // dialogs): none is on the first screen, so they are read once it shows.
    QTimer::singleShot(0, &app, [&app] {
        auto *translator = new QTranslator(&app);
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
    });
    QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.startSoundDiagnosis(); });
    // The record opens once the window shows (its writer thread and the
    // database are no part of the start), before the grade chooser asks.
    QTimer::singleShot(0, &mainWindow, [&mainWindow, &record] {
        record = std::make_unique<RecordStore>(RecordStore::defaultFolder());
        mainWindow.attachRecord(record.get());
    });
    // For the start-up benchmark: say when the main window is shown, then quit.
    if (qEnvironmentVariableIsSet("CHENDU_EXIT_WHEN_SHOWN")) {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    // Its window and its picture of the whole screen go once the main window
    // is up.
    splash.reset();
    return QApplication::exec();
}
