#pragma once
// 专项学习 as a mode of the main window: the topic chooser, made anew in the
// content panel on every entry; leaving closes it, and with it the exercise
// and game it opened and their clocks.

#include "platform/ui/ModeLifecycle.h"

#include <QPointer>

class QLabel;
class QWidget;
class Tfrm_zhuanti_choice;
struct ShellServices;

class TopicWindows final : public ModeLifecycle
{
public:
    TopicWindows(ShellServices &services, QWidget *panel, QLabel *clock, bool bookMenus);
    ~TopicWindows() override;

    void enter(int variant) override;
    void leave() override;

private:
    ShellServices &m_services;
    QWidget *m_panel;
    QLabel *m_clock;
    bool m_bookMenus;
    QPointer<Tfrm_zhuanti_choice> m_chooser;
};
