#include "app/MainWindowRequests.h"

#include "app/Tfrm_Main.h"

#include <QLabel>
#include <QStatusBar>

QWidget *MainWindowRequests::window()
{
    return &m_main;
}

void MainWindowRequests::showTimeText(const QString &text)
{
    QLabel *label = m_time;
    label->setText(text);
    // Over the right end of the status bar.
    const int barHeight = m_main.statusBar()->isVisible() ? m_main.statusBar()->height() : label->height();
    label->move(m_main.width() - label->width() - 4, m_main.height() - barHeight + (barHeight - label->height()) / 2);
    label->show();
    label->raise();
}

void MainWindowRequests::hideTimeText()
{
    m_time->hide();
}

void MainWindowRequests::setStatusLine(const QString &text)
{
    m_main.setStatusText(2, text);
}

void MainWindowRequests::showFullWindowStudy(QWidget *window)
{
    m_main.showFullWindowStudy(window);
}
