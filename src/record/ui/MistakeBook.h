#pragma once
// 错题本: the learning child's open mistakes, by book and lesson, each with
// what the child wrote beside what is right. "复习这些错题" starts a review
// round of just those; "今日复习" one of what is due today. A mistake leaves
// the book once the child has got it right on two days.

#include "record/RecordTypes.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;
struct ShellServices;

// "第1册 第1单元 第2课" from a lesson key (lesson102); the key itself when
// it is not one.
QString LessonPlace(int book, const QString &lessonKey);

class MistakeBook final : public QDialog
{
    Q_OBJECT

public:
    explicit MistakeBook(ShellServices &services, QWidget *parent = nullptr);

    // Reads the 错题本 and today's count again.
    void refresh();

    QLabel *lbl_summary = nullptr;     // "还有 N 个错题" or the empty book's praise
    QTreeWidget *tv_mistakes = nullptr; // lessons, and their mistakes below them
    QPushButton *btn_review = nullptr;  // 复习这些错题
    QPushButton *btn_today = nullptr;   // 今日复习（N）
    QPushButton *btn_close = nullptr;   // 关闭

    const QList<MistakeGroup> &groups() const { return m_groups; }

Q_SIGNALS:
    // A review round of these items.
    void reviewRequested(const QList<DueItem> &items);

private:
    void startMistakeReview();
    void startTodaysReview();

    ShellServices &m_services;
    QList<MistakeGroup> m_groups;
};
