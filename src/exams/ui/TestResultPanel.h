#pragma once
// The result panel of the test windows, dark red on the right of the paper:
// "测试情况", the score, the right and wrong counts (the paper windows also
// the answers that need checking, "需核实："), and under "题目答案" the answer
// list. It opens at hand-in; until then its window keeps it 0 pixels wide.

#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;
struct HandInResult;

// Its width once open.
inline constexpr int kResultPanelWidth = 200;

class TestResultPanel final : public QWidget
{
    Q_OBJECT

public:
    // The paper windows write "成　绩：", "做　对：", "做　错：" and add the
    // "需核实：" line; Tfrm_mkcy writes "成绩：", "做对：", "做错：".
    TestResultPanel(bool paperCaptions, QWidget *parent);

    // The counts, each as the number + "题", and the score + "分" (nothing
    // when there is no score to give).
    void showResult(const HandInResult &result, std::optional<int> score);

    QLabel *lbl_score = nullptr; // 成绩
    QLabel *lbl_right = nullptr; // 做对
    QLabel *lbl_wrong = nullptr; // 做错
    QLabel *lbl_check = nullptr; // the paper windows only
    QPlainTextEdit *AnswerKeyMemo = nullptr; // 题目答案
};
