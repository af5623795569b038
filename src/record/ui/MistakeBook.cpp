/*
 * Builds the 错题本 window and starts review rounds from it. refresh() reads the learning child's
 * open mistakes and today's due count from the record store. It lists each lesson as a row with
 * its mistakes beneath, then sets the summary text and the two review buttons from those counts.
 * The two start methods turn either the groups held by the last refresh() or the store's due list
 * into DueItem lists and emit reviewRequested; the window runs no round itself. refresh() runs
 * once in the constructor, so it must run again after the record changes for the list and "复习这些错题"
 * to see new mistakes.
 */
#include "record/ui/MistakeBook.h"

#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"
#include "record/RecordStore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The limit passed to dueToday for one 今日复习 round.
constexpr int kTodaysRound = 20;

// A rounded blue button in bold 楷体 that turns grey while disabled; its object name lets it be
// found by name.
QPushButton *roundButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(Look::pixelFont(u"楷体"_s, 20, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QPushButton { color: white; background: rgb(0,128,192); border-radius: 8px;"
                          " padding: 8px 20px; } QPushButton:hover { background: rgb(0,150,220); }"
                          " QPushButton:disabled { background: rgb(170,180,190); }"_s);
    return button;
}

} // namespace

// Turns "lesson" plus unit digits plus two lesson digits into words. For lesson102: mid(6, 1)
// gives "1" and right(2) gives "02", so the result is "第1册 第1单元 第2课". For lesson1203 the unit is
// "12" and the lesson is 3.
QString LessonPlace(int book, const QString &lessonKey)
{
    const QString bookText = u"第%1册"_s.arg(book);
    // Nine characters is the shortest key with at least one unit digit between "lesson" and the
    // two lesson digits. A shorter or foreign key gives the book alone when the key is empty, and
    // otherwise the book followed by the key.
    if (!lessonKey.startsWith(u"lesson"_s) || lessonKey.size() < 9)
        return lessonKey.isEmpty() ? bookText : bookText + u' ' + lessonKey;
    bool unitOk = false;
    bool lessonOk = false;
    const int unit = lessonKey.mid(6, lessonKey.size() - 8).toInt(&unitOk);
    const int lesson = lessonKey.right(2).toInt(&lessonOk);
    // A key such as lessonab12 fails to parse and is shown as it stands after the book.
    if (!unitOk || !lessonOk)
        return bookText + u' ' + lessonKey;
    return u"%1 第%2单元 第%3课"_s.arg(bookText).arg(unit).arg(lesson);
}

// Without a parent the dialog belongs to the shell's window.
MistakeBook::MistakeBook(ShellServices &services, QWidget *parent)
    : QDialog(parent ? parent : services.shell.window())
    , m_services(services)
{
    setObjectName(u"MistakeBook"_s);
    setWindowTitle(u"错题本"_s);
    resize(720, 560);

    auto *layout = new QVBoxLayout(this);
    lbl_summary = new QLabel(this);
    lbl_summary->setObjectName(u"lbl_summary"_s);
    lbl_summary->setFont(Look::pixelFont(u"楷体"_s, 22, true));
    Look::setTextColour(lbl_summary, QColor(128, 0, 0));
    layout->addWidget(lbl_summary);

    tv_mistakes = new QTreeWidget(this);
    tv_mistakes->setObjectName(u"tv_mistakes"_s);
    tv_mistakes->setColumnCount(4);
    tv_mistakes->setHeaderLabels({u"字词"_s, u"写成了"_s, u"正确的是"_s, u"复习对了"_s});
    tv_mistakes->setFont(Look::pixelFont(u"楷体"_s, 20));
    tv_mistakes->header()->setSectionResizeMode(QHeaderView::Stretch);
    tv_mistakes->setRootIsDecorated(true);
    layout->addWidget(tv_mistakes, 1);

    auto *buttons = new QHBoxLayout;
    btn_review = roundButton(u"复习这些错题"_s, u"btn_review"_s, this);
    btn_today = roundButton(u"今日复习"_s, u"btn_today"_s, this);
    btn_close = roundButton(u"关闭"_s, u"btn_close"_s, this);
    buttons->addWidget(btn_review);
    buttons->addWidget(btn_today);
    buttons->addStretch(1);
    buttons->addWidget(btn_close);
    layout->addLayout(buttons);

    connect(btn_review, &QPushButton::clicked, this, &MistakeBook::startMistakeReview);
    connect(btn_today, &QPushButton::clicked, this, &MistakeBook::startTodaysReview);
    // Closing only rejects; no round is started.
    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);
    // Filled once here, so the window opens already showing the record.
    refresh();
}

void MistakeBook::refresh()
{
    ChildRecord &record = m_services.childRecord;
    // With the record off the groups are empty and due is 0. Both review buttons are then disabled
    // and the summary shows the empty book's praise.
    m_groups = record.isOn() ? record.store()->mistakes(record.profile()) : QList<MistakeGroup>();
    const int due = record.isOn() ? record.store()->dueCount(record.profile()) : 0;

    tv_mistakes->clear();
    int count = 0;
    for (const MistakeGroup &group : std::as_const(m_groups)) {
        auto *lesson = new QTreeWidgetItem(tv_mistakes, {LessonPlace(group.book, group.lesson)});
        lesson->setFirstColumnSpanned(true);
        for (const MistakeEntry &entry : group.entries) {
            // An empty wrong answer is shown as （没写对） rather than as a blank cell.
            const QString wrong = entry.wrongAnswer.isEmpty() ? u"（没写对）"_s : entry.wrongAnswer;
            auto *line = new QTreeWidgetItem(lesson, {entry.item, wrong, entry.key,
                                                      u"%1 / 2 天"_s.arg(entry.rightReviewDays)});
            line->setForeground(1, QColor(200, 0, 0));
            line->setForeground(2, QColor(0, 128, 0));
            // Only mistake rows are counted, never the lesson rows above them.
            ++count;
        }
    }
    tv_mistakes->expandAll();
    lbl_summary->setText(count == 0 ? u"错题本是空的，真棒！"_s : u"还有 %1 个错题，复习两天都对了，它就离开错题本。"_s.arg(count));
    btn_review->setEnabled(count > 0);
    btn_today->setText(u"今日复习（%1）"_s.arg(due));
    btn_today->setEnabled(due > 0);
}

void MistakeBook::startMistakeReview()
{
    QList<DueItem> items;
    for (const MistakeGroup &group : std::as_const(m_groups)) {
        for (const MistakeEntry &entry : group.entries) {
            // Question entries stay in the list but are left out of the round. If every entry is a
            // question, the button is enabled but the click emits nothing.
            if (entry.kind == RecordKind::Question)
                continue;
            DueItem item;
            item.item = entry.item;
            item.kind = entry.kind;
            item.book = group.book;
            item.lesson = group.lesson;
            // Marks each item as coming from an open mistake, unlike the items of 今日复习.
            item.openMistake = true;
            items.append(item);
        }
    }
    // An empty round is never requested.
    if (!items.isEmpty())
        Q_EMIT reviewRequested(items);
}

void MistakeBook::startTodaysReview()
{
    ChildRecord &record = m_services.childRecord;
    // With the record off there is no profile to ask for, so the click does nothing.
    if (!record.isOn())
        return;
    const QList<DueItem> items = record.store()->dueToday(record.profile(), kTodaysRound);
    if (!items.isEmpty())
        Q_EMIT reviewRequested(items);
}
