#pragma once
// The review schedule of the child's record: FSRS version 6 (the Free Spaced
// Repetition Scheduler), written from its published formulas with its
// published default weights w0…w20. A card is one character or word of one
// child; each answer grades it (1 again, 2 hard, 3 good, 4 easy) and moves its
// memory state (difficulty D in [1, 10], stability S in days) and its due day.
//
// Days are calendar days: the elapsed time t of a review is the number of
// midnights between the last review and this one, so a second review on the
// same day takes the short-term formula.

#include <QDate>
#include <QDateTime>

#include <array>

enum class FsrsGrade : int { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The memory state of one card. A card with reps == 0 was never graded.
struct FsrsCard
{
    double difficulty = 0;
    double stability = 0;
    QDateTime lastReview;
    QDate due;
    int reps = 0;
    int lapses = 0;

    bool isNew() const { return reps == 0; }
};

class Fsrs
{
public:
    using Weights = std::array<double, 21>;
    static const Weights kDefaultWeights;
    static constexpr double kMinStability = 0.001;
    static constexpr int kMaxIntervalDays = 36500;

    explicit Fsrs(const Weights &weights = kDefaultWeights, double desiredRetention = 0.9);

    const Weights &weights() const { return m_w; }
    // 0.9^(−1/w20) − 1: makes R(S, S) = 0.9.
    double factor() const { return m_factor; }

    // S0(G) = w[G−1].
    double initialStability(FsrsGrade grade) const;
    // D0(G) = w4 − e^(w5·(G−1)) + 1, clamped to [1, 10].
    double initialDifficulty(FsrsGrade grade) const;
    // R(t, S) = (1 + factor·t/S)^(−w20).
    double retrievability(double elapsedDays, double stability) const;
    // D' = D − w6·(G−3)·(10−D)/9, then w7·D0(4) + (1−w7)·D', clamped to [1, 10].
    double nextDifficulty(double difficulty, FsrsGrade grade) const;
    // Hard, good or easy after a day or more:
    // S·(e^w8·(11−D)·S^(−w9)·(e^(w10·(1−R))−1)·[w15 if hard]·[w16 if easy] + 1).
    double stabilityAfterSuccess(double difficulty, double stability, double retrievability,
                                 FsrsGrade grade) const;
    // Again after a day or more:
    // min(w11·D^(−w12)·((S+1)^w13 − 1)·e^(w14·(1−R)), S).
    double stabilityAfterLapse(double difficulty, double stability, double retrievability) const;
    // A second review on the same day: S·e^(w17·(G−3+w18))·S^(−w19), never
    // below S for good and easy.
    double shortTermStability(double stability, FsrsGrade grade) const;
    // S/factor·(r^(−1/w20) − 1) at the desired retention r, rounded, between 1
    // and kMaxIntervalDays.
    int intervalDays(double stability) const;

    // The card after a review graded `grade` at `now`.
    FsrsCard review(const FsrsCard &card, FsrsGrade grade, const QDateTime &now) const;

private:
    Weights m_w;
    double m_retention;
    double m_factor;
};
