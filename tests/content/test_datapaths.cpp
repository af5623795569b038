#include "content/DataPaths.h"

#include "TestHelpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDataPaths : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeFile(m_dir.path(), u"Data/rj/xml/unit1.xml"_s, "<r/>");
        writeFile(m_dir.path(), u"Data/rj/sound/háng.mp3"_s, "x");
        writeFile(m_dir.path(), u"Data/hzbs/rj/天.json"_s, "{}");
    }

    void resolve_data()
    {
        QTest::addColumn<QString>("windowsPath");
        QTest::addColumn<QString>("real");
        QTest::addRow("exact") << u"Data\\rj\\xml\\unit1.xml"_s << u"Data/rj/xml/unit1.xml"_s;
        QTest::addRow("any letter case") << u"DATA\\RJ\\XML\\UNIT1.XML"_s << u"Data/rj/xml/unit1.xml"_s;
        QTest::addRow("forward slashes") << u"data/rj/xml/unit1.xml"_s << u"Data/rj/xml/unit1.xml"_s;
        QTest::addRow("doubled separators") << u"\\Data\\\\rj\\sound\\háng.mp3"_s << u"Data/rj/sound/háng.mp3"_s;
        QTest::addRow("missing keeps the name") << u"DATA\\rj\\xml\\unit9.xml"_s << u"Data/rj/xml/unit9.xml"_s;
    }
    void resolve()
    {
        QFETCH(QString, windowsPath);
        QFETCH(QString, real);
        const DataPaths paths(m_dir.path());
        QCOMPARE(paths.resolve(windowsPath), m_dir.path() + u'/' + real);
    }

    void contentNamesAreSingleComponents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addRow("character") << u"天"_s << true;
        QTest::addRow("parent") << u".."_s << false;
        QTest::addRow("climbs out") << u"..\\..\\etc\\passwd"_s << false;
        QTest::addRow("slash") << u"rj/天"_s << false;
        QTest::addRow("nul") << QString(u"天"_s + QChar(0)) << false;
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("dots inside") << u"a..b"_s << false;
    }
    void contentNamesAreSingleComponents()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        const DataPaths paths(m_dir.path());
        const QString path = paths.resolveName(u"DATA\\hzbs\\rj"_s, name, u".json"_s);
        QCOMPARE(!path.isEmpty() && QFileInfo::exists(path), found);
        if (!found)
            QVERIFY(path.isEmpty() || !path.contains(u".."_s));
    }

    void pathsWithDotDotNeverLeave()
    {
        const DataPaths paths(m_dir.path());
        QCOMPARE(paths.resolve(u"Data\\..\\..\\etc\\passwd"_s), QString());
    }

    void locateOrder()
    {
        qputenv("CHENDU_DATA", "/from/env");
        QCOMPARE(DataPaths::locate(u"/cmd"_s, m_dir.path(), u"/sample"_s), u"/cmd"_s);
        QCOMPARE(DataPaths::locate(QString(), m_dir.path(), u"/sample"_s), u"/from/env"_s);
        qunsetenv("CHENDU_DATA");
        QCOMPARE(DataPaths::locate(QString(), m_dir.path(), u"/sample"_s), m_dir.path());
        QCOMPARE(DataPaths::locate(QString(), m_dir.path() + u"/Data"_s, u"/sample"_s), u"/sample"_s);
    }
};

QTEST_GUILESS_MAIN(TestDataPaths)
#include "test_datapaths.moc"
