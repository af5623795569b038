/*
 * Builds a RecordEvent for each answer of the current profile, fills in the profile, book, lesson
 * and time taken, and hands it to the attached store. Time taken comes from one timer per mode in
 * m_shown. questionShown() starts a mode's timer, and each recorded answer that needs a time
 * restarts it. The next answer of that mode is therefore timed from this one.
 */
#include "record/ChildRecord.h"

#include "catalogue/ProgramState.h"
#include "record/RecordStore.h"

#include <algorithm>

namespace {

bool isChinese(QChar c)
{
    return c.script() == QChar::Script_Han;
}

} // namespace

ChildRecord::ChildRecord(const ProgramState &state)
    : m_state(state)
{
}

void ChildRecord::attach(RecordStore *store)
{
    m_store = store;
}

void ChildRecord::setProfile(qint64 profile)
{
    m_profile = profile;
    // Timers left from the previous profile would time the new child's first answer, so they are
    // dropped.
    m_shown.clear();
}

void ChildRecord::questionShown(const QString &mode)
{
    m_shown[mode].start();
}

qint64 ChildRecord::elapsedFor(const QString &mode)
{
    auto it = m_shown.find(mode);
    // A mode with no running timer records 0 ms and starts its timer now.
    if (it == m_shown.end() || !it->isValid()) {
        m_shown[mode].start();
        return 0;
    }
    // restart() returns the time since the last start and starts counting again; 400000 ms is cut
    // to 300000.
    const qint64 elapsed = it->restart();
    return std::min(elapsed, kLongestAnswerMs);
}

void ChildRecord::answer(RecordEvent event)
{
    if (!isOn())
        return;
    event.profile = m_profile;
    if (event.book == 0)
        event.book = m_state.currentBook;
    if (event.lesson.isEmpty() && event.kind != RecordKind::Score)
        event.lesson = m_state.lessonKey;
    // A duration set by the caller is kept, and then this mode's timer is not restarted.
    if (event.durationMs == 0)
        event.durationMs = elapsedFor(event.mode);
    m_store->record(std::move(event));
}

void ChildRecord::answered(const QString &mode, const QString &item, const QString &given, const QString &key,
                           RecordResult result, const QString &extra)
{
    RecordEvent event;
    event.mode = mode;
    event.kind = KindOf(item);
    event.item = item;
    event.answer = given;
    event.key = key;
    event.result = result;
    event.extra = extra;
    answer(std::move(event));
}

void ChildRecord::scored(const QString &mode, const QString &name, int score)
{
    RecordEvent event;
    event.mode = mode;
    event.kind = RecordKind::Score;
    event.item = name;
    event.score = score;
    event.result = RecordResult::ToCheck;
    answer(std::move(event));
}

RecordKind ChildRecord::KindOf(const QString &item)
{
    // An empty item, or one with any character outside the Han script, is a question slot.
    if (item.isEmpty() || !std::all_of(item.cbegin(), item.cend(), isChinese))
        return RecordKind::Question;
    // "一" has size 1 and becomes a Character; "一二" becomes a Word.
    return item.size() == 1 ? RecordKind::Character : RecordKind::Word;
}
