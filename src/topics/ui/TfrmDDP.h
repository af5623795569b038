#pragma once
// The match-pairs game 对对碰 (TfrmDDP, ddp = 对对碰): a board of word cells
// for the chooser's topic; a word and then its partner vanish together and
// uncover part of a reward picture, a wrong partner costs 10 seconds. The best
// time per book, topic and difficulty goes into "Data\systxt\MyGame.ini". It
// lies over the topic chooser in the main window's content panel and asks the
// chooser to come back with returned().

#include "media/SoundChannel.h"
#include "topics/MatchGame.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

class MovieHost;
class QLabel;
class QPushButton;
class QRadioButton;
class TopicClock;
struct ShellServices;
struct TopicState;

class TfrmDDP final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PoolRows = 9;
    static constexpr int PoolColumns = 9;
    static const QColor NormalColor;
    static const QColor SelectedColor;

    TfrmDDP(ShellServices &services, TopicState &topic, TopicClock &gameClock, QWidget *parent = nullptr);
    ~TfrmDDP() override;

    // The records file, and the record of the current book, topic and difficulty.
    QString recordsPath() const;
    QString readBestTime() const;

    int difficulty() const;
    const MatchGame &board() const { return m_game; }
    // The cell widget of board cell k (the first R × C of the 81).
    QPushButton *cell(int k) const { return m_pool.value(k); }
    int rewardNumber() const { return m_rewardNumber; }
    // The random source of the board and the reward picture (reseeded from
    // the system on show and on start unless a test fixed it).
    void setRandomSeed(quint32 seed);

    // Controls under their system names.
    QLabel *lbltopic = nullptr; // the topic caption, set by the chooser: 近义词·对对碰
    QLabel *lblinfo = nullptr;    // the message line: best time, penalties; a click on the invitation starts
    QLabel *imgreward = nullptr;  // the reward picture under the cells
    QWidget *pnlbottom = nullptr; // the bottom bar
    QRadioButton *rb1 = nullptr;  // 简单
    QRadioButton *rb2 = nullptr;  // 一般
    QRadioButton *rb3 = nullptr;  // 稍难
    QLabel *lbl1 = nullptr;       // their captions
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QPushButton *Button1 = nullptr; // 开始
    QPushButton *Button2 = nullptr; // 说明
    QPushButton *Button3 = nullptr; // 返回
    QWidget *pnl_fla_wrong = nullptr; // holds the wrong-pick movie
    MovieHost *fla_wrong = nullptr;   // wrong.swf
    QTimer tim_wrong;                 // hides it again
    // The background music, looping while the window is shown.
    SoundChannel BackgroundMusic;

Q_SIGNALS:
    void returned();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormHide();
    void FormResize();
    void Button1Click();   // 开始
    void Button2Click();   // 说明
    void Button3Click();   // 返回
    void lblinfoClick();   // the first invitation starts the game
    void btnclick(int k);  // board cell k clicked
    void tim_wrongTimer(); // the wrong-pick movie has played

    void buildBoard();
    void loadRewardPicture();
    void placeWrongPanel(int left);
    void styleCell(QPushButton *cell, bool selected);
    void setInfo(const QString &text, const QColor &color, int points);
    void win();
    void reseed();

    ShellServices &m_services;
    TopicState &m_topic;
    TopicClock &m_clock;
    QList<QPushButton *> m_pool;
    MatchGame m_game;
    MatchBoardSize m_size;
    QString m_bestTime;
    int m_difficulty = 1;
    int m_rewardNumber = 0;
    QRandomGenerator m_random;
    bool m_fixedSeed = false;
    quint32 m_seed = 0;
    bool m_shown = false;
};
