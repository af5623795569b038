/*
 * Applies one answer to a character or word: GradeOf maps the result and the time taken to an FSRS
 * grade, and ApplyEvent starts from the stored item or a new one, moves its card on with that
 * grade, and keeps the mistake fields. An ungraded answer still creates the item and can fill in
 * its lesson.
 */
#include "ReviewRules.h"

bool IsReviewedKind(RecordKind kind)
{
    return kind == RecordKind::Character || kind == RecordKind::Word;
}

std::optional<FsrsGrade> GradeOf(const RecordEvent &event)
{
    switch (event.result) {
    case RecordResult::Wrong:
        return FsrsGrade::Again;
    case RecordResult::Hint:
        return FsrsGrade::Hard;
    case RecordResult::Right: {
        const qint64 slow = event.kind == RecordKind::Word ? kSlowWordMs : kSlowCharacterMs;
        // Exactly the limit still counts as good; only a duration above it is hard.
        return event.durationMs > slow ? FsrsGrade::Hard : FsrsGrade::Good;
    }
    case RecordResult::ToCheck:
        // No default case: ToCheck and any value the switch does not name fall through to no
        // grade.
        break;
    }
    return std::nullopt;
}

ItemState ApplyEvent(const std::optional<ItemState> &before, const RecordEvent &event, const Fsrs &fsrs)
{
    ItemState state;
    if (before) {
        state = *before;
    } else {
        state.kind = event.kind;
        state.item = event.item;
        state.book = event.book;
        state.lesson = event.lesson;
        state.firstMet = event.time;
    }
    // An item first met in a paper learns its lesson from a later answer.
    if (state.lesson.isEmpty() && !event.lesson.isEmpty()) {
        state.book = event.book;
        state.lesson = event.lesson;
    }
    const std::optional<FsrsGrade> grade = GradeOf(event);
    // An answer to check by hand leaves the card and the mistake untouched, but the writer still
    // saves the item this returns.
    if (!grade)
        return state;
    state.card = fsrs.review(state.card, *grade, event.time);
    // The day is the date in event.time's own zone, which the writer has already set to the record
    // zone.
    const QDate day = event.time.date();
    if (event.result == RecordResult::Wrong) {
        state.openMistake = true;
        state.wrongAnswer = event.answer;
        state.wrongKey = event.key.isEmpty() ? event.item : event.key;
        state.wrongAt = event.time;
        state.rightReviewDays = 0;
        state.lastRightDay = {};
    } else if (event.result == RecordResult::Right && state.openMistake && state.lastRightDay != day) {
        state.lastRightDay = day;
        if (++state.rightReviewDays >= 2) {
            state.openMistake = false;
            state.rightReviewDays = 0;
            state.lastRightDay = {};
        }
    }
    return state;
}
