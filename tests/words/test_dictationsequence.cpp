#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "words/DictationSequence.h"

#include "TestHelpers.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ProgramState lessonState()
{
    ProgramState state;
    state.lessonCaption = u"一年级上册→【天地人】"_s;
    state.lessonChars = {u"天"_s, u"地"_s, u"人"_s, u"你"_s};
    state.lessonCharPinyin = {u"tiān"_s, u"dì"_s, u"rén"_s, u"nǐ"_s};
    state.requiredChars = {u"天"_s, u"人"_s};
    state.requiredCharPinyin = {u"tiān"_s, u"rén"_s};
    state.lessonWords = {u"天地"_s, u"大人"_s, u"你们"_s};
    return state;
}

DictationList numbered(int m)
{
    DictationList list;
    for (int i = 0; i < m; ++i) {
        list.items.append(u"字"_s + QString::number(i));
        list.soundNames.append(u"zi"_s + QString::number(i));
    }
    return list;
}

} // namespace

class TestDictationSequence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsOfTheKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("sounds");
        QTest::addRow("all characters") << 0 << QStringList{u"天"_s, u"地"_s, u"人"_s, u"你"_s}
                                        << QStringList{u"tiān"_s, u"dì"_s, u"rén"_s, u"nǐ"_s};
        QTest::addRow("required characters") << 1 << QStringList{u"天"_s, u"人"_s}
                                             << QStringList{u"tiān"_s, u"rén"_s};
        QTest::addRow("words read by themselves") << 2 << QStringList{u"天地"_s, u"大人"_s, u"你们"_s}
                                                  << QStringList{u"天地"_s, u"大人"_s, u"你们"_s};
        QTest::addRow("unknown kind is kind 0") << 7 << QStringList{u"天"_s, u"地"_s, u"人"_s, u"你"_s}
                                                << QStringList{u"tiān"_s, u"dì"_s, u"rén"_s, u"nǐ"_s};
    }
    void listsOfTheKinds()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, items);
        QFETCH(QStringList, sounds);
        const DictationList list = DictationListOf(lessonState(), DictationKindOf(kind));
        QCOMPARE(list.items, items);
        QCOMPARE(list.soundNames, sounds);
        QCOMPARE(list.soundName(-1), QString());
        QCOMPARE(list.soundName(list.size()), QString());
    }

    void aCharacterWithoutReadingHasNoSound()
    {
        ProgramState state = lessonState();
        state.lessonCharPinyin.removeLast();
        const DictationList list = DictationListOf(state, DictationKind::AllCharacters);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.soundName(2), u"rén"_s);
        QCOMPARE(list.soundName(3), QString());
    }

    void startRefusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("noRequired");
        QTest::addColumn<bool>("noWords");
        QTest::addColumn<QString>("text");
        QTest::addRow("kind 0 always starts") << 0 << true << true << QString();
        QTest::addRow("kind 1 with required characters") << 1 << false << true << QString();
        QTest::addRow("kind 1 without") << 1 << true << false
                                        << u"本课没有“必需掌握”的生字！\r可以进行“全部生字”的默写试一下你的水平吧！"_s;
        QTest::addRow("kind 2 with words") << 2 << true << false << QString();
        QTest::addRow("kind 2 without") << 2 << false << true
                                        << u"本课没有要听写的词语！\r\r可以进行“全部生字”的默写试一下你的水平吧！"_s;
    }
    void startRefusals()
    {
        QFETCH(int, kind);
        QFETCH(bool, noRequired);
        QFETCH(bool, noWords);
        QFETCH(QString, text);
        ProgramState state = lessonState();
        if (noRequired) {
            state.requiredChars.clear();
            state.requiredCharPinyin.clear();
        }
        if (noWords)
            state.lessonWords.clear();
        const DictationMessage refusal = DictationStartRefusal(state, DictationKindOf(kind));
        QCOMPARE(refusal.text, text);
        QCOMPARE(refusal.caption, text.isEmpty() ? QString() : u"晨读乐园生字练习说明！"_s);
    }

    void endMessages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addRow("all characters")
            << 0 << u"小朋友，本课程中的字词已经听写完成！\r\r点击确定按钮，核对一下你听写的字词是否正确？"_s;
        QTest::addRow("required characters")
            << 1
            << u"小朋友，本课程中要求【必需掌握】的字词已经听写完成！\r\r点击确定按钮，核对一下你听写的字词是否正确？"_s;
        QTest::addRow("words")
            << 2 << u"小朋友，本课生字扩展的词语已经听写完成！\r\r点击确定按钮，核对一下你听写的词语是否正确？"_s;
    }
    void endMessages()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const DictationMessage message = DictationEndMessage(DictationKindOf(kind));
        QCOMPARE(message.caption, u"听写练习说明！"_s);
        QCOMPARE(message.text, text);
    }

    void intervalBox()
    {
        QCOMPARE(DictationIntervalNames(), (QStringList{u"6秒"_s, u"8秒"_s, u"10秒"_s, u"15秒"_s, u"20秒"_s, u"30秒"_s,
                                                         u"60秒"_s, u"手动"_s}));
        const QList<int> intervals{6000, 8000, 10000, 15000, 20000, 30000, 60000, 0};
        for (int i = 0; i < intervals.size(); ++i)
            QCOMPARE(DictationInterval(i), intervals[i]);
        QCOMPARE(DictationInterval(DictationDefaultIntervalIndex), 8000);
        QCOMPARE(DictationInterval(-1), 8000);
        QCOMPARE(DictationInterval(8), 8000);
    }

    void readsEveryItemThenEndsOneStepLater_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<QList<int>>("progress");
        QTest::addRow("one item") << 1 << QList<int>{100};
        QTest::addRow("three items") << 3 << QList<int>{33, 66, 100};
        QTest::addRow("seven items") << 7 << QList<int>{14, 28, 42, 57, 71, 85, 100};
    }
    void readsEveryItemThenEndsOneStepLater()
    {
        QFETCH(int, m);
        QFETCH(QList<int>, progress);
        int drillIndex = 5; // left over from a drill
        DictationSequence sequence(drillIndex);
        sequence.start(DictationKind::Words, numbered(m));
        QCOMPARE(drillIndex, 0);
        const QString caption = u"一年级上册→【秋天】"_s;
        for (int i = 0; i < m; ++i) {
            const DictationReading reading = sequence.tingxie(caption);
            QCOMPARE(reading.playItem, i);
            QCOMPARE(reading.repeatItem, i);
            QVERIFY(reading.hasProgress);
            QCOMPARE(reading.progress, progress[i]);
            QCOMPARE(reading.stateText, u"已经听写【"_s + QString::number(i + 1) + u"】词，共【"_s + QString::number(m)
                                            + u"】词_______当前课程：一年级上册→【秋天】"_s);
            QVERIFY(!reading.finished);
            QCOMPARE(drillIndex, i + 1);
            QCOMPARE(sequence.lastReadItem(), i);
            QCOMPARE(sequence.secondReading(), i);
        }
        const DictationReading last = sequence.tingxie(caption);
        QVERIFY(last.finished);
        QCOMPARE(last.playItem, -1);
        QVERIFY(!last.hasProgress);
        QCOMPARE(last.repeatItem, m);
        QCOMPARE(drillIndex, 0);
        // After the end: the kind and list stay for the word list, nothing is left to hear.
        QCOMPARE(sequence.kind(), DictationKind::Words);
        QCOMPARE(sequence.list().size(), m);
        QCOMPARE(sequence.lastReadItem(), -1);
        QCOMPARE(sequence.secondReading(), -1);
        // A further step starts again from the first item.
        QCOMPARE(sequence.tingxie(caption).playItem, 0);
    }

    void secondReadingPlaysTheNewestItem()
    {
        int drillIndex = 0;
        DictationSequence sequence(drillIndex);
        QCOMPARE(sequence.lastReadItem(), -1);
        sequence.start(DictationKind::AllCharacters, numbered(5));

        const DictationReading first = sequence.tingxie({});
        QVERIFY(first.startSecondReading);
        QVERIFY(sequence.secondReadingPending());
        QCOMPARE(sequence.secondReading(), 0);
        QVERIFY(!sequence.secondReadingPending());

        // Two readings within the countdown: one second reading, of the newer item.
        QVERIFY(sequence.tingxie({}).startSecondReading);
        const DictationReading quick = sequence.tingxie({});
        QVERIFY(!quick.startSecondReading);
        QCOMPARE(quick.playItem, 2);
        QCOMPARE(sequence.repeatIndex(), 2);
        QCOMPARE(sequence.secondReading(), 2);
        QVERIFY(sequence.tingxie({}).startSecondReading);
    }

    void aNewStartKeepsThePendingSecondReading()
    {
        int drillIndex = 0;
        DictationSequence sequence(drillIndex);
        sequence.start(DictationKind::AllCharacters, numbered(4));
        sequence.tingxie({});
        sequence.tingxie({});
        sequence.start(DictationKind::RequiredCharacters, numbered(2));
        QCOMPARE(drillIndex, 0);
        QVERIFY(sequence.secondReadingPending());
        QVERIFY(!sequence.tingxie({}).startSecondReading);
        QCOMPARE(sequence.secondReading(), 0);
    }

    void soundFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // relative to the root; empty: nothing
        QTest::addRow("reading") << u"tiān"_s << u"Data/RJ/Sound/tiān.mp3"_s;
        QTest::addRow("word") << u"天地"_s << u"Data/RJ/Sound/天地.mp3"_s;
        QTest::addRow("letter case of the file") << u"QIU"_s << u"Data/RJ/Sound/qiu.mp3"_s;
        QTest::addRow("empty") << QString() << QString();
        QTest::addRow("parent folder") << u".."_s << QString();
        QTest::addRow("climbs out") << u"../../Set"_s << QString();
        QTest::addRow("slash") << u"systxt/laba"_s << QString();
        QTest::addRow("backslash") << u"systxt\\laba"_s << QString();
    }
    void soundFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        writeFile(dir.path(), u"Data/RJ/Sound/tiān.mp3"_s, "x");
        writeFile(dir.path(), u"Data/RJ/Sound/qiu.mp3"_s, "x");
        const DataPaths paths(dir.path());
        const QString file = CharacterSoundFile(paths, u"rj"_s, name);
        if (expected.isEmpty())
            QVERIFY2(file.isEmpty(), qPrintable(file));
        else
            QCOMPARE(file, dir.path() + u'/' + expected);
    }
};

QTEST_GUILESS_MAIN(TestDictationSequence)
#include "test_dictationsequence.moc"
