#pragma once
// The head of a family-B or comprehensive paper: its title label ("微软雅黑"
// 37 pixels, black, centred) and the dotted line drawn under it.

#include <QWidget>

class QLabel;

// Named "lblbiaoti".
QLabel *CreatePaperTitle(QWidget *parent);

// A dotted line in RGB(16,119,158) across the middle of the widget.
class DottedLine final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
