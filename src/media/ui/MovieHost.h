#pragma once
// The movie player of every window: the operations the windows call on a Flash
// player (PutMovie, LoadMovie, Play, Stop, StopPlay, GotoFrame, SetVariable,
// TCallFrame) and the FSCommand signal. Behind it, built-in scenes drawn with
// QPainter replace the content's movies by file name (MovieKind); an unknown
// or missing movie, or one whose scene nobody registered, leaves the player
// empty, showing its background colour.
// The stage is scaled "show all". The movie clock runs at 24 frames a second;
// one timer drives it, and only while the player is visible, playing and the
// scene has something moving.
//
// This is the one header of the player for the windows and for the features'
// scenes: the scene interface (MovieScene), the movie kinds and the scene
// registry come with it.
//
// Variables beyond the content movies' own, understood by the scenes:
// - "LessonTitle" (main.dat, lesson movies): the lesson's title; with it the
//   resting screen becomes the lesson menu, empty text returns to resting.
// - "playing" (laba.swf): "1" while the dictation sound plays, the speaker
//   pulses; "0" (or anything else) makes it rest.

#include "media/ui/MovieKind.h"
#include "media/ui/MovieScene.h"
#include "media/ui/StageFit.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class QTimer;

// The scenes by movie kind. Each feature adds its own once at start-up, when
// the application calls its registration function (before the first window);
// a scene itself is made only when a movie of its kind is loaded.
class MovieSceneRegistry
{
public:
    using Factory = std::unique_ptr<MovieScene> (*)(const QString &moviePath);
    // Most scenes stand in for a movie file and are made only when that file
    // is there; a scene that reads data of its own may do without it.
    enum class MovieFile { Required, Optional };

    // Adding a kind again replaces its scene.
    static void add(MovieKind kind, Factory factory, MovieFile file = MovieFile::Required);
    template<typename Scene>
    static void add(MovieKind kind)
    {
        add(kind, [](const QString &) -> std::unique_ptr<MovieScene> { return std::make_unique<Scene>(); });
    }

    // The scene of the movie at `path`; null when its kind has none, or the
    // file it needs is missing, or the factory refuses the movie.
    static std::unique_ptr<MovieScene> create(MovieKind kind, const QString &path);
};

class MovieHost : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FramesPerSecond = 24;

    explicit MovieHost(QWidget *parent = nullptr);
    ~MovieHost() override;

    // Loads the movie at a real file path and starts it at frame 0, with no
    // variables set. A missing or unknown movie leaves the player empty.
    void PutMovie(const QString &path);
    // Layer 0 only; an empty location unloads the movie. A "file:" URL or a path.
    void LoadMovie(int layer, const QString &url);
    void Play();
    void Stop();
    void StopPlay(); // the same as Stop
    // Moves to a frame (wrapping within a looping scene); playing or stopped
    // stays as it was, so "go to frame 0 and play" is GotoFrame(0), Play().
    void GotoFrame(int frame);
    // Ignored while the player is empty; loading another movie forgets them.
    void SetVariable(const QString &name, const QString &value);
    void TCallFrame(const QString &target, int frame);

    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const { return m_background; }

    // Scenes that play a sound of their own (the board's example words) hand
    // the file to this hook; the window that owns the sound channels sets it.
    using SoundPlayer = std::function<void(const QString &path)>;
    void setSoundPlayer(SoundPlayer player) { m_soundPlayer = std::move(player); }

    QString moviePath() const { return m_path; }
    MovieKind movieKind() const { return m_kind; }
    bool isPlaying() const { return m_playing; }
    int currentFrame() const;
    QString variable(const QString &name) const { return m_variables.value(name); }

    // The movie clock in milliseconds; advanceClock() moves it as the timer
    // would (only while playing), so tests need not wait.
    qint64 clockMs() const { return m_timeMs; }
    void advanceClock(qint64 ms);
    bool isAnimating() const;

    // What the scene shows now: its texts, its buttons (stage pixels) and
    // where the stage lies in the player.
    QStringList shownTexts();
    QList<SceneButton> sceneButtons() const;
    StageFit stageFit() const;

Q_SIGNALS:
    void FSCommand(const QString &command, const QString &args);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void unload();
    SceneState sceneState() const;
    void paintScene(QPainter &painter, QStringList *shownTexts);
    int buttonAt(QPointF widgetPoint) const;
    void setHover(int button);
    void updateTimer();
    void tick();

    std::unique_ptr<MovieScene> m_scene;
    MovieKind m_kind = MovieKind::None;
    QString m_path;
    QHash<QString, QString> m_variables;
    QColor m_background = Qt::white;
    bool m_playing = false;
    qint64 m_timeMs = 0;
    int m_hover = -1;
    int m_pressed = -1;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_sinceTick;
    SoundPlayer m_soundPlayer;
};
