#pragma once
// The main window's widgets as the tests reach them, by the names the shell
// gives them: ui(window).tb_zcxx, ui(window).flashbg …; and its start
// sequence: startSequence(window).Timer3 …; and its word modes, once made:
// wordModes(window)->board …

#include "app/StartSequence.h"
#include "app/Tfrm_Main.h"
#include "app/WordModes.h"
#include "platform/ui/ShellServices.h"

struct MainWindowProbe
{
    static MainWindowWidgets &widgets(Tfrm_Main &window) { return window; }
    static const MainWindowWidgets &widgets(const Tfrm_Main &window) { return window; }
    static StartSequence &start(Tfrm_Main &window) { return *window.m_start; }
    static WordModes *modes(Tfrm_Main &window) { return window.m_modes.get(); }
    static bool exitRequested(const Tfrm_Main &window) { return window.ExitRequested; }
};

inline MainWindowWidgets &ui(Tfrm_Main &window)
{
    return MainWindowProbe::widgets(window);
}

inline const MainWindowWidgets &ui(const Tfrm_Main &window)
{
    return MainWindowProbe::widgets(window);
}

inline StartSequence &startSequence(Tfrm_Main &window)
{
    return MainWindowProbe::start(window);
}

inline WordModes *wordModes(Tfrm_Main &window)
{
    return MainWindowProbe::modes(window);
}
