#include "app/TestWindows.h"

#include "app/MainWindowWidgets.h"
#include "catalogue/BookRules.h"
#include "catalogue/ProgramState.h"
#include "exams/PaperFiles.h"
#include "exams/QuestionBank.h"
#include "exams/ui/LessonTestWindow.h"
#include "exams/ui/TFrm_Chinese_LessonTest_Preview.h"
#include "exams/ui/Tfrm_mkcy.h"
#include "exams/ui/Tfrm_shijuan.h"
#include "exams/ui/Tfrm_shijuan2.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

TestWindows::TestWindows(QMainWindow *window, MainWindowWidgets &ui, ShellServices &services, ShellRequests &requests)
    : QObject(window)
    , m_window(window)
    , m_ui(ui)
    , m_services(services)
    , m_requests(requests)
{
}

TestWindows::~TestWindows()
{
    // The windows hold the services: they go first.
    delete m_mkcy;
    delete m_chineseTest;
    delete m_paper;
}

PaperTestWindow *TestWindows::paperWindow() const
{
    return m_paper;
}

void TestWindows::hideTest(LessonTestWindow *window)
{
    window->hide();
    m_ui.pnltime->hide();
    m_ui.pnltime->setText(u"计时开始"_s);
}

void TestWindows::setLessonTestWindows(LessonTestWindow *test, LessonTestWindow *variant)
{
    m_lessonTest = test;
    m_lessonTestVariant = variant;
}

bool TestWindows::leaveRunningTest(const QString &caption, bool forWordLearning)
{
    for (const QPointer<LessonTestWindow> &window : {m_lessonTest, m_lessonTestVariant, m_mkcy, m_chineseTest}) {
        if (!window || !window->isVisible() || !window->isTestRunning())
            continue;
        const QString text =
            forWordLearning
                ? u"当前正在进行每课测验，您确定要离开测试页面，进入字词学习吗？\r\r点击确定，进入字词学习，点击取消，会停留在当前测试的页面中。"_s
                : u"当前正在进行每课测验，您确定要离开测试页面，进入["_s + caption + u"]？"_s + u"\r\r"_s
                      + u"点击确定，进入["_s + caption + u"]，点击取消，会停留在当前测试的页面中。"_s;
        const QString title = forWordLearning ? u"确定要进入字词学习吗？"_s : u"确定要取消当前课文的测试吗？"_s;
        if (m_services.dialogs.question(m_window, title, text) != Dialogs::Answer::Ok) {
            // The child stays in the test: its button goes down again.
            m_ui.releaseGroup(m_ui.groupB);
            m_ui.tbtest->setChecked(true);
            return false;
        }
        hideTest(window);
    }
    return true;
}

void TestWindows::hideLessonTests()
{
    for (const QPointer<LessonTestWindow> &window : {m_lessonTest, m_lessonTestVariant, m_mkcy, m_chineseTest}) {
        if (window && window->isVisible())
            hideTest(window);
    }
}

void TestWindows::openLessonTest()
{
    // Books 3 and 5 number their questions by the second table and have a window of their own.
    const bool secondTable = BookRules::UsesSecondTypeTable(m_services.state.currentBook);
    QPointer<LessonTestWindow> &open = secondTable ? m_chineseTest : m_mkcy;
    delete open;
    LessonTestFrame *window = nullptr;
    if (secondTable) {
        auto *chinese = new TFrm_Chinese_LessonTest_Preview(m_services, m_ui.pnl_rszc);
        chinese->setPaperFolder(u"book"_s + QString::number(m_services.state.currentBook));
        window = chinese;
    } else {
        window = new Tfrm_mkcy(m_services, m_ui.pnl_rszc);
    }
    window->setTitleText(u"【"_s + m_services.state.lessonTitle + u"】测验"_s);
    window->setLessonKey(LessonTestKey(m_services.state.currentUnit, m_services.state.currentLesson));
    window->setQuestionFile(LessonTestFileName(m_services.state.currentBook));
    open = window;
    window->show();
    window->raise();
    window->lblbiaoti->raise();
}

// The paper covers the whole window, toolbar and status bar included, until
// it closes.
void TestWindows::openPaper(int book, const QString &paperName)
{
    hideLessonTests();
    delete m_paper;
    m_ui.pnl_shijuan->move(-5000, 0);
    const bool tableB = PaperUsesTableB(book);
    PaperTestWindow *window = tableB ? static_cast<PaperTestWindow *>(new Tfrm_shijuan2(m_services, m_ui.pnl_shijuan))
                                     : new Tfrm_shijuan(m_services, m_ui.pnl_shijuan);
    window->setPaperName(paperName);
    window->setPaperFolder(PaperFolderName(book));
    window->setTitleText(PaperTitle(book, paperName));
    window->lbl_time->setText(u"计时开始"_s);
    connect(window, &QObject::destroyed, this, [this, tableB] { paperClosed(tableB); });
    m_paper = window;
    m_ui.pnl_shijuan->resize(m_window->size());
    m_ui.pnl_shijuan->show();
    m_ui.pnl_shijuan->raise();
    window->show();
    m_ui.pnl_shijuan->move(0, 0);
    m_window->statusBar()->hide();
}

void TestWindows::paperClosed(bool tableB)
{
    m_ui.pnl_shijuan->hide();
    m_window->statusBar()->show();
    if (tableB && m_ui.tbtest->isChecked())
        m_requests.showTimeText(m_ui.pnltime->text());
}
