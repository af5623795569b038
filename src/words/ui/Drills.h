#pragma once
// The four recognition drills of " 字词练习 " in the black layers of the main
// window: tyrz 听发音认汉字 (`pnl_tyrz`), kyrz 看拼音认汉字 (`pnl_kyrz`),
// tyby 听发音认拼音 (`pnl_tyby`) and kzry 看汉字认拼音 (`pnl_kzry`). A question
// shows a prompt (a sound, a reading or a character) and answer buttons; a wrong
// answer asks the child to think again, a right one plays the feedback movie
// where the answer stood and moves on after `Timer1`. The order of questions and
// the answers come from DrillEngine; this class only shows them and forwards
// clicks. It also fills the continuous-mode box `pnl_lianxu` and drives the
// progress bar `pro_hanzi`.

#include "app/WordMode.h"
#include "words/DrillEngine.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class MovieHost;
class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class Tfrm_Main;

class Drills final : public QObject, public WordMode
{
    Q_OBJECT

public:
    explicit Drills(Tfrm_Main &main);
    ~Drills() override;

    void enter(int variant) override;
    void relayout() override;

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

    QList<QPushButton *> btn_tyrz;
    QList<QPushButton *> btn_kyrz;
    QList<QPushButton *> btn_tyby;
    QList<QPushButton *> btn_kzry;
    QLabel *lbl_kyrz_pinyin = nullptr;
    QLabel *lbl_kzry_zi = nullptr;
    QLabel *lbl_tyby_pinyin = nullptr;
    QPushButton *btn_tyrz_read = nullptr;
    QPushButton *btn_tyby_read = nullptr;
    QCheckBox *chklianxu = nullptr;
    QLabel *lbl_lianxu = nullptr;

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
    void chklianxuClick();
    void Timer1Timer();
    void Timer2Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createLayers();
    void createAnswerButtons(QList<QPushButton *> &buttons, QWidget *layer, const QString &name, bool readings,
                             void (Drills::*handler)(QPushButton *));
    QPushButton *createReplayButton(QWidget *layer, const QString &name);
    QLabel *createPromptLabel(QWidget *layer, const QString &name);
    void createContinuousBox();

    void buildQuestion();
    void layoutLayer();
    void showAnswers(DrillKind kind, const QStringList &texts);
    void placeAnswers(DrillKind kind, int rowTop, bool readings);
    void placeReplayButton(QPushButton *button, int rowTop);
    void sizePromptLabel(QLabel *label, int height);
    void startSlide(QLabel *label, const QString &text);
    void judge(QPushButton *sender, const QString &rightAnswer);
    void endFeedback();
    void lendTitlePatch(MovieHost *player);
    void returnTitlePatch();

    QString characterAt(int index) const;
    QStringList lessonReadings() const;
    QString characterSoundPath(bool trimmed) const;
    void playCharacterSound(bool trimmed);
    void playWordSound(const QString &path);

    Tfrm_Main &m_main;
    DrillKind m_kind = DrillKind::tyrz;
    DrillSequence m_sequence;
    QString m_reading;
    ClockRandom m_clock;
    DrillRandom m_random;

    // `pnl_title` is lent to the drill layer as the black patch while a
    // feedback movie plays; what it looked like before is restored after.
    QWidget *m_titleHome = nullptr;
    QString m_titleStyle;
    QString m_titleText;
    QRect m_titleGeometry;
    bool m_titleLent = false;
};
