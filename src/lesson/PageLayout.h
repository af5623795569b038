#pragma once
// What `ShowPage` of the lesson page reader does to its 320 zones, as data:
// which lines of the current lesson's (and the earlier lesson's) zone files
// become which zone, where it goes on the zoomed picture, and what its hint,
// note, click and hover are. The window only applies the result.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

inline constexpr int kZoneCount = 320;

enum class ZoneClick {
    None,
    GoToTarget,     // kind "0": the hint is the target page key, the note its lesson id
    PlayWordSound,  // the hint names the word sound
    PlaySentence,   // the hint is "[START,END]"
    OpenStudyNote,  // the hint is the note's text
};

enum class ZoneHover {
    None,             // a kind the reader does not know: placed, does nothing
    Highlight,        // the solid frame
    HighlightAndNote, // the frame and the note over the zone
    Translation,      // the dotted frame and the note on a dark red box
    HighlightAndTip,  // the frame and "点击查看解读"
};

struct ZoneSetup
{
    int number = 0;    // 1 to 320, the tag of lbl1 … lbl320
    QRect rect;        // placed on the zoomed picture, in the picture holder's coordinates
    QString kind;
    QString hint;
    QString note;
    ZoneClick click = ZoneClick::None;
    ZoneHover hover = ZoneHover::Highlight;
    bool previousLesson = false; // placed by the earlier lesson's pass
};

struct PageLayout
{
    QList<ZoneSetup> zones;
    // The earlier lesson placed at least one zone here and stays in force.
    bool previousLessonKept = false;
};

// Lays out the spread `pageKey`. `previousLines` are the earlier lesson's
// stored lines (used only with `hasPrevious`), `currentLines` the current
// lesson's. Zones are numbered from 1 across both passes, the earlier lesson
// first; lines that cannot be parsed use no number, zones past 320 are left
// out. A line belongs to the spread when its page key is exactly `pageKey`.
PageLayout LayOutPage(const QString &pageKey, const QStringList &currentLines, const QStringList &previousLines,
                      bool hasPrevious, int zoomPercent, QPoint pictureTopLeft);

// A zone's rectangle on the picture at `zoomPercent`.
QRect PlaceZone(const QRect &native, int zoomPercent, QPoint pictureTopLeft);

// `FitPicture`: the percentage at which a page of `page` size fits a scroll
// area of `area` size, showing all of it.
int FitZoomPercent(QSize area, QSize page);
// The picture at `zoomPercent`: its size, centred horizontally in an area of
// `areaWidth` (never left of 0), at the top.
QRect PictureRect(int areaWidth, QSize page, int zoomPercent);
// The note over a zone: no box for a note of fewer than 2 characters.
QRect NoteTooltipRect(const QRect &zone, const QString &note);
// "点击查看解读" above the zone, or beside it where above is off the picture.
QRect StudyTipRect(const QRect &zone);
// The translation box of a note whose one-line width is `textWidth` and line
// height `lineHeight` in the measuring font, over a zone of a picture at
// `picture` (the picture's rectangle in the same coordinates).
QRect TranslationTooltipRect(const QRect &zone, int textWidth, int lineHeight, const QRect &picture);
// Where a study-note box of `box` size opens for a zone, on a picture
// `pictureHeight` high.
QPoint StudyNoteBoxPlace(const QRect &zone, QSize box, int pictureHeight);
