#pragma once
// What the two per-lesson test windows (Tfrm_mkcy and
// TFrm_Chinese_LessonTest_Preview) have alike: they fill the panel they are
// placed in and follow its size, lay out their paper the first time they
// show (FormShow), and count the time once a second into the main window's
// time label while a test runs, stopping whenever they are hidden. Both have
// the four floating buttons and the result panel.

#include "exams/ui/LessonTestWindow.h"
#include "exams/ui/TestWindowParts.h"

#include <QTimer>

#include <optional>

class PaperView;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TestResultPanel;
struct ShellServices;

class LessonTestFrame : public LessonTestWindow
{
    Q_OBJECT

public:
    explicit LessonTestFrame(ShellServices &services, QWidget *parent = nullptr);
    ~LessonTestFrame() override;

    // Handed over by the main window before it shows the window.
    void setTitleText(const QString &text);    // "【" + lesson + "】测验"
    void setLessonKey(const QString &key);     // "c" + unit + "s" + lesson
    void setQuestionFile(const QString &name); // "LessonTest" + N

    bool isTestRunning() const override;
    bool isHandedIn() const { return m_handedIn; }
    // The score shown after hand-in; none before, and none for a paper
    // without a graded answer.
    std::optional<int> score() const { return m_score; }

    QTimer Timer1; // the time counter, once a second
    int TimeCount = 0; // seconds counted

    QLabel *lblbiaoti = nullptr;     // the title, "【lesson】测验"
    PaperView *ScrollBox1 = nullptr; // the paper

    QPushButton *btn_jiaojuan = nullptr; // 交卷
    QPushButton *btn_print = nullptr;    // 打印
    QPushButton *btn_bg = nullptr;       // 背景
    QPushButton *btn_hand = nullptr;     // 手写板
    QWidget *pnl_result = nullptr;           // the result panel 测试情况
    QLabel *lbl_score = nullptr;             // 成绩
    QLabel *lbl_right = nullptr;             // 做对
    QLabel *lbl_wrong = nullptr;             // 做错
    QPlainTextEdit *AnswerKeyMemo = nullptr; // 题目答案, the answer list

    virtual void FormShow() = 0;
    // Adds a second and shows "用时：MM分SS秒".
    void Timer1Timer();
    // 交卷: marks and scores the paper; 打印; 背景 (the paper's colour).
    virtual void btn_jiaojuanClick() = 0;
    virtual void btn_printClick() = 0;
    virtual void btn_bgClick() = 0;
    // Opens or closes the handwriting pad.
    void btn_handClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The result panel (with a "需核实：" line or not) and over it the buttons.
    void createFrame(bool needsCheckLine);
    void placeButtons();

    ShellServices &m_services;
    FloatingButtons m_buttons;
    TestResultPanel *m_result = nullptr;
    QString m_lessonKey;
    QString m_questionFile;
    bool m_handedIn = false;
    std::optional<int> m_score;

private:
    bool m_shown = false;
};
