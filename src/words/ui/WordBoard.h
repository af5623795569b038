#pragma once
// The word-learning board (字词学习, `zcxx`): the word bar `pnl_zc` of the
// main window's movie layer with its eight character buttons and the two
// paging buttons, the board movie in `flashbg` that shows the chosen
// character with its readings, example words and sentence, and the
// stroke-order animation in `FlashPlay_Main` laid over the board's box.
// The main window runs the entry's checks and loads the board movie; the
// replay by a click on the animation and the movie's "btnhanzi" and
// "btnnospeak" are the main window's too.

#include "app/WordMode.h"

#include <QObject>
#include <QString>

#include <array>

class DataPaths;
struct WordBarStep;
class QPushButton;
class Tfrm_Main;

class WordBoard final : public QObject, public WordMode
{
    Q_OBJECT

public:
    explicit WordBoard(Tfrm_Main &main, QObject *parent = nullptr);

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
    void playCharacterSound();
    void markCurrentCharacter();
    void focusPlayers();

    Tfrm_Main &m_main;
    const DataPaths &m_paths;
};
