// The two ways a lesson-test window prints: the paper on screen, or a print
// copy of its questions at a chosen font size.
#include "exams/ui/LessonTestPrinting.h"

#include "exams/ui/LessonTestFrame.h"
#include "exams/ui/PrintCopy.h"
#include "platform/ui/PagedPrint.h"
#include "platform/ui/ShellServices.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

void PaperAsItStands::print()
{
    m_window->ScrollBox1->verticalScrollBar()->setValue(0);
    // m_preview is a QPointer and the dialog deletes itself on close, so preview() turns null once
    // it is gone.
    m_preview = OpenPrintPreview(m_window, u"打印预览"_s, u"晨读乐园"_s,
                                 [this](QPainter &painter, const QRectF &page, const std::function<bool()> &newPage) {
                                     return paintPaper(painter, page, newPage);
                                 });
}

void PaperAsItStands::setUpPrinter(QPrinter &printer)
{
    SetUpPaperPrinter(printer, u"晨读乐园"_s);
}

int PaperAsItStands::paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage)
{
    return PaintPaper(painter, *m_window->ScrollBox1->paper(), page, newPage);
}

void PrintCopyAtFontSize::attach(LessonTestFrame &window)
{
    LessonTestPrinting::attach(window);
    m_menu = CreatePrintFontMenu(&window);
    // Each menu action carries its font size in its data; a value that is not a number reaches
    // printWithFontSize as 0.
    QObject::connect(m_menu, &QMenu::triggered, &window,
                     [this](QAction *action) { printWithFontSize(action->data().toInt()); });
}

void PrintCopyAtFontSize::print()
{
    QPushButton *button = m_window->btn_print;
    // The menu drops down from the print button's bottom-left corner; printing waits until a size
    // is chosen.
    m_menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void PrintCopyAtFontSize::printWithFontSize(int size)
{
    // A new print copy is made for each chosen size, from the window's title text and questions,
    // with pictures from the paper style's folder.
    auto *copy = new PrintCopy(m_window->services().paths, m_window->paperStyle().pictureFolder);
    copy->build(m_window->lblbiaoti->text(), m_window->questions(), size);
    m_preview = PreviewPrintCopy(m_window, copy);
}

PrintCopy *PrintCopyAtFontSize::printCopy() const
{
    // The copy is looked up among the preview's children, so this is null while no preview is
    // open.
    return m_preview ? m_preview->findChild<PrintCopy *>() : nullptr;
}
