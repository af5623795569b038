#pragma once
// The program's style: the platform's own, except that the toolbar's overflow
// button draws the program's chevron. The style's built-in one is a PNG, and
// reading the first PNG loads every image format plugin installed, a good part
// of the start-up time; the program's own are kept as bare pixels.

#include <QProxyStyle>

class ShellStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
