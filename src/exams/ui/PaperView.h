#pragma once
// The paper of a test window: the questions of a question bank laid out in
// document order as one long, vertically scrolling sheet of answer controls —
// blank boxes over the text, √/× boxes, option groups, linking labels,
// strike-out words, dictation and free boxes, listening buttons and passages.
// Family A (Tfrm_mkcy, Tfrm_shijuan) places blank boxes by fixed cells; family
// B (the lesson test of books 3 and 5, Tfrm_shijuan2) wraps its texts and
// measures them.
// Every answer control is a slot of the paper's AnswerSheet, which judges it
// as the child works; at hand-in the view places the marks the sheet gives.
// The windows put their title on the paper and their buttons over it.
// The view is built in parts: PaperView.cpp (styles, hand-in, wheel),
// PaperViewAnswers.cpp (the answer controls of both families),
// PaperViewFixedCells.cpp (family A) and PaperViewWrapped.cpp (family B);
// its small controls are in QuestionControls.h, its sounds in PaperSounds.h.

#include "exams/AnswerSheet.h"
#include "exams/QuestionBank.h"
#include "exams/ui/PaperSounds.h"

#include <QColor>
#include <QScrollArea>
#include <QStringList>

#include <functional>

class QLabel;
class SoundChannel;
struct BlockMetrics;
struct ShellServices;

namespace PaperControls {
class ClickLabel;
}

class PaperView final : public QScrollArea
{
    Q_OBJECT

public:
    // What differs between the windows that show a paper.
    struct Style
    {
        TypeTable table = TypeTable::A;
        // Tfrm_mkcy numbers its headings (" 1、" + "bt"), green and bold,
        // red under the mouse; a paper file carries its own numbers.
        bool numberedHeadings = true;
        int highestType = 11;        // 11 in Tfrm_mkcy, 16 in Tfrm_shijuan
        int oneRowOptionWidth = 150; // type 2 in one row: 150, Tfrm_shijuan 230
        int freeBoxHeight = 108;
        // A paper's free box spans the paper (less twice its left edge);
        // Tfrm_mkcy's ends 230 pixels short of the window's right edge.
        bool freeBoxAcrossPaper = false;
        // Added to the test text size for question texts (a paper: -1).
        int textSizeOffset = 0;
        // Tfrm_shijuan and family B: some pictures centred in the window, and
        // a linking question's picture placed beside its panel.
        bool paperPictures = false;
        // Tfrm_mkcy's pictures are in the "rj" folder whatever the edition.
        QString pictureFolder = QStringLiteral("Data\\TestPicture\\rj");
        MarkRules marks;
        // Family B: where listening files are ("Data\<edition>\TestSound\book<N>")
        // and the channel the listening buttons play on (WordSoundStream
        // when there is none).
        QString listeningFolder;
        SoundChannel *listening = nullptr;

        static Style lessonTest();
        // Tfrm_shijuan's paper: table A types 1 to 16, headings as stored.
        static Style paper(const QString &editionCode);
        // The lesson test of books 3 and 5 over `paperFolder` ("book" + N).
        static Style lessonTestB(const QString &editionCode, const QString &paperFolder, SoundChannel *listening);
    };

    PaperView(ShellServices &services, const Style &style, QWidget *parent = nullptr);
    ~PaperView() override;

    // The sheet the controls stand on; the windows put their title on it.
    QWidget *paper() const { return m_paper; }
    void setPaperColour(const QColor &colour);
    QColor paperColour() const { return m_colour; }

    // Before the paper is built: another style, and with it the table its
    // answers are judged by.
    void setStyle(const Style &style);
    const Style &style() const { return m_style; }
    // Lays out the questions from `top` down. A paper is built once.
    void build(const QList<TestQuestion> &questions, int top);
    bool isBuilt() const { return m_built; }
    // Below the last question: where the windows put what ends their paper.
    int contentBottom() const { return m_bottom; }
    // Room kept under the last question for it.
    void setSpaceBelow(int height);
    // "第" + n + "题：" + key text, one a question that has a key.
    const QStringList &answerKeyLines() const { return m_keyLines; }
    const AnswerSheet &sheet() const { return m_sheet; }
    // The control of a slot (a box, an options panel, a linking panel, a word).
    QWidget *slotWidget(int slot) const { return m_slotWidgets.value(slot); }

    // Marks every graded answer and counts; `windowWidth` places Tfrm_mkcy's
    // no-key pictures.
    HandInResult handIn(int windowWidth);

    // The wheel anywhere over `area` (the window) scrolls the paper one step
    // of 10 pixels, and never turns a drop-down box or an option.
    void takeWheelOver(QWidget *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Block;

    // A type above the style's highest is of no kind here.
    QuestionKind kindOf(const TestQuestion &question) const;

    // Family A.
    int buildQuestion(const TestQuestion &question, int y);
    void addHeading(Block &block, bool naturalWidth);
    void addTextAndPicture(Block &block, bool choice);
    void addBlanks(Block &block);
    void addDictation(Block &block);
    void addReading(Block &block);

    // Family B.
    int buildQuestionB(const TestQuestion &question, int y);
    void addHeadingB(Block &block);
    void addListeningButton(Block &block);
    void addWrappedTextAndPicture(Block &block, bool choice);
    void addMeasuredBlanks(Block &block, const QStringList &answers);
    void addMediaOptions(Block &block, int perRow);
    void addPassage(Block &block);
    void addReadingB(Block &block);

    // Both families.
    QSize loadPicture(Block &block);
    // The block's place below its heading, for a picture of `picture`.
    BlockMetrics metricsOf(const Block &block, QSize picture) const;
    // Puts the block's picture (if it has one) at `rect`.
    void showPicture(Block &block, const QRect &rect);
    void placePictureBelow(Block &block, int top);
    void centrePicture(const Block &block, QRect &picture) const;
    // A blank's box answers the sheet: a √/× box as chosen, a box the
    // machine checks as typed.
    void watchBlank(QWidget *box, int index, bool byHand);
    void addChoices(Block &block);
    void addOneRowChoices(Block &block);
    void addOptions(Block &block, const QStringList &captions, const QList<int> &letters,
                    const QList<QRect> &options, int points, const QRect &panelRect);
    void addLinking(Block &block);
    void addStrikeOut(Block &block);
    void addFreeAnswer(Block &block);
    void addReadingTitle(Block &block);
    void addSectionHeader(Block &block);
    void readsAloud(PaperControls::ClickLabel *heading, const QString &soundName);

    QFont testFont(int points, bool bold = false) const;
    QLabel *addLabel(const QString &text, const QFont &font, const QColor &colour);
    void keep(QWidget *control, const QRect &rect, Block &block);
    // Adds the slot to the sheet with its control; returns its index.
    int addSlot(const AnswerSlot &slot, QWidget *control);
    void resizePaper();

    ShellServices &m_services;
    Style m_style;
    QWidget *m_paper = nullptr;
    QColor m_colour;
    AnswerSheet m_sheet;
    QHash<int, QWidget *> m_slotWidgets;
    QList<QWidget *> m_marks;
    QStringList m_keyLines;
    QWidget *m_wheelArea = nullptr;
    PaperSounds m_sounds;
    int m_blockNumber = 0;  // b
    int m_keyNumber = 0;    // n
    int m_bottom = 0;
    int m_spaceBelow = 0;
    int m_builtWidth = 0;
    bool m_built = false;
};
