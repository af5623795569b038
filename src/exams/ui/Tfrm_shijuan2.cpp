#include "exams/ui/Tfrm_shijuan2.h"

#include "catalogue/ProgramState.h"
#include "exams/ui/PrintCopy.h"
#include "platform/ui/ShellServices.h"

#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A table-B paper: laid out as the lesson tests of books 3 and 5, listening
// on WordSoundStream, marked and scored by the paper rules.
PaperView::Style tableBPaperStyle(const QString &editionCode, const QString &paperFolder)
{
    PaperView::Style style = PaperView::Style::lessonTestB(editionCode, paperFolder, nullptr);
    style.marks.blankWrongOffset = -20;
    return style;
}

} // namespace

Tfrm_shijuan2::Tfrm_shijuan2(ShellServices &services, QWidget *parent)
    : PaperTestWindow(services,
                      tableBPaperStyle(services.state.editionCode, u"book"_s + QString::number(services.state.currentBook)),
                      QColor(255, 0, 0), parent)
{
    setObjectName(u"frm_shijuan2"_s);
    lblbiaoti_show = new QLabel(ScrollBox1->paper());
    lblbiaoti_show->setObjectName(u"lblbiaoti_show"_s);
    lblbiaoti_show->setAlignment(Qt::AlignCenter);
    lblbiaoti_show->setFont(lblbiaoti->font());
    lblbiaoti_show->setPalette(lblbiaoti->palette());
    lblbiaoti_show->hide();

    pop_print = CreatePrintFontMenu(this);
    pop_print->setObjectName(u"pop_print"_s);
    connect(pop_print, &QMenu::triggered, this, [this](QAction *action) { printWithFontSize(action->data().toInt()); });
    btn_print->setMenu(pop_print);
    btn_print->setPopupMode(QToolButton::MenuButtonPopup);
}

void Tfrm_shijuan2::setPaperFolder(const QString &folder)
{
    PaperTestWindow::setPaperFolder(folder);
    ScrollBox1->setStyle(tableBPaperStyle(services().state.editionCode, folder));
}

void Tfrm_shijuan2::setTitleText(const QString &text)
{
    lblbiaoti->clear();
    lblbiaoti_show->setText(text);
    lblbiaoti_show->show();
    lblbiaoti_show->raise();
}

void Tfrm_shijuan2::printWithFontSize(int fontSize)
{
    auto *copy = new PrintCopy(services().paths, ScrollBox1->style().pictureFolder);
    copy->build(lblbiaoti_show->text(), questions(), fontSize);
    m_preview = PreviewPrintCopy(this, copy);
    connect(m_preview, &QObject::destroyed, this, [this] { m_preview = nullptr; });
}

PrintCopy *Tfrm_shijuan2::printCopy() const
{
    return m_preview ? m_preview->findChild<PrintCopy *>() : nullptr;
}

// The shown title is as wide as the window less 10, and less the result
// panel once that is open.
void Tfrm_shijuan2::frameLaidOut()
{
    lblbiaoti_show->setGeometry(lblbiaoti->x(), lblbiaoti->y(), width() - resultWidth() - 10, lblbiaoti->height());
}
