#pragma once
// Tfrm_jinfanci_study (jinfanci = 近反词, the synonym and antonym study, "综合训练"
// of the topic chooser): 10, 20 or 30 words drawn from the book's range of the
// chosen word-pair table, each asked with four partners A to D. A word is
// heard when clicked; "交卷" marks every question, counts, scores and shows
// the answer key; "打印" previews the exercise, "背景" recolours it and "返回"
// brings the chooser back. The chooser's study clock runs while it is answered.

#include "topics/PairExercise.h"

#include <QColor>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QRandomGenerator;
class QScrollArea;
class TopicClock;
struct ShellServices;

class Tfrm_jinfanci_study final : public QWidget
{
    Q_OBJECT

public:
    Tfrm_jinfanci_study(ShellServices &services, TopicState &topic, TopicClock &studyClock,
                        QWidget *parent = nullptr);
    ~Tfrm_jinfanci_study() override;

    // The exercise background, kept while the program runs (StudyBackground).
    static QColor StudyBackground;

    // Tests draw from a seeded generator; by default every exercise draws
    // from a freshly seeded one.
    void setRandomSource(QRandomGenerator *random) { m_random = random; }

    // One question on screen: its word line, its answer row and the row's mark.
    struct QuestionRow
    {
        PairQuestion question;
        QLabel *wordLine = nullptr;
        QWidget *answerRow = nullptr;
        QList<QRadioButton *> options;
        int mark = 0; // 100 when the option last clicked is the right one
        QLabel *markPicture = nullptr;
    };
    const QList<QuestionRow> &questions() const { return m_rows; }
    int QuestionCount = 10; // 10, 20 or 30
    QStringList lblist; // the record indices asked, as decimal texts

    QLabel *lblbiaoti = nullptr;       // the title
    QScrollArea *ScrollBox1 = nullptr; // the questions
    QWidget *pnl_button = nullptr;     // the bar of the buttons below
    QRadioButton *rb1 = nullptr; // 10题
    QRadioButton *rb2 = nullptr; // 20题
    QRadioButton *rb3 = nullptr; // 30题
    QPushButton *btnkey = nullptr;   // 交卷
    QPushButton *btnprint = nullptr; // 打印
    QPushButton *btnbg = nullptr;    // 背景
    QPushButton *btnexit = nullptr;  // 返回
    QWidget *pnl_answer = nullptr;      // the result panel, from 交卷
    QLabel *lbl_score = nullptr;        // the score
    QLabel *lbl_right = nullptr;        // right answers
    QLabel *lbl_wrong = nullptr;        // wrong answers
    QPlainTextEdit *memo_key = nullptr; // the answer key

    // The score after hand-in.
    std::optional<int> score() const { return m_score; }
    QWidget *paper() const { return m_paper; }
    QPrintPreviewDialog *printPreview() const { return m_preview; }
    int paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage);

    void FormShow();
    // A new set of questions (题目) on a cleared paper.
    void showtimu();
    void rb1Click(QRadioButton *button); // 10题, 20题 or 30题 chosen
    void btnkeyClick();                  // 交卷
    void btnprintClick();                // 打印
    void btnbgClick();                   // 背景
    void btnexitClick();                 // 返回

Q_SIGNALS:
    // "返回": the chooser shows again.
    void returned();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void createPaper();
    void createButtons();
    void createAnswerPanel();
    void layOutFrame();
    void addQuestion(const PairQuestion &question);
    void optionClicked(int row, int option);
    void playWord(const QString &word);
    void setPaperColour(const QColor &colour);
    void FormMouseWheel(int delta);

    ShellServices &m_services;
    TopicState &m_topic;
    TopicClock &m_studyClock;
    QWidget *m_paper = nullptr;
    QList<QuestionRow> m_rows;
    QStringList m_keyLines;
    int m_nextTop = 0;
    int m_answerWidth = 0;
    bool m_shown = false;
    std::optional<int> m_score;
    QRandomGenerator *m_random = nullptr;
    QButtonGroup *m_counts = nullptr;
    QPointer<QPrintPreviewDialog> m_preview;
};
