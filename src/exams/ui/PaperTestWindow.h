#pragma once
// The frame of a comprehensive test paper (综合测试), shared by Tfrm_shijuan
// and Tfrm_shijuan2 (shijuan = 试卷, test paper): it covers the main window
// like a sheet of exam paper, with a toolbar at the top ("  背  景  ",
// "手 写 板", "  打   印  ", "说　明", "   交  卷   ", "  退  出  " and its own
// time label), the paper below it between a title with a dotted line and a
// footer, and the result panel on the right once the paper is handed in.
// A paper deducts the points of every wrong answer from 100, explains its
// judging rules on request, and is handed in once.

#include "exams/AnswerSheet.h"
#include "exams/ui/PaperView.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QToolButton;
class TestResultPanel;
struct ShellServices;

class PaperTestWindow : public QWidget
{
    Q_OBJECT

public:
    ~PaperTestWindow() override;

    // Handed over by the main window before it shows the window.
    void setPaperName(const QString &name);
    virtual void setPaperFolder(const QString &folder); // "book" + N
    virtual void setTitleText(const QString &text);
    QString paperName() const { return m_paperName; }
    QString paperFolder() const { return m_paperFolder; }

    bool isHandedIn() const { return m_handedIn; }
    // 100 less the points of the wrong answers; none before hand-in.
    std::optional<int> score() const { return m_score; }

    QWidget *ToolBar1 = nullptr; // the toolbar
    QToolButton *btn_bg = nullptr;       // "  背  景  "
    QToolButton *btn_hand = nullptr;     // "手 写 板"
    QToolButton *btn_print = nullptr;    // "  打   印  "
    QToolButton *btn_info = nullptr;     // "说　明"
    QToolButton *btn_jiaojuan = nullptr; // "   交  卷   "
    QToolButton *btn_exit = nullptr;     // "  退  出  "
    QLabel *lbl_time = nullptr;      // the paper's own clock
    PaperView *ScrollBox1 = nullptr; // the paper
    QLabel *lblbiaoti = nullptr;     // the title
    QWidget *Shape1 = nullptr;      // the dotted line under the title
    QWidget *pnl_bottom = nullptr;  // the empty band under the last question
    QWidget *Shape2 = nullptr;      // the dotted line above the footer
    QLabel *pnl_footer = nullptr;            // book, paper, 姓名 and 得分 lines
    TestResultPanel *pnl_result = nullptr;   // 测试情况, from hand-in
    QPlainTextEdit *AnswerKeyMemo = nullptr; // 题目答案, the answer list

    QTimer Timer1; // the time counter, once a second
    int TimeCount = 0; // seconds counted

    void FormShow();          // reads the paper file and builds the paper
    void Timer1Timer();       // one second more
    void btn_jiaojuanClick(); // 交卷: marks, counts and scores, once
    void btn_infoClick();     // 说明: the judging rules
    void btn_bgClick();       // 背景: the paper's colour
    void btn_handClick();     // 手写板: opens or closes the pad
    void btn_exitClick();     // 退出
    virtual void btn_printClick() = 0;

protected:
    PaperTestWindow(ShellServices &services, const PaperView::Style &style, const QColor &timeColour,
                    QWidget *parent);

    // The questions of the paper file, once read.
    const QList<TestQuestion> &questions() const { return m_questions; }
    // The frame laid out again: the window's size or the result panel changed.
    virtual void frameLaidOut() {}
    int resultWidth() const { return m_resultWidth; }
    ShellServices &services() const { return m_services; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createToolBar(const QColor &timeColour);
    void createPaper();
    void layOutFrame();
    void layOutPaperFrame();

    ShellServices &m_services;
    QString m_paperName;
    QString m_paperFolder;
    int m_resultWidth = 0;
    bool m_shown = false;
    bool m_handedIn = false;
    std::optional<int> m_score;
    QList<TestQuestion> m_questions;
};
