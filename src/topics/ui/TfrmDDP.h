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
    QLabel *lblinfo = nullptr;
    QLabel *imgreward = nullptr;
    QWidget *pnlbottom = nullptr;
    QRadioButton *rb1 = nullptr;
    QRadioButton *rb2 = nullptr;
    QRadioButton *rb3 = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QPushButton *Button1 = nullptr; // 开始
    QPushButton *Button2 = nullptr; // 说明
    QPushButton *Button3 = nullptr; // 返回
    QWidget *pnl_fla_wrong = nullptr;
    MovieHost *fla_wrong = nullptr;
    QTimer tim_wrong;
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
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void lblinfoClick();
    void btnclick(int k);
    void tim_wrongTimer();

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
