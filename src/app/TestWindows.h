#pragma once
// The test windows the main window opens: the per-lesson test in the content
// panel (Tfrm_mkcy, or the window of books 3 and 5) and the comprehensive
// paper over the whole window. It asks before a running lesson test is left,
// hides the tests when another mode opens, and brings back the status bar and
// the test's time when a paper closes.

#include "platform/ui/ModeLifecycle.h"

#include <QObject>
#include <QPointer>

class Dialogs;
class LessonTestWindow;
class PaperTestWindow;
class QMainWindow;
class ShellRequests;
struct MainWindowWidgets;
struct ProgramState;
struct ShellServices;

class TestWindows final : public QObject, public ModeLifecycle
{
    Q_OBJECT

public:
    TestWindows(QMainWindow *window, MainWindowWidgets &ui, ShellServices &services, ShellRequests &requests);
    ~TestWindows() override;

    // Windows made elsewhere that count as lesson tests too (tests hand them in).
    void setLessonTestWindows(LessonTestWindow *test, LessonTestWindow *variant);
    // Asks before a running lesson test is left for the entry `caption`; false
    // when the child stays (the test's button goes down again).
    bool leaveRunningTest(const QString &caption, bool forWordLearning);
    void hideLessonTests();
    // A new test of the current lesson, replacing the one open.
    void openLessonTest();
    void enter(int) override { openLessonTest(); }
    void leave() override { hideLessonTests(); }
    // Opens a paper over the whole window; its close brings the window back.
    void openPaper(int book, const QString &paperName);
    PaperTestWindow *paperWindow() const;

private:
    void paperClosed(bool tableB);
    void hideTest(LessonTestWindow *window);

    QMainWindow *m_window;
    MainWindowWidgets &m_ui;
    ShellServices &m_services;
    ShellRequests &m_requests;
    QPointer<LessonTestWindow> m_lessonTest;
    QPointer<LessonTestWindow> m_lessonTestVariant;
    QPointer<LessonTestWindow> m_mkcy;        // made by openLessonTest()
    QPointer<LessonTestWindow> m_chineseTest; // its books 3 and 5 counterpart
    QPointer<PaperTestWindow> m_paper;
};
