#include "exams/ui/Tfrm_shijuan2.h"

#include "catalogue/ProgramState.h"
#include "platform/ui/ShellServices.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Table-B papers are laid out by the family-B view; until it serves this
// window no question of the file is drawn with the table-A rules.
PaperView::Style tableBStyle(const QString &editionCode)
{
    PaperView::Style style = PaperView::Style::paper(editionCode);
    style.highestType = 0;
    style.marks.blankWrongOffset = -20;
    return style;
}

} // namespace

Tfrm_shijuan2::Tfrm_shijuan2(ShellServices &services, QWidget *parent)
    : PaperTestWindow(services, tableBStyle(services.state.editionCode), QColor(255, 0, 0), parent)
{
    setObjectName(u"frm_shijuan2"_s);
    lblbiaoti_show = new QLabel(ScrollBox1->paper());
    lblbiaoti_show->setObjectName(u"lblbiaoti_show"_s);
    lblbiaoti_show->setAlignment(Qt::AlignCenter);
    lblbiaoti_show->setFont(lblbiaoti->font());
    lblbiaoti_show->setPalette(lblbiaoti->palette());
    lblbiaoti_show->hide();

    pop_print = new QMenu(this);
    pop_print->setObjectName(u"pop_print"_s);
    const auto entry = [this](const QString &caption, int size) {
        QAction *item = pop_print->addAction(caption);
        // The print size, as the menu's entries carry it.
        item->setToolTip(QString::number(size));
        item->setData(size);
    };
    entry(u"采用默认字号"_s, 13);
    pop_print->addSeparator();
    entry(u"采用较小字号"_s, 11);
    entry(u"采用小字号"_s, 9);
    pop_print->addSeparator();
    entry(u"采用稍大字号"_s, 15);
    entry(u"采用大字号"_s, 18);
    btn_print->setMenu(pop_print);
    btn_print->setPopupMode(QToolButton::MenuButtonPopup);
}

void Tfrm_shijuan2::setTitleText(const QString &text)
{
    lblbiaoti->clear();
    lblbiaoti_show->setText(text);
    lblbiaoti_show->show();
    lblbiaoti_show->raise();
}

void Tfrm_shijuan2::paperBuilt()
{
    AnswerKeyMemo->setPlainText(AnswerKeyMemo->toPlainText().replace(u'|', u'，'));
}

// The shown title is as wide as the window less 10, and less the result
// panel once that is open.
void Tfrm_shijuan2::frameLaidOut()
{
    lblbiaoti_show->setGeometry(lblbiaoti->x(), lblbiaoti->y(), width() - resultWidth() - 10, lblbiaoti->height());
}
