#pragma once
// Quick memorisation (字词速记, `zcsj`) in the main window's layer `pnlmain`:
// the lesson's characters in very large type on black, each with its pinyin
// and its sound, one per interval of `Timer11` at the chosen speed, each
// dropped in from above by `Timer21`. At the end it asks whether to start
// again. The new-character table pauses it: `Timer11Tag` is then 100; it is
// otherwise the position of the next character (`MemoIndex`).

#include "words/ui/WordMode.h"
#include "words/Memorisation.h"

#include <QObject>
#include <QTimer>

class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;
struct ShellServices;

class QuickMemorisation final : public QObject, public WordMode
{
    Q_OBJECT

public:
    // Builds the labels and the speed box in `layer` (pnlmain).
    QuickMemorisation(ShellServices &services, QWidget *layer, QObject *parent = nullptr);

    // tb_zcsjClick hands over here once its checks and teardown are done.
    void enter(int variant) override;
    void relayout() override;
    void leave() override;
    // The new-character table: a running memorisation stops, and starts over
    // when the table closes.
    void pause() override;
    void resume() override;

    QTimer Timer11; // the next character
    QTimer Timer21; // the drop
    int Timer11Tag = 0; // MemoIndex, or 100 while the table pauses it

    // The next character; one step of the drop.
    void Timer11Timer();
    void Timer21Timer();
    // A speed chosen, pinyin shown or hidden, the character clicked (says it).
    void rb_easyClick();
    void chkpinyinClick();
    void lblwordClick();

    MemoSpeed checkedSpeed() const;

    QLabel *lblword = nullptr;         // the character, very large
    QLabel *lblpinyin = nullptr;       // its pinyin
    QLabel *lblstate = nullptr;        // the status line
    QWidget *pnl_nandu = nullptr;      // the speed box
    QRadioButton *rb_easy = nullptr;   // 慢, 8 s
    QRadioButton *rb_normal = nullptr; // 中, 4 s
    QRadioButton *rb_hard = nullptr;   // 快, 2 s
    QCheckBox *chkpinyin = nullptr;    // show the pinyin
    // The hint of the character label: the shown character's reading, which
    // names its sound file.
    QString lblwordHint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void placeLabels(int wordTop);
    void playSound(const QString &reading);

    ShellServices &m_services;
    QWidget *const m_layer;
    MemorisationSequence m_sequence;
    QList<std::pair<QLabel *, QRadioButton *>> m_speedLabels;
    QLabel *m_pinyinBoxLabel = nullptr;
};
