/*
 * Implements the scene registry and the movie player widget. The registry is a static map from
 * movie kind to factory: add() fills it, and create() is called from PutMovie() to build a scene
 * for a path. The host owns the scene together with the variables, the movie clock in milliseconds
 * and the hover and pressed button indexes, and sceneState() bundles these for the scene on every
 * paint and button query. Painting and hit-testing both map between widget and stage through
 * stageFit(). Every change that could start or stop motion ends in updateTimer(), and tick() moves
 * the clock by measured wall time.
 */
#include "media/ui/MovieHost.h"

#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <map>

using namespace Qt::StringLiterals;

namespace {

struct RegisteredScene
{
    MovieSceneRegistry::Factory factory = nullptr;
    MovieSceneRegistry::MovieFile file = MovieSceneRegistry::MovieFile::Required;
};

// A function-local static, so the map exists however early the first add() call comes.
std::map<MovieKind, RegisteredScene> &registeredScenes()
{
    static std::map<MovieKind, RegisteredScene> scenes;
    return scenes;
}

} // namespace

void MovieSceneRegistry::add(MovieKind kind, Factory factory, MovieFile file)
{
    // A None kind or a null factory is dropped without notice.
    if (kind != MovieKind::None && factory)
        registeredScenes()[kind] = RegisteredScene{factory, file};
}

std::unique_ptr<MovieScene> MovieSceneRegistry::create(MovieKind kind, const QString &path)
{
    const auto &scenes = registeredScenes();
    const auto found = scenes.find(kind);
    if (found == scenes.end())
        return nullptr;
    // An Optional scene gets the path even when no file is there.
    if (found->second.file == MovieFile::Required && !QFileInfo(path).isFile())
        return nullptr;
    // The factory may still return null, and the caller then gets an empty player.
    return found->second.factory(path);
}

MovieHost::MovieHost(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_timer, &QTimer::timeout, this, &MovieHost::tick);
}

MovieHost::~MovieHost() = default;

void MovieHost::unload()
{
    // The background colour and the sound hook survive an unload; everything the movie set does
    // not.
    m_scene.reset();
    m_kind = MovieKind::None;
    m_path.clear();
    m_variables.clear();
    m_playing = false;
    m_timeMs = 0;
    m_hover = -1;
    m_pressed = -1;
    unsetCursor();
}

void MovieHost::PutMovie(const QString &path)
{
    // Unloading first means a failed load leaves an empty player with no variables left over from
    // the previous movie. m_path is kept even when no scene comes of it.
    unload();
    m_path = path;
    m_scene = MovieSceneRegistry::create(movieKindForPath(path), path);
    if (m_scene) {
        // The kind is recorded only when a scene exists, so movieKind() stays None for a movie
        // nobody plays.
        m_kind = movieKindForPath(path);
        m_playing = true;
        const QString sound = m_scene->startSound();
        if (!sound.isEmpty() && m_soundPlayer)
            m_soundPlayer(sound);
    }
    updateTimer();
    update();
}

void MovieHost::LoadMovie(int layer, const QString &url)
{
    if (layer != 0)
        return;
    if (url.isEmpty()) {
        unload();
        updateTimer();
        update();
        return;
    }
    const QString path = localPathFromMovieLocation(url);
    PutMovie(path);
}

void MovieHost::Play()
{
    // Play() on an empty player is ignored, so m_playing is never true without a scene.
    if (!m_scene)
        return;
    m_playing = true;
    updateTimer();
}

void MovieHost::Stop()
{
    m_playing = false;
    updateTimer();
}

void MovieHost::StopPlay()
{
    Stop();
}

void MovieHost::GotoFrame(int frame)
{
    if (!m_scene)
        return;
    const qint64 target = qMax(0, frame);
    // Rounds up to a whole millisecond. Frame 1 gives (1000 + 23) / 24 = 42 ms, and currentFrame()
    // turns that back into 42 * 24 / 1000 = 1, so the round trip keeps the frame. Negative frames
    // become 0.
    m_timeMs = (target * 1000 + FramesPerSecond - 1) / FramesPerSecond;
    const qint64 loop = m_scene->loopMs();
    // With a 2000 ms loop, frame 60 gives 2500 ms, which wraps to 500 ms.
    if (loop > 0)
        m_timeMs %= loop;
    updateTimer();
    update();
}

int MovieHost::currentFrame() const
{
    // Truncates, so the frame changes only once its full time has passed.
    return int(m_timeMs * FramesPerSecond / 1000);
}

void MovieHost::SetVariable(const QString &name, const QString &value)
{
    if (!m_scene)
        return;
    m_variables.insert(name, value);
    // A new variable may change the scene's buttons, so the old hover and press indexes are
    // dropped.
    m_hover = -1;
    m_pressed = -1;
    updateTimer();
    update();
}

void MovieHost::TCallFrame(const QString &target, int frame)
{
    if (!m_scene)
        return;
    // The scene receives the current clock as its "now".
    m_scene->callFrame(target, frame, m_timeMs);
    updateTimer();
    update();
}

void MovieHost::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void MovieHost::advanceClock(qint64 ms)
{
    // Stopped, empty or non-positive steps leave the clock alone, as the timer would.
    if (!m_scene || !m_playing || ms <= 0)
        return;
    m_timeMs += ms;
    const qint64 loop = m_scene->loopMs();
    if (loop > 0)
        m_timeMs %= loop;
    update();
    updateTimer();
}

bool MovieHost::isAnimating() const
{
    return m_timer->isActive();
}

StageFit MovieHost::stageFit() const
{
    if (!m_scene)
        return {};
    return fitShowAll(m_scene->stageSize(), QSizeF(size()));
}

SceneState MovieHost::sceneState() const
{
    const StageFit fit = stageFit();
    // visibleStage stays empty when the scale is 0, since toStage() divides by the scale.
    return SceneState{m_variables, m_timeMs, m_hover, m_pressed, m_playing,
                      fit.scale > 0 ? fit.toStage(QRectF(rect())) : QRectF()};
}

QList<SceneButton> MovieHost::sceneButtons() const
{
    if (!m_scene)
        return {};
    return m_scene->buttons(sceneState());
}

void MovieHost::paintScene(QPainter &painter, QStringList *shownTexts)
{
    // The background is filled first because the widget paints opaquely: the bands and an empty
    // player must show this colour.
    painter.fillRect(rect(), m_background);
    if (!m_scene)
        return;
    const StageFit fit = stageFit();
    // A zero-sized player or stage has no stage to draw on.
    if (fit.scale <= 0)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    painter.translate(fit.offset);
    painter.scale(fit.scale, fit.scale);
    SceneCanvas canvas(painter, shownTexts);
    m_scene->paint(canvas, sceneState());
    painter.restore();
}

QStringList MovieHost::shownTexts()
{
    QStringList texts;
    // Paints into a throwaway image of the widget's size, at least 1x1, only to collect the texts
    // the scene reports.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintScene(painter, &texts);
    return texts;
}

void MovieHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintScene(painter, nullptr);
}

void MovieHost::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Scenes that restart when shown go back to time 0 before the timer is reconsidered.
    if (m_scene && m_scene->restartsWhenShown())
        m_timeMs = 0;
    updateTimer();
}

void MovieHost::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden player has no hover or press, and updateTimer() stops the clock because isVisible()
    // is now false.
    m_hover = -1;
    m_pressed = -1;
    updateTimer();
}

int MovieHost::buttonAt(QPointF widgetPoint) const
{
    const StageFit fit = stageFit();
    if (!m_scene || fit.scale <= 0)
        return -1;
    const QPointF stagePoint = fit.toStage(widgetPoint);
    const QList<SceneButton> list = m_scene->buttons(sceneState());
    // Searches from the last button, so the last listed button containing the point wins where
    // rectangles overlap.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list[i].rect.contains(stagePoint))
            return int(i);
    }
    return -1;
}

void MovieHost::setHover(int button)
{
    if (button == m_hover)
        return;
    m_hover = button;
    if (button >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void MovieHost::mouseMoveEvent(QMouseEvent *event)
{
    setHover(buttonAt(event->position()));
}

void MovieHost::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHover(-1);
}

void MovieHost::mousePressEvent(QMouseEvent *event)
{
    // Other mouse buttons and clicks beside every button are ignored, so the parent widget may
    // take them.
    const int button = event->button() == Qt::LeftButton ? buttonAt(event->position()) : -1;
    if (button < 0) {
        event->ignore();
        return;
    }
    m_pressed = button;
    update();
}

void MovieHost::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0)
        return;
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    const QList<SceneButton> list = sceneButtons();
    // A click counts only when released over the same index it was pressed on. The size check
    // covers a list that shrank between press and release.
    if (buttonAt(event->position()) != pressed || pressed >= list.size())
        return;
    // Copies: a window answering the command may load another movie.
    const SceneButton clicked = list[pressed];
    if (!clicked.soundFile.isEmpty() && m_soundPlayer)
        m_soundPlayer(clicked.soundFile);
    if (!clicked.command.isEmpty())
        Q_EMIT FSCommand(clicked.command, clicked.args);
}

void MovieHost::updateTimer()
{
    // The timer runs only when there is a scene that is playing, visible and animating now.
    const bool run = m_scene && m_playing && isVisible() && m_scene->animates(sceneState());
    if (run && !m_timer->isActive()) {
        // The interval is read from the scene only when the timer starts. Restarting m_sinceTick
        // makes the first tick measure from this moment.
        m_timer->start(m_scene->tickMs());
        m_sinceTick.start();
    } else if (!run && m_timer->isActive()) {
        m_timer->stop();
    }
}

void MovieHost::tick()
{
    // Catch up with the wall clock, but never jump more than a few frames
    // after the program was busy.
    const qint64 elapsed = qMin<qint64>(m_sinceTick.restart(), 200);
    // advanceClock() calls updateTimer() again, so a scene that stops animating halts the timer
    // from within its own tick.
    advanceClock(elapsed);
}
