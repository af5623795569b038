#include "app/TopicWindows.h"

#include "topics/ui/Tfrm_zhuanti_choice.h"

#include <QLabel>

TopicWindows::TopicWindows(ShellServices &services, QWidget *panel, QLabel *clock, bool bookMenus)
    : m_services(services)
    , m_panel(panel)
    , m_clock(clock)
    , m_bookMenus(bookMenus)
{
}

TopicWindows::~TopicWindows()
{
    delete m_chooser;
}

void TopicWindows::enter(int)
{
    leave();
    auto *chooser = new Tfrm_zhuanti_choice(m_services, m_panel);
    chooser->setBookMenus(m_bookMenus);
    m_chooser = chooser;
    chooser->show();
    chooser->raise();
}

void TopicWindows::leave()
{
    // The chooser stops its clocks as it goes; their time leaves the status bar too.
    if (!m_chooser)
        return;
    delete m_chooser;
    m_clock->hide();
}
