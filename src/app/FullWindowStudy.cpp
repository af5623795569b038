#include "app/FullWindowStudy.h"

#include <QEvent>
#include <QWidget>

FullWindowStudy::FullWindowStudy(QWidget *mainWindow)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
{
}

FullWindowStudy::~FullWindowStudy()
{
    // A study window that goes now must not bring back a window half gone.
    disconnect(m_gone);
    if (m_window)
        m_window->removeEventFilter(this);
}

void FullWindowStudy::show(QWidget *window)
{
    if (m_window && m_window != window) {
        // The earlier one is forgotten; it no longer brings the main window back.
        m_window->removeEventFilter(this);
    }
    disconnect(m_gone);
    m_window = window;
    window->installEventFilter(this);
    m_gone = connect(window, &QObject::destroyed, this, [this] {
        m_gone = {};
        m_window = nullptr;
        m_mainWindow->show();
    });
    m_mainWindow->hide();
    window->show();
}

void FullWindowStudy::ended()
{
    disconnect(m_gone);
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    m_mainWindow->show();
}

bool FullWindowStudy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && m_window) {
        // Minimised, the study window is still open: the main window stays away.
        const bool minimised = m_window->isMinimized() || event->spontaneous();
        if (event->type() == QEvent::Close || (event->type() == QEvent::Hide && !minimised))
            ended();
    }
    return QObject::eventFilter(watched, event);
}
