#pragma once
// The parts the per-lesson test windows share: the four buttons floating over
// the top right of the paper ("交卷", "打印", "背景", "手写板") and their
// places, and the feedback sound of a score.

#include <QList>
#include <QString>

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

// Frees WordSoundStream and plays the feedback sound of a score on it.
void PlayFeedbackSound(ShellServices &services, int score);
