#pragma once
// TFrm_Chinese_LessonTest_Preview ("语文每课测试"), the per-lesson test of books
// 3 and 5: the lesson's questions from the book's test file laid out as a
// family-B paper (wrapped texts with measured blanks, listening buttons on
// the window's own channel, media options, passages) in the paper colour.
// The clock counts in the main window's time label; "交卷" marks and scores
// the paper, counting answers that need checking as right, opens the result
// panel with its "需核实：" line and explains the grading; "打印" offers five
// font sizes and previews a print copy of the paper without answers.

#include "exams/ui/LessonTestFrame.h"

class PrintCopy;
class PrintCopyAtFontSize;
class QMenu;
class QPrintPreviewDialog;
class SoundChannel;
struct ShellServices;

class TFrm_Chinese_LessonTest_Preview final : public LessonTestFrame
{
    Q_OBJECT

public:
    explicit TFrm_Chinese_LessonTest_Preview(ShellServices &services, QWidget *parent = nullptr);
    ~TFrm_Chinese_LessonTest_Preview() override;

    // The window's own listening channel.
    SoundChannel &listening() const { return *m_listening; }
    // The font-size menu of "打印", the print copy and its preview while open.
    QMenu *printMenu() const;
    PrintCopy *printCopy() const;
    QPrintPreviewDialog *printPreview() const;
    // Builds the print copy at a font size and previews it.
    void printWithFontSize(int size);

private:
    PrintCopyAtFontSize &copyPrinting() const;
};
