#pragma once
// The program's start after the main window shows, as a chain of timers:
// Timer3 opens the grade chooser, whose book loads the catalogue into the tree
// (the first time with its first lesson selected and 同步学课文 open); then
// tim_menu fills the 综合测试 menu with the book's papers. tim_hand asks, once,
// how the handwriting pad should start if that was never chosen.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "content/XmlDocuments.h"

class CatalogueModel;
class DataPaths;
class Dialogs;
class ProfileChooser;
class Tfrmjcsz;
struct MainWindowWidgets;
struct ProgramState;
struct ShellServices;

class StartSequence final : public QObject
{
    Q_OBJECT

public:
    // What the sequence asks of the main window.
    struct Window
    {
        QWidget *widget;
        MainWindowWidgets &ui;
        CatalogueModel &catalogue;
        ProgramState &state;
        const DataPaths &paths;
        DocumentCache &cache;
        Dialogs &dialogs;
        std::function<ShellServices &()> services;
        std::function<void()> openLesson;     // 同步学课文
        std::function<void()> askPadSetting;  // 手写板启动设置
    };

    explicit StartSequence(Window window, QObject *parent = nullptr);

    // Starts tim_hand and Timer3.
    void start();
    // Runs what closing the grade chooser runs, for the chosen book.
    void gradeChosen(int book);
    // Fills the 综合测试 menu with the papers of the book (grades 4 to 6: of each book).
    void buildPaperMenu();

    // The grade chooser while it is open.
    Tfrmjcsz *gradeChooser() const;
    // "谁在学习？" while it is open (two or more children).
    ProfileChooser *profileChooser() const;

    // Opens the grade chooser after start.
    QTimer Timer3;
    // Asks for the pad's start setting if it was never chosen.
    QTimer tim_hand;
    // Builds the paper menu once a grade is chosen.
    QTimer tim_menu;

    // Until the first catalogue is loaded and its first lesson selected.
    bool FirstCatalogueLoad = true;
    // The pad is still to be started with this run's first test.
    bool PadAutoStartPending = false;
    // SoftBoot/Use_HandWrite: "-1" never asked, "1" start with the first test, "0" never.
    QString HandWriteMode = QStringLiteral("-1");

    // The ticks of Timer3 and tim_hand.
    void Timer3Timer();
    // With two or more children, asks who is learning; the book that child
    // chose last time (0: none).
    int askWhoIsLearning();
    void tim_handTimer();

private:

    Window m_window;
    XmlDocumentPtr m_catalogueDocument;
    QPointer<Tfrmjcsz> m_gradeChooser;
    QPointer<ProfileChooser> m_profileChooser;
};
