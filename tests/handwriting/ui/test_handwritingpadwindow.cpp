// The built-in pad "手写输入": the child writes with the mouse or a finger, the
// candidates follow every stroke, a chosen candidate arrives in the answer box
// of another window that keeps the focus, and the pad remembers its place.

#include "handwriting/ui/HandwritingPadWindow.h"
#include "words/StrokeData.h"

#include "ServicesRig.h"
#include "TestHelpers.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A character's medians (1024-unit box, y down) as pen paths over the pad's
// writing square, with a point every few pixels as a mouse delivers them.
QList<QList<QPoint>> penPaths(const QString &character, const WritingArea &area)
{
    const auto data = StrokeData::load(QStringLiteral(CHENDU_SOURCE_DIR) + u"/node_modules/hanzi-writer-data/"_s
                                       + character + u".json"_s);
    if (!data)
        return {};
    const QRectF box = area.square();
    QList<QList<QPoint>> paths;
    for (const Stroke &stroke : data->strokes) {
        QList<QPoint> path;
        const auto toArea = [&box](QPointF p) { return (box.topLeft() + p / 1024 * box.width()).toPoint(); };
        path.append(toArea(stroke.median.first()));
        for (qsizetype i = 1; i < stroke.median.size(); ++i) {
            const QPointF a = stroke.median[i - 1];
            const QPointF d = stroke.median[i] - a;
            const int steps = std::max(1, int(std::hypot(d.x(), d.y()) / 20));
            for (int k = 1; k <= steps; ++k)
                path.append(toArea(a + d * (qreal(k) / steps)));
        }
        paths.append(path);
    }
    return paths;
}

void writeWithMouse(WritingArea *area, const QList<QPoint> &path)
{
    QTest::mousePress(area, Qt::LeftButton, {}, path.first());
    for (qsizetype i = 1; i + 1 < path.size(); ++i)
        QTest::mouseMove(area, path[i]);
    QTest::mouseRelease(area, Qt::LeftButton, {}, path.last());
}

void writeWithFinger(QPointingDevice *device, WritingArea *area, const QList<QPoint> &path)
{
    QTest::touchEvent(area, device).press(0, path.first(), area);
    for (qsizetype i = 1; i + 1 < path.size(); ++i)
        QTest::touchEvent(area, device).move(0, path[i], area);
    QTest::touchEvent(area, device).release(0, path.last(), area);
}

// Another window with an answer box that has the keyboard focus.
struct AnswerWindow
{
    QWidget window;
    QLineEdit *answer = new QLineEdit(&window);
    QLineEdit *other = new QLineEdit(&window);

    AnswerWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(answer);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        answer->setFocus();
    }
};

} // namespace

class TestHandwritingPadWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
    }

    void init() { QFile::remove(HandwritingPadWindow::placeFile()); }

    void chosenCharacterArrivesInTheAnswerBox()
    {
        AnswerWindow answers;
        QVERIFY(QTest::qWaitForWindowActive(&answers.window));
        QCOMPARE(QApplication::focusWidget(), answers.answer);

        ServicesRig rig(m_data.path());
        HandwritingPadWindow pad(rig.services);
        QVERIFY(pad.openPad());
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        QCOMPARE(pad.windowTitle(), u"手写输入"_s);

        for (const QList<QPoint> &path : penPaths(u"我"_s, *pad.writingArea))
            writeWithMouse(pad.writingArea, path);
        QCOMPARE(pad.candidateButtons[0]->text(), u"我"_s);
        QTest::mouseClick(pad.candidateButtons[0], Qt::LeftButton);

        QCOMPARE(answers.answer->text(), u"我"_s);
        QCOMPARE(QApplication::focusWidget(), answers.answer);
        QCOMPARE(QApplication::activeWindow(), &answers.window);
        // The pad is cleared for the next character.
        QVERIFY(pad.writingArea->isEmpty());
        QCOMPARE(pad.candidateButtons[0]->text(), QString());
        QVERIFY(!pad.candidateButtons[0]->isEnabled());

        // The next character goes where the child moved the focus to.
        answers.other->setFocus();
        for (const QList<QPoint> &path : penPaths(u"他"_s, *pad.writingArea))
            writeWithMouse(pad.writingArea, path);
        QCOMPARE(pad.candidates().value(0), u"他"_s);
        QTest::mouseClick(pad.candidateButtons[0], Qt::LeftButton);
        QCOMPARE(answers.other->text(), u"他"_s);
        QCOMPARE(answers.answer->text(), u"我"_s);
    }

    void candidatesFollowEveryStroke()
    {
        ServicesRig rig(m_data.path());
        HandwritingPadWindow pad(rig.services);
        QVERIFY(pad.openPad());
        const QList<QList<QPoint>> tian = penPaths(u"天"_s, *pad.writingArea);
        QCOMPARE(tian.size(), 4);

        writeWithMouse(pad.writingArea, tian[0]);
        QCOMPARE(pad.candidates().value(0), u"一"_s);
        writeWithMouse(pad.writingArea, tian[1]);
        QCOMPARE(pad.candidates().value(0), u"二"_s);
        QCOMPARE(pad.candidates().size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(pad.candidateButtons[i]->text(), pad.candidates()[i]);

        QTest::mouseClick(pad.btn_undo, Qt::LeftButton);
        QCOMPARE(pad.writingArea->strokes().size(), 1);
        QCOMPARE(pad.candidates().value(0), u"一"_s);

        writeWithMouse(pad.writingArea, tian[1]);
        writeWithMouse(pad.writingArea, tian[2]);
        writeWithMouse(pad.writingArea, tian[3]);
        QVERIFY2(pad.candidates().mid(0, 3).contains(u"天"_s), qPrintable(pad.candidates().join(u' ')));

        QTest::mouseClick(pad.btn_clear, Qt::LeftButton);
        QVERIFY(pad.writingArea->isEmpty());
        QVERIFY(pad.candidates().isEmpty());
        // Undo on an empty pad does nothing.
        QTest::mouseClick(pad.btn_undo, Qt::LeftButton);
        QVERIFY(pad.writingArea->isEmpty());
    }

    void fingerWrites()
    {
        ServicesRig rig(m_data.path());
        HandwritingPadWindow pad(rig.services);
        QVERIFY(pad.openPad());
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        QPointingDevice *finger = QTest::createTouchDevice();
        finger->setParent(this);
        for (const QList<QPoint> &path : penPaths(u"是"_s, *pad.writingArea))
            writeWithFinger(finger, pad.writingArea, path);
        QCOMPARE(pad.writingArea->strokes().size(), 9);
        QCOMPARE(pad.candidates().value(0), u"是"_s);
    }

    void nothingOnThePadTakesTheFocus()
    {
        ServicesRig rig(m_data.path());
        HandwritingPadWindow pad(rig.services);
        QVERIFY(pad.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(pad.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(pad.testAttribute(Qt::WA_ShowWithoutActivating));
        for (const QWidget *child : pad.findChildren<QWidget *>())
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }

    void placeIsRemembered()
    {
        ServicesRig rig(m_data.path());
        const QRect place(130, 140, 520, 400);
        {
            HandwritingPadWindow pad(rig.services);
            QVERIFY(pad.openPad());
            pad.setGeometry(place);
            pad.closePad();
            QVERIFY(!pad.isPadOpen());
        }
        QVERIFY(QFile::exists(HandwritingPadWindow::placeFile()));
        HandwritingPadWindow next(rig.services);
        QVERIFY(next.openPad());
        QCOMPARE(next.geometry(), place);
        // Nothing is written into the data folder.
        QDirIterator files(m_data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
    }

    void firstPlaceIsOnScreen()
    {
        ServicesRig rig(m_data.path());
        HandwritingPadWindow pad(rig.services);
        QVERIFY(pad.openPad());
        const QRect screen = pad.screen()->availableGeometry();
        QVERIFY2(screen.contains(pad.geometry()), qPrintable(u"%1,%2 %3x%4"_s.arg(pad.x()).arg(pad.y())
                                                                  .arg(pad.width()).arg(pad.height())));
        QVERIFY(pad.writingArea->square().width() >= 200);
    }

    void withoutAModelThePadDoesNotOpen()
    {
        ServicesRig rig(m_data.path());
        HandwritingPadWindow pad(rig.services, m_data.filePath(u"missing.model"_s));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^chendu: the handwriting pad has no recognition model: .*missing\\.model"_s));
        QVERIFY(!pad.openPad());
        QVERIFY(!pad.isPadOpen());
    }

    // The launcher opens the built-in pad where no pad program is installed,
    // and the toggle and the closing apply to it.
    void launcherOpensTheBuiltInPad()
    {
        ServicesRig rig(m_data.path());
        const auto [program, arguments] =
            HandwritingPad::command(QString(), rig.paths.resolve(u"Data\\hand\\HandWrite.exe"));
        HandwritingPad launcher(program, arguments);
        HandwritingPadWindow *window = nullptr;
        launcher.setBuiltInPad([&rig, &window] {
            auto pad = std::make_unique<HandwritingPadWindow>(rig.services);
            window = pad.get();
            return pad;
        });
        QVERIFY(launcher.start());
        QVERIFY(window && window->isVisible());
        QVERIFY(launcher.isRunning());
        launcher.toggle();
        QVERIFY(!window->isVisible());
        QVERIFY(!launcher.isRunning());
        launcher.toggle();
        QVERIFY(launcher.isRunning());
        // The child closes it with the title bar's button.
        window->QWidget::close();
        QVERIFY(!launcher.isRunning());
    }
};

QTEST_MAIN(TestHandwritingPadWindow)
#include "test_handwritingpadwindow.moc"
