#include "app/ShellStyle.h"

#include "app/ShellIcons.h"

using namespace Qt::StringLiterals;

QIcon ShellStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return shellIcon(u"more_h"_s);
    if (icon == SP_ToolBarVerticalExtensionButton)
        return shellIcon(u"more_v"_s);
    return QProxyStyle::standardIcon(icon, option, widget);
}
