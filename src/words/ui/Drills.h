#pragma once
// The four recognition drills of " 字词练习 " in the black layers of the main
// window: tyrz 听发音认汉字 (`pnl_tyrz`), kyrz 看拼音认汉字 (`pnl_kyrz`),
// tyby 听发音认拼音 (`pnl_tyby`) and kzry 看汉字认拼音 (`pnl_kzry`). A question
// shows a prompt (a sound, a reading or a character) and answer buttons; a wrong
// answer asks the child to think again, a right one plays the feedback movie
// where the answer stood and moves on after `Timer1`. The order of questions and
// the answers come from DrillEngine; this class only shows them and forwards
// clicks. It owns its timers, the feedback players `flashRight`, the
// continuous-mode box `pnl_lianxu` and the progress bar `pro_hanzi`, which
// stand over the content panel.

#include "words/ui/WordMode.h"
#include "record/RecordTypes.h"
#include "words/DrillEngine.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class MovieHost;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
struct ShellServices;

// The four black layers of the drills, made by the main window.
struct DrillLayers
{
    QWidget *tyrz = nullptr;
    QWidget *kyrz = nullptr;
    QWidget *tyby = nullptr;
    QWidget *kzry = nullptr;
};

class Drills final : public QObject, public WordMode
{
    Q_OBJECT

public:
    // `contentPanel` is the panel the layers fill; the continuous-mode box
    // and the progress bar stand on it.
    Drills(ShellServices &services, QWidget *contentPanel, const DrillLayers &layers);
    ~Drills() override;

    void enter(int variant) override;
    void relayout() override;
    void leave() override;
    void pause() override;

    QTimer Timer1; // the next question after a right answer
    QTimer Timer2; // the prompt's slide
    QWidget *pnl_lianxu = nullptr;     // the box "开启连续练习模式"
    QProgressBar *pro_hanzi = nullptr; // the drill's progress
    QList<MovieHost *> flashRight; // flash_right1 … flash_right4

    // Tests make the draws predictable; production draws from the clock.
    void setRandomSource(DrillRandom random);

    DrillKind kind() const { return m_kind; }
    const DrillSequence &sequence() const { return m_sequence; }
    // `DrillReading`: the first reading of the character being asked.
    QString drillReading() const { return m_reading; }
    // The layer, answer buttons and feedback player of a drill.
    QWidget *layer(DrillKind kind) const;
    const QList<QPushButton *> &answerButtons(DrillKind kind) const;
    MovieHost *feedbackPlayer(DrillKind kind) const;

    QList<QPushButton *> btn_tyrz;        // answer buttons: characters
    QList<QPushButton *> btn_kyrz;        // characters
    QList<QPushButton *> btn_tyby;        // readings
    QList<QPushButton *> btn_kzry;        // readings
    QLabel *lbl_kyrz_pinyin = nullptr;    // kyrz's prompt: the reading
    QLabel *lbl_kzry_zi = nullptr;        // kzry's prompt: the character
    QLabel *lbl_tyby_pinyin = nullptr;    // tyby's right answer, hidden: the reading heard
    QPushButton *btn_tyrz_read = nullptr; // "再听一遍" of tyrz
    QPushButton *btn_tyby_read = nullptr; // "再听一遍" of tyby
    QCheckBox *chklianxu = nullptr;       // continuous mode: random questions without end
    QLabel *lbl_lianxu = nullptr;         // its caption

    // Question builders: prompt, sound and answers for `DrillIndex`.
    void btn_tyrzcaption();
    void btn_kyrzcaption();
    void btn_tybycaption();
    void btn_kzrycaption();
    // Layouts of the layers for their current size.
    void btn_tyrzshow();
    void btn_kyrzshow();
    void btn_tybyshow();
    void btn_kzryshow();
    // Answer handlers: the character buttons of tyrz and kyrz, then the
    // reading buttons of tyby and of kzry.
    void btn_kyrz1Click(QPushButton *sender);
    void btn_tyby1Click(QPushButton *sender);
    void btn_kzry1Click(QPushButton *sender);
    // Replays of the character sound (tyrz, tyby).
    void CnSpeedButton1Click();
    void btnreplayClick();
    // Continuous mode switched on or off.
    void chklianxuClick();
    void Timer1Timer(); // the next question, or the end of the list
    void Timer2Timer(); // one step of the prompt's slide

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createLayers();
    void createAnswerButtons(QList<QPushButton *> &buttons, QWidget *layer, const QString &name, bool readings,
                             void (Drills::*handler)(QPushButton *));
    QPushButton *createReplayButton(QWidget *layer, const QString &name);
    QLabel *createPromptLabel(QWidget *layer, const QString &name);
    void createContinuousBox();
    void placeBoxes();

    void buildQuestion();
    void layoutLayer();
    void showAnswers(DrillKind kind, const QStringList &texts);
    void placeAnswers(DrillKind kind, int rowTop, bool readings);
    void placeReplayButton(QPushButton *button, int rowTop);
    void sizePromptLabel(QLabel *label, int height);
    void startSlide(QLabel *label, const QString &text);
    void judge(QPushButton *sender, const QString &rightAnswer);
    // The question's first pick goes into the child's record.
    void recordAnswer(const QString &given, const QString &key, RecordResult result);
    void endFeedback();
    void lendTitlePatch(MovieHost *player);
    void returnTitlePatch();

    QString characterAt(int index) const;
    QStringList lessonReadings() const;
    void playCharacterSound(bool trimmed);
    void playWordSound(const QString &path);

    ShellServices &m_services;
    QWidget *const m_contentPanel;
    const DrillLayers m_layers;
    DrillKind m_kind = DrillKind::tyrz;
    bool m_questionMissed = false; // the child picked wrong at least once
    DrillSequence m_sequence;
    QString m_reading;
    ClockRandom m_clock;
    DrillRandom m_random;

    // A black patch over the feedback movie's title corner while it plays,
    // one in each layer.
    QList<QLabel *> m_titlePatches;
};
