// Writing with the mouse, a pen and a finger: which presses start a stroke,
// which points it gets, when it ends or is dropped, and that the widget
// itself sees none of these events.
#include "platform/ui/StrokeInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>

#include <memory>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One thing a hand does over the widget.
struct Step
{
    // Mouse and pen kinds become a QMouseEvent or QTabletEvent sent by hand. Touch kinds go
    // through QTest::touchEvent on finger ids 0 and 1.
    enum class Kind {
        MousePress,
        MouseMove,
        MouseRelease,
        PenPress,
        PenMove,
        PenRelease,
        FingerDown,
        FingerMove,
        FingerUp,
        SecondFingerDown, // finger 0 moves to `at`, finger 1 lands at `other`
        BothFingersMove,
        BothFingersUp,
        TouchCancel,
    };
    Kind kind;
    QPoint at;
    // For moves this is the button held down; finger steps set it to NoButton.
    Qt::MouseButton button = Qt::LeftButton;
    // Position of finger 1; only the two-finger kinds read it.
    QPoint other = {};
};

using Steps = QList<Step>;

Step press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { return {Step::Kind::MousePress, at, button}; }
// A mouse move keeps the default LeftButton, which perform() reports as held during the move.
Step move(QPoint at) { return {Step::Kind::MouseMove, at}; }
Step release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { return {Step::Kind::MouseRelease, at, button}; }
Step pen(Step::Kind kind, QPoint at, Qt::MouseButton button = Qt::LeftButton) { return {kind, at, button}; }
// Touch steps carry no mouse button.
Step finger(Step::Kind kind, QPoint at, QPoint other = {}) { return {kind, at, Qt::NoButton, other}; }

// Formats a point as "x,y"; QString::number drops a zero fraction, so QPointF(10, 10) gives
// "10,10", as in the expected logs.
QString text(QPointF p)
{
    return QString::number(p.x()) + u',' + QString::number(p.y());
}

// The widget written on: counts the input events that reach it.
class Paper final : public QWidget
{
public:
    // Counts the mouse, tablet and touch events that get past StrokeInput to event(); every stroke
    // test expects 0 on the widget written on.
    int inputEvents = 0;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: ++inputEvents; break;
        default: break;
        }
        // Counting does not change delivery; the event is still handled as usual.
        return QWidget::event(event);
    }
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestStrokeInput : public QObject
{
    Q_OBJECT

public:
    // The pen is a stylus device with system id 7, position and pressure capabilities, one touch
    // point and two buttons.
    TestStrokeInput()
        : m_pen(u"pen"_s, 7, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2)
    {
    }

private:
    QPointingDevice m_pen;
    // A new screen for every row, so no finger stays down from the one before.
    std::unique_ptr<QPointingDevice> m_touchScreen;

    // Touch kinds map to QEvent::None because perform() never builds them as a QMouseEvent or
    // QTabletEvent.
    static QEvent::Type eventType(Step::Kind kind)
    {
        switch (kind) {
        case Step::Kind::MousePress: return QEvent::MouseButtonPress;
        case Step::Kind::MouseMove: return QEvent::MouseMove;
        case Step::Kind::MouseRelease: return QEvent::MouseButtonRelease;
        case Step::Kind::PenPress: return QEvent::TabletPress;
        case Step::Kind::PenMove: return QEvent::TabletMove;
        case Step::Kind::PenRelease: return QEvent::TabletRelease;
        default: return QEvent::None;
        }
    }

    // Sends a mouse or pen event stamped `msecs`; true when it was taken.
    static bool deliver(Paper &paper, QInputEvent &event, quint64 msecs)
    {
        // The stamp is the time StrokeInput reports with each point, as carriesEachEventsTime
        // checks.
        event.setTimestamp(msecs);
        // A newly built event starts out accepted, so acceptance is cleared first; otherwise the
        // result could not show whether anything took the event.
        event.setAccepted(false);
        QApplication::sendEvent(&paper, &event);
        return event.isAccepted();
    }

    // Sends one step; mouse and pen events carry `msecs` as their time stamp.
    // False when a mouse or pen event was left for others to take.
    bool perform(Paper &paper, const Step &step, quint64 msecs)
    {
        using Kind = Step::Kind;
        // Steps hold widget-local points; the global point is derived from the widget so that both
        // agree.
        const QPointF global = paper.mapToGlobal(QPointF(step.at));
        const bool moving = step.kind == Kind::MouseMove || step.kind == Kind::PenMove;
        const bool down = moving || step.kind == Kind::MousePress || step.kind == Kind::PenPress;
        // Moves name no changed button but keep step.button held, and releases name the button but
        // hold nothing. For example, move({20, 25}) sends NoButton with LeftButton held, and
        // release({35, 45}) sends LeftButton with nothing held.
        const Qt::MouseButton button = moving ? Qt::NoButton : step.button;
        const Qt::MouseButtons held = down ? Qt::MouseButtons(step.button) : Qt::NoButton;
        switch (step.kind) {
        case Kind::MousePress:
        case Kind::MouseMove:
        case Kind::MouseRelease: {
            QMouseEvent event(eventType(step.kind), step.at, global, button, held, Qt::NoModifier);
            return deliver(paper, event, msecs);
        }
        case Kind::PenPress:
        case Kind::PenMove:
        case Kind::PenRelease: {
            // Pressure is 0.6 while the tip is down or moving and 0 on release; tilt, tangential
            // pressure, rotation and z stay 0.
            QTabletEvent event(eventType(step.kind), &m_pen, step.at, global, down ? 0.6 : 0, 0, 0, 0, 0, 0,
                               Qt::NoModifier, button, held);
            // An accepted pen event makes no mouse event of its own.
            return deliver(paper, event, msecs);
        }
        // Each QTest::touchEvent sequence is sent when the temporary is destroyed at the end of
        // its statement, so one statement makes one touch event.
        case Kind::FingerDown: QTest::touchEvent(&paper, m_touchScreen.get()).press(0, step.at, &paper); break;
        case Kind::FingerMove: QTest::touchEvent(&paper, m_touchScreen.get()).move(0, step.at, &paper); break;
        case Kind::FingerUp: QTest::touchEvent(&paper, m_touchScreen.get()).release(0, step.at, &paper); break;
        case Kind::SecondFingerDown:
            // Finger 0 moves and finger 1 presses within the same touch event.
            QTest::touchEvent(&paper, m_touchScreen.get()).move(0, step.at, &paper).press(1, step.other, &paper);
            break;
        case Kind::BothFingersMove:
            QTest::touchEvent(&paper, m_touchScreen.get()).move(0, step.at, &paper).move(1, step.other, &paper);
            break;
        case Kind::BothFingersUp:
            QTest::touchEvent(&paper, m_touchScreen.get()).release(0, step.at, &paper).release(1, step.other, &paper);
            break;
        case Kind::TouchCancel: {
            // The cancel is built by hand on the row's touch screen and sent directly.
            QTouchEvent cancel(QEvent::TouchCancel, m_touchScreen.get());
            QApplication::sendEvent(&paper, &cancel);
            break;
        }
        }
        // Touch events are not checked for acceptance, so they always count as taken.
        return true;
    }

private Q_SLOTS:
    // A touch screen of its own for every case: no finger stays down from
    // the case before.
    void init() { m_touchScreen.reset(QTest::createTouchDevice()); }

    void turnsPressesIntoStrokes_data()
    {
        // Each row lists the steps in order, the signals expected (joined with "; ") and whether a
        // stroke is still open afterwards. The release point is reported as a final move before
        // the end, and the end lists every point of the stroke.
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<bool>("writingAfter");
        using Kind = Step::Kind;

        // The release at 35,45 is both the last move and the last point of the ended stroke.
        QTest::addRow("the left button writes")
            << Steps{press({10, 10}), move({20, 25}), move({30, 40}), release({35, 45})}
            << u"begin 10,10; move 20,25; move 30,40; move 35,45; end 10,10 20,25 30,40 35,45"_s
            << false;
        // Press and release at one spot still make a stroke of two points.
        QTest::addRow("a click is a stroke of two points")
            << Steps{press({50, 50}), release({50, 50})}
            << u"begin 50,50; move 50,50; end 50,50 50,50"_s << false;
        // Presses of other buttons start nothing, yet perform() must still report each of these
        // steps as taken.
        QTest::addRow("the right button writes nothing")
            << Steps{press({10, 10}, Qt::RightButton), move({20, 20}), release({30, 30}, Qt::RightButton)}
            << QString() << false;
        QTest::addRow("the middle button writes nothing")
            << Steps{press({10, 10}, Qt::MiddleButton), move({20, 20}), release({30, 30}, Qt::MiddleButton)}
            << QString() << false;
        // A right press and release inside a left stroke add no point and end nothing; only the
        // left release at 20,20 does.
        QTest::addRow("a right click during a stroke changes nothing")
            << Steps{press({10, 10}), press({15, 15}, Qt::RightButton), release({15, 15}, Qt::RightButton),
                     release({20, 20})}
            << u"begin 10,10; move 20,20; end 10,10 20,20"_s << false;
        // These moves hold LeftButton, yet with no press before them no stroke begins.
        QTest::addRow("moving without a press writes nothing")
            << Steps{move({10, 10}), move({20, 20}), release({30, 30})} << QString() << false;
        // Without a release the stroke stays open, so isWriting() is true and no end is heard.
        QTest::addRow("a stroke on its way is not ended by a move")
            << Steps{press({10, 10}), move({20, 20})} << u"begin 10,10; move 20,20"_s << true;
        QTest::addRow("two strokes one after the other")
            << Steps{press({10, 10}), release({20, 10}), press({10, 30}), move({15, 30}), release({20, 30})}
            << u"begin 10,10; move 20,10; end 10,10 20,10; "
               u"begin 10,30; move 15,30; move 20,30; end 10,30 15,30 20,30"_s
            << false;
        // A left press while a stroke is open begins a new one, with no end or cancel for the
        // first; the ended stroke holds only 40,40 and 44,44.
        QTest::addRow("a second press starts afresh")
            << Steps{press({10, 10}), move({12, 12}), press({40, 40}), release({44, 44})}
            << u"begin 10,10; move 12,12; begin 40,40; move 44,44; end 40,40 44,44"_s
            << false;
        QTest::addRow("a pen's tip writes")
            << Steps{pen(Kind::PenPress, {5, 6}), pen(Kind::PenMove, {7, 8}), pen(Kind::PenRelease, {9, 10})}
            << u"begin 5,6; move 7,8; move 9,10; end 5,6 7,8 9,10"_s << false;
        // Pressing with the pen's RightButton is ignored, just like the mouse's right button.
        QTest::addRow("a pen's barrel button writes nothing")
            << Steps{pen(Kind::PenPress, {5, 6}, Qt::RightButton), pen(Kind::PenMove, {7, 8}),
                     pen(Kind::PenRelease, {9, 10}, Qt::RightButton)}
            << QString() << false;
        QTest::addRow("one finger writes")
            << Steps{finger(Kind::FingerDown, {30, 30}), finger(Kind::FingerMove, {40, 50}),
                     finger(Kind::FingerUp, {45, 60})}
            << u"begin 30,30; move 40,50; move 45,60; end 30,30 40,50 45,60"_s
            << false;
        // Only finger 0's points are written; finger 1's 90,90, 95,95 and 99,99 never appear.
        QTest::addRow("a second finger starts no stroke of its own")
            << Steps{finger(Kind::FingerDown, {30, 30}), finger(Kind::SecondFingerDown, {32, 34}, {90, 90}),
                     finger(Kind::BothFingersMove, {36, 38}, {95, 95}),
                     finger(Kind::BothFingersUp, {40, 42}, {99, 99})}
            << u"begin 30,30; move 32,34; move 36,38; move 40,42; end 30,30 32,34 36,38 40,42"_s
            << false;
        // A finger stroke after a mouse stroke begins afresh and carries none of the mouse's
        // points.
        QTest::addRow("the mouse, then a finger")
            << Steps{press({10, 10}), release({12, 12}), finger(Kind::FingerDown, {60, 60}),
                     finger(Kind::FingerUp, {70, 70})}
            << u"begin 10,10; move 12,12; end 10,10 12,12; begin 60,60; move 70,70; end 60,60 70,70"_s
            << false;
        // Cancelling drops the open stroke: cancel is heard instead of end.
        QTest::addRow("a touch taken back drops the stroke")
            << Steps{finger(Kind::FingerDown, {30, 30}), finger(Kind::FingerMove, {40, 50}),
                     finger(Kind::TouchCancel, {})}
            << u"begin 30,30; move 40,50; cancel"_s << false;
        // A cancel with no stroke open emits nothing.
        QTest::addRow("a touch taken back with nothing written says nothing")
            << Steps{finger(Kind::TouchCancel, {})} << QString() << false;
    }

    void turnsPressesIntoStrokes()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, heard);
        QFETCH(bool, writingAfter);

        Paper paper;
        paper.resize(200, 200);
        // Parented to the paper, so it is deleted along with it. Constructing it is enough for the
        // paper to accept touch events, as the next check shows.
        auto *input = new StrokeInput(&paper);
        QVERIFY(paper.testAttribute(Qt::WA_AcceptTouchEvents));
        paper.show();
        // The widget is shown and exposed before any step, so the steps go to a mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(&paper));

        QStringList log;
        connect(input, &StrokeInput::strokeBegun, &paper,
                [&log](QPointF at) { log.append(u"begin "_s + text(at)); });
        connect(input, &StrokeInput::strokeMoved, &paper, [&log](QPointF at) { log.append(u"move "_s + text(at)); });
        connect(input, &StrokeInput::strokeEnded, &paper, [&log](const QList<QPointF> &stroke) {
            QStringList points;
            for (QPointF p : stroke)
                points.append(text(p));
            log.append(u"end "_s + points.join(u' '));
        });
        connect(input, &StrokeInput::strokeCancelled, &paper, [&log] { log.append(u"cancel"_s); });

        // Each step is stamped 16 ms after the one before, and the first one at 1016.
        quint64 msecs = 1000;
        for (const Step &step : std::as_const(steps))
            QVERIFY2(perform(paper, step, msecs += 16), "a mouse or pen event goes no further than the writing");
        QCOMPARE(log.join(u"; "_s), heard);
        QCOMPARE(input->isWriting(), writingAfter);
        if (!writingAfter)
            QVERIFY(input->stroke().isEmpty());
        // Nothing is written twice: no mouse event made from a pen or a
        // finger, and none of the events reaches the widget itself.
        QCOMPARE(paper.inputEvents, 0);
    }

    // The pen's speed is worked out from the time stamps of its events.
    void carriesEachEventsTime()
    {
        Paper paper;
        paper.resize(100, 100);
        auto *input = new StrokeInput(&paper);
        QList<qint64> times;
        // Both signals carry the event's time stamp beside the point.
        const auto heard = [&times](QPointF, qint64 msecs) { times.append(msecs); };
        connect(input, &StrokeInput::strokeBegun, &paper, heard);
        connect(input, &StrokeInput::strokeMoved, &paper, heard);
        const std::pair<Step, quint64> steps[] = {
            {press({1, 1}), 100},
            {move({2, 2}), 131},
            {release({3, 3}), 170},
            {pen(Step::Kind::PenPress, {1, 1}), 500},
            {pen(Step::Kind::PenMove, {2, 2}), 520},
            {pen(Step::Kind::PenRelease, {3, 3}), 545},
        };
        for (const auto &[step, msecs] : steps)
            QVERIFY(perform(paper, step, msecs));
        // The release times 170 and 545 appear because a release is reported as a final
        // strokeMoved.
        QCOMPARE(times, (QList<qint64>{100, 131, 170, 500, 520, 545}));
    }

    // Only what happens on its own widget is writing.
    void watchesOnlyItsWidget()
    {
        Paper paper;
        paper.resize(100, 100);
        Paper other;
        auto *input = new StrokeInput(&paper);
        // The same StrokeInput now also filters another widget's events.
        other.installEventFilter(input);
        QSignalSpy begun(input, &StrokeInput::strokeBegun);
        // On the other widget the press is neither taken nor turned into a stroke, and it reaches
        // that widget's event(), where it is counted once.
        QVERIFY(!perform(other, press({5, 5}), 10));
        QCOMPARE(begun.size(), 0);
        QCOMPARE(other.inputEvents, 1);
        // The same press on its own widget is taken and begins a stroke.
        QVERIFY(perform(paper, press({5, 5}), 20));
        QCOMPARE(begun.size(), 1);
    }
};

// Builds the QApplication that the widgets and QApplication::sendEvent need.
QTEST_MAIN(TestStrokeInput)
#include "test_strokeinput.moc"
