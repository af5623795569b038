// The zone files of the lesson page reader on any bytes: a lesson's lines (as
// they stand and as the content stores them) laid out on a spread, the
// timing of every sentence zone, the targets of contents entries, and the
// contents file's lessons resolved from any spread.
#include "content/EncodedField.h"
#include "lesson/PageGrid.h"
#include "lesson/PageLayout.h"
#include "lesson/ZoneFile.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The window plays a segment from its bounds in milliseconds (qint64).
void checkBound(double seconds)
{
    check(std::isfinite(seconds) && seconds >= 0
          && seconds * 1000 < double(std::numeric_limits<qint64>::max()));
}

void checkLayout(const PageLayout &layout)
{
    check(layout.zones.size() <= kZoneCount);
    bool earlier = true;
    for (qsizetype i = 0; i < layout.zones.size(); ++i) {
        const ZoneSetup &zone = layout.zones.at(i);
        check(zone.number == i + 1);
        check(qint64(zone.rect.left()) + zone.rect.width() - 1 == zone.rect.right());
        check(qint64(zone.rect.top()) + zone.rect.height() - 1 == zone.rect.bottom());
        // The boxes the window opens over a zone.
        NoteTooltipRect(zone.rect, zone.note);
        StudyTipRect(zone.rect);
        TranslationTooltipRect(zone.rect, 480, 24, QRect(12, 0, 1530, 1000));
        StudyNoteBoxPlace(zone.rect, QSize(300, 200), 1000);
        // The earlier lesson's zones come first.
        check(!zone.previousLesson || earlier);
        earlier = zone.previousLesson;
        if (zone.click == ZoneClick::PlaySentence) {
            if (const auto timing = TimingOfHint(zone.hint)) {
                checkBound(timing->start);
                checkBound(timing->end);
                if (IsPlayableSegment(*timing))
                    check(timing->end == 0 || timing->start < timing->end);
            }
        }
        if (zone.click == ZoneClick::GoToTarget) {
            static const PageGrid grid(1, 200);
            if (const auto cell = grid.cellOf(zone.hint))
                check(grid.cellText(*cell) == zone.hint);
        }
    }
    check(layout.previousLessonKept == (!layout.zones.isEmpty() && layout.zones.constFirst().previousLesson));
}

// The contents file: every lesson has a start spread and an id; a start
// spread belongs to its (first) lesson and the one before it, any other
// spread to one of the book's lessons.
void checkContents(const QStringList &lines, const QStringList &otherKeys)
{
    const QList<LessonStart> starts = LessonStarts(lines);
    QStringList ids;
    for (const LessonStart &start : starts) {
        check(!start.pageKey.isEmpty() && !start.lessonId.isEmpty());
        ids.append(start.lessonId);
    }
    for (qsizetype i = 0; i < starts.size(); ++i) {
        qsizetype first = 0;
        while (starts.at(first).pageKey != starts.at(i).pageKey)
            ++first;
        const ResolvedLesson resolved = ResolveLesson(starts, starts.at(i).pageKey);
        check(resolved.lessonId == starts.at(first).lessonId);
        check(resolved.previousLessonId == (first > 0 ? starts.at(first - 1).lessonId : QString()));
    }
    for (const QString &key : otherKeys) {
        const ResolvedLesson resolved = ResolveLesson(starts, key);
        check(starts.isEmpty() ? resolved.lessonId.isEmpty() : ids.contains(resolved.lessonId));
        check(resolved.previousLessonId.isEmpty() || ids.contains(resolved.previousLessonId));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList stored = ZoneFileLines(bytes);
    // The same lines as the content compiler stores them, so that a line
    // written as plain text reaches the reader as the program meets it.
    QStringList encoded;
    QStringList pageKeys{QStringLiteral("目录"), QStringLiteral("2-3"), QStringLiteral("10")};
    for (const QString &line : stored) {
        check(!line.trimmed().isEmpty() && !line.contains(u'\n'));
        encoded.append(EncodeField(line));
        for (const QString &form : {line, encoded.constLast()}) {
            const auto zone = ParseZoneLine(form);
            if (!zone)
                continue;
            check(!zone->pageKey.contains(u',') && !zone->kind.contains(u','));
            // A zone's rectangle has its corners where its numbers put them.
            check(qint64(zone->rect.left()) + zone->rect.width() - 1 == zone->rect.right());
            check(qint64(zone->rect.top()) + zone->rect.height() - 1 == zone->rect.bottom());
            // A few spreads are enough: each layout reads every line again.
            if (pageKeys.size() < 6 && !pageKeys.contains(zone->pageKey))
                pageKeys.append(zone->pageKey);
        }
    }
    for (const QString &pageKey : std::as_const(pageKeys)) {
        for (const int zoom : {100, 37, 250}) {
            checkLayout(LayOutPage(pageKey, encoded, stored, true, zoom, QPoint(12, 0)));
            checkLayout(LayOutPage(pageKey, stored, encoded, false, zoom, QPoint(0, 0)));
        }
    }
    checkContents(encoded, pageKeys);
    checkContents(stored, pageKeys);
    return 0;
}
