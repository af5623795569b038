#pragma once
// What every mode and window the main window opens through its entries goes
// through: the entry runs its checks, then hands over with enter(); on every
// resize of what it shows it may be asked to relayout(); before another mode
// opens it is asked to leave(); a window opened over it (the new-character
// table) pauses it and resumes it when it closes.

class ModeLifecycle
{
public:
    virtual ~ModeLifecycle() = default;

    // `variant`: which of the entry's kinds (the four drills); 0 otherwise.
    virtual void enter(int variant) = 0;
    virtual void relayout() {}
    // Another mode opens: stop the timers, hide what is shown outside the
    // mode's own layer, give back anything borrowed.
    virtual void leave() {}
    virtual void pause() {}
    virtual void resume() {}
};
