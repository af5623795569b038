#include "lesson/ui/ReaderBottomBar.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kLeaveFullScreen = u"退出全屏"_s;
const QString kEnterFullScreen = u"全屏显示"_s;

} // namespace

ReaderBottomBar::ReaderBottomBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"pnlbottom"_s);
    resize(823, 63);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(86, 171, 171));
    setPalette(look);
    setStyleSheet(u"QPushButton { color: white; background: rgb(171, 73, 27); font-family: '楷体_GB2312';"
                  " font-size: 20px; font-weight: bold; border: 1px solid rgb(120, 50, 20);"
                  " border-radius: 5px; }"
                  "QPushButton:pressed { background: rgb(130, 55, 20); }"_s);
    const QString captions[] = {u"缩放与变速"_s, kLeaveFullScreen, u"目录"_s, u"上一页"_s, u"下一页"_s, u" 返回"_s};
    const char *names[] = {"btnzoom", "btnfull", "btnmulu", "btnpre", "btnnext", "btnexit"};
    int left = 11;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        auto *button = new QPushButton(captions[i], this);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setGeometry(left, 11, 125, 41);
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons[i] = button;
        left += 135;
    }
}

void ReaderBottomBar::fitScreen(int screenWidth)
{
    if (screenWidth > 1024)
        return;
    int left = m_buttons.front()->x();
    for (QPushButton *button : m_buttons) {
        QFont font = button->font();
        font.setPointSize(11);
        button->setFont(font);
        button->setGeometry(left, button->y(), 110, button->height());
        left += 120;
    }
    resize(730, height());
}

void ReaderBottomBar::setFullScreenCaption(bool full)
{
    m_buttons[Full]->setText(full ? kLeaveFullScreen : kEnterFullScreen);
}

void ReaderBottomBar::placeOver(const QRect &pageArea)
{
    move(qMax(0, (pageArea.width() - width()) / 2), pageArea.y() + pageArea.height() - height() - 5);
    raise();
}
