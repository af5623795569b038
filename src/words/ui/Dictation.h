#pragma once
// Dictation, " 我念你写 " (wnnx, "I read, you write"), in the layer pnl_wnnx of
// the main window. The start screen offers the three kinds and the reading
// interval; the running panel pnl_wnnx_main shows the speaker flash_laba, the
// state line and the progress while the items are read, each twice; at the
// end the word-list window shows what was dictated. The order of the items
// and the messages are DictationSequence's; this class owns the timers tim_tx
// (next item) and Timer4 (second reading) and plays the items on
// WordSoundStream.

#include "words/ui/WordMode.h"
#include "words/DictationSequence.h"

#include <QObject>
#include <QTimer>

#include <memory>

class MovieHost;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class Tfrm_wnnx_list;
struct ShellServices;

class Dictation final : public QObject, public WordMode
{
    Q_OBJECT

public:
    // Builds the start screen and the running panel in `layer` (pnl_wnnx).
    Dictation(ShellServices &services, QWidget *layer);
    ~Dictation() override;

    // The entry's last step: the start screen, after the main window's checks.
    void enter(int variant) override;
    void relayout() override { btn_wnnxshow(); }
    void leave() override;

    QTimer tim_tx; // the next item, at the chosen interval
    QTimer Timer4; // the second reading of an item
    int Timer4Tag = 0; // the item the pending second reading plays

    // Start screen, in pnl_wnnx.
    QLabel *lbl_wnnx_ready = nullptr; // "小朋友，请准备好纸和笔！"
    QPushButton *btn_wnnx1 = nullptr; // "听写本课所有生字【含认读字】"
    QPushButton *btn_wnnx2 = nullptr; // "听写本课【必需掌握】的生字"
    QPushButton *btn_wnnx3 = nullptr; // "听写词语（本课会写字的扩展）"
    QLabel *lbl_wnnx_interval = nullptr; // "每词间隔"
    QComboBox *cmb_timer = nullptr; // the interval, 6秒 … 60秒 or 手动
    // Running panel, covering the start screen, with the speaker.
    QWidget *pnl_wnnx_main = nullptr;
    MovieHost *flash_laba = nullptr;  // the speaker movie, laba.swf
    QLabel *lbl_wnnx_state = nullptr; // the state line
    QProgressBar *prog_In = nullptr;  // the progress

    Tfrm_wnnx_list *wnnxList() const { return m_list.get(); }
    const DictationSequence &sequence() const { return m_sequence; }

    // Lays out the start screen and the running panel.
    void btn_wnnxshow();
    void btn_wnnx1Click(); // the three kinds: all characters
    void btn_wnnx2Click(); // the characters to master
    void btn_wnnx3Click(); // the words
    // One reading step (听写): the item at DrillIndex, then advance.
    void tingxie();
    void cmb_timerChange(int index); // another interval
    void tim_txTimer();              // the next item is due
    void Timer4Timer();              // the second reading is due
    // Commands of the speaker movie.
    void flash_labaHandleFSCommand(const QString &command, const QString &args);

private:
    void startDictation(DictationKind kind);
    void finishDictation();
    void showStartScreen();
    // Frees WordSoundStream, then reads the item (-1: nothing).
    void playItem(int item);
    void setSpeakerPlaying(bool playing);
    bool isRunning() const;

    ShellServices &m_services;
    QWidget *const m_layer;
    DictationSequence m_sequence;
    std::unique_ptr<Tfrm_wnnx_list> m_list;
    int m_interval = 8000;
    // "手动" chosen while automatic reading was on: the reading timer counts
    // as enabled, with interval 0, so that a timed choice resumes it.
    bool m_enabledAtZero = false;
};
