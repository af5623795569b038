#include "content/ContentReaders.h"
#include "content/EncodedField.h"

#include "TestHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestContentReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listMatchesNameBySubstring()
    {
        DocumentCache cache;
        const auto chars = ListChildAttribute(cache, testDataPath(QStringLiteral("content/hanzi_small.xml")),
                                              QStringLiteral("lesson101"), QStringLiteral("Chinese"));
        QVERIFY(chars);
        // lesson101, lesson101, lesson1010, sublesson101 and the undecodable one.
        QCOMPARE(*chars, (QStringList{u"天"_s, u"地"_s, u"人"_s, u"你"_s, u"好"_s}));
    }

    void missingAttributeGivesEmptyEntry()
    {
        DocumentCache cache;
        const auto flags = ListChildAttribute(cache, testDataPath(QStringLiteral("content/hanzi_small.xml")),
                                              QStringLiteral("lesson10"), QStringLiteral("bx_shengzi"));
        QVERIFY(flags);
        QCOMPARE(flags->size(), 6);
        QCOMPARE(flags->at(1), QString());
        QCOMPARE(flags->at(5), QString());
    }

    void readLessonWordListFillsRequired()
    {
        DocumentCache cache;
        RequiredCharacters required{{u"旧"_s}, {u"jiù"_s}};
        const auto pinyin = ReadLessonWordList(cache, testDataPath(QStringLiteral("content/hanzi_small.xml")),
                                               QStringLiteral("lesson101"), QStringLiteral("PinYin1"), required);
        QVERIFY(pinyin);
        QCOMPARE(*pinyin, (QStringList{u"tiān"_s, u"dì"_s, u"rén"_s, u"nǐ"_s, u"bad$$"_s}));
        QCOMPARE(required.chars, (QStringList{u"天"_s, u"人"_s}));
        QCOMPARE(required.pinyin, (QStringList{u"tiān"_s, u"rén"_s}));

        // A lesson none of whose entries must be mastered empties both lists.
        const auto none = ReadLessonWordList(cache, testDataPath(QStringLiteral("content/hanzi_small.xml")),
                                             QStringLiteral("nosuchlesson"), QStringLiteral("Chinese"), required);
        QVERIFY(none && none->isEmpty());
        QVERIFY(required.chars.isEmpty() && required.pinyin.isEmpty());
    }

    void failuresGiveNoList_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addRow("missing file") << testDataPath(QStringLiteral("content/nothing.xml"));
        QTest::addRow("broken xml") << testDataPath(QStringLiteral("content/broken.xml"));
        QTest::addRow("empty path") << QString();
    }
    void failuresGiveNoList()
    {
        QFETCH(QString, path);
        DocumentCache cache;
        RequiredCharacters required{{u"旧"_s}, {u"jiù"_s}};
        QVERIFY(!ListChildAttribute(cache, path, QStringLiteral("lesson"), QStringLiteral("Chinese")));
        QVERIFY(!ReadLessonWordList(cache, path, QStringLiteral("lesson"), QStringLiteral("Chinese"), required));
        QCOMPARE(required.chars, QStringList{u"旧"_s});
    }

    void declaredEncodingsAreRead()
    {
        DocumentCache cache;
        const XmlDocumentPtr catalogue = cache.load(testDataPath(QStringLiteral("content/unit_gb2312.xml")));
        QVERIFY(catalogue);
        const pugi::xml_node lesson = catalogue->document_element().first_child().first_child().first_child();
        QCOMPARE(QString::fromUtf8(lesson.attribute("text").value()), u"天地人"_s);

        const auto chars = ListChildAttribute(cache, testDataPath(QStringLiteral("content/hanzi_utf16.xml")),
                                              QStringLiteral("lesson102"), QStringLiteral("Chinese"));
        QVERIFY(chars);
        QCOMPARE(*chars, QStringList{u"我"_s});
    }

    void selectAttribute_data()
    {
        QTest::addColumn<QString>("xpath");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("expected");
        QTest::addRow("by encoded character")
            << CharacterEntryXPath(u"lesson101"_s, u"地"_s) << u"PinYin1"_s << u"dì"_s;
        QTest::addRow("exact element name only")
            << CharacterEntryXPath(u"lesson101"_s, u"人"_s) << u"PinYin1"_s << u" "_s;
        QTest::addRow("selects nothing") << CharacterEntryXPath(u"lesson101"_s, u"山"_s) << u"PinYin1"_s
                                         << u" "_s;
        QTest::addRow("no such attribute")
            << CharacterEntryXPath(u"lesson101"_s, u"天"_s) << u"ZuCi1"_s << u" "_s;
        QTest::addRow("broken expression") << u"lesson101[@Chinese='"_s << u"PinYin1"_s << u" "_s;
        QTest::addRow("empty expression") << QString() << u"PinYin1"_s << u" "_s;
    }
    void selectAttribute()
    {
        QFETCH(QString, xpath);
        QFETCH(QString, attribute);
        QFETCH(QString, expected);
        DocumentCache cache;
        const XmlDocumentPtr document = cache.load(testDataPath(QStringLiteral("content/hanzi_small.xml")));
        QVERIFY(document);
        QCOMPARE(SelectAttribute(*document, xpath, attribute), expected);
    }

    void unsafeKeysBuildNoQuery()
    {
        QCOMPARE(CharacterEntryXPath(u"lesson101]|//*[1"_s, u"天"_s), QString());
        QCOMPARE(CharacterEntryXPath(u"lesson101"_s, QString()), QString());
    }

    void cacheParsesOnceUntilTheFileChanges()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), u"hanzi1.xml"_s, "<r><lesson101 Chinese=\"5aSp\"/></r>");
        DocumentCache cache;
        QVERIFY(cache.load(path));
        QVERIFY(cache.load(path));
        QCOMPARE(cache.parseCount(), 1);
        writeFile(dir.path(), u"hanzi1.xml"_s, "<r><lesson101 Chinese=\"5aSp\"/><lesson101 Chinese=\"5Zyw\"/></r>");
        const auto chars = ListChildAttribute(cache, path, u"lesson"_s, u"Chinese"_s);
        QCOMPARE(cache.parseCount(), 2);
        QCOMPARE(*chars, (QStringList{u"天"_s, u"地"_s}));
        QFile::remove(path);
        QVERIFY(!cache.load(path));
    }
};

QTEST_GUILESS_MAIN(TestContentReaders)
#include "test_contentreaders.moc"
