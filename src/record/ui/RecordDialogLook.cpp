/*
 * Gives a record window its paper fill, 20-pixel 楷体 and one button style sheet that covers every
 * push button under it. Buttons are made with object names so they can be found.
 */
#include "record/ui/RecordDialogLook.h"

#include "platform/ui/Look.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

void SetRecordDialogLook(QWidget *dialog)
{
    Look::setFill(dialog, QColor(0xFF, 0xF8, 0xE7));
    dialog->setFont(Look::pixelFont(u"楷体"_s, 20));
    // The sheet on the dialog reaches all of its descendant push buttons, including their checked
    // and disabled states.
    dialog->setStyleSheet(u"QPushButton { padding: 6px 14px; min-height: 30px; border: 2px solid #E6BE8A;"
                          u" border-radius: 10px; background: white; color: #5D4037; }"
                          u"QPushButton:hover { background: #FFF1D6; }"
                          u"QPushButton:checked { background: #FF8F00; border-color: #FF8F00; color: white; }"
                          u"QPushButton:disabled { color: #BCAAA4; border-color: #EFE4D6; }"_s);
}

QPushButton *RecordButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Keeps the button from becoming the dialog's default, so Enter does not press it.
    button->setAutoDefault(false);
    return button;
}
