#pragma once
// How one answer changes the record of a character or word: the FSRS grade it
// gives and the 错题本 state.
//
// Grades: wrong → again (1); right after a hint, or right but slow → hard (2);
// right → good (3); an answer to check by hand is not graded. Slow is over
// kSlowCharacterMs for a character and kSlowWordMs for a word (a word is two
// or more characters written one after another).
//
// 错题本: a wrong answer opens the mistake (or keeps it open) and resets its
// count; an unhelped right answer on a day not yet counted adds one day; the
// second such day closes it. A hinted answer neither counts nor resets.

#include "record/Fsrs.h"
#include "record/RecordTypes.h"

#include <optional>

struct ItemState
{
    RecordKind kind = RecordKind::Character;
    QString item;
    int book = 0;
    QString lesson;
    QDateTime firstMet;
    FsrsCard card;
    bool openMistake = false;
    QString wrongAnswer;
    QString wrongKey;
    QDateTime wrongAt;
    int rightReviewDays = 0;
    QDate lastRightDay;
};

constexpr qint64 kSlowCharacterMs = 10'000;
constexpr qint64 kSlowWordMs = 15'000;

// Whether an event of this kind has an item in the schedule.
bool IsReviewedKind(RecordKind kind);
// The grade an event gives, or nothing for an answer to check by hand.
std::optional<FsrsGrade> GradeOf(const RecordEvent &event);
// The item after `event` (which names it; event.time is set). `before` is
// empty the first time the child meets the item.
ItemState ApplyEvent(const std::optional<ItemState> &before, const RecordEvent &event, const Fsrs &fsrs);
