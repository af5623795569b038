#pragma once
// The word-learning board (字词学习, `zcxx`): the word bar `pnl_zc` of the
// main window's movie layer with its eight character buttons and the two
// paging buttons, the board movie in `flashbg` that shows the chosen
// character with its readings, example words and sentence, and the
// stroke-order animation in `FlashPlay_Main` laid over the board's box.
// The main window runs the entry's checks, loads the board movie and answers
// the movie's commands; a click on the animation replays it here.
// Under the stroke box, "我来写" turns the box into a writing pad where the
// child writes the character stroke by stroke ("跟我写" brings the animation
// back); choosing another character, lesson or mode leaves writing too.

#include "words/ui/WordMode.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>

class DataPaths;
class MovieHost;
struct WordBarStep;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
struct ShellServices;
class WritingPad;

// The main window's movie layer, as the board uses it.
struct BoardWidgets
{
    MovieHost *flashbg = nullptr;        // the board movie
    MovieHost *FlashPlay_Main = nullptr; // the stroke player
    QWidget *pnl_zc = nullptr;           // the word bar
    QLabel *pnl_title = nullptr;         // "笔顺动画" over the stroke player
};

class WordBoard final : public QObject, public WordMode
{
    Q_OBJECT

public:
    WordBoard(ShellServices &services, const BoardWidgets &widgets, QObject *parent = nullptr);

    void enter(int variant) override;
    // After a resize: the word bar again with the first group.
    void relayout() override;
    // Another mode opens: writing ends, its controls go.
    void leave() override;

    // Fills and lays out the word bar with the first group.
    void ShowFirstGroup();
    // Shows the character of one of the eight character buttons.
    void btn_zc_1Click(QPushButton *sender);
    // 下一组 and 上一组: the next or previous eight characters.
    void btn_zc_nextClick();
    void btn_zc_preClick();
    // Lays the stroke player over the board movie's box, its caption on its
    // corner: the placement on choosing a character (`onChoice`) or on a resize.
    void PlaceStrokePlayer(bool onChoice);
    // The chosen character's sound on the word channel (the board's speaker).
    void playCharacterSound();
    // A left press on the stroke player replays it and the character's sound.
    void replayStrokeAnimation();

    // 我来写 / 跟我写: between writing the character and its animation.
    void btn_writeClick();
    void startWriting();
    void stopWriting();
    bool isWriting() const { return m_writing; }
    // 再写一次: the same character from its first stroke.
    void btn_writeAgainClick();

    std::array<QPushButton *, 8> btn_zc{}; // btn_zc_1 … btn_zc_8
    QPushButton *btn_zc_pre = nullptr;  // "上一组"
    QPushButton *btn_zc_next = nullptr; // "下一组"

    // Writing, under and in the stroke box.
    QPushButton *btn_write = nullptr;   // "我来写" / "跟我写"
    QCheckBox *chk_trace = nullptr;     // "描红": the light outline
    QLabel *lbl_writeNote = nullptr;    // why a character cannot be written
    WritingPad *pad_write = nullptr; // the writing box
    QLabel *lbl_writeResult = nullptr;  // "写对了！一共错了 N 笔"
    QPushButton *btn_writeAgain = nullptr; // "再写一次"
    MovieHost *flash_writeCheer = nullptr; // the drills' celebration
    // Ends the celebration after one round of it.
    QTimer tim_cheer;

    // Board state.
    QString BoardCharacter;      // the character on show
    QString AllReadingsText;     // its readings, numbered ① ② ③ when more than one
    QString ExampleCount;        // how many example words the movie shows
    const QString MovieBasePath; // the program folder as the board movie wants it

private:
    void createButtons();
    void showGroup(int group);
    void takeStep(const WordBarStep &step);
    void markCurrentCharacter();
    void focusPlayers();
    void createWriting();
    void prepareWriting();
    void placeWriting();
    void writingCompleted(int misses);
    void recordWriting(int misses);

    bool eventFilter(QObject *watched, QEvent *event) override;

    ShellServices &m_services;
    const BoardWidgets m_widgets;
    const DataPaths &m_paths;
    bool m_active = false;  // between enter() and leave()
    bool m_writing = false;
    bool m_writable = false; // the character on show has stroke data
};
