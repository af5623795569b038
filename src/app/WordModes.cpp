#include "app/WordModes.h"

#include "app/MainWindowWidgets.h"
#include "words/ui/Dictation.h"
#include "words/ui/Drills.h"
#include "words/ui/QuickMemorisation.h"
#include "words/ui/WordBoard.h"

#include <QLabel>

namespace {

template <typename Mode>
WordMode *Keep(std::vector<std::unique_ptr<QObject>> &owners, std::unique_ptr<Mode> mode)
{
    WordMode *kept = mode.get();
    owners.push_back(std::move(mode));
    return kept;
}

} // namespace

WordModes::WordModes(ShellServices &services, MainWindowWidgets &ui)
{
    dictation = Keep(m_owners, std::make_unique<Dictation>(services, ui.pnl_wnnx));
    board = Keep(m_owners, std::make_unique<WordBoard>(
                               services, BoardWidgets{ui.flashbg, ui.FlashPlay_Main, ui.pnl_zc, ui.pnl_title}));
    memorisation = Keep(m_owners, std::make_unique<QuickMemorisation>(services, ui.pnlmain));
    drills = Keep(m_owners, std::make_unique<Drills>(services, ui.pnl_rszc,
                                                     DrillLayers{ui.pnl_tyrz, ui.pnl_kyrz, ui.pnl_tyby, ui.pnl_kzry}));
}

WordModes::~WordModes() = default;

void WordModes::leave()
{
    for (WordMode *mode : {board, drills, dictation, memorisation})
        mode->leave();
}

void WordModes::pause()
{
    for (WordMode *mode : {board, drills, dictation, memorisation})
        mode->pause();
}

void WordModes::resume()
{
    for (WordMode *mode : {board, drills, dictation, memorisation})
        mode->resume();
}
