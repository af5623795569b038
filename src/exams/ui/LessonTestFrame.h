#pragma once
// The per-lesson test window, one class for both its looks: it fills the
// panel it is placed in and follows its size, lays out its paper the first
// time it shows (FormShow), and counts the time once a second into the main
// window's time label while a test runs, stopping whenever it is hidden. It
// has the four floating buttons and the result panel. What differs on screen
// is its LessonTestStyle, what differs in printing its LessonTestPrinting;
// Tfrm_mkcy and TFrm_Chinese_LessonTest_Preview are the two windows made of it.

#include "exams/QuestionBank.h"
#include "exams/ui/LessonTestWindow.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/TestWindowParts.h"

#include <QTimer>

#include <memory>
#include <optional>

class LessonTestPrinting;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SoundChannel;
class TestResultPanel;
struct ShellServices;
struct TestPaperLook;

// What differs on screen between the lesson-test windows.
struct LessonTestStyle
{
    QString objectName;
    QString windowTitle;
    // The paper's style from the edition, the book's folder ("book" + N) and
    // the window's listening channel.
    PaperView::Style (*paper)(const QString &editionCode, const QString &paperFolder,
                              SoundChannel *listening) = nullptr;
    // The window plays its listening files on a channel of its own.
    bool ownListening = false;
    // Makes the title ("lblbiaoti") on the paper; the height it takes.
    QLabel *(*createTitle)(QWidget *paper) = nullptr;
    int titleHeight = 0;
    // The head of a family-B paper: the title as wide as the paper and a
    // dotted line under it, the first question this far below the line.
    bool dottedLine = false;
    int firstQuestionGap = 0;
    // The paper's colour in the test look, and what a file that cannot be
    // read is called in the message.
    unsigned TestPaperLook::*colour = nullptr;
    LoadFailureText (*failure)() = nullptr;
    // The paper windows' result panel (spaced captions, a "需核实：" line):
    // answers that need checking count as right, and the grading is
    // explained after hand-in.
    bool paperResults = false;
};

class LessonTestFrame : public LessonTestWindow
{
    Q_OBJECT

public:
    LessonTestFrame(ShellServices &services, const LessonTestStyle &style, std::unique_ptr<LessonTestPrinting> printing,
                    QWidget *parent = nullptr);
    ~LessonTestFrame() override;

    // Handed over by the main window before it shows the window.
    void setTitleText(const QString &text);    // "【" + lesson + "】测验"
    void setLessonKey(const QString &key);     // "c" + unit + "s" + lesson
    void setQuestionFile(const QString &name); // "LessonTest" + N
    // The folder of pictures and listening files ("book" + N; at first the current book's).
    void setPaperFolder(const QString &name);

    bool isTestRunning() const override;
    bool isHandedIn() const { return m_handedIn; }
    // The score shown after hand-in; none before, and none for a paper
    // without a graded answer.
    std::optional<int> score() const { return m_score; }

    // What the print strategies print from.
    ShellServices &services() const { return m_services; }
    const QList<TestQuestion> &questions() const { return m_questions; }
    PaperView::Style paperStyle() const;

    QTimer Timer1; // the time counter, once a second
    int TimeCount = 0; // seconds counted

    QLabel *lblbiaoti = nullptr;     // the title, "【lesson】测验"
    QWidget *shpline = nullptr;      // the dotted line under it (family B)
    PaperView *ScrollBox1 = nullptr; // the paper

    QPushButton *btn_jiaojuan = nullptr; // 交卷
    QPushButton *btn_print = nullptr;    // 打印
    QPushButton *btn_bg = nullptr;       // 背景
    QPushButton *btn_hand = nullptr;     // 手写板
    QWidget *pnl_result = nullptr;           // the result panel 测试情况
    QLabel *lbl_score = nullptr;             // 成绩
    QLabel *lbl_right = nullptr;             // 做对
    QLabel *lbl_wrong = nullptr;             // 做错
    QLabel *lbl_check = nullptr;             // 需核实 (the paper windows' results)
    QPlainTextEdit *AnswerKeyMemo = nullptr; // 题目答案, the answer list

    void FormShow();
    // Adds a second and shows "用时：MM分SS秒".
    void Timer1Timer();
    // 交卷: marks and scores the paper; 打印; 背景 (the paper's colour).
    void btn_jiaojuanClick();
    void btn_printClick();
    void btn_bgClick();
    // Opens or closes the handwriting pad.
    void btn_handClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    LessonTestPrinting &printing() const { return *m_printing; }

    std::unique_ptr<SoundChannel> m_listening;

private:
    void createPaper();
    void createFrame();
    void layOutFrame();
    void placeButtons();

    ShellServices &m_services;
    const LessonTestStyle m_style;
    std::unique_ptr<LessonTestPrinting> m_printing;
    FloatingButtons m_buttons;
    TestResultPanel *m_result = nullptr;
    QString m_lessonKey;
    QString m_questionFile;
    QString m_paperFolder;
    QList<TestQuestion> m_questions;
    int m_resultWidth = 0;
    bool m_handedIn = false;
    std::optional<int> m_score;
    bool m_shown = false;
};
