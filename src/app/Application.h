#pragma once
// Start-up of the program: command line, data directory, translations, fonts,
// then the splash and the main window.

class QApplication;
class QCommandLineOption;
class QCommandLineParser;

// The program's name and version, and its command-line options; returns the
// --data option. Needs no application object, so that --help and --version
// can be answered before the window system is opened.
QCommandLineOption describeProgram(QCommandLineParser &parser);

int runApplication(QApplication &app);
