#include "exams/ui/Tfrm_shijuan.h"

#include "catalogue/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PagedPrint.h"
#include "platform/ui/ShellServices.h"

#include <QScrollBar>

using namespace Qt::StringLiterals;

Tfrm_shijuan::Tfrm_shijuan(ShellServices &services, QWidget *parent)
    : PaperTestWindow(services, PaperView::Style::paper(services.state.editionCode), QColor(0, 128, 0), parent)
{
    setObjectName(u"frm_shijuan"_s);
}

int Tfrm_shijuan::paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage)
{
    return PaintPaper(painter, *ScrollBox1->paper(), page, newPage);
}

void Tfrm_shijuan::btn_printClick()
{
    // A paper handed in shows its marks and answers: it is not for printing.
    if (isHandedIn()) {
        services().dialogs.information(this, u"试卷打印说明！"_s,
                                       u"试卷测试完成后不能再打印了！\r\r\r请在试卷测试之前进行试卷打印！"_s);
        return;
    }
    ScrollBox1->verticalScrollBar()->setValue(0);
    m_preview = OpenPrintPreview(this, u"晨读乐园试卷打印"_s, u"晨读乐园"_s,
                                 [this](QPainter &painter, const QRectF &page, const std::function<bool()> &newPage) {
                                     return paintPaper(painter, page, newPage);
                                 });
}
