#pragma once
// The way into every mode of the main window, written once. Each entry of the
// toolbar and menus is a descriptor: its caption and icon, what it needs of
// the child's choice in the catalogue (a lesson, a lesson with characters …)
// with what it says when that is missing, and what it stops on the way in.
// The router runs every entry alike: leave a running lesson test (asking
// first), check the needs in order, stop what the entry stops, press its
// button and open the mode.

#include <QFlags>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What an entry may need of the child's choice.
enum class Need {
    NotABook,         // a unit or lesson, not the book's own node
    NoChildren,       // a node without children: a lesson
    LessonChosen,     // a lesson has been chosen since the start
    Characters,       // the lesson has new characters
    TwoCharacters,    // the lesson has two or more (a dictation needs them)
    NotThePinyinUnit, // the lesson is not in the 汉语拼音 unit
};

// A need and the caption of the message that says it is missing; `text`
// replaces the need's usual wording where the entry has its own.
struct NeedCheck
{
    Need need;
    QString title;
    QString text = {};
};

// What the catalogue's current choice is, as far as the needs ask.
struct SelectionFacts
{
    int level = -1; // 0 book, 1 unit, 2 lesson; -1 nothing selected
    bool hasChildren = false;
    bool lessonChosen = false;
    int characters = 0;
    QString unitText;
};

struct Refusal
{
    QString title;
    QString text;
    // The no-content notice replaces the mode that was open.
    bool showsNoContent = false;
};

// The first need of `needs` the choice does not meet, in order.
std::optional<Refusal> FirstRefusal(const QList<NeedCheck> &needs, const SelectionFacts &facts);

// What an entry stops on its way in.
enum class Stop {
    WordModes = 1 << 0,      // the word modes leave
    TopicWindows = 1 << 1,   // the topic chooser, its exercise and game close
    LessonTests = 1 << 2,    // an open lesson test hides
    LessonSound = 1 << 3,    // the lesson reading is freed
    WordSound = 1 << 4,      // the character and word channel is freed
    StrokeTitle = 1 << 5,    // "笔顺动画" over the stroke player hides
    Clock = 1 << 6,          // the time over the status bar hides
    BackgroundMovie = 1 << 7, // the background movie is unloaded
    FirstGroup = 1 << 8,     // 同步学课文, 字词学习, 每课测验 come up
    SecondGroup = 1 << 9,    // 字词速记, 字词练习, 我念你写, 专项学习 come up
};
Q_DECLARE_FLAGS(Stops, Stop)
Q_DECLARE_OPERATORS_FOR_FLAGS(Stops)

// The layer of the content panel an entry shows.
enum class Layer { Keep, None, Movie, Memorisation, Dictation, Drill };

// How an entry treats a lesson test that is running.
enum class RunningTest { Ignore, AskToLeave, AskToLeaveForWordLearning };

enum class EntryId {
    Lesson,         // 同步学课文
    WordLearning,   // 字词学习
    LessonTest,     // 每课测验
    Papers,         // 综合测试
    Memorisation,   // 字词速记
    Drill,          // 字词练习 (one of four)
    Dictation,      // 我念你写
    Topics,         // 专项学习 / 近义词、反义词学习
    CharacterTable, // 生字表
    MistakeBook,    // 错题本 (设置 menu, resting screen's badge)
    Review,         // 今日复习 (设置 menu, resting screen's badge)
    Report,         // 学习报告 (设置 menu)
    Children,       // 谁在学习 (设置 menu): the children's profiles
};

struct ModeDescriptor
{
    EntryId id;
    QString caption; // on the toolbar
    QString hint;    // tooltip and object name of its button
    QString icon;    // ShellIcons name
    RunningTest runningTest = RunningTest::Ignore;
    QList<NeedCheck> needs;
    // Stopped after `needs` pass and before `laterNeeds` are checked.
    Stops stopsFirst;
    QList<NeedCheck> laterNeeds;
    Stops stops;
    Layer layer = Layer::Keep;
    // Its button stays down while the mode is open (综合测试 and 生字表 only
    // open a menu or a window).
    bool staysDown = true;
};

// The descriptors of the toolbar's entries, left to right.
const QList<ModeDescriptor> &ModeDescriptors();
const ModeDescriptor &Descriptor(EntryId id);

class ModeRouter
{
public:
    // What the router asks of the window it routes.
    struct Shell
    {
        // True when no test runs or the child agreed to leave it.
        std::function<bool(const QString &caption, bool forWordLearning)> leaveRunningTest;
        std::function<SelectionFacts()> selection;
        std::function<void(const Refusal &)> refuse;
        std::function<void(Stops)> stop;
        std::function<void(Layer, int variant)> showLayer;
        std::function<void(EntryId)> press;
    };

    explicit ModeRouter(Shell shell);

    // Runs the entry with `caption` (the clicked button's or item's text) and
    // `variant` (which of the drills); `open` enters the mode once every
    // check passed. Returns whether it opened.
    bool route(const ModeDescriptor &entry, const QString &caption, const std::function<void()> &open,
               int variant = 0);

private:
    bool passes(const QList<NeedCheck> &needs);

    Shell m_shell;
};
