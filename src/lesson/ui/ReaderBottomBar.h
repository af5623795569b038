#pragma once
// The bottom bar of the lesson page reader (`pnlbottom`): "缩放与变速",
// "全屏显示"/"退出全屏", "目录", "上一页", "下一页" and "返回", floating centred
// over the foot of the page area.

#include <QWidget>

#include <array>

class QPushButton;

class ReaderBottomBar final : public QWidget
{
    Q_OBJECT

public:
    explicit ReaderBottomBar(QWidget *parent);

    // Smaller buttons, closer together, on a screen `screenWidth` wide when
    // it is 1024 pixels or narrower.
    void fitScreen(int screenWidth);
    // The caption of btnfull: what it would do.
    void setFullScreenCaption(bool full);
    // Centred over `pageArea` (a rectangle of the parent), 5 above its foot,
    // and on top.
    void placeOver(const QRect &pageArea);

    // The buttons from the left: btnzoom "缩放与变速", btnfull "全屏显示" /
    // "退出全屏", btnmulu "目录", btnpre "上一页", btnnext "下一页", btnexit "返回".
    enum Button { Zoom, Full, Contents, Previous, Next, Exit, kButtonCount };
    QPushButton *button(int index) const { return m_buttons.at(size_t(index)); }

private:
    std::array<QPushButton *, kButtonCount> m_buttons{};
};
