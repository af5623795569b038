#pragma once
// Quick memorisation and the new-character table on the shell's small data
// directory: book 1, lesson 天地人 (天 tiān, 地 dì, 人 rén), with the timers
// of the main window driven by hand.

#include "MainWindowProbe.h"
#include "ShellFixture.h"

#include "media/SoundChannel.h"
#include "words/ui/QuickMemorisation.h"
#include "words/ui/Tfrm_shengzi.h"

#include <QLabel>
#include <QMenu>
#include <QTreeView>

struct MemoShell : Shell
{
    QuickMemorisation *memo = nullptr;

    MemoShell()
    {
        window->show();
        chooseGrade(1);
        selectLesson(1, 0);
        dialogs.shown.clear(); // the first lesson, chosen with the grade, has no characters
        memo = dynamic_cast<QuickMemorisation *>(wordModes(*window)->memorisation);
    }

    void selectLesson(int unit, int lesson)
    {
        const QModelIndex book = window->catalogue().index(0, 0);
        ui(*window).tv_mulu->setCurrentIndex(
            window->catalogue().index(lesson, 0, window->catalogue().index(unit, 0, book)));
    }

    // One tick of Timer11 as the timer would fire it.
    void tick() { memo->Timer11Timer(); }

    // Runs the drop to its end; returns the number of ticks that moved it.
    int finishDrop()
    {
        int moves = 0;
        while (memo->Timer21.isActive()) {
            const int before = memo->lblword->y();
            memo->Timer21Timer();
            if (memo->lblword->y() != before)
                ++moves;
            if (moves > 1000)
                break;
        }
        return moves;
    }

    Tfrm_shengzi *table() const
    {
        return window->findChild<Tfrm_shengzi *>(QString(), Qt::FindDirectChildrenOnly);
    }
};
