#include "app/Application.h"

#include "app/Dialogs.h"
#include "app/Fonts.h"
#include "content/DataPaths.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#ifndef CHENDU_VERSION
#define CHENDU_VERSION "0.0.0"
#endif
#ifndef CHENDU_INSTALLED_SAMPLE
#define CHENDU_INSTALLED_SAMPLE "/usr/share/chendu/sample"
#endif

int runApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("chendu"));
    QApplication::setApplicationDisplayName(QStringLiteral("晨读乐园"));
    QApplication::setApplicationVersion(QStringLiteral(CHENDU_VERSION));
    QApplication::setOrganizationName(QStringLiteral("chendu"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("晨读乐园 — 小学语文同步学习与测试"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataOption(QStringList{QStringLiteral("data")},
                                        QStringLiteral("The folder that holds the Data folder of the content."),
                                        QStringLiteral("DIR"));
    parser.addOption(dataOption);
    parser.process(app);

    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    installFontSubstitutions();

    const DataPaths paths(DataPaths::locate(parser.value(dataOption), QApplication::applicationDirPath(),
                                            QStringLiteral(CHENDU_INSTALLED_SAMPLE)));
    QtDialogs dialogs;
    SettingsStore store(paths, DataPaths::userOverlayFolder());
    const std::optional<Settings> settings = store.load();
    if (!settings) {
        dialogs.information(nullptr, settingsFailureCaption(), settingsFailureText());
        return 1;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("晨读乐园"));
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
