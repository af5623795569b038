// The content compiler's output folder: every file it writes stays inside it,
// whatever path a source or a bug hands it.

#include "ContentWriter.h"

#include "TestHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestContentWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesPathsOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addRow("parent") << u"../x.mp3"_s;
        QTest::addRow("parent inside a path") << u"Data/rj/sound/../../../../x.mp3"_s;
        QTest::addRow("sibling with the same prefix") << u"../out2/x.mp3"_s;
        QTest::addRow("absolute") << u"/tmp/x.mp3"_s;
        QTest::addRow("backslash") << u"Data\\..\\..\\x.mp3"_s;
        QTest::addRow("empty") << QString();
        QTest::addRow("the folder itself") << u"."_s;
        QTest::addRow("the marker") << u"Data/../.chendu-content"_s;
    }

    void refusesPathsOutsideTheFolder()
    {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        const QString out = dir.path() + u"/out"_s;
        ContentWriter writer(out);
        QString error;
        QVERIFY(writer.begin(error));
        QVERIFY(!writer.write(relative, "bytes", error));
        QVERIFY2(error.contains(relative), qPrintable(error));
        QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList written;
        while (files.hasNext())
            written.append(files.next().mid(dir.path().size()));
        QCOMPARE(written, QStringList{u"/out/.chendu-content"_s});
        QCOMPARE(readFile(out + u"/.chendu-content"_s), QByteArray("incomplete\n"));
    }

    void writesInsideTheFolder()
    {
        QTemporaryDir dir;
        ContentWriter writer(dir.path() + u"/out/"_s);
        QString error;
        QVERIFY(writer.begin(error));
        QVERIFY2(writer.write(u"Data/rj/sound/./天.mp3"_s, "bytes", error), qPrintable(error));
        QCOMPARE(readFile(dir.path() + u"/out/Data/rj/sound/天.mp3"_s), QByteArray("bytes"));
        QVERIFY(writer.finish("done\n", error));
        QCOMPARE(readFile(dir.path() + u"/out/Data/rj/sound/天.mp3"_s), QByteArray("bytes"));
    }
};

QTEST_GUILESS_MAIN(TestContentWriter)
#include "test_contentwriter.moc"
