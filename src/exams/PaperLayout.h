#pragma once
// The arithmetic of laying out a test paper of family A (Tfrm_mkcy and
// Tfrm_shijuan): where the heading, the question text and the picture of a
// question go, where the blank boxes sit over the text (a fixed-cell estimate:
// every character is a square of one em), how wide choice panels and options
// are, and where the labels of a linking question stand. Pure functions of
// sizes; the windows measure their fonts and pictures and place controls here.

#include "exams/QuestionKind.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The pixel height of a font of `points` on the 96-dot screen the content was
// made for (20 points: 27 pixels); the em of a label.
int EmPixels(int points);

// The question text as it is shown and measured: every "\r\n", "\r" or "\n" is
// one line break ("\n").
QString DisplayText(const QString &text);

// The blank markers of the texts.
inline constexpr char16_t kBracketMarker[] = u"（　　";
inline constexpr char16_t kLowLineMarker[] = u"＿＿";

// The boxes of a fill-in: the top-left of each of the first four markers of
// `text` (a display text) found in order, by the fixed-cell rule. A line holds
// floor(textWidth / em) cells; a marker goes onto the cell after its opening
// character, a column past the line's end wrapping onto the cell lines below.
// With `secondLine` (type 9) every box sits on the second text line, at
// text top + one line + 2, its column counted from the first line break.
// Lines are `linePitch` apart (0: one em, the rule's own cells); a text drawn
// with its font's line spacing passes that.
QList<QPoint> FixedCellBoxes(const QString &text, const QString &marker, QPoint textTopLeft, int textWidth,
                             int em, bool secondLine = false, int linePitch = 0);

// A blank box (and a √/× box) is one em wider than its answer in cells.
int BlankBoxWidth(int em, const QString &answer);

enum class PicturePlace { None, Left, Right, Top, Bottom };
// "left", "right", "top" or "bottom" of "item11"; None without a picture and
// for any other text.
PicturePlace PicturePlaceOf(const QString &item11, bool hasPicture);

// Where a question's text and picture go below its heading.
struct TextAndPicture
{
    QRect picture;     // empty without a picture
    QPoint text;       // top-left of the question text
    int textWidth = 0; // the width the text is laid out in
};

struct BlockMetrics
{
    int paperWidth = 0;
    int twoEm = 0;         // 2 em of the heading
    int headingBottom = 0;
    QSize picture;         // natural size of the picture (105 × 105 when it cannot be loaded)
    int textHeight = 0;    // the question text's height (place "bottom" puts the picture under it)
    bool choice = false;   // choice types keep 5 pixels to the right instead of 20 at place "left"
};
TextAndPicture PlaceTextAndPicture(PicturePlace place, const BlockMetrics &metrics);

// Where the answer controls of a question may start: below the text without
// a picture and with the picture at the bottom (the picture then moves below
// the controls), else below the lower of picture and text.
int AnswerControlsTop(PicturePlace place, const QRect &picture, int textBottom);
// The top of the options panel of a choice question: 10 below the answer
// controls' top; the one-row types 4 and 5 go 20 below the text.
int ChoicePanelTop(PicturePlace place, bool oneRowType, const QRect &picture, int textBottom);
// The width of the options panel of the list types 2 and 3; never narrower
// than the question text.
int ChoicePanelWidth(PicturePlace place, int paperWidth, int panelLeft, const QRect &picture, int textWidth);

// Tfrm_shijuan and the family-B windows centre some pictures in the window
// instead of placing them by "item11": a single or media choice's picture of
// 800 pixels or wider above or below its text, and a multiple choice's or a
// free answer's picture below its text.
bool PictureCentredInWindow(QuestionKind kind, PicturePlace place, int pictureWidth);

// Where the printed pages of a paper `height` high begin, each at most `slice`
// high: a page ends before a control (its top and bottom in `controls`) that
// it would cut through, unless that control is higher than a page.
QList<int> PageTops(const QList<QPair<int, int>> &controls, int height, int slice);

// Type 2 lays its options in one row when the picture is on top and each of
// A to D (absent ones empty) has fewer than 10 characters.
bool SingleChoiceInOneRow(PicturePlace place, const QStringList &options);

// The height of an option: its font's em + 18.
int OptionHeight(int em);
// Options one under the other, 10 apart, as wide as the panel.
QList<QRect> ListedOptions(int count, int panelWidth, int optionHeight);
// Options side by side from 2 em, each as wide as its caption's characters
// in em, or each `fixedWidth` wide when it is given (type 2 in one row).
QList<QRect> OptionsInRow(const QStringList &captions, int em, int optionHeight, int fixedWidth = 0);
// The panel around options: to the last option's right edge + 10 (at least
// `width`) and to the last option's bottom + 2.
QSize OptionsPanelSize(const QList<QRect> &options, int width);
// "(A):" + option … "(F):" + option.
QString OptionCaption(int index, const QString &option);

// The labels of a linking question: (1) at (10, 10) with its right column 120
// to the right of the left column, rows 28 pixels apart; the "重新连线" button
// 80 right of the right column, centred in the panel, whose height ends 20
// below the last row.
struct LinkingLayout
{
    QList<QRect> labels; // (1) … (n)
    QRect clearButton;
    int panelHeight = 0;
};
LinkingLayout LayOutLinking(const QList<QSize> &labelSizes);
// The caption of label n: "　　(1) " + text on the left, "(2) " + text on the right.
QString LinkingLabelCaption(int number, const QString &text);

// The dictation box: at (2 × (heading em + 5), heading bottom + 20), as wide as
// its key plus three characters of the box font.
QRect DictationBox(int headingEm, int headingBottom, int boxEm, int boxHeight, const QString &key);

// The free answer box of Tfrm_mkcy: 20 below the answer controls' top, 108 high.
QRect FreeAnswerBox(PicturePlace place, int paperWidth, int windowWidth, const QRect &picture, QPoint text,
                    int textBottom);

// The left edges of the floating buttons "交卷", "打印", "背景" and "手写板" of
// the per-lesson windows, right to left: "交卷" 125 from the right edge on
// screens wider than 1024 pixels (else 100), the others 20 (else 8) apart.
QList<int> FloatingButtonLefts(int windowWidth, int screenWidth, const QList<int> &widths);

// "用时：" + MM + "分" + SS + "秒", each field the last two digits.
QString ElapsedTimeText(int seconds);
