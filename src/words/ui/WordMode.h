#pragma once
// A word mode that lives in a layer of the main window (board, drills,
// dictation, quick memorisation). The main window runs the entry's checks and
// shows the layer, then hands over with enter(); on every resize of a visible
// layer it asks for relayout(); before another mode opens it asks the mode to
// leave(). Each mode owns its timers and the widgets only it uses.

class WordMode
{
public:
    virtual ~WordMode() = default;

    // `variant`: which drill (0 听发音认汉字, 1 看拼音认汉字, 2 听发音认拼音,
    // 3 看汉字认拼音); 0 for the other modes.
    virtual void enter(int variant) = 0;
    virtual void relayout() {}
    // Another mode opens: stop the mode's timers, hide what it shows outside
    // its layer, give back anything borrowed.
    virtual void leave() {}
    // The new-character table opens over the mode, and closes again.
    virtual void pause() {}
    virtual void resume() {}
};
