#pragma once
// The word-learning board (字词学习, `zcxx`): the word bar `pnl_zc` of the
// main window's movie layer with its eight character buttons and the two
// paging buttons, the board movie in `flashbg` that shows the chosen
// character with its readings, example words and sentence, and the
// stroke-order animation in `FlashPlay_Main` laid over the board's box.
// The main window runs the entry's checks, loads the board movie and answers
// the movie's commands; a click on the animation replays it here.

#include "words/ui/WordMode.h"

#include <QObject>
#include <QString>

#include <array>

class DataPaths;
class MovieHost;
struct WordBarStep;
class QLabel;
class QPushButton;
class QWidget;
struct ShellServices;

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

    // Fills and lays out the word bar with the first group.
    void ShowFirstGroup();
    // Shows the character of one of the eight character buttons.
    void btn_zc_1Click(QPushButton *sender);
    void btn_zc_nextClick();
    void btn_zc_preClick();
    // Lays the stroke player over the board movie's box, its caption on its
    // corner: the placement on choosing a character (`onChoice`) or on a resize.
    void PlaceStrokePlayer(bool onChoice);
    // The chosen character's sound on the word channel (the board's speaker).
    void playCharacterSound();
    // A left press on the stroke player replays it and the character's sound.
    void replayStrokeAnimation();

    std::array<QPushButton *, 8> btn_zc{}; // btn_zc_1 … btn_zc_8
    QPushButton *btn_zc_pre = nullptr;
    QPushButton *btn_zc_next = nullptr;

    // Board state.
    QString BoardCharacter;
    QString AllReadingsText;
    QString ExampleCount;
    const QString MovieBasePath;

private:
    void createButtons();
    void showGroup(int group);
    void takeStep(const WordBarStep &step);
    void markCurrentCharacter();
    void focusPlayers();

    bool eventFilter(QObject *watched, QEvent *event) override;

    ShellServices &m_services;
    const BoardWidgets m_widgets;
    const DataPaths &m_paths;
};
