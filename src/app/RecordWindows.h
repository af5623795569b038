#pragma once
// The child's record in the main window: the 错题本 and review windows, the
// report and the children's profiles, each opened through its entry, and the
// badge over the resting screen that says how many items are due today and
// how many mistakes are open (a click opens today's review, or the 错题本
// when nothing is due).

#include <QObject>
#include <QPointer>

class MistakeBook;
class QPushButton;
class QWidget;
class ReviewRound;
struct DueItem;
struct ShellServices;

class RecordWindows final : public QObject
{
    Q_OBJECT

public:
    RecordWindows(ShellServices &services, QWidget *badgeParent, QObject *parent = nullptr);

    void openMistakeBook();
    // Today's review round; with nothing due, says so.
    void openReview();
    void openRound(const QList<DueItem> &items);
    // 学习报告 of the learning child.
    void openReport();
    // 谁在学习: the children; a child chosen there learns from now on.
    void openChildren();

    // Reads the counts again (after a round, a mode, a change of child).
    void refreshBadge();
    // The badge stands at the top right of `area` of its parent, while the
    // record is kept and something is due or open.
    void placeBadge(const QRect &area);
    QPushButton *badge() const { return m_badge; }

    MistakeBook *mistakeBook() const;
    ReviewRound *reviewRound() const;

Q_SIGNALS:
    // Another child was chosen (the grade chooser's book may change with it).
    void childChanged(qint64 profile);

private:
    QString childName() const;

    ShellServices &m_services;
    QPushButton *m_badge = nullptr;
    int m_due = 0;
    int m_mistakes = 0;
    QPointer<MistakeBook> m_mistakeBook;
    QPointer<ReviewRound> m_round;
};
