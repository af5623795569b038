/*
 * Drives the word board scene through a MovieHost: each test loads the board file, sets the
 * board's variables, calls frame 0 of _root, and then reads back the texts shown and the scene
 * buttons. Buttons are clicked at their stage rectangles mapped to widget pixels. The test checks
 * the paths handed to an injected sound player and the FSCommand signals that come out. A
 * temporary folder, filled once in initTestCase, holds the board file and a single sound file
 * shared by every test. Two more tests cover turning movie locations into local folders and the
 * pinyin chart movie.
 */
#include "app/Fonts.h"
#include "media/ui/MovieHost.h"
#include "words/ui/WordBoardScene.h"
#include "words/ui/WordScenes.h"

#include "TestHelpers.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The word board scene: what it shows of the variables the board hands it,
// and what its buttons send or play.
class TestWordBoardScene : public QObject
{
    Q_OBJECT

private:
    // Holds Data/systxt/zcxx.dat and Data/rj/Sound/行走.mp3, written once in initTestCase; every
    // host in the class reads from it.
    QTemporaryDir m_dir;
    QStringList m_played;

    // The board's variables in the order the board sets them, then the call
    // that makes the movie take them up.
    void setBoard(MovieHost &host, const QString &count, const QString &book, const QStringList &words,
                  const QString &all = QString())
    {
        host.PutMovie(m_dir.path() + u"/Data/systxt/zcxx.dat"_s);
        host.SetVariable(u"str_ziimg"_s, count);
        host.SetVariable(u"txt_pinyin"_s, u"háng"_s);
        // An empty `all` falls back to the single reading, so both pinyin variables match;
        // allReadingsWhenSeveral passes a differing list.
        host.SetVariable(u"txt_pinyinall"_s, all.isEmpty() ? u"háng"_s : all);
        host.SetVariable(u"txt_zi"_s, u"行"_s);
        host.SetVariable(u"txt_book"_s, book);
        // All three slots txt_zuci1 to txt_zuci3 are always set; words.value(i) is empty past the
        // list's end, so a one-word list clears slots 2 and 3.
        for (int i = 0; i < 3; ++i)
            host.SetVariable(u"txt_zuci"_s + QString::number(i + 1), words.value(i));
        host.SetVariable(u"txt_juzi"_s, u"我们一起行走在小路上。"_s);
        // Three slashes then the temporary path; on Unix that path starts with '/', giving the
        // four-slash form of the "unix root" row below.
        host.SetVariable(u"str_path"_s, u"file:///"_s + m_dir.path() + u"/Data/rj/"_s);
        // Comes after every variable is set; later SetVariable calls (as in
        // soundFolderInAnyLetterCase) still change the buttons without calling it again.
        host.TCallFrame(u"_root"_s, 0);
    }

    void click(MovieHost &host, const QRectF &stageRect)
    {
        // stageFit maps the stage-space centre into widget coordinates, which depend on the host's
        // current size, and rounds to a whole pixel.
        QTest::mouseClick(&host, Qt::LeftButton, {}, host.stageFit().toWidget(stageRect.center()).toPoint());
    }

    // Index 0 is the first example word, button 1; value() yields a default button with an empty
    // rect when the index is out of range.
    static QRectF wordRect(const MovieHost &host, int index)
    {
        // Buttons: the speaker first, then the example words, then the sentence.
        return host.sceneButtons().value(index + 1).rect;
    }

private Q_SLOTS:
    void initTestCase()
    {
        installFontSubstitutions();
        registerWordScenes();
        QVERIFY(m_dir.isValid());
        // The board file holds only these three bytes.
        writeFile(m_dir.path(), u"Data/systxt/zcxx.dat"_s, "FWS");
        // Only 行走 has a sound on disk, so a click on 银行 names a file that does not exist.
        writeFile(m_dir.path(), u"Data/rj/Sound/行走.mp3"_s, "ID3");
    }

    // count goes into str_ziimg; e.g. "count beyond three" with 9 still shows only the three
    // slots, and "empty slot skipped" with 2 shows only 银行, because slot 1 is empty.
    void shownVariables_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("shownWords");
        // Slot 2 holds the character itself, which the loop below ignores.
        QTest::addRow("one word") << u"1"_s << QStringList{u"行走"_s, u"行"_s, QString()} << QStringList{u"行走"_s};
        QTest::addRow("two words") << u"2"_s << QStringList{u"行走"_s, u"银行"_s, QString()}
                                   << QStringList{u"行走"_s, u"银行"_s};
        QTest::addRow("three words") << u"3"_s << QStringList{u"行走"_s, u"银行"_s, u"行人"_s}
                                     << QStringList{u"行走"_s, u"银行"_s, u"行人"_s};
        QTest::addRow("count beyond three") << u"9"_s << QStringList{u"行走"_s, u"银行"_s, u"行人"_s}
                                            << QStringList{u"行走"_s, u"银行"_s, u"行人"_s};
        QTest::addRow("no count shows the first") << QString() << QStringList{u"行走"_s, u"银行"_s, QString()}
                                                  << QStringList{u"行走"_s};
        QTest::addRow("empty slot skipped") << u"2"_s << QStringList{QString(), u"银行"_s, QString()}
                                            << QStringList{u"银行"_s};
    }
    void shownVariables()
    {
        QFETCH(QString, count);
        QFETCH(QStringList, words);
        QFETCH(QStringList, shownWords);
        MovieHost host;
        host.resize(1152, 608);
        setBoard(host, count, u"1"_s, words);
        const QStringList texts = host.shownTexts();
        QVERIFY(texts.contains(u"行"_s));
        QVERIFY(texts.contains(u"háng"_s));
        QVERIFY(texts.contains(u"我们一起行走在小路上。"_s));
        for (const QString &word : words) {
            // Empty words and 行 are skipped: 行 is always shown as txt_zi, so its presence says
            // nothing about a word slot.
            if (!word.isEmpty() && word != u"行")
                QCOMPARE(texts.contains(word), shownWords.contains(word));
        }
        // Speaker, each shown word, then the sentence; e.g. "two words" expects 1 + 2 + 1 = 4
        // buttons.
        QCOMPARE(host.sceneButtons().size(), 1 + shownWords.size() + 1);
    }

    void allReadingsWhenSeveral()
    {
        MovieHost host;
        host.resize(576, 304);
        setBoard(host, u"1"_s, u"1"_s, {u"行走"_s}, u"① háng ② xíng"_s);
        QVERIFY(host.shownTexts().contains(u"① háng ② xíng"_s));
        // The combined list replaces the single reading rather than standing beside it.
        QVERIFY(!host.shownTexts().contains(u"háng"_s));
    }

    // Books 1 to 6: a word plays its own sound from str_path's sound folder
    // (found in any letter case); later books: "btnnospeak". The speaker
    // always sends "btnhanzi".
    void buttons_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("command");
        QTest::addRow("book 1 word") << u"1"_s << u"行走"_s << u"Data/rj/Sound/行走.mp3"_s << QString();
        // The path is still played although no file was written for 银行.
        QTest::addRow("book 1 word without file") << u"1"_s << u"银行"_s << u"Data/rj/Sound/银行.mp3"_s << QString();
        // A word holding "../" neither plays a sound nor sends a command.
        QTest::addRow("book 1 unsafe word") << u"1"_s << u"../行"_s << QString() << QString();
        QTest::addRow("book 7 word") << u"7"_s << u"行走"_s << QString() << u"btnnospeak"_s;
        QTest::addRow("book 12 word") << u"12"_s << u"行走"_s << QString() << u"btnnospeak"_s;
    }
    void buttons()
    {
        QFETCH(QString, book);
        QFETCH(QString, word);
        QFETCH(QString, sound);
        QFETCH(QString, command);
        MovieHost host;
        host.resize(900, 700);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QStringList played;
        // Records the paths instead of playing them, so the test can compare what a click asked
        // for.
        host.setSoundPlayer([&played](const QString &path) { played.append(path); });
        setBoard(host, u"1"_s, book, {word});
        // Made after setBoard, so only the clicks below are counted.
        QSignalSpy spy(&host, &MovieHost::FSCommand);

        click(host, wordRect(host, 0));
        QCOMPARE(played, sound.isEmpty() ? QStringList() : QStringList{m_dir.path() + u'/' + sound});
        QCOMPARE(spy.count(), command.isEmpty() ? 0 : 1);
        if (!command.isEmpty())
            QCOMPARE(spy.takeFirst().at(0).toString(), command);

        played.clear();
        // The first scene button is the speaker.
        click(host, host.sceneButtons().first().rect);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toString(), u"btnhanzi"_s);
        // The speaker only sends its command; it asks the player for nothing.
        QVERIFY(played.isEmpty());
    }

    // The board writes "Data/" + edition; the folders on disk may be spelt
    // in other letter cases.
    void soundFolderInAnyLetterCase_data()
    {
        // Rows vary the letter case of both folders and drop the final slash.
        QTest::addColumn<QString>("location");
        QTest::addRow("as on disk") << u"/Data/rj/"_s;
        QTest::addRow("upper case") << u"/DATA/RJ/"_s;
        QTest::addRow("no final slash") << u"/data/Rj"_s;
    }
    void soundFolderInAnyLetterCase()
    {
        QFETCH(QString, location);
        MovieHost host;
        host.resize(576, 304);
        setBoard(host, u"1"_s, u"1"_s, {u"行走"_s});
        host.SetVariable(u"str_path"_s, u"file:///"_s + m_dir.path() + location);
        // Every spelling resolves to the folders as spelt on disk, with Sound in its on-disk case.
        QCOMPARE(host.sceneButtons().value(1).soundFile, m_dir.path() + u"/Data/rj/Sound/行走.mp3"_s);
        // A folder that is not there at all names a missing file below it.
        host.SetVariable(u"str_path"_s, u"file:///"_s + m_dir.path() + u"/Data/xx/"_s);
        // With nothing to match, the given spelling is kept and the sound folder comes out as
        // lower-case "sound".
        QCOMPARE(host.sceneButtons().value(1).soundFile, m_dir.path() + u"/Data/xx/sound/行走.mp3"_s);
    }

    void localPathFromMovieLocation_data()
    {
        QTest::addColumn<QString>("moviePath");
        QTest::addColumn<QString>("folder");
        // "C|" becomes "C:", the scheme matches in any case, four slashes keep the leading '/', a
        // plain folder passes through unchanged, and empty stays empty.
        QTest::addRow("windows drive") << u"file:///C|/Study/Data/rj/"_s << u"C:/Study/Data/rj/"_s;
        QTest::addRow("unix root") << u"file:////opt/p/Data/rj/"_s << u"/opt/p/Data/rj/"_s;
        QTest::addRow("three slashes") << u"file:///opt/p/Data/rj/"_s << u"/opt/p/Data/rj/"_s;
        QTest::addRow("upper case scheme") << u"FILE:///D|/x/"_s << u"D:/x/"_s;
        QTest::addRow("plain folder") << u"/opt/p/Data/rj/"_s << u"/opt/p/Data/rj/"_s;
        QTest::addRow("empty") << QString() << QString();
    }
    void localPathFromMovieLocation()
    {
        QFETCH(QString, moviePath);
        QFETCH(QString, folder);
        QCOMPARE(::localPathFromMovieLocation(moviePath), folder);
    }

    // Nothing is drawn inside the stroke box: the stroke player covers it.
    void strokeBoxLeftEmpty()
    {
        MovieHost host;
        host.resize(1152, 700);
        setBoard(host, u"3"_s, u"1"_s, {u"行走"_s, u"银行"_s, u"行人"_s});
        // Moves the host's clock on 1000 ms before the grab.
        host.advanceClock(1000);
        const QImage shot = host.grab().toImage();
        // Shrunk by 2 px on every side so the box's own edge pixels are not compared with its
        // inside.
        const QRect box = host.stageFit().toWidget(WordBoardScene::strokeBox()).toAlignedRect().adjusted(2, 2, -2, -2);
        const QColor first = shot.pixelColor(box.topLeft());
        // Every third pixel in both directions, each compared with the top-left colour.
        for (int y = box.top(); y <= box.bottom(); y += 3) {
            for (int x = box.left(); x <= box.right(); x += 3)
                QCOMPARE(shot.pixelColor(x, y), first);
        }
        // And the board itself is not empty next to it.
        const QPoint grid = host.stageFit().toWidget(QPointF(311, 85)).toPoint();
        QVERIFY(shot.pixelColor(grid) != first || shot.pixelColor(grid + QPoint(0, 10)) != first);
    }

    void pinyinChart()
    {
        // An upper-case file at the folder's root, unlike the board file under Data/systxt.
        writeFile(m_dir.path(), u"ZCXX.swf"_s, "FWS");
        MovieHost host;
        host.resize(576, 304);
        host.PutMovie(m_dir.path() + u"/ZCXX.swf"_s);
        QCOMPARE(host.movieKind(), MovieKind::PinyinChart);
        const QStringList texts = host.shownTexts();
        for (const QString &shown : {u"声母"_s, u"韵母"_s, u"zh"_s, u"ü"_s, u"ang"_s, u"yuan"_s})
            QVERIFY2(texts.contains(shown), qPrintable(shown));
        // The chart has no scene buttons at all.
        QVERIFY(host.sceneButtons().isEmpty());
    }
};

QTEST_MAIN(TestWordBoardScene)
#include "test_wordboardscene.moc"
