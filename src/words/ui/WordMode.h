#pragma once
// A word mode that lives in a layer of the main window (board, drills,
// dictation, quick memorisation): it owns its timers and the widgets only it
// uses. `variant` of enter(): which drill (0 听发音认汉字, 1 看拼音认汉字,
// 2 听发音认拼音, 3 看汉字认拼音); 0 for the other modes.

#include "platform/ui/ModeLifecycle.h"

class WordMode : public ModeLifecycle
{
};
