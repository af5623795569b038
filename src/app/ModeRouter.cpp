/*
 * Turns the descriptor table into checks and steps. FirstRefusal walks an entry's needs in order
 * against the catalogue's facts and words the first one that is missing, falling back to each
 * need's usual text. ModeDescriptors builds the table once, and Descriptor looks entries up in it.
 * ModeRouter::route drives one entry through the Shell callbacks in a fixed order: leave a running
 * test, check the needs, stop, check the later needs, stop, show the layer, press the button, and
 * open the mode.
 */
#include "app/ModeRouter.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNotALesson = u"您选择的不是具体的课文！\r请选择具体的课文进行学习。"_s;
const QString kChooseALesson = u"请通过左侧目录，先选择用于学习的具体课程！"_s;
const QString kNoCharacters =
    u"您当前选择的课文，对应的课本中不包含相应的生字内容！\r\r\r请选择其它课文进行相关生字的学习与训练！"_s;
const QString kFewerThanTwo = u"本课程中用于听写练习的字词数量少于2个！\r请选择其它课文进行相关字词的练习！"_s;
const QString kPinyinUnit = u"汉语拼音，不包括在本练习中，请选择“同步学课文”进入汉语拼音的学习！\r"
                            u"也可以选择课文（非汉语拼音）进行练习"_s;

const QString kNotes = u"晨读乐园说明！"_s;
const QString kPracticeNotes = u"晨读乐园练习说明！"_s;
const QString kWordLearningNotes = u"字词学习说明！"_s;

// Only level 0, the book, fails NotABook, so level -1 (nothing selected) passes it. Characters and
// TwoCharacters differ only in their threshold: a lesson with one character meets Characters but
// fails TwoCharacters.
bool Met(Need need, const SelectionFacts &facts)
{
    switch (need) {
    case Need::NotABook:
        return facts.level != 0;
    case Need::NoChildren:
        return !facts.hasChildren;
    case Need::LessonChosen:
        return facts.lessonChosen;
    case Need::Characters:
        return facts.characters > 0;
    case Need::TwoCharacters:
        return facts.characters >= 2;
    case Need::NotThePinyinUnit:
        return facts.unitText != u"汉语拼音";
    }
    // A value the switch does not list counts as met.
    return true;
}

// NotABook and NoChildren share one wording, since both mean the choice is not a single lesson.
QString UsualText(Need need)
{
    switch (need) {
    case Need::NotABook:
    case Need::NoChildren:
        return kNotALesson;
    case Need::LessonChosen:
        return kChooseALesson;
    case Need::Characters:
        return kNoCharacters;
    case Need::TwoCharacters:
        return kFewerThanTwo;
    case Need::NotThePinyinUnit:
        return kPinyinUnit;
    }
    return {};
}

// The stops of an entry that shows a layer of its own: every other mode goes.
constexpr Stops kLeaveAll = Stop::TopicWindows | Stop::LessonTests | Stop::WordModes | Stop::LessonSound
                            | Stop::StrokeTitle;

} // namespace

// Only the first unmet need is reported. With Drill's list and the book selected, NotABook refuses
// before Characters is looked at. An empty text takes UsualText, and only a Characters refusal
// sets showsNoContent.
std::optional<Refusal> FirstRefusal(const QList<NeedCheck> &needs, const SelectionFacts &facts)
{
    for (const NeedCheck &check : needs) {
        if (Met(check.need, facts))
            continue;
        return Refusal{check.title, check.text.isEmpty() ? UsualText(check.need) : check.text,
                       check.need == Need::Characters};
    }
    return std::nullopt;
}

const QList<ModeDescriptor> &ModeDescriptors()
{
    // A function-local static, built on the first call; later calls return the same list. Papers,
    // CharacterTable and the four record entries pass false for staysDown, and the record entries
    // have no icon.
    static const QList<ModeDescriptor> descriptors{
        {EntryId::Lesson, u"同步学课文"_s, u"tbxkw"_s, u"lesson"_s, RunningTest::Ignore, {}, {}, {},
         Stop::WordModes | Stop::SecondGroup | Stop::TopicWindows | Stop::LessonTests, Layer::Keep},
        {EntryId::WordLearning,
         u" 字词学习 "_s,
         u"zcxx"_s,
         u"zcxx"_s,
         RunningTest::AskToLeaveForWordLearning,
         {{Need::NotABook, kWordLearningNotes},
          {Need::NoChildren, kWordLearningNotes, u"您选择的不是具体的课文！\r请通过左侧目录，选择用于学习的具体课程！"_s},
          {Need::Characters, kNotes}},
         {},
         {},
         kLeaveAll | Stop::SecondGroup,
         Layer::Movie},
        {EntryId::LessonTest,
         u" 每课测验 "_s,
         u"mkcy"_s,
         u"mkcy"_s,
         RunningTest::Ignore,
         {},
         Stop::WordModes | Stop::StrokeTitle | Stop::SecondGroup | Stop::Clock | Stop::LessonSound,
         {{Need::NoChildren, u"每课测验说明！"_s, u"请通过左侧目录，选择进行每课测验的具体课程！"_s}},
         Stop::TopicWindows | Stop::LessonTests,
         Layer::Keep},
        {EntryId::Papers, u"综合测试"_s, u"zhcs"_s, u"zhcs"_s, RunningTest::Ignore, {}, {}, {},
         Stop::WordModes | Stop::LessonSound | Stop::Clock, Layer::Keep, false},
        {EntryId::Memorisation,
         u" 字词速记 "_s,
         u"zcsj"_s,
         u"zcsj"_s,
         RunningTest::AskToLeave,
         {{Need::NotABook, u"字词速记说明！"_s}, {Need::LessonChosen, kPracticeNotes}, {Need::Characters, kNotes}},
         {},
         {},
         kLeaveAll | Stop::FirstGroup,
         Layer::Memorisation},
        {EntryId::Drill,
         u" 字词练习 "_s,
         u"zclx"_s,
         u"zclx"_s,
         RunningTest::AskToLeave,
         {{Need::NotABook, kPracticeNotes},
          {Need::Characters, kNotes},
          {Need::LessonChosen, kNotes},
          {Need::TwoCharacters, u"晨读乐园生字练习说明！"_s}},
         {},
         {},
         kLeaveAll | Stop::FirstGroup | Stop::BackgroundMovie,
         Layer::Drill},
        {EntryId::Dictation,
         u" 我念你写 "_s,
         u"wnnx"_s,
         u"wnnx"_s,
         RunningTest::AskToLeave,
         {{Need::NotABook, kNotes}, {Need::NotThePinyinUnit, kPracticeNotes}},
         Stop::StrokeTitle | Stop::FirstGroup | Stop::Clock | Stop::BackgroundMovie | Stop::LessonSound,
         {{Need::LessonChosen, kNotes}, {Need::TwoCharacters, u"晨读乐园生字练习说明！"_s}},
         kLeaveAll,
         Layer::Dictation},
        {EntryId::Topics, u"专项学习"_s, u"zxxx"_s, u"zxxx"_s, RunningTest::AskToLeave, {}, {}, {},
         Stop::FirstGroup | Stop::StrokeTitle | Stop::WordModes | Stop::WordSound | Stop::LessonSound
             | Stop::LessonTests,
         Layer::None},
        {EntryId::CharacterTable, u" 生字表 "_s, u"szb"_s, u"szb"_s, RunningTest::Ignore, {}, {}, {},
         Stop::LessonSound, Layer::Keep, false},
        // The child's record: windows over the modes, not on the toolbar. A
        // review round speaks and listens, so what plays or ticks stops first.
        {EntryId::MistakeBook, u"错题本"_s, u"ctb"_s, {}, RunningTest::AskToLeave, {}, {}, {},
         Stop::WordModes | Stop::WordSound | Stop::LessonSound | Stop::TopicWindows, Layer::Keep, false},
        {EntryId::Review, u"今日复习"_s, u"jrfx"_s, {}, RunningTest::AskToLeave, {}, {}, {},
         Stop::WordModes | Stop::WordSound | Stop::LessonSound | Stop::TopicWindows, Layer::Keep, false},
        {EntryId::Report, u"学习报告"_s, u"xxbg"_s, {}, RunningTest::Ignore, {}, {}, {}, {}, Layer::Keep, false},
        {EntryId::Children, u"谁在学习"_s, u"szxx"_s, {}, RunningTest::Ignore, {}, {}, {}, {}, Layer::Keep, false},
    };
    return descriptors;
}

// A linear search. Each of the thirteen EntryId values has a descriptor in the table, so the loop
// always returns and the end is marked unreachable.
const ModeDescriptor &Descriptor(EntryId id)
{
    for (const ModeDescriptor &descriptor : ModeDescriptors()) {
        if (descriptor.id == id)
            return descriptor;
    }
    Q_UNREACHABLE();
}

ModeRouter::ModeRouter(Shell shell)
    : m_shell(std::move(shell))
{
}

// An empty list returns at once, without asking the shell for the selection.
bool ModeRouter::passes(const QList<NeedCheck> &needs)
{
    if (needs.isEmpty())
        return true;
    const std::optional<Refusal> refusal = FirstRefusal(needs, m_shell.selection());
    if (!refusal)
        return true;
    // The shell shows the refusal and the caller gives up on the entry.
    m_shell.refuse(*refusal);
    return false;
}

bool ModeRouter::route(const ModeDescriptor &entry, const QString &caption, const std::function<void()> &open,
                       int variant)
{
    // A declined test ends the entry before any need is checked. Only WordLearning's kind asks
    // with forWordLearning set.
    if (entry.runningTest != RunningTest::Ignore
        && !m_shell.leaveRunningTest(caption, entry.runningTest == RunningTest::AskToLeaveForWordLearning))
        return false;
    if (!passes(entry.needs))
        return false;
    // The stops here happen even if a later need then refuses. LessonTest clears the word modes,
    // stroke title, clock and lesson sound before NoChildren is checked, so they stay stopped
    // after a refusal.
    if (entry.stopsFirst)
        m_shell.stop(entry.stopsFirst);
    if (!passes(entry.laterNeeds))
        return false;
    m_shell.stop(entry.stops);
    // Keep leaves the current layer as it is, while None still reaches showLayer.
    if (entry.layer != Layer::Keep)
        m_shell.showLayer(entry.layer, variant);
    // The button is pressed before the mode opens. `open` may be empty, and the entry still counts
    // as opened.
    m_shell.press(entry.id);
    if (open)
        open();
    return true;
}
