#pragma once
// A built-in scene standing in for one of the content's Flash movies. It draws
// on the movie's stage (stage pixels, the painter already scaled "show all"),
// reads the movie variables the windows set, and offers buttons that send the
// movie's FSCommand calls. Scenes are plain objects: the MovieHost owns the
// clock, the variables, the mouse and the one timer.

#include "platform/ui/SceneCanvas.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct SceneButton
{
    QRectF rect;       // stage pixels
    QString command;   // FSCommand sent by a click; empty: none
    QString args;
    QString soundFile; // played through the host's sound hook; empty: none
};

struct SceneState
{
    const QHash<QString, QString> &variables;
    qint64 timeMs = 0;      // movie clock: 0 at frame 0, runs while playing
    int hoverButton = -1;   // index into buttons(), -1: none
    int pressedButton = -1;
    bool playing = false;
    QRectF visibleStage;    // the player's whole area in stage pixels (stage plus bands)

    QString variable(const QString &name) const { return variables.value(name); }
};

class MovieScene
{
public:
    virtual ~MovieScene() = default;

    virtual QSizeF stageSize() const = 0;
    virtual void paint(SceneCanvas &canvas, const SceneState &state) const = 0;
    virtual QList<SceneButton> buttons(const SceneState &state) const;

    // Length of one loop of the movie clock; 0: the clock runs on.
    virtual qint64 loopMs() const { return 0; }
    // Whether anything moves at this moment; the host stops its timer otherwise.
    virtual bool animates(const SceneState &state) const;
    virtual int tickMs() const { return 33; }
    // The call-frame operation ("_root", 0): the scene takes up new variables.
    virtual void callFrame(const QString &target, int frame, qint64 nowMs);
    // A scene that should start over each time its player is shown again.
    virtual bool restartsWhenShown() const { return false; }
    // A sound the movie plays as it starts (through the host's sound hook).
    virtual QString startSound() const { return {}; }
};
