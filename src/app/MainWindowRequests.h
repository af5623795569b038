#pragma once
// What the windows may ask of the main window: its time label over the status
// bar, the status line, and a full-window study window in its place.

#include "platform/ui/ShellServices.h"

class QLabel;
class Tfrm_Main;

class MainWindowRequests final : public ShellRequests
{
public:
    MainWindowRequests(Tfrm_Main &main, QLabel *time)
        : m_main(main)
        , m_time(time)
    {
    }

    QWidget *window() override;
    void showTimeText(const QString &text) override;
    void hideTimeText() override;
    void setStatusLine(const QString &text) override;
    void showFullWindowStudy(QWidget *window) override;

private:
    Tfrm_Main &m_main;
    QLabel *m_time;
};

