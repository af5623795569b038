#pragma once
// A review round (今日复习, or the 错题本's own): one card an item. A
// character with stroke data is heard and written ("我来写": the child writes
// it stroke by stroke; a stroke that needs the hint counts as not known); any
// other item, and every second character, is heard and picked among four of
// its lesson. Each card's first answer goes into the child's record, which
// schedules the item again.

#include "record/RecordTypes.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class WritingPad;
struct ShellServices;

// What a card needs of the content: the item's sound and the other
// characters or words of its lesson to pick from.
struct ReviewCard
{
    DueItem item;
    QString soundName;   // a character's reading, a word itself
    QStringList choices; // the item and up to three of its lesson, shuffled
    bool writes = false; // heard and written, not picked
};

class ReviewRound final : public QDialog
{
    Q_OBJECT

public:
    ReviewRound(ShellServices &services, const QList<DueItem> &items, QWidget *parent = nullptr);

    int cardCount() const { return int(m_cards.size()); }
    int current() const { return m_current; }
    const ReviewCard &card(int index) const { return m_cards.at(index); }
    int rightCount() const { return m_right; }

    QLabel *lbl_progress = nullptr;     // 第 n / N 题
    QLabel *lbl_prompt = nullptr;       // what to do
    QPushButton *btn_listen = nullptr;  // 再听一遍
    QList<QPushButton *> btn_choices;   // the four picks
    WritingPad *pad_review = nullptr;   // the writing box
    QPushButton *btn_showMe = nullptr;  // 我不会写: the outline, the card counts as not known
    QPushButton *btn_next = nullptr;    // 下一题 / 完成

    // A pick of the current card (tests press the buttons).
    void pick(const QString &answer);

Q_SIGNALS:
    void roundFinished(int right, int total);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadCards(const QList<DueItem> &items);
    void showCard();
    void playSound();
    void answer(const QString &given, RecordResult result);
    void writingCompleted(int misses);
    void showMe();
    void next();
    void placeWidgets();

    ShellServices &m_services;
    QList<ReviewCard> m_cards;
    int m_current = 0;
    int m_right = 0;
    bool m_answered = false;
    bool m_shown = false;
};
