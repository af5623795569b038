/*
 * Sets up the Chinese per-lesson test window as a LessonTestFrame: chineseStyle fills in the
 * family-B paper, the window's own listening, the paper title maker, the dotted line, the paper
 * colour and the result panel's paper captions. The frame is handed a PrintCopyAtFontSize as its
 * printing, and copyPrinting casts printing() back to that type, which holds because this
 * constructor is what creates it.
 */
#include "exams/ui/TFrm_Chinese_LessonTest_Preview.h"

#include "catalogue/ProgramState.h"
#include "exams/ui/LessonTestPrinting.h"
#include "exams/ui/PaperTitle.h"

using namespace Qt::StringLiterals;

namespace {

LessonTestStyle chineseStyle()
{
    LessonTestStyle style;
    style.objectName = u"Frm_Chinese_LessonTest_Preview"_s;
    style.windowTitle = u"语文每课测试"_s;
    style.paper = PaperView::Style::lessonTestB;
    style.ownListening = true;
    style.createTitle = CreatePaperTitle;
    style.titleHeight = 70;
    style.dottedLine = true;
    style.firstQuestionGap = 28;
    style.colour = &TestPaperLook::paperColor;
    style.failure = TestFileFailure;
    style.paperResults = true;
    return style;
}

} // namespace

TFrm_Chinese_LessonTest_Preview::TFrm_Chinese_LessonTest_Preview(ShellServices &services, QWidget *parent)
    : LessonTestFrame(services, chineseStyle(), std::make_unique<PrintCopyAtFontSize>(), parent)
{
}

TFrm_Chinese_LessonTest_Preview::~TFrm_Chinese_LessonTest_Preview() = default;

PrintCopyAtFontSize &TFrm_Chinese_LessonTest_Preview::copyPrinting() const
{
    return static_cast<PrintCopyAtFontSize &>(printing());
}

QMenu *TFrm_Chinese_LessonTest_Preview::printMenu() const
{
    return copyPrinting().menu();
}

PrintCopy *TFrm_Chinese_LessonTest_Preview::printCopy() const
{
    return copyPrinting().printCopy();
}

QPrintPreviewDialog *TFrm_Chinese_LessonTest_Preview::printPreview() const
{
    return printing().preview();
}

void TFrm_Chinese_LessonTest_Preview::printWithFontSize(int size)
{
    copyPrinting().printWithFontSize(size);
}
