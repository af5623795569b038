#pragma once
// The arithmetic of laying out a paper of family B (the lesson tests of books
// 3 and 5 and the papers that share their type table): blank markers and the
// "|"-separated answers that must match them, blank boxes placed by measuring
// the wrapped text as it is drawn, listening buttons, the media options of
// type 3, the passages of types 14 and 15, and the print copy's font sizes.
// Pure functions; the windows measure their texts through TextMeasure.

#include "exams/QuestionKind.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The blank markers of family B.
inline constexpr char16_t kHalfBracketMarker[] = u"(  ";
inline constexpr char16_t kWavyLineMarker[] = u"﹏_";
inline constexpr char16_t kWideBracketMarker[] = u"(     ";
inline constexpr char16_t kLongUnderlineMarker[] = u"_______";

// The marker of a fill-in or true/false kind: "(  " for brackets (types 1
// and 11), "﹏_" for wavy lines (2 and 12), "(     " for true or false (8);
// empty for the others. The number is a type of table B.
QString BlankMarkerOf(QuestionKind kind);
QString BlankMarkerOf(int type);
// Where each marker starts (0-based), left to right, not overlapping.
QList<qsizetype> MarkerPositions(const QString &text, const QString &marker);
// "item2" split at "|": a trailing "|" gives a further, empty answer, and an
// empty "item2" is one empty answer.
QStringList SplitAnswers(const QString &answers);
// The answers of a fill-in or true/false question when their number is the
// number of markers; nothing when it is not (the question is then left out).
std::optional<QStringList> MatchedAnswers(const QString &text, const QString &marker, const QString &answers);
// What a window says when it leaves out a question whose counts differ.
QString CountMismatchCaption();
QString CountMismatchText();

// How a window measures a question text the way it draws it: wrapped at the
// text's width, line breaks kept.
class TextMeasure
{
public:
    virtual ~TextMeasure() = default;
    // The line (0 = first) on which the character at `position` is drawn, and
    // the x of its right edge from the text's left.
    virtual QPoint endOf(qsizetype position) const = 0;
    // The width of a text in the measuring font, on one line.
    virtual int width(const QString &text) const = 0;
    virtual int lineHeight() const = 0;
};

// The boxes over the markers of a fill-in text at `textTopLeft`, one per
// answer: the k-th box starts on the line of its marker, at the right edge of
// the marker's first character (a bracket's box one small "s" further left, so
// that it sits inside the bracket); a wavy line's box is as wide as its answer
// and two "s", a bracket's as its answer followed by three spaces. Boxes are
// one line high.
QList<QRect> MeasuredBlankBoxes(const QString &text, const QString &marker, const QStringList &answers,
                                QPoint textTopLeft, const TextMeasure &measure);

// Family-B headings: "bt" as stored; an empty one shows a single space and
// the paper does not move on; one of more than one character moves it by its
// height + 20.
QString HeadingCaption(const QString &bt);
int HeadingAdvance(const QString &bt, int headingHeight);

// Whether a kind has a listening button: the bracket and wavy-line fill-ins
// (types 1, 2, 11 and 12) and the media choice (3).
bool HasListening(QuestionKind kind);
// The listening button of a question.
enum class ListeningKind {
    None,    // no "topicsnd"
    Long,    // "　点击播放本题听力部分" (a question with a picture, and type 3)
    Content, // "内容": a small button without caption
    Word,    // "词语": a small speaker playing the word sound
    Caption, // any other "snd_type": a button with that caption
};
ListeningKind ListeningKindOf(QuestionKind kind, const QString &topicsnd, const QString &sndType, bool hasPicture);
// The same for a type of table B.
ListeningKind ListeningKindOf(int type, const QString &topicsnd, const QString &sndType, bool hasPicture);
// Its caption and place: `headingBottom` the bottom of the heading, `twoEm`
// the heading's 2 em.
struct ListeningButton
{
    ListeningKind kind = ListeningKind::None;
    QString caption;
    QRect rect;
};
ListeningButton PlaceListeningButton(ListeningKind kind, const QString &sndType, int headingBottom, int twoEm);
inline constexpr char16_t kLongListeningCaption[] = u"　点击播放本题听力部分";
inline constexpr char16_t kOptionListeningCaption[] = u"播放本选项听力";

// Type 3: "item7", the options a row; nothing when it is no decimal number.
std::optional<int> MediaOptionsPerRow(const QString &item7);
// The columns the options go into: 1 gives a list, 2 two rows of two, more
// one row of all.
int MediaOptionColumns(int perRow, int optionCount);
enum class MediaOptionKind { Text, Picture, Sound };
// An option naming a ".jpg" or ".png" file is a picture, one naming an
// ".mp3" a sound, anything else a text.
MediaOptionKind MediaOptionKindOf(const QString &option);
// An option's width: the panel's share of its columns less 1, or the measured
// width of the longest option (with three spaces) when that is smaller, but
// at least 240.
int MediaOptionWidth(int panelWidth, int columns, int longestMeasured);
// The places of options of these sizes, `columns` a row, 10 apart; a row is
// as high as its highest option, and a lower one stands in its middle so
// that the captions of a row line up.
QList<QRect> MediaOptionRects(const QList<QSize> &sizes, int columns, int optionWidth);

// Type 14: the first occurrence of each "|"-separated word of "item2" in
// the passage, as (start, length), in passage order.
QList<QPair<qsizetype, qsizetype>> UnderlinedWords(const QString &passage, const QString &words);
// Type 15: the passage with every long-underline marker replaced by two
// spaces, its word and two spaces, and where those words now stand.
struct FilledPassage
{
    QString text;
    QList<QPair<qsizetype, qsizetype>> filled;
};
FilledPassage FillPassage(const QString &passage, const QString &words);

// Type 9: the answer box is 400 high for a composition ("作文") or an empty
// sample answer, else 100.
int FreeAnswerHeightB(const QString &sampleAnswer);

// The answer list of a table-B window shows every "|" as "，".
QString TableBAnswerList(const QString &list);
// The explanation box after hand-in in every window but Tfrm_mkcy.
QString ExplanationCaption();
QString ExplanationText();

// The print copy's font sizes under "打印": captions and sizes in menu order;
// a size of 0 is a separator.
struct PrintFontEntry
{
    QString caption;
    int size = 0;
};
QList<PrintFontEntry> PrintFontEntries();
// Every "﹏_" of a text printed as "___".
QString PrintedText(const QString &text);
