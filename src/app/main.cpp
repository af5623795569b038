#include "app/Application.h"
#include "app/StartupTrace.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

// --help and --version are answered on the terminal, also where there is no
// display, so they are handled before the window system is opened. Anything
// else on the command line is left to the windowed start.
void answerFromTheTerminal(int &argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describeProgram(parser);
    parser.parse(arguments);
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!version && !parser.isSet(QStringLiteral("help")))
        return;
    const QCoreApplication app(argc, argv); // the usage line names the program from it
    if (version)
        parser.showVersion();
    parser.showHelp();
}

} // namespace

int main(int argc, char *argv[])
{
    startupTraceBegin();
    answerFromTheTerminal(argc, argv);
    QApplication app(argc, argv);
    startupMark("application");
    return runApplication(app);
}
