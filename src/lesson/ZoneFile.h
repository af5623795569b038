#pragma once
// The zone files (".lrc") of the lesson page reader: one live region of a page
// picture per line, stored as Base64 of UTF-8 text (DecodeField). A decoded
// line reads
//
//   ｛page key,X,Y,W,H,kind｝tail
//
// with fullwidth braces; the tail depends on the kind (contents entry, word,
// sentence, sentence with translation, study note). A sentence carries its
// place in the lesson reading as "[M:S,M:S]".

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

inline constexpr char16_t kZoneOpen = u'｛';
inline constexpr char16_t kZoneClose = u'｝';
inline constexpr char16_t kZoneAt = u'＠';

// The text after the first `a` up to the first `b` of the whole line; empty
// when `a` is not there, or `b` is not there or lies before the end of `a`.
QString TextBetween(QStringView line, QStringView a, QStringView b);
// The text after the first `a` to the end of the line; empty without `a`.
QString TextBetween(QStringView line, QStringView a);

// Splits the way the original split the numbers of a zone: at commas, blanks
// also separating items and skipped around commas; two commas in a row give
// an empty item, a comma at the end a last empty item.
QStringList SplitZoneItems(QStringView text);

struct ZoneLine
{
    QString text;    // the decoded line
    QString pageKey; // between "｛" and the first ","
    QRect rect;      // X, Y, W, H on the native page picture
    QString kind;    // "0" to "4"; any other text places a zone that does nothing
};

// Zone numbers are pixels of a page picture a few thousand pixels across; a
// number beyond this either way is a damaged line (and would overflow the
// arithmetic that places the zone and the boxes over it).
inline constexpr int kLargestZoneNumber = 100000;

// Decodes a stored line and reads its key, rectangle and kind. No value when
// the five numbers cannot be read (too few items, a number that is not a
// decimal integer or lies beyond kLargestZoneNumber): such a line is skipped.
std::optional<ZoneLine> ParseZoneLine(const QString &stored);

// The lines of a zone file as stored (still encoded), without empty lines.
// A file that is not UTF-8 is read as GB18030.
QStringList ZoneFileLines(const QByteArray &bytes);
// The same from a file; no value when the file cannot be read.
std::optional<QStringList> ReadZoneFile(const QString &path);

// A bound past this lies beyond any recording (the player counts in
// milliseconds, and a far larger bound would not even fit).
inline constexpr double kLongestTimingSeconds = 1e9;

// A bound of a timing, "M:S": whole minutes before the first ":", seconds as
// a decimal number with a "." after it. No value for anything else, nor for a
// bound past kLongestTimingSeconds.
std::optional<double> TimingSeconds(QStringView bound);

struct SegmentTiming
{
    double start = 0; // seconds
    double end = 0;   // seconds; 0 plays to the end
};
// "START,END" as in a sentence line's brackets (without them).
std::optional<SegmentTiming> ParseTiming(QStringView timing);
// The same from a zone hint "[START,END]".
std::optional<SegmentTiming> TimingOfHint(QStringView hint);

// What a segment may be: 0 < START < END, START > 0 with END = 0 (to the
// end), or START = 0 with END > 0. Anything else plays nothing.
bool IsPlayableSegment(const SegmentTiming &timing);

// The contents zone file as the book's list of lessons: each line's start
// key TextBetween(line, "<", ">") and lesson id TextBetween(line, ">", "＠").
struct LessonStart
{
    QString pageKey;
    QString lessonId;
};
// Lines without a start key or lesson id are not entries and are left out.
QList<LessonStart> LessonStarts(const QStringList &storedContentsLines);

// The number before the "-" of a page key ("12-13" gives 12, "10" gives 10);
// no value when that is not a number.
std::optional<int> FirstPageOf(QStringView pageKey);

struct ResolvedLesson
{
    QString lessonId;         // CurrentLessonId
    QString previousLessonId; // PreviousLessonId: the lesson before, on a start spread
};
// Finds the lesson of a chosen spread from the book's lesson list
// (ResolveLesson): a spread that is a lesson's start key belongs to that
// lesson and to the one before it; a spread between two start keys to the
// earlier; any other to the last lesson.
ResolvedLesson ResolveLesson(const QList<LessonStart> &starts, const QString &pageKey);
