/*
 * Implements the scheduler's formulas over a weight array w0…w20 and a desired retention. review()
 * is the entry point. A new card takes its difficulty and stability straight from the grade. For a
 * seen card, the calendar days since the last review choose between the same-day formula and,
 * after a day or more, the lapse or success formula fed by the retrievability at that gap.
 * Stability results are clamped to [kMinStability, kMaxIntervalDays] and difficulty to [1, 10],
 * and the due day follows from the new stability through intervalDays().
 */
#include "Fsrs.h"

#include <algorithm>
#include <cmath>

const Fsrs::Weights Fsrs::kDefaultWeights{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

namespace {

double clampDifficulty(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

double clampStability(double s)
{
    return std::clamp(s, Fsrs::kMinStability, double(Fsrs::kMaxIntervalDays));
}

int gradeValue(FsrsGrade grade)
{
    return static_cast<int>(grade);
}

} // namespace

Fsrs::Fsrs(const Weights &weights, double desiredRetention)
    : m_w(weights), m_retention(desiredRetention), m_factor(std::pow(0.9, -1.0 / weights[20]) - 1.0)
{
}

double Fsrs::initialStability(FsrsGrade grade) const
{
    // Grades 1 to 4 index w0 to w3.
    return clampStability(m_w[gradeValue(grade) - 1]);
}

double Fsrs::initialDifficulty(FsrsGrade grade) const
{
    // For Again the exponent is 0 and e^0 = 1, so D0 is exactly w4 before clamping.
    return clampDifficulty(m_w[4] - std::exp(m_w[5] * (gradeValue(grade) - 1)) + 1.0);
}

double Fsrs::retrievability(double elapsedDays, double stability) const
{
    // Stability is floored so t/S stays finite, and a negative gap counts as 0, which gives R = 1.
    const double s = std::max(stability, kMinStability);
    return std::pow(1.0 + m_factor * std::max(elapsedDays, 0.0) / s, -m_w[20]);
}

double Fsrs::nextDifficulty(double difficulty, FsrsGrade grade) const
{
    // Good leaves the difficulty unchanged before reversion; Again and Hard raise it, Easy lowers
    // it.
    const double delta = -m_w[6] * (gradeValue(grade) - 3);
    // The (10−D)/9 factor shrinks each change as D nears 10; at D = 10 the grade changes nothing.
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    // D0(4) unclamped, as the mean the difficulty reverts to.
    const double easyStart = m_w[4] - std::exp(m_w[5] * 3.0) + 1.0;
    return clampDifficulty(m_w[7] * easyStart + (1.0 - m_w[7]) * damped);
}

double Fsrs::stabilityAfterSuccess(double difficulty, double stability, double retrievability,
                                   FsrsGrade grade) const
{
    const double hardPenalty = grade == FsrsGrade::Hard ? m_w[15] : 1.0;
    const double easyBonus = grade == FsrsGrade::Easy ? m_w[16] : 1.0;
    // The term e^(w10·(1−R))−1 is 0 when R = 1, so a review at no forgetting adds nothing; the
    // S^(−w9) term makes growth smaller for cards that are already stable.
    const double growth = std::exp(m_w[8]) * (11.0 - difficulty) * std::pow(stability, -m_w[9])
                          * (std::exp(m_w[10] * (1.0 - retrievability)) - 1.0) * hardPenalty * easyBonus;
    return clampStability(stability * (growth + 1.0));
}

double Fsrs::stabilityAfterLapse(double difficulty, double stability, double retrievability) const
{
    const double s = m_w[11] * std::pow(difficulty, -m_w[12]) * (std::pow(stability + 1.0, m_w[13]) - 1.0)
                     * std::exp(m_w[14] * (1.0 - retrievability));
    // Taking the minimum with the old stability means a lapse never raises it.
    return clampStability(std::min(s, stability));
}

double Fsrs::shortTermStability(double stability, FsrsGrade grade) const
{
    double increase = std::exp(m_w[17] * (gradeValue(grade) - 3 + m_w[18])) * std::pow(stability, -m_w[19]);
    // Again and Hard may shrink stability on a same-day review; Good and Easy never do.
    if (grade >= FsrsGrade::Good)
        increase = std::max(increase, 1.0);
    return clampStability(stability * increase);
}

int Fsrs::intervalDays(double stability) const
{
    // Solves R(t, S) = retention for t. At retention 0.9 the bracket equals m_factor, so the
    // result is S itself: S = 12.4 gives 12 days.
    const double days = stability / m_factor * (std::pow(m_retention, -1.0 / m_w[20]) - 1.0);
    // At least one day, so a card is never due on the day it was graded; S = 0.3 rounds to 0 and
    // becomes 1.
    return std::clamp(static_cast<int>(std::lround(days)), 1, kMaxIntervalDays);
}

FsrsCard Fsrs::review(const FsrsCard &card, FsrsGrade grade, const QDateTime &now) const
{
    FsrsCard next = card;
    if (card.isNew()) {
        next.difficulty = initialDifficulty(grade);
        next.stability = initialStability(grade);
    } else {
        // daysTo counts calendar days between the two dates. A review dated before the last one
        // counts as the same day.
        const qint64 elapsed = std::max<qint64>(card.lastReview.date().daysTo(now.date()), 0);
        next.difficulty = nextDifficulty(card.difficulty, grade);
        if (elapsed == 0) {
            next.stability = shortTermStability(card.stability, grade);
        } else {
            const double r = retrievability(double(elapsed), card.stability);
            next.stability = grade == FsrsGrade::Again
                                 ? stabilityAfterLapse(card.difficulty, card.stability, r)
                                 : stabilityAfterSuccess(card.difficulty, card.stability, r, grade);
        }
    }
    // A first grade of Again on a new card is not counted as a lapse.
    if (grade == FsrsGrade::Again && !card.isNew())
        ++next.lapses;
    ++next.reps;
    next.lastReview = now;
    next.due = now.date().addDays(intervalDays(next.stability));
    return next;
}
