#pragma once
// The answers of a test paper as the grading sees them. Every answer control
// of the paper is one AnswerSlot that judges itself each time the child
// changes it; handing in ("交卷") only reads the states, places a mark beside
// every graded slot, counts and scores. The windows display the paper and
// forward what the child does; the rules live here.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

enum class SlotKind {
    Blank,          // a blank box over the text (fill-in)
    TrueFalse,      // a √/× drop-down box
    Choice,         // radio buttons, key a letter
    MultipleChoice, // check boxes, key an ascending digit set
    Linking,        // labels linked in pairs, key the pairs
    StrikeOut,      // one word of a strike-out pair
    Dictation,      // the box of a dictation question
    Free,           // an open answer, never compared
};

// Untouched is also the strike-out word that stands neutral: not graded.
enum class SlotState { Untouched, Right, Wrong, NeedsCheck };

struct AnswerSlot
{
    SlotKind kind = SlotKind::Blank;
    QString key;
    SlotState state = SlotState::Untouched;
    int points = 0;       // paper windows: "item13"
    QRect rect;           // the control on the paper, for its mark
    bool visible = true;  // the spare boxes of a fill-in are never graded
    int partner = -1;     // strike-out: the other word of the pair
    bool mustStrike = false;
    QString connections;  // linking: the pairs linked so far
    QString answer;       // what the child gave last, as typed or chosen
};

// Typed answers (and their keys) are compared after this: full-width digits
// become ASCII, spaces and ideographic spaces go, "！，？；" become "!,?;", both
// curly double quotes a straight one, and with `fullStopAsDot` (the table-B
// windows) "。" becomes ".".
QString NormaliseAnswer(const QString &text, bool fullStopAsDot = false);

// The ascending digit string of the ticked options (A is 1 … F is 6).
QString TickedDigits(const QList<bool> &ticked);

// The pairs of a linking key ("1423": 14 and 23) and whether linked pairs,
// smaller label first, are all of them.
bool LinkingMatches(const QString &key, const QString &connections);

class AnswerSheet
{
public:
    explicit AnswerSheet(bool fullStopAsDot = false)
        : m_fullStopAsDot(fullStopAsDot)
    {
    }

    // Adds a slot in paper order; returns its index.
    int add(const AnswerSlot &slot);
    // A strike-out pair: the first word starts wrong, the second neutral.
    // Returns the index of the first word; the second follows it.
    int addStrikePair(const QString &key, int firstNumber, int secondNumber, int points);

    int size() const { return static_cast<int>(m_slots.size()); }
    const AnswerSlot &at(int index) const { return m_slots.at(index); }
    const QList<AnswerSlot> &slots() const { return m_slots; }
    void setRect(int index, const QRect &rect) { m_slots[index].rect = rect; }
    void setVisible(int index, bool visible) { m_slots[index].visible = visible; }

    // A blank or dictation box changed.
    void typed(int index, const QString &text);
    // A √/× box or a choice group: the chosen entry or letter.
    void chose(int index, const QString &value);
    // A multiple-choice group after a click: which options are ticked.
    void ticked(int index, const QList<bool> &options);
    // A linking group got a new pair of labels (1 … 8).
    void linked(int index, int first, int second);
    // "重新连线": the links are forgotten and the group is wrong again.
    void unlinked(int index);
    // A strike-out word was clicked.
    void struck(int index);

private:
    QList<AnswerSlot> m_slots;
    bool m_fullStopAsDot;
};

// The selection and links of a linking group while the child clicks its
// labels: odd labels form the left column, even labels the right.
class LinkingBoard
{
public:
    explicit LinkingBoard(int labelCount);

    enum class Click { Selected, Linked, Ignored };
    // A click on label 1 … count. A free label is selected; a label of the
    // other column than the selected one links the two; a label of the same
    // column takes over the selection; a linked label takes no clicks.
    Click click(int label);

    int labelCount() const { return static_cast<int>(m_linkedTo.size()); }
    int selected() const { return m_selected; }
    bool isLinked(int label) const;
    // The links, each as (left label, right label), in the order made.
    const QList<QPair<int, int>> &links() const { return m_links; }
    void clear();

private:
    QList<int> m_linkedTo; // 0 while free
    QList<QPair<int, int>> m_links;
    int m_selected = 0;
};

// The labels of a linking group: 4, 6 (a key of 5 or more characters) or 8
// (a key of exactly 8).
int LinkingLabelCount(const QString &key);

// The pictures of the marks ("Data\dui.png" …).
enum class MarkPicture { Right, Wrong, SmallRight, SmallWrong, SmallCheck, LargeCheck, NoKey };
QString MarkPicturePath(MarkPicture picture);

// What differs between the windows when marks are placed and answers counted.
struct MarkRules
{
    // Added to "box top + box height" for the wrong mark of a blank box:
    // 0 in Tfrm_mkcy, -8 in Tfrm_shijuan and the table-B lesson window,
    // -20 in Tfrm_shijuan2. √/× boxes always use 0.
    int blankWrongOffset = 0;
    // Tfrm_mkcy marks a free answer as having no fixed answer and does not
    // count it; the other windows count it as needing a check.
    bool freeHasNoKey = true;
    int windowWidth = 0; // Tfrm_mkcy's no-key picture is placed from it
};

struct PlacedMark
{
    int slot = -1;
    MarkPicture picture = MarkPicture::Right;
    QPoint topLeft;
};

struct HandInResult
{
    int right = 0;
    int wrong = 0;
    int needsCheck = 0;
    int deducted = 0; // points of the wrong answers
    QList<PlacedMark> marks;
};

// Walks the slots in paper order, marking and counting every graded one.
// `markSize` gives the size of a mark picture (empty when it is missing).
HandInResult HandIn(const AnswerSheet &sheet, const MarkRules &rules,
                    const std::function<QSize(MarkPicture)> &markSize);

// Tfrm_mkcy: right × 100 div (right + wrong); nothing with no graded answer.
std::optional<int> ShareOfRightScore(int right, int wrong);
// The table-B lesson window: right and needing a check count as right.
std::optional<int> ShareWithChecksScore(int right, int wrong, int needsCheck);
// The paper windows: 100 minus the deducted points, with no lower bound.
int DeductedScore(int deducted);

// The feedback sound of a score: "DATA\sndsoft\test1.mp3" for 100 … test9 for
// 0 or below.
QString FeedbackSound(int score);
