#pragma once
// The four word modes of the main window, each in its own layer: the board
// (字词学习), the drills (字词练习), the dictation (我念你写) and quick
// memorisation (字词速记). They are made once, after the window shows, and go
// through their lifecycle together when another mode or window comes.

#include <memory>
#include <vector>

class QObject;
class WordMode;
struct MainWindowWidgets;
struct ShellServices;

class WordModes
{
public:
    WordModes(ShellServices &services, MainWindowWidgets &ui);
    ~WordModes();

    void leave();
    void pause();
    void resume();

    WordMode *board = nullptr;
    WordMode *drills = nullptr;
    WordMode *dictation = nullptr;
    WordMode *memorisation = nullptr;

private:
    std::vector<std::unique_ptr<QObject>> m_owners;
};
