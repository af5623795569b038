#pragma once
// The parts the test windows share: the four buttons floating over the top
// right of a per-lesson paper ("交卷", "打印", "背景", "手写板") and their
// places, the feedback sound of a score, reading the questions (or saying
// why not and closing) and the paper's background colour.

#include "exams/QuestionBank.h"

#include <QList>
#include <QString>

#include <optional>

class AnswerSheet;
class PaperView;
class QPushButton;
class QWidget;
struct ShellServices;

struct FloatingButtons
{
    QPushButton *handIn = nullptr;     // 交卷 (hidden until the paper stands)
    QPushButton *print = nullptr;      // 打印
    QPushButton *background = nullptr; // 背景
    QPushButton *pad = nullptr;        // 手写板

    QList<QPushButton *> all() const { return {handIn, print, background, pad}; }
};
// Named btn_jiaojuan, btn_print, btn_bg and btn_hand.
FloatingButtons CreateFloatingButtons(QWidget *window);
// "交卷" 125 from the right (100 on screens up to 1024 wide), the others left
// of it, all 32 from the top and over the paper.
void PlaceFloatingButtons(QWidget *window, const FloatingButtons &buttons);

// The answers of a handed-in paper into the child's record: a blank or
// dictation whose key is Chinese names that character or word; every other
// graded slot stands as "<name>#<slot>". Then the score, if there is one.
void RecordHandIn(ShellServices &services, const AnswerSheet &sheet, const QString &mode, const QString &name,
                  std::optional<int> score);

// Frees WordSoundStream and plays the feedback sound of a score on it.
void PlayFeedbackSound(ShellServices &services, int score);

// The questions of `path` (those of `key`, or all); when the file cannot be
// read, the failure's message over the main window and `window` closes.
std::optional<QList<TestQuestion>> ReadQuestionsOrClose(ShellServices &services, QWidget *window, const QString &path,
                                                        const QString &key, const LoadFailureText &failure);

// "背景": the colour dialog over `window`; a chosen colour goes on the paper
// and into `stored` (RGB).
void ChoosePaperColour(ShellServices &services, QWidget *window, PaperView &view, unsigned &stored);
