/*
 * Sets up the "每课测验" window as a LessonTestFrame with its own title label, the plain lesson-test
 * paper style, the lesson-test colour and the question-bank failure text. The frame is handed a
 * PaperAsItStands for printing, and setUpPrinter, paintPaper and printPreview forward to it;
 * paperPrinting casts printing() back to that type, which holds because this constructor creates
 * it.
 */
#include "exams/ui/Tfrm_mkcy.h"

#include "catalogue/ProgramState.h"
#include "exams/ui/LessonTestPrinting.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The title: "宋体" 33 pixels, bold, dark red, centred.
QLabel *createTitle(QWidget *paper)
{
    auto *title = new QLabel(paper);
    title->setObjectName(u"lblbiaoti"_s);
    title->setAlignment(Qt::AlignCenter);
    QFont font(u"宋体"_s);
    font.setPixelSize(33);
    font.setBold(true);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor(204, 0, 0));
    title->setPalette(palette);
    return title;
}

// Pictures from the "rj" folder whatever the edition, listening on the word channel.
PaperView::Style paperStyle(const QString &, const QString &, SoundChannel *)
{
    // The folder, edition and channel arguments are ignored: every call returns the same
    // lessonTest style.
    return PaperView::Style::lessonTest();
}

LessonTestStyle mkcyStyle()
{
    LessonTestStyle style;
    style.objectName = u"frm_mkcy"_s;
    style.windowTitle = u"每课测验"_s;
    style.paper = paperStyle;
    style.createTitle = createTitle;
    style.titleHeight = 89;
    style.colour = &TestPaperLook::lessonTestColor;
    style.failure = QuestionBankFailure;
    return style;
}

} // namespace

Tfrm_mkcy::Tfrm_mkcy(ShellServices &services, QWidget *parent)
    : LessonTestFrame(services, mkcyStyle(), std::make_unique<PaperAsItStands>(), parent)
{
}

Tfrm_mkcy::~Tfrm_mkcy() = default;

PaperAsItStands &Tfrm_mkcy::paperPrinting() const
{
    return static_cast<PaperAsItStands &>(printing());
}

void Tfrm_mkcy::setUpPrinter(QPrinter &printer)
{
    PaperAsItStands::setUpPrinter(printer);
}

int Tfrm_mkcy::paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage)
{
    // Returns what PaperAsItStands::paintPaper returns; `newPage` is passed through for it to
    // start further pages.
    return paperPrinting().paintPaper(painter, page, newPage);
}

QPrintPreviewDialog *Tfrm_mkcy::printPreview() const
{
    return printing().preview();
}
