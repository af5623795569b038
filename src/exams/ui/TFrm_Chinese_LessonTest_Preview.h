#pragma once
// TFrm_Chinese_LessonTest_Preview ("语文每课测试"), the per-lesson test of books
// 3 and 5: the lesson's questions from the book's test file laid out as a
// family-B paper (wrapped texts with measured blanks, listening buttons on
// the window's own channel, media options, passages) in the paper colour.
// The clock counts in the main window's time label; "交卷" marks and scores
// the paper, counting answers that need checking as right, opens the result
// panel with its "需核实：" line and explains the grading; "打印" offers five
// font sizes and previews a print copy of the paper without answers.

#include "exams/QuestionBank.h"
#include "exams/ui/LessonTestFrame.h"

#include <memory>
#include <optional>

class PaperView;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPrintPreviewDialog;
class QPushButton;
class SoundChannel;
class PrintCopy;
struct ShellServices;

class TFrm_Chinese_LessonTest_Preview final : public LessonTestFrame
{
    Q_OBJECT

public:
    explicit TFrm_Chinese_LessonTest_Preview(ShellServices &services, QWidget *parent = nullptr);
    ~TFrm_Chinese_LessonTest_Preview() override;

    // Handed over by the main window with the title, the lesson key and the
    // question file: the folder of pictures and listening files.
    void setPaperFolder(const QString &name); // "book" + N

    // The window's own listening channel.
    SoundChannel &listening() const { return *m_listening; }
    // The font-size menu of "打印", the print copy and its preview while open.
    QMenu *printMenu() const { return m_printMenu; }
    PrintCopy *printCopy() const;
    QPrintPreviewDialog *printPreview() const { return m_preview; }
    // Builds the print copy at a font size and previews it.
    void printWithFontSize(int size);

    QWidget *shpline = nullptr; // the dotted line under the title
    QLabel *lbl_check = nullptr; // 需核实: the answers that need checking

    void FormShow() override;
    void btn_jiaojuanClick() override;
    void btn_printClick() override;
    void btn_bgClick() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createPaper();
    void layOutFrame();

    std::unique_ptr<SoundChannel> m_listening;
    QMenu *m_printMenu = nullptr;
    QString m_paperFolder;
    QList<TestQuestion> m_questions;
    int m_resultWidth = 0;
    QPrintPreviewDialog *m_preview = nullptr;
};
