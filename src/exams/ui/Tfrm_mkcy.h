#pragma once
// Tfrm_mkcy (mkcy = 每课测验, the per-lesson test) of every book but 3 and 5:
// the lesson's questions from the book's question bank laid out as one paper
// that fills the main window's content panel. A clock counts in the main
// window's time label; "交卷" marks and scores the paper and opens the result
// panel with the answer list; "打印" previews the paper as it stands, "背景"
// recolours it and "手写板" opens or closes the handwriting pad.

#include "exams/ui/LessonTestFrame.h"

#include <functional>

class PaperAsItStands;
class QPainter;
class QPrintPreviewDialog;
class QPrinter;
struct ShellServices;

class Tfrm_mkcy final : public LessonTestFrame
{
    Q_OBJECT

public:
    explicit Tfrm_mkcy(ShellServices &services, QWidget *parent = nullptr);
    ~Tfrm_mkcy() override;

    // The print set-up: A4 landscape, margins of 12.7 mm.
    static void setUpPrinter(QPrinter &printer);
    // Paints the paper as it stands onto pages of `page` (the painter's
    // coordinates), scaled to the page width; returns the pages painted.
    int paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage);
    // The print preview while it is open.
    QPrintPreviewDialog *printPreview() const;

private:
    PaperAsItStands &paperPrinting() const;
};
