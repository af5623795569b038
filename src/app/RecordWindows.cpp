#include "app/RecordWindows.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"
#include "record/RecordStore.h"
#include "record/ui/ChildrenWindow.h"
#include "record/ui/MistakeBook.h"
#include "record/ui/ReportWindow.h"
#include "words/ui/ReviewRound.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTodaysRound = 20;

} // namespace

RecordWindows::RecordWindows(ShellServices &services, QWidget *badgeParent, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    m_badge = new QPushButton(badgeParent);
    m_badge->setObjectName(u"btn_recordBadge"_s);
    m_badge->setFont(Look::pixelFont(u"楷体"_s, 18, true));
    m_badge->setCursor(Qt::PointingHandCursor);
    m_badge->setFocusPolicy(Qt::NoFocus);
    m_badge->setStyleSheet(u"QPushButton { color: white; background: rgba(230,81,0,220); border: 2px solid white;"
                           " border-radius: 14px; padding: 4px 14px; }"
                           " QPushButton:hover { background: rgba(255,111,0,240); }"_s);
    m_badge->hide();
    connect(m_badge, &QPushButton::clicked, this, [this] {
        if (m_due > 0)
            openReview();
        else
            openMistakeBook();
    });
}

MistakeBook *RecordWindows::mistakeBook() const
{
    return m_mistakeBook;
}

ReviewRound *RecordWindows::reviewRound() const
{
    return m_round;
}

void RecordWindows::refreshBadge()
{
    ChildRecord &record = m_services.childRecord;
    m_due = record.isOn() ? record.store()->dueCount(record.profile()) : 0;
    m_mistakes = record.isOn() ? record.store()->mistakeCount(record.profile()) : 0;
    QStringList parts;
    if (m_due > 0)
        parts << u"今日复习 %1"_s.arg(m_due);
    if (m_mistakes > 0)
        parts << u"错题 %1"_s.arg(m_mistakes);
    m_badge->setText(parts.join(u"  ·  "_s));
    m_badge->setAccessibleName(m_badge->text());
    m_badge->setToolTip(m_due > 0 ? u"点一点，复习今天该复习的字词"_s : u"点一点，打开错题本"_s);
    m_badge->adjustSize();
}

void RecordWindows::placeBadge(const QRect &area)
{
    const bool shown = m_services.childRecord.isOn() && (m_due > 0 || m_mistakes > 0) && area.isValid();
    m_badge->setVisible(shown);
    if (!shown)
        return;
    m_badge->move(area.right() - m_badge->width() - 16, area.top() + 12);
    m_badge->raise();
}

void RecordWindows::openMistakeBook()
{
    if (m_mistakeBook) {
        m_mistakeBook->raise();
        return;
    }
    auto *book = new MistakeBook(m_services);
    book->setAttribute(Qt::WA_DeleteOnClose);
    m_mistakeBook = book;
    connect(book, &MistakeBook::reviewRequested, this, [this](const QList<DueItem> &items) {
        if (m_mistakeBook)
            m_mistakeBook->close();
        openRound(items);
    });
    connect(book, &QObject::destroyed, this, &RecordWindows::refreshBadge);
    book->open();
}

void RecordWindows::openReview()
{
    ChildRecord &record = m_services.childRecord;
    const QList<DueItem> items =
        record.isOn() ? record.store()->dueToday(record.profile(), kTodaysRound) : QList<DueItem>();
    if (items.isEmpty()) {
        m_services.dialogs.information(m_services.shell.window(), u"今日复习"_s,
                                       u"今天没有要复习的字词，真棒！\r\r学过的字词，到了该复习的时候会在这里等你。"_s);
        return;
    }
    openRound(items);
}

void RecordWindows::openRound(const QList<DueItem> &items)
{
    if (m_round)
        m_round->close();
    auto *round = new ReviewRound(m_services, items);
    round->setAttribute(Qt::WA_DeleteOnClose);
    m_round = round;
    connect(round, &QObject::destroyed, this, &RecordWindows::refreshBadge);
    round->open();
}

QString RecordWindows::childName() const
{
    ChildRecord &record = m_services.childRecord;
    const QList<RecordProfile> profiles = record.store()->profiles();
    for (const RecordProfile &profile : profiles) {
        if (profile.id == record.profile())
            return profile.name;
    }
    return {};
}

void RecordWindows::openReport()
{
    ChildRecord &record = m_services.childRecord;
    if (!record.isOn())
        return;
    auto *report =
        new ReportWindow(*record.store(), record.profile(), childName(), m_services.dialogs, m_services.shell.window());
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->open();
}

void RecordWindows::openChildren()
{
    ChildRecord &record = m_services.childRecord;
    if (!record.store())
        return;
    auto *children = new ChildrenWindow(*record.store(), m_services.dialogs, record.profile(), m_services.shell.window());
    children->setAttribute(Qt::WA_DeleteOnClose);
    connect(children, &ChildrenWindow::childChosen, this, [this](qint64 profile) {
        ChildRecord &record = m_services.childRecord;
        record.setProfile(profile);
        record.store()->setLastProfile(profile);
        refreshBadge();
        Q_EMIT childChanged(profile);
    });
    connect(children, &QObject::destroyed, this, &RecordWindows::refreshBadge);
    children->open();
}
