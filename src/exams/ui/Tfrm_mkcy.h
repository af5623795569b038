#pragma once
// Tfrm_mkcy (mkcy = 每课测验, the per-lesson test) of every book but 3 and 5:
// the lesson's questions from the book's question bank laid out as one paper
// that fills the main window's content panel. A clock counts in the main
// window's time label; "交卷" marks and scores the paper and opens the result
// panel with the answer list; "打印" previews the paper as it stands, "背景"
// recolours it and "手写板" opens or closes the handwriting pad.

#include "exams/ui/LessonTestWindow.h"

#include <QPointer>
#include <QPrintPreviewDialog>
#include <QTimer>

#include <functional>
#include <optional>

class PaperView;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
struct ShellServices;

class Tfrm_mkcy final : public LessonTestWindow
{
    Q_OBJECT

public:
    explicit Tfrm_mkcy(ShellServices &services, QWidget *parent = nullptr);
    ~Tfrm_mkcy() override;

    // Handed over by the main window before it shows the window.
    void setTitleText(const QString &text);     // "【" + lesson + "】测验"
    void setLessonKey(const QString &key);      // "c" + unit + "s" + lesson
    void setQuestionFile(const QString &name);  // "LessonTest" + N

    bool isTestRunning() const override;
    bool isHandedIn() const { return m_handedIn; }
    // The score shown after hand-in; none before, and none for a paper
    // without a graded answer.
    std::optional<int> score() const { return m_score; }

    // The print set-up: A4 landscape, margins of 12.7 mm.
    static void setUpPrinter(QPrinter &printer);
    // Paints the paper as it stands onto pages of `page` (the painter's
    // coordinates), scaled to the page width; returns the pages painted.
    int paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage);
    // The print preview while it is open.
    QPrintPreviewDialog *printPreview() const;

    QLabel *lblbiaoti = nullptr;
    PaperView *ScrollBox1 = nullptr;
    QPushButton *btn_jiaojuan = nullptr; // 交卷
    QPushButton *btn_print = nullptr;    // 打印
    QPushButton *btn_bg = nullptr;       // 背景
    QPushButton *btn_hand = nullptr;     // 手写板
    QWidget *pnl_result = nullptr;
    QLabel *lbl_score = nullptr;
    QLabel *lbl_right = nullptr;
    QLabel *lbl_wrong = nullptr;
    QPlainTextEdit *AnswerKeyMemo = nullptr;

    QTimer Timer1; // the time counter, once a second
    int TimeCount = 0;

    void FormShow();
    void Timer1Timer();
    void btn_jiaojuanClick();
    void btn_printClick();
    void btn_bgClick();
    void btn_handClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createPaper();
    void createButtons();
    void createResultPanel();
    void layOutFrame();
    void placeButtons();

    ShellServices &m_services;
    QString m_lessonKey;
    QString m_questionFile;
    int m_resultWidth = 0;
    bool m_shown = false;
    bool m_handedIn = false;
    std::optional<int> m_score;
    QPointer<QPrintPreviewDialog> m_preview;
};
