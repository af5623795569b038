#pragma once
// How a lesson-test window prints under "打印": Tfrm_mkcy previews the paper
// as it stands (PaperAsItStands); the window of books 3 and 5 offers five
// font sizes and previews a print copy of its questions without answers
// (PrintCopyAtFontSize).

#include <QPointer>
#include <QPrintPreviewDialog>

#include <functional>

class LessonTestFrame;
class PrintCopy;
class QMenu;
class QPainter;
class QPrinter;

class LessonTestPrinting
{
public:
    virtual ~LessonTestPrinting() = default;

    // Once the window has its paper and buttons.
    virtual void attach(LessonTestFrame &window) { m_window = &window; }
    // "打印" was clicked.
    virtual void print() = 0;
    // The print preview while it is open.
    QPrintPreviewDialog *preview() const { return m_preview; }

protected:
    LessonTestFrame *m_window = nullptr;
    QPointer<QPrintPreviewDialog> m_preview;
};

// The paper as it stands, from its top, scaled to the page width.
class PaperAsItStands final : public LessonTestPrinting
{
public:
    void print() override;

    // The print set-up: A4 landscape, margins of 12.7 mm.
    static void setUpPrinter(QPrinter &printer);
    // Paints the paper onto pages of `page` (the painter's coordinates);
    // returns the pages painted.
    int paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage);
};

// The font-size menu under "打印", then the preview of a print copy built at
// the chosen size.
class PrintCopyAtFontSize final : public LessonTestPrinting
{
public:
    void attach(LessonTestFrame &window) override;
    void print() override;

    QMenu *menu() const { return m_menu; }
    // Builds the print copy at a font size and previews it.
    void printWithFontSize(int size);
    // The print copy while its preview is open.
    PrintCopy *printCopy() const;

private:
    QMenu *m_menu = nullptr;
};
