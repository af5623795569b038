#include "lesson/PageLayout.h"

#include "lesson/ZoneFile.h"

#include <QSize>

namespace {

const QStringView kAt(&kZoneAt, 1);
const QStringView kClose(&kZoneClose, 1);

// Sets up the hint, note, click and hover of a zone by its kind. Both passes
// share this; the earlier lesson's pass differs for contents entries (the
// note shows on hover) and study notes (no tip).
void setUpByKind(ZoneSetup &zone, const QString &line, bool previousLesson)
{
    if (zone.kind == u"0") {
        zone.hint = TextBetween(line, u"<", u">");
        zone.note = TextBetween(line, u">", kAt);
        zone.click = ZoneClick::GoToTarget;
        zone.hover = previousLesson ? ZoneHover::HighlightAndNote : ZoneHover::Highlight;
    } else if (zone.kind == u"1") {
        zone.hint = TextBetween(line, kClose);
        zone.click = ZoneClick::PlayWordSound;
        zone.hover = ZoneHover::Highlight;
    } else if (zone.kind == u"2") {
        zone.hint = u'[' + TextBetween(line, u"[", u"]") + u']';
        zone.note = TextBetween(line, kAt);
        zone.click = ZoneClick::PlaySentence;
        zone.hover = ZoneHover::HighlightAndNote;
    } else if (zone.kind == u"3") {
        // A translated sentence plays like a sentence; one with no timing to
        // speak of is a word with its explanation, and plays the word.
        const QString timing = TextBetween(line, u"[", u"]");
        zone.note = TextBetween(line, kAt);
        zone.hover = ZoneHover::Translation;
        if (timing.size() >= 6) {
            zone.hint = u'[' + timing + u']';
            zone.click = ZoneClick::PlaySentence;
        } else if (const QString word = TextBetween(line, kClose, kAt); !word.trimmed().isEmpty()) {
            zone.hint = word;
            zone.click = ZoneClick::PlayWordSound;
        }
    } else if (zone.kind == u"4") {
        zone.hint = TextBetween(line, kAt);
        zone.click = ZoneClick::OpenStudyNote;
        zone.hover = previousLesson ? ZoneHover::Highlight : ZoneHover::HighlightAndTip;
    } else {
        zone.hover = ZoneHover::None;
    }
}

// Places the lines of one lesson that belong to the spread, while zones are left.
void placePass(PageLayout &layout, const QString &pageKey, const QStringList &lines, bool previousLesson,
               int zoomPercent, QPoint pictureTopLeft)
{
    for (const QString &stored : lines) {
        if (layout.zones.size() >= kZoneCount)
            return;
        const auto line = ParseZoneLine(stored);
        if (!line || line->pageKey != pageKey)
            continue;
        ZoneSetup zone;
        zone.number = int(layout.zones.size()) + 1;
        zone.rect = PlaceZone(line->rect, zoomPercent, pictureTopLeft);
        zone.kind = line->kind;
        zone.previousLesson = previousLesson;
        setUpByKind(zone, line->text, previousLesson);
        layout.zones.append(zone);
    }
}

} // namespace

QRect PlaceZone(const QRect &native, int zoomPercent, QPoint pictureTopLeft)
{
    return QRect(native.x() * zoomPercent / 100 + pictureTopLeft.x(), native.y() * zoomPercent / 100 + pictureTopLeft.y(),
                 native.width() * zoomPercent / 100, native.height() * zoomPercent / 100);
}

PageLayout LayOutPage(const QString &pageKey, const QStringList &currentLines, const QStringList &previousLines,
                      bool hasPrevious, int zoomPercent, QPoint pictureTopLeft)
{
    PageLayout layout;
    if (hasPrevious) {
        placePass(layout, pageKey, previousLines, true, zoomPercent, pictureTopLeft);
        layout.previousLessonKept = !layout.zones.isEmpty();
    }
    placePass(layout, pageKey, currentLines, false, zoomPercent, pictureTopLeft);
    return layout;
}

int FitZoomPercent(QSize area, QSize page)
{
    if (page.width() <= 0 || page.height() <= 0)
        return 100;
    // Compared crosswise, in 64 bits: which side of the area the page fills.
    if (qint64(area.width()) * page.height() < qint64(page.width()) * area.height())
        return area.width() * 100 / page.width();
    return area.height() * 100 / page.height();
}

QRect PictureRect(int areaWidth, QSize page, int zoomPercent)
{
    const int width = page.width() * zoomPercent / 100;
    const int height = page.height() * zoomPercent / 100;
    return QRect(qMax(0, (areaWidth - width) / 2), 0, width, height);
}

QRect NoteTooltipRect(const QRect &zone, const QString &note)
{
    if (note.size() < 2)
        return {};
    return QRect(zone.left(), zone.top() - 42, note.size() < 7 ? 150 : 300, 40);
}

QRect StudyTipRect(const QRect &zone)
{
    if (zone.top() - 42 < 0)
        return QRect(zone.left() + zone.width() + 4, zone.top(), 180, 40);
    return QRect(zone.left(), zone.top() - 42, 180, 40);
}

QRect TranslationTooltipRect(const QRect &zone, int textWidth, int lineHeight, const QRect &picture)
{
    const int p = picture.width();
    const int w = textWidth;
    const int h = lineHeight;
    QSize size;
    if (w < p / 3)
        size = QSize(w + 30, h + 25);
    else if (w < 2 * p / 3)
        size = QSize(w / 2 + 30, 2 * h + 25);
    else if (w < p)
        size = QSize(w / 3 + 45, 3 * h + 25);
    else
        size = QSize(w / 4 + 50, 4 * h + 25);
    int left = zone.left() + (zone.width() - size.width()) / 2;
    if (left + size.width() > picture.left() + p)
        left = picture.left() + p - size.width();
    if (left < picture.left())
        left = picture.left();
    int top = zone.top() - 6 - size.height();
    if (top < 0) {
        const int middle = picture.left() + p / 2;
        if (left + size.width() <= middle) {
            left = zone.left() + zone.width() + 20;
            top = zone.top() - 5;
        } else if (left >= middle) {
            left = zone.left() - 20 - size.width();
            top = zone.top() - 5;
        } else {
            // Across the middle there is no side to move to: below the zone.
            top = zone.top() + zone.height() + 6;
        }
    }
    return QRect(QPoint(left, top), size);
}

QPoint StudyNoteBoxPlace(const QRect &zone, QSize box, int pictureHeight)
{
    const int left = zone.left() - box.width() - 15;
    if (left >= 0)
        return QPoint(left, zone.top());
    const int below = zone.top() + zone.height();
    if (below > pictureHeight - 260)
        return QPoint(zone.left(), zone.top() - box.height());
    return QPoint(zone.left(), below);
}
