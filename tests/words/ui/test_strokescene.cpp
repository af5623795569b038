#include "app/Fonts.h"
#include "media/ui/MovieHost.h"
#include "words/ui/WordScenes.h"

#include "TestHelpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The stroke-order scene: which files it needs, and how the strokes are
// written over time.
class TestStrokeScene : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString strokeMovie(const QString &character) const
    {
        return m_dir.path() + u"/Data/hzbs/rj/"_s + character + u".swf"_s;
    }

    // Pixels of the "being written" red and of the written dark ink.
    static std::pair<int, int> inkPixels(MovieHost &host)
    {
        const QImage image = host.grab().toImage();
        int red = 0, dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90)
                    ++red;
                else if (c.red() < 70 && c.green() < 70 && c.blue() < 70)
                    ++dark;
            }
        }
        return {red, dark};
    }

    static QStringList numbersShown(MovieHost &host)
    {
        QStringList numbers;
        const QStringList texts = host.shownTexts();
        for (const QString &text : texts) {
            bool ok = false;
            text.toInt(&ok);
            if (ok)
                numbers.append(text);
        }
        return numbers;
    }

private Q_SLOTS:
    void initTestCase()
    {
        installFontSubstitutions();
        registerWordScenes();
        QVERIFY(m_dir.isValid());
        // 人: data only, as the sample content ships it.
        writeFile(m_dir.path(), u"Data/hzbs/rj/人.json"_s, readFile(testDataPath(u"words/人.json"_s)));
        // 口: a movie file beside its data.
        writeFile(m_dir.path(), u"Data/hzbs/rj/口.swf"_s, "FWS");
        writeFile(m_dir.path(), u"Data/hzbs/rj/口.json"_s, readFile(testDataPath(u"words/口.json"_s)));
        // 天: a movie without data; 地: a movie with broken data.
        writeFile(m_dir.path(), u"Data/hzbs/rj/天.swf"_s, "FWS");
        writeFile(m_dir.path(), u"Data/hzbs/rj/地.swf"_s, "FWS");
        writeFile(m_dir.path(), u"Data/hzbs/rj/地.json"_s, "{\"strokes\": [\"M 1 1 Z\"]}");
    }

    void strokesAreWrittenInTurn()
    {
        MovieHost host;
        host.resize(200, 199);
        host.PutMovie(strokeMovie(u"人"_s));
        QCOMPARE(host.movieKind(), MovieKind::Stroke);
        QVERIFY(host.isPlaying());

        // At frame 0 only the grey outline: no ink, no numbers.
        QCOMPARE(inkPixels(host), std::make_pair(0, 0));
        QVERIFY(numbersShown(host).isEmpty());

        // Into the first stroke: red ink grows along it, numbered 1.
        host.advanceClock(800);
        const auto early = inkPixels(host);
        QVERIFY(early.first > 0);
        QCOMPARE(early.second, 0);
        QCOMPARE(numbersShown(host), QStringList{u"1"_s});
        host.advanceClock(300);
        QVERIFY(inkPixels(host).first > early.first);

        // Later the first stroke is written dark and the second is on its way.
        host.advanceClock(1500);
        const auto later = inkPixels(host);
        QVERIFY(later.second > 0);
        QVERIFY(later.first > 0);
        QCOMPARE(numbersShown(host), (QStringList{u"1"_s, u"2"_s}));
        const int frame = host.currentFrame();
        QVERIFY(frame > 24);

        // GotoFrame(0) and Play start it over.
        host.Stop();
        host.GotoFrame(0);
        host.Play();
        QCOMPARE(host.currentFrame(), 0);
        QCOMPARE(inkPixels(host), std::make_pair(0, 0));
        QVERIFY(numbersShown(host).isEmpty());
    }

    // After all strokes and a pause, the animation loops by itself.
    void loopsAfterAPause()
    {
        MovieHost host;
        host.resize(200, 200);
        host.PutMovie(strokeMovie(u"口"_s));
        int whole = 0;
        for (int i = 0; i < 200 && whole == 0; ++i) {
            host.advanceClock(100);
            if (numbersShown(host).size() == 3 && inkPixels(host).first == 0)
                whole = i;
        }
        QVERIFY(whole > 0); // all three written, nothing red: the pause
        host.advanceClock(1000);
        QCOMPARE(numbersShown(host).size(), 3); // still resting
        for (int i = 0; i < 40 && !numbersShown(host).isEmpty(); ++i)
            host.advanceClock(100);
        QVERIFY(numbersShown(host).isEmpty()); // started over
    }

    void withoutDataTheCharacterStandsStill_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addRow("no data file") << u"天"_s;
        QTest::addRow("broken data file") << u"地"_s;
    }
    void withoutDataTheCharacterStandsStill()
    {
        QFETCH(QString, character);
        MovieHost host;
        host.resize(200, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.PutMovie(strokeMovie(character));
        QCOMPARE(host.movieKind(), MovieKind::Stroke);
        QCOMPARE(host.shownTexts(), QStringList{character});
        QVERIFY(!host.isAnimating());
        const QImage before = host.grab().toImage();
        host.advanceClock(3000);
        QCOMPARE(host.grab().toImage(), before);
    }
};

QTEST_MAIN(TestStrokeScene)
#include "test_strokescene.moc"
