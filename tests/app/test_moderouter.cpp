// The router runs an entry's steps in one order and stops at the first that
// fails: a test the child will not leave, a need the choice does not meet.
// The descriptors say which messages the toolbar's entries give.
#include "app/ModeRouter.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SelectionFacts)
Q_DECLARE_METATYPE(EntryId)

namespace {

// A choice every entry accepts: a lesson with three characters.
SelectionFacts Lesson()
{
    return {2, false, true, 3, u"第一单元"_s};
}

// Records what the router asked of the window, in order.
struct Recording
{
    bool staysInTest = false;
    SelectionFacts facts = Lesson();
    QStringList steps;

    ModeRouter::Shell shell()
    {
        return {
            [this](const QString &caption, bool forWordLearning) {
                steps << u"leave test? %1 %2"_s.arg(caption.trimmed()).arg(forWordLearning);
                return !staysInTest;
            },
            [this] { return facts; },
            [this](const Refusal &refusal) {
                steps << u"refused: %1 | %2%3"_s.arg(refusal.title, refusal.text.section(u'\r', 0, 0),
                                                    refusal.showsNoContent ? u" (notice)"_s : QString());
            },
            [this](Stops stops) { steps << u"stop %1"_s.arg(stops.toInt(), 0, 16); },
            [this](Layer layer, int variant) { steps << u"layer %1/%2"_s.arg(int(layer)).arg(variant); },
            [this](EntryId id) { steps << u"press %1"_s.arg(int(id)); },
        };
    }
};

} // namespace

class TestModeRouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusals_data()
    {
        QTest::addColumn<EntryId>("entry");
        QTest::addColumn<SelectionFacts>("facts");
        QTest::addColumn<QString>("title"); // empty: the entry opens
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<bool>("notice");

        const SelectionFacts book{0, true, false, 0, {}};
        const SelectionFacts unit{1, true, true, 3, u"第一单元"_s};
        SelectionFacts noCharacters = Lesson();
        noCharacters.characters = 0;
        SelectionFacts oneCharacter = Lesson();
        oneCharacter.characters = 1;
        SelectionFacts pinyin = Lesson();
        pinyin.unitText = u"汉语拼音"_s;
        SelectionFacts notChosen = Lesson();
        notChosen.lessonChosen = false;
        const QString notALesson = u"您选择的不是具体的课文！"_s;

        QTest::addRow("word learning, a lesson") << EntryId::WordLearning << Lesson() << QString() << QString() << false;
        QTest::addRow("word learning, the book") << EntryId::WordLearning << book << u"字词学习说明！"_s << notALesson
                                                 << false;
        QTest::addRow("word learning, a unit") << EntryId::WordLearning << unit << u"字词学习说明！"_s << notALesson
                                               << false;
        QTest::addRow("word learning, no characters")
            << EntryId::WordLearning << noCharacters << u"晨读乐园说明！"_s
            << u"您当前选择的课文，对应的课本中不包含相应的生字内容！"_s << true;
        QTest::addRow("memorisation, nothing chosen yet")
            << EntryId::Memorisation << notChosen << u"晨读乐园练习说明！"_s
            << u"请通过左侧目录，先选择用于学习的具体课程！"_s << false;
        QTest::addRow("memorisation, one character") << EntryId::Memorisation << oneCharacter << QString()
                                                     << QString() << false;
        QTest::addRow("drill, one character") << EntryId::Drill << oneCharacter << u"晨读乐园生字练习说明！"_s
                                              << u"本课程中用于听写练习的字词数量少于2个！"_s << false;
        // The drills ask for characters before a chosen lesson.
        SelectionFacts neither = noCharacters;
        neither.lessonChosen = false;
        QTest::addRow("drill, neither") << EntryId::Drill << neither << u"晨读乐园说明！"_s
                                        << u"您当前选择的课文，对应的课本中不包含相应的生字内容！"_s << true;
        QTest::addRow("dictation, pinyin unit")
            << EntryId::Dictation << pinyin << u"晨读乐园练习说明！"_s
            << u"汉语拼音，不包括在本练习中，请选择“同步学课文”进入汉语拼音的学习！"_s << false;
        QTest::addRow("lesson test, a unit") << EntryId::LessonTest << unit << u"每课测验说明！"_s
                                             << u"请通过左侧目录，选择进行每课测验的具体课程！"_s << false;
        QTest::addRow("lesson test, the book") << EntryId::LessonTest << book << u"每课测验说明！"_s
                                               << u"请通过左侧目录，选择进行每课测验的具体课程！"_s << false;
        QTest::addRow("topics, the book") << EntryId::Topics << book << QString() << QString() << false;
    }

    void refusals()
    {
        QFETCH(EntryId, entry);
        QFETCH(SelectionFacts, facts);
        QFETCH(QString, title);
        QFETCH(QString, firstLine);
        QFETCH(bool, notice);
        const ModeDescriptor &descriptor = Descriptor(entry);
        std::optional<Refusal> refusal = FirstRefusal(descriptor.needs, facts);
        if (!refusal)
            refusal = FirstRefusal(descriptor.laterNeeds, facts);
        QCOMPARE(refusal.has_value(), !title.isEmpty());
        if (!refusal)
            return;
        QCOMPARE(refusal->title, title);
        QCOMPARE(refusal->text.section(u'\r', 0, 0), firstLine);
        QCOMPARE(refusal->showsNoContent, notice);
    }

    void steps_data()
    {
        QTest::addColumn<EntryId>("entry");
        QTest::addColumn<bool>("staysInTest");
        QTest::addColumn<SelectionFacts>("facts");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("opened");

        const Stops wordLearning = Descriptor(EntryId::WordLearning).stops;
        const auto stop = [](Stops stops) { return u"stop %1"_s.arg(stops.toInt(), 0, 16); };
        QTest::addRow("word learning opens")
            << EntryId::WordLearning << false << Lesson()
            << QStringList{u"leave test? 字词学习 1"_s, stop(wordLearning), u"layer %1/2"_s.arg(int(Layer::Movie)),
                           u"press %1"_s.arg(int(EntryId::WordLearning)), u"open"_s}
            << true;
        QTest::addRow("the child stays in the test")
            << EntryId::WordLearning << true << Lesson() << QStringList{u"leave test? 字词学习 1"_s} << false;
        SelectionFacts oneCharacter = Lesson();
        oneCharacter.characters = 1;
        // The dictation stops the movie and the reading before it counts the
        // words, and nothing more when they are too few.
        const ModeDescriptor &dictation = Descriptor(EntryId::Dictation);
        QTest::addRow("dictation, too few words")
            << EntryId::Dictation << false << oneCharacter
            << QStringList{u"leave test? 我念你写 0"_s, stop(dictation.stopsFirst),
                           u"refused: 晨读乐园生字练习说明！ | 本课程中用于听写练习的字词数量少于2个！"_s}
            << false;
        QTest::addRow("drill variant")
            << EntryId::Drill << false << Lesson()
            << QStringList{u"leave test? 字词练习 0"_s, stop(Descriptor(EntryId::Drill).stops),
                           u"layer %1/2"_s.arg(int(Layer::Drill)), u"press %1"_s.arg(int(EntryId::Drill)),
                           u"open"_s}
            << true;
        // A test is never asked to be left by the test entry itself.
        const ModeDescriptor &test = Descriptor(EntryId::LessonTest);
        QTest::addRow("lesson test")
            << EntryId::LessonTest << true << Lesson()
            << QStringList{stop(test.stopsFirst), stop(test.stops), u"press %1"_s.arg(int(EntryId::LessonTest)),
                           u"open"_s}
            << true;
    }

    void steps()
    {
        QFETCH(EntryId, entry);
        QFETCH(bool, staysInTest);
        QFETCH(SelectionFacts, facts);
        QFETCH(QStringList, steps);
        QFETCH(bool, opened);
        Recording recording;
        recording.staysInTest = staysInTest;
        recording.facts = facts;
        ModeRouter router(recording.shell());
        const ModeDescriptor &descriptor = Descriptor(entry);
        const bool result =
            router.route(descriptor, descriptor.caption, [&] { recording.steps << u"open"_s; }, 2);
        QCOMPARE(recording.steps, steps);
        QCOMPARE(result, opened);
    }

    void everyEntryOnce()
    {
        // One descriptor per entry, each with its own button name.
        QSet<int> ids;
        QSet<QString> hints;
        for (const ModeDescriptor &descriptor : ModeDescriptors()) {
            ids.insert(int(descriptor.id));
            hints.insert(descriptor.hint);
            QVERIFY(!descriptor.caption.trimmed().isEmpty());
        }
        QCOMPARE(ids.size(), ModeDescriptors().size());
        QCOMPARE(hints.size(), ModeDescriptors().size());
    }
};


QTEST_GUILESS_MAIN(TestModeRouter)
#include "test_moderouter.moc"
