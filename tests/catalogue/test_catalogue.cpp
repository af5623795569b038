#include "catalogue/CatalogueModel.h"
#include "catalogue/LessonSelection.h"
#include "content/DataPaths.h"
#include "content/EncodedField.h"

#include "TestHelpers.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kCatalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
    "<b text=\"一年级上册\" ImageIndex=\"0\" SelectedIndex=\"0\">\n"
    "  <u text=\"汉语拼音\" ImageIndex=\"1\" SelectedIndex=\"1\"><l text=\"a o e\" ImageIndex=\"2\" SelectedIndex=\"2\"/></u>\n"
    "  <u text=\"第二单元\" ImageIndex=\"1\" SelectedIndex=\"1\">\n"
    "    <l text=\"天地人\" ImageIndex=\"2\" SelectedIndex=\"2\"/><l text=\"金木水火土\" ImageIndex=\"2\" SelectedIndex=\"2\"/>\n"
    "    <l text=\"口耳目\" ImageIndex=\"x\"/>\n"
    "  </u>\n"
    "</b>\n</root>\n";

QByteArray entry(const char *key, const QString &chinese, const QString &pinyin = {}, const QString &must = {})
{
    QByteArray xml = "<" + QByteArray(key) + " Chinese=\"" + EncodeField(chinese).toLatin1() + "\"";
    if (!pinyin.isEmpty())
        xml += " PinYin1=\"" + EncodeField(pinyin).toLatin1() + "\"";
    if (!must.isEmpty())
        xml += " bx_shengzi=\"" + EncodeField(must).toLatin1() + "\"";
    return xml + "/>\n";
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    CatalogueModel m_model;
    // Watches the model for as long as it exists (it goes first).
    QAbstractItemModelTester m_tester{&m_model, QAbstractItemModelTester::FailureReportingMode::QtTest};

    QModelIndex node(int unit, int lesson = -1) const
    {
        const QModelIndex unitIndex = m_model.index(unit, 0, m_model.index(0, 0));
        return lesson < 0 ? unitIndex : m_model.index(lesson, 0, unitIndex);
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeFile(m_dir.path(), u"Data/rj/xml/unit1.xml"_s, kCatalogue);
        writeFile(m_dir.path(), u"Data/rj/xml/hanzi1.xml"_s,
                  "<hanzi>" + entry("lesson201", u"天"_s, u"tiān"_s, u"1"_s) + entry("lesson201", u"地"_s, u"dì"_s)
                      + entry("lesson203", u"口"_s, u"kǒu"_s, u"1"_s) + entry("lesson203", u"耳"_s, u"ěr"_s, u"0"_s)
                      + entry("lesson203", u"目"_s, u"mù"_s, u"1"_s) + entry("lesson2030", u"错"_s, u"cuò"_s)
                      + "</hanzi>");
        writeFile(m_dir.path(), u"Data/rj/xml/ciyu1.xml"_s,
                  "<ciyu>" + entry("lesson203", u"口耳"_s) + entry("lesson201", u"天地"_s) + "</ciyu>");
        DocumentCache cache;
        const XmlDocumentPtr document = cache.load(m_dir.path() + u"/Data/rj/xml/unit1.xml"_s);
        QVERIFY(document);
        m_model.XML2Tree(*document);
    }

    void treeHasThreeLevels()
    {
        QCOMPARE(m_model.rowCount(), 1);
        QCOMPARE(m_model.rowCount(m_model.index(0, 0)), 2);
        QCOMPARE(node(1, 2).data().toString(), u"口耳目"_s);
        QCOMPARE(node(1, 2).data(CatalogueModel::LevelRole).toInt(), 2);
        QCOMPARE(node(1, 1).data(CatalogueModel::ImageIndexRole).toInt(), 2);
        QCOMPARE(m_model.firstLesson().data().toString(), u"a o e"_s);
    }

    void missingIconsTakeTheirLevel()
    {
        // "x" is not a number and SelectedIndex is missing: the lesson icon.
        QCOMPARE(node(1, 2).data(CatalogueModel::ImageIndexRole).toInt(), 2);
        QCOMPARE(node(1, 2).data(CatalogueModel::SelectedIndexRole).toInt(), 2);
    }

    void lessonThreeOfUnitTwo()
    {
        ProgramState state;
        DocumentCache cache;
        const auto result = SelectLesson(state, m_model, node(1, 2), DataPaths(m_dir.path()), cache);
        QCOMPARE(result.outcome, LessonSelectionResult::Outcome::Selected);
        QCOMPARE(state.lessonKey, u"lesson203"_s);
        QCOMPARE(state.lessonMediaCode, u"010203"_s);
        QCOMPARE(state.currentUnit, 2);
        QCOMPARE(state.currentLesson, 3);
        QCOMPARE(state.lessonTitle, u"口耳目"_s);
        QCOMPARE(state.lessonCaption, u"一年级上册→【口耳目】"_s);
        QCOMPARE(result.statusText, u"当前课文：一年级上册→【口耳目】"_s);
        // lesson2030 contains the key as a substring and is read too, as the
        // content readers match element names by substring.
        QCOMPARE(state.lessonChars, (QStringList{u"口"_s, u"耳"_s, u"目"_s, u"错"_s}));
        QCOMPARE(state.lessonCharPinyin, (QStringList{u"kǒu"_s, u"ěr"_s, u"mù"_s, u"cuò"_s}));
        QCOMPARE(state.requiredChars, (QStringList{u"口"_s, u"目"_s}));
        QCOMPARE(state.requiredCharPinyin, (QStringList{u"kǒu"_s, u"mù"_s}));
        QCOMPARE(state.lessonWords, QStringList{u"口耳"_s});
        QVERIFY(state.charactersDocument);
        QVERIFY(state.hasLesson());
    }

    void bookAndUnitNodesChangeNothing()
    {
        ProgramState state;
        state.lessonKey = u"lesson101"_s;
        state.lessonChars = QStringList{u"旧"_s};
        DocumentCache cache;
        for (const QModelIndex &index : {m_model.index(0, 0), node(1)}) {
            const auto result = SelectLesson(state, m_model, index, DataPaths(m_dir.path()), cache);
            QCOMPARE(result.outcome, LessonSelectionResult::Outcome::NotALesson);
            QVERIFY(result.statusText.isEmpty());
            QCOMPARE(state.lessonKey, u"lesson101"_s);
            QCOMPARE(state.lessonChars, QStringList{u"旧"_s});
        }
    }

    void gradesFourToSixReadNoWordsFile()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"Data/rj/xml/hanzi7.xml"_s, "<hanzi>" + entry("lesson101", u"观"_s, u"guān"_s) + "</hanzi>");
        ProgramState state;
        state.currentBook = 7;
        DocumentCache cache;
        const auto result = SelectLesson(state, m_model, node(0, 0), DataPaths(dir.path()), cache);
        QCOMPARE(result.outcome, LessonSelectionResult::Outcome::Selected);
        QCOMPARE(state.lessonChars, QStringList{u"观"_s});
        QVERIFY(state.lessonWords.isEmpty());
        QCOMPARE(state.lessonMediaCode, u"070101"_s);
    }

    void missingFilesLeaveNoListOfAnotherLesson_data()
    {
        QTest::addColumn<bool>("withCharacters");
        QTest::addColumn<int>("outcome");
        QTest::addRow("no characters file") << false << int(LessonSelectionResult::Outcome::CharactersFailed);
        QTest::addRow("no words file") << true << int(LessonSelectionResult::Outcome::WordsFailed);
    }
    void missingFilesLeaveNoListOfAnotherLesson()
    {
        QFETCH(bool, withCharacters);
        QFETCH(int, outcome);
        QTemporaryDir dir;
        if (withCharacters)
            writeFile(dir.path(), u"Data/rj/xml/hanzi1.xml"_s, "<hanzi>" + entry("lesson201", u"天"_s, u"tiān"_s) + "</hanzi>");
        ProgramState state;
        state.lessonChars = QStringList{u"旧"_s};
        state.lessonCharPinyin = QStringList{u"jiù"_s};
        state.requiredChars = QStringList{u"旧"_s};
        state.lessonWords = QStringList{u"旧词"_s};
        state.lessonMediaCode = u"010101"_s;
        DocumentCache cache;
        const auto result = SelectLesson(state, m_model, node(1, 0), DataPaths(dir.path()), cache);
        QCOMPARE(int(result.outcome), outcome);
        QVERIFY(result.failedPath.endsWith(withCharacters ? u"ciyu1.xml"_s : u"hanzi1.xml"_s));
        QCOMPARE(state.lessonKey, u"lesson201"_s); // the status line already shows the new lesson
        QCOMPARE(state.lessonMediaCode, u"010101"_s);
        // The new caption never stands beside the old lesson's lists.
        QCOMPARE(state.lessonWords, QStringList());
        QCOMPARE(state.lessonChars, withCharacters ? QStringList{u"天"_s} : QStringList());
        QCOMPARE(state.lessonCharPinyin, withCharacters ? QStringList{u"tiān"_s} : QStringList());
        if (!withCharacters)
            QVERIFY(state.requiredChars.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
