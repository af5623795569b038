#include "app/ShellStyle.h"

#include <QIcon>

using namespace Qt::StringLiterals;

QIcon ShellStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(u":/icons/more_h.svg"_s);
    if (icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(u":/icons/more_v.svg"_s);
    return QProxyStyle::standardIcon(icon, option, widget);
}
