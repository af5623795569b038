#pragma once
// Start-up of the program: command line, data directory, translations, fonts,
// then the splash and the main window.

class QApplication;

int runApplication(QApplication &app);
