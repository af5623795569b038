#pragma once
// The plain structs of the child's record that the windows read and hand in:
// one answer (RecordEvent), a child's profile, a line of the 错题本, a card of
// 今日复习, and the report.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// What an event names: a character or a word enters the review schedule; a
// question slot of a test only counts in the report; a score is a finished
// test or paper (its name in `item`, its score in `score`).
enum class RecordKind : int { Character = 0, Word = 1, Question = 2, Score = 3 };

// Right after a hint (Hint) is right but helped; ToCheck is an answer the
// child checks by hand against a reference: it is recorded but not graded.
enum class RecordResult : int { Right = 0, Wrong = 1, Hint = 2, ToCheck = 3 };

// One answer of the child.
struct RecordEvent
{
    qint64 profile = 0;
    QDateTime time;        // invalid: the store's clock when recorded
    qint64 durationMs = 0; // time the child took on it
    QString mode;          // the mode's system name: wnnx, zclx, mkcy, shijuan, …
    int book = 0;
    QString lesson;        // the lesson key (lesson103), empty for a paper
    RecordKind kind = RecordKind::Character;
    QString item;          // the character, the word, the slot's id or the paper's name
    QString answer;        // what the child gave
    QString key;           // the right answer
    RecordResult result = RecordResult::Right;
    int score = -1;        // RecordKind::Score only
    QString extra;         // free text, e.g. misses per stroke "0,2,0"
};

struct RecordProfile
{
    qint64 id = 0;
    QString name;
    int picture = 0;
    int book = 0; // the grade/book chosen, 0 when none yet
    QDateTime created;
};

// What a profile holds, so that a window can name what deleting it deletes.
struct ProfileContents
{
    qint64 events = 0;
    qint64 items = 0;
};

// One open mistake of the 错题本.
struct MistakeEntry
{
    QString item;
    RecordKind kind = RecordKind::Character;
    QString wrongAnswer; // the child's last wrong answer
    QString key;         // the right one
    QDateTime wrongAt;
    int rightReviewDays = 0; // days it was right since (2 closes it)
};

// The 错题本 of one lesson.
struct MistakeGroup
{
    int book = 0;
    QString lesson;
    QList<MistakeEntry> entries;
};

// One card of 今日复习.
struct DueItem
{
    QString item;
    RecordKind kind = RecordKind::Character;
    int book = 0;
    QString lesson;
    QDate due;
    bool openMistake = false;
    double retrievability = 0; // today
};

// The report of one profile over the last `days` days (today included).
struct RecordReport
{
    struct DayMinutes
    {
        QDate day;
        QString mode;
        double minutes = 0;
    };
    struct ModeAccuracy
    {
        QString mode;
        int right = 0;
        int hint = 0;
        int wrong = 0;
        double accuracy() const { return right + hint + wrong ? double(right) / (right + hint + wrong) : 0.0; }
    };
    struct Missed
    {
        QString item;
        int misses = 0;
    };
    struct Score
    {
        QDateTime time;
        QString mode;
        QString name;
        int score = 0;
    };

    QDate from;
    QDate to;
    // The durations of all answers and scores, by day, then mode: a paper
    // gives its time either to its questions or to its score, not to both.
    QList<DayMinutes> minutes;
    QList<ModeAccuracy> accuracy;     // by mode; ToCheck answers left out
    int charactersMet = 0;            // distinct characters answered in the period
    int charactersRight = 0;          // of them, answered right (unhelped) at least once
    int charactersMastered = 0;       // all characters with R ≥ 0.9 today and no open mistake
    QList<Missed> mostMissed;         // the ten characters answered wrong most often
    QList<Score> scores;              // finished tests and papers, oldest first

    double minutesOn(const QDate &day) const;
    double minutesIn(const QString &mode) const;
};
