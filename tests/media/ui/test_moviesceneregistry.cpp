/*
 * Checks how MovieHost picks a scene for a loaded movie through the shared MovieSceneRegistry. A
 * factory registered for a kind is called only by PutMovie, once per load, and a missing or
 * refusing factory leaves the host at MovieKind::None. The namespace-scope counters record each
 * factory call, and init() resets them before every test and data row. Registrations are never
 * reset, so they carry over from one slot to the next. The slots therefore depend on Qt Test's
 * declaration order: the first runs before anything is registered, and laba.swf's kind stays
 * unregistered until addingAgainReplaces.
 */
#include "media/ui/MovieHost.h"

#include "TestHelpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the MovieFile enum serve as a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(MovieSceneRegistry::MovieFile)

namespace {

// A scene that counts how often it was made and for which movie.
int made = 0;
// Path passed to the most recent makeProbe call; it is only compared when the factory was called
// at least once.
QString madeFor;
// When set, makeProbe still counts the call but returns no scene, standing for a factory that
// declines the movie.
bool refuse = false;

// Fixed 100×50 stage that draws the single text "probe" and offers one button, so shownTexts() and
// sceneButtons() can tell that it was shown.
class ProbeScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {100, 50}; }
    void paint(SceneCanvas &canvas, const SceneState &) const override
    {
        canvas.text(QRectF(0, 0, 100, 50), Qt::AlignCenter, u"probe"_s, sceneFont(u"sans"_s, 12), Qt::black);
    }
    QList<SceneButton> buttons(const SceneState &) const override { return {{QRectF(0, 0, 10, 10), u"probe"_s, {}, {}}}; }
};

// Factory in the registry's function-pointer form; the count and path are updated before the
// refusal check, so a refused load still counts as one call.
std::unique_ptr<MovieScene> makeProbe(const QString &path)
{
    ++made;
    madeFor = path;
    if (refuse)
        return nullptr;
    return std::make_unique<ProbeScene>();
}

// Second scene with its own text "other" and no buttons override, used to tell which of two
// registrations for one kind won.
class OtherScene final : public MovieScene
{
public:
    QSizeF stageSize() const override { return {10, 10}; }
    void paint(SceneCanvas &canvas, const SceneState &) const override
    {
        canvas.text(QRectF(0, 0, 10, 10), Qt::AlignCenter, u"other"_s, sceneFont(u"sans"_s, 5), Qt::black);
    }
};

} // namespace

// The movie host's scenes by kind: what a feature registers is made only when
// a movie of its kind is loaded, and an unregistered kind leaves the player
// empty. This program registers no feature, so the registry starts empty.
class TestMovieSceneRegistry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Absolute path of a file under the temporary data directory.
    QString movie(const QString &relative) const { return m_dir.path() + u'/' + relative; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // An empty return from writeFile counts as a failed write and stops the whole test case.
        QVERIFY(!writeFile(m_dir.path(), u"Data/systxt/main.dat"_s, "FWS").isEmpty());
        QVERIFY(!writeFile(m_dir.path(), u"Data/systxt/laba.swf"_s, "FWS").isEmpty());
    }

    void init()
    {
        // Every test and row starts with no recorded call and a factory that accepts.
        made = 0;
        madeFor.clear();
        refuse = false;
    }

    // Runs first, before any test registers a scene.
    void unregisteredKindLeavesPlayerEmpty()
    {
        MovieHost host;
        host.resize(200, 100);
        host.PutMovie(movie(u"Data/systxt/main.dat"_s));
        QCOMPARE(host.movieKind(), MovieKind::None);
        // The requested path is kept even though no scene was made.
        QCOMPARE(host.moviePath(), movie(u"Data/systxt/main.dat"_s));
        QVERIFY(!host.isPlaying());
        QVERIFY(host.shownTexts().isEmpty());
        QVERIFY(host.sceneButtons().isEmpty());
    }

    void sceneMadeWhenItsMovieLoads_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<MovieSceneRegistry::MovieFile>("file");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("shown");
        using F = MovieSceneRegistry::MovieFile;
        // Columns: the file name, whether the registry needs the file to exist, whether the
        // factory refuses, the expected factory calls per load, and whether a scene shows. A
        // required file that is missing skips the factory entirely (0 calls), an optional one
        // calls it either way, and a refusal calls it once but shows nothing.
        QTest::addRow("file there") << u"Data/systxt/main.dat"_s << F::Required << false << 1 << true;
        QTest::addRow("file missing") << u"Data/none/main.dat"_s << F::Required << false << 0 << false;
        QTest::addRow("file not needed, there") << u"Data/systxt/main.dat"_s << F::Optional << false << 1 << true;
        QTest::addRow("file not needed, missing") << u"Data/none/main.dat"_s << F::Optional << false << 1 << true;
        QTest::addRow("factory refuses") << u"Data/systxt/main.dat"_s << F::Required << true << 1 << false;
    }
    void sceneMadeWhenItsMovieLoads()
    {
        QFETCH(QString, relative);
        QFETCH(MovieSceneRegistry::MovieFile, file);
        QFETCH(bool, refused);
        QFETCH(int, calls);
        QFETCH(bool, shown);
        refuse = refused;
        // Registering Menu again in every row replaces the previous row's factory and file rule.
        MovieSceneRegistry::add(MovieKind::Menu, &makeProbe, file);
        MovieHost host;
        host.resize(200, 100);
        QCOMPARE(made, 0); // registering and making a player make no scene

        host.PutMovie(movie(relative));
        QCOMPARE(made, calls);
        // madeFor stays empty when the factory was never reached, so it is only checked otherwise.
        if (calls > 0)
            QCOMPARE(madeFor, movie(relative));
        QCOMPARE(host.movieKind(), shown ? MovieKind::Menu : MovieKind::None);
        QCOMPARE(host.isPlaying(), shown);
        QCOMPARE(host.shownTexts(), shown ? QStringList{u"probe"_s} : QStringList());
        QCOMPARE(host.sceneButtons().size(), shown ? 1 : 0);

        // Another kind stays unregistered; the next movie makes a new scene.
        host.PutMovie(movie(u"Data/systxt/laba.swf"_s));
        // laba.swf's kind has no factory yet in this slot, so the host falls back to None without
        // calling makeProbe.
        QCOMPARE(host.movieKind(), MovieKind::None);
        QCOMPARE(made, calls);
        host.PutMovie(movie(relative));
        // Reloading the first movie calls the factory again rather than reusing the earlier scene:
        // in the "file there" row, made goes from 1 to 2.
        QCOMPARE(made, 2 * calls);
    }

    void addingAgainReplaces()
    {
        MovieSceneRegistry::add(MovieKind::Speaker, &makeProbe);
        // The template overload registers OtherScene for the same kind and replaces the function
        // factory.
        MovieSceneRegistry::add<OtherScene>(MovieKind::Speaker);
        MovieHost host;
        host.resize(200, 100);
        host.PutMovie(movie(u"Data/systxt/laba.swf"_s));
        QCOMPARE(host.movieKind(), MovieKind::Speaker);
        QCOMPARE(host.shownTexts(), QStringList{u"other"_s});
        // made stays 0, so the replaced makeProbe is never called.
        QCOMPARE(made, 0);
    }

    void noSceneForNoMovie()
    {
        MovieSceneRegistry::add(MovieKind::None, &makeProbe, MovieSceneRegistry::MovieFile::Optional);
        // create() returns no scene for None even with a factory registered for that kind; the
        // named file is also absent from the temporary directory.
        QVERIFY(!MovieSceneRegistry::create(MovieKind::None, movie(u"Data/systxt/other.swf"_s)));
        MovieHost host;
        host.PutMovie(movie(u"Data/systxt/other.swf"_s));
        QCOMPARE(host.movieKind(), MovieKind::None);
        // The factory registered for None is consulted neither by create() nor by the host.
        QCOMPARE(made, 0);
    }
};

// Creates the application object that the widget-based MovieHost needs, then runs the slots in
// declaration order.
QTEST_MAIN(TestMovieSceneRegistry)
#include "test_moviesceneregistry.moc"
