/*
 * Computes the screen geometry of a paper window from font sizes, texts and sizes the caller has
 * measured. It covers the blank cells of a fixed-pitch text, the placement of a picture and its
 * text, choice, linking, dictation and free-answer controls, page breaks and floating buttons. The
 * functions chain together: PlaceTextAndPicture produces the picture and text positions that
 * AnswerControlsTop, ChoicePanelTop, ChoicePanelWidth and FreeAnswerBox then read, and the option
 * rectangles feed OptionsPanelSize. Nothing is measured or stored here.
 */
#include "exams/PaperLayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Adding 36, half of 72, rounds to the nearest pixel: 10 pt gives (960+36)/72 = 13.
int EmPixels(int points)
{
    // Rounded as the screen fonts of the content's time were: 20 pt, 27 px.
    return (points * 96 + 36) / 72;
}

QString DisplayText(const QString &text)
{
    QString out = text;
    // "\r\n" is replaced first so that it becomes one line break rather than two.
    out.replace(u"\r\n"_s, u"\n"_s);
    out.replace(u'\r', u'\n');
    return out;
}

QList<QPoint> FixedCellBoxes(const QString &text, const QString &marker, QPoint textTopLeft, int textWidth,
                             int em, bool secondLine, int linePitch)
{
    QList<QPoint> boxes;
    if (em <= 0 || marker.isEmpty())
        return boxes;
    // A line pitch of zero or less falls back to one em.
    const int pitch = linePitch > 0 ? linePitch : em;
    const int cells = std::max(1, textWidth / em);
    const qsizetype firstBreak = text.indexOf(u'\n');
    qsizetype from = 0;
    while (boxes.size() < 4) {
        const qsizetype at = text.indexOf(marker, from);
        if (at < 0)
            break;
        from = at + marker.size();
        if (secondLine) {
            // Counted from the first line break, on the second line whatever the width.
            const qsizetype column = at - firstBreak;
            boxes.append({textTopLeft.x() + em * static_cast<int>(column % cells), textTopLeft.y() + pitch + 2});
            continue;
        }
        // 1-based: the marker's opening character is cell `column` - 1, its
        // first blank cell is `column`.
        const qsizetype lineStart = text.lastIndexOf(u'\n', at) + 1;
        const qsizetype column = at - lineStart + 1;
        const qsizetype breaks = text.first(at).count(u'\n');
        const qsizetype line = breaks + column / cells;
        boxes.append({textTopLeft.x() + em * static_cast<int>(column % cells),
                      textTopLeft.y() + pitch * static_cast<int>(line)});
    }
    return boxes;
}

// One em per character plus one spare: "ab" at em 20 is 60 wide.
int BlankBoxWidth(int em, const QString &answer)
{
    return em * (static_cast<int>(answer.size()) + 1);
}

// Case and surrounding spaces are ignored, so " Left " is Left. An unknown value gives None even
// when there is a picture.
PicturePlace PicturePlaceOf(const QString &item11, bool hasPicture)
{
    if (!hasPicture)
        return PicturePlace::None;
    const QString place = item11.trimmed().toLower();
    if (place == u"left")
        return PicturePlace::Left;
    if (place == u"right")
        return PicturePlace::Right;
    if (place == u"top")
        return PicturePlace::Top;
    if (place == u"bottom")
        return PicturePlace::Bottom;
    return PicturePlace::None;
}

// Every placement starts 20 below the heading. Left example: a picture 100 wide on a paper 800
// wide puts the text at x 120, 660 wide, or 675 wide for a choice.
TextAndPicture PlaceTextAndPicture(PicturePlace place, const BlockMetrics &m)
{
    TextAndPicture out;
    const int top = m.headingBottom + 20;
    switch (place) {
    case PicturePlace::None:
        out.text = {m.twoEm, top};
        out.textWidth = m.paperWidth - 20;
        break;
    case PicturePlace::Left:
        out.picture = QRect(QPoint(10, top), m.picture);
        out.text = {out.picture.x() + out.picture.width() + 10, top};
        out.textWidth = m.paperWidth - out.text.x() - (m.choice ? 5 : 20);
        break;
    case PicturePlace::Right:
        out.picture = QRect(QPoint(m.paperWidth - m.picture.width() - 30, top), m.picture);
        out.text = {m.twoEm, top};
        out.textWidth = m.paperWidth - m.picture.width() - 40;
        break;
    case PicturePlace::Top:
        out.picture = QRect(QPoint(m.twoEm, top), m.picture);
        out.text = {m.twoEm, top + m.picture.height() + 20};
        out.textWidth = m.paperWidth - m.picture.width() - 40;
        break;
    case PicturePlace::Bottom:
        out.text = {m.twoEm, top};
        out.textWidth = m.paperWidth - 10;
        out.picture = QRect(QPoint(m.twoEm, top + m.textHeight + 10), m.picture);
        break;
    }
    return out;
}

int AnswerControlsTop(PicturePlace place, const QRect &picture, int textBottom)
{
    if (place == PicturePlace::None || place == PicturePlace::Bottom)
        return textBottom;
    // Under the picture, and under the text where that reaches further down
    // (the text under a picture on top, a long text beside a small picture).
    return std::max(picture.y() + picture.height(), textBottom);
}

// A one-row choice ignores the picture and sits 20 under the text.
int ChoicePanelTop(PicturePlace place, bool oneRowType, const QRect &picture, int textBottom)
{
    if (oneRowType)
        return textBottom + 20;
    return AnswerControlsTop(place, picture, textBottom) + 10;
}

// The panel is never narrower than the text.
int ChoicePanelWidth(PicturePlace place, int paperWidth, int panelLeft, const QRect &picture, int textWidth)
{
    int width = 0;
    switch (place) {
    case PicturePlace::Right:
        width = picture.x() - panelLeft;
        break;
    case PicturePlace::Left:
        width = paperWidth - picture.width() - panelLeft;
        break;
    default:
        width = paperWidth - panelLeft - 30;
    }
    return std::max(width, textWidth);
}

// Single-choice and media pictures are centred only when they are at least 800 wide and above or
// below the text. Multiple-choice and open-answer pictures are centred whenever they are below.
// All other kinds are never centred.
bool PictureCentredInWindow(QuestionKind kind, PicturePlace place, int pictureWidth)
{
    if (IsOneOf(kind, {QuestionKind::SingleChoiceList, QuestionKind::SingleChoiceRow, QuestionKind::MediaChoice}))
        return pictureWidth >= 800 && (place == PicturePlace::Top || place == PicturePlace::Bottom);
    return IsOneOf(kind, {QuestionKind::MultipleChoiceList, QuestionKind::MultipleChoiceRow, QuestionKind::OpenAnswer})
        && place == PicturePlace::Bottom;
}

// Example: one control spanning 90–130, height 300 and slice 100 give page tops 0, 90, 190 and
// 290. The loop repeats because raising a page end can cut another control. The test controlTop >
// top stops a page from shrinking to nothing, so a control taller than a slice gets cut. Clamping
// the slice to at least 1 guarantees progress.
QList<int> PageTops(const QList<QPair<int, int>> &controls, int height, int slice)
{
    QList<int> tops;
    slice = std::max(1, slice);
    for (int top = 0; top < height;) {
        tops.append(top);
        int end = top + slice;
        // Moved up before the highest control it cuts, as long as the page keeps something.
        for (bool moved = true; moved && end < height;) {
            moved = false;
            for (const auto &[controlTop, controlBottom] : controls) {
                if (controlTop < end && controlBottom > end && controlTop > top) {
                    end = controlTop;
                    moved = true;
                }
            }
        }
        top = end;
    }
    return tops;
}

// Only the first four options are checked, and value() treats a missing one as empty, so a list of
// three short options still fits one row.
bool SingleChoiceInOneRow(PicturePlace place, const QStringList &options)
{
    if (place != PicturePlace::Top)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (options.value(i).size() >= 10)
            return false;
    }
    return true;
}

int OptionHeight(int em)
{
    return em + 18;
}

QList<QRect> ListedOptions(int count, int panelWidth, int optionHeight)
{
    QList<QRect> options;
    int top = 0;
    for (int i = 0; i < count; ++i) {
        options.append(QRect(0, top, panelWidth, optionHeight));
        top += optionHeight + 10;
    }
    return options;
}

QList<QRect> OptionsInRow(const QStringList &captions, int em, int optionHeight, int fixedWidth)
{
    QList<QRect> options;
    int left = 2 * em;
    for (const QString &caption : captions) {
        const int width = fixedWidth > 0 ? fixedWidth : static_cast<int>(caption.size()) * em;
        options.append(QRect(left, 0, width, optionHeight));
        left += width;
    }
    return options;
}

// Only the last option is read: in a row it is the rightmost, in a list the lowest. An empty panel
// is 2 high.
QSize OptionsPanelSize(const QList<QRect> &options, int width)
{
    if (options.isEmpty())
        return {width, 2};
    const QRect &last = options.last();
    return {std::max(width, last.x() + last.width() + 10), last.y() + last.height() + 2};
}

// Index 0 gives "(A):", 1 gives "(B):".
QString OptionCaption(int index, const QString &option)
{
    return u"("_s + QChar(u'A' + index) + u"):"_s + option;
}

// Labels alternate left and right, starting on the left. A left column 150 wide puts the right
// column at 280. Rows sit 28 apart, and the clear button is centred on the panel's height. With an
// odd count, value() gives an invalid size, whose negative height cannot raise the row.
LinkingLayout LayOutLinking(const QList<QSize> &labelSizes)
{
    LinkingLayout layout;
    // The right column starts 120 to the right of the widest left label, so
    // that a long label further down does not run into its neighbour.
    int leftWidth = 0;
    int rightWidth = 0;
    for (qsizetype i = 0; i < labelSizes.size(); ++i) {
        int &columnWidth = i % 2 == 0 ? leftWidth : rightWidth;
        columnWidth = std::max(columnWidth, labelSizes.at(i).width());
    }
    const int rightLeft = 10 + leftWidth + 120;
    int top = 10;
    int bottom = 10;
    for (qsizetype i = 0; i < labelSizes.size(); i += 2) {
        const QSize left = labelSizes.at(i);
        const QSize right = labelSizes.value(i + 1);
        layout.labels.append(QRect(QPoint(10, top), left));
        if (i + 1 < labelSizes.size())
            layout.labels.append(QRect(QPoint(rightLeft, top), right));
        bottom = top + std::max(left.height(), right.height());
        top = bottom + 28;
    }
    layout.panelHeight = bottom + 20;
    const int buttonHeight = 42;
    layout.clearButton = QRect(rightLeft + rightWidth + 80, (layout.panelHeight - buttonHeight) / 2, 100,
                               buttonHeight);
    return layout;
}

QString LinkingLabelCaption(int number, const QString &text)
{
    const QString label = u"("_s + QString::number(number) + u") "_s + text;
    // Odd, left-column labels are indented by two ideographic spaces.
    return number % 2 == 1 ? u"　　"_s + label : label;
}

// Example: a heading em of 15 puts the box at x 40, and a four-character key with a box em of 20
// makes it 140 wide.
QRect DictationBox(int headingEm, int headingBottom, int boxEm, int boxHeight, const QString &key)
{
    return QRect((headingEm + 5) * 2, headingBottom + 20, boxEm * (static_cast<int>(key.size()) + 3), boxHeight);
}

// The box is always 108 high and at least 40 wide. Without a side picture, it leaves 230 free at
// the window's right.
QRect FreeAnswerBox(PicturePlace place, int paperWidth, int windowWidth, const QRect &picture, QPoint text,
                    int textBottom)
{
    const int top = AnswerControlsTop(place, picture, textBottom) + 20;
    const int left = text.x();
    int width = 0;
    switch (place) {
    case PicturePlace::Left:
        width = paperWidth - picture.width() - 30;
        break;
    case PicturePlace::Right:
        width = picture.x() - left;
        break;
    default:
        width = windowWidth - left - 230;
    }
    return QRect(left, top, std::max(width, 40), 108);
}

// Lefts run from right to left. The first button's own width is never used; each later button
// moves left by the gap plus its own width. A wide screen, a window 1000 wide and widths 100 and
// 80 give 875 and 775.
QList<int> FloatingButtonLefts(int windowWidth, int screenWidth, const QList<int> &widths)
{
    const bool wide = screenWidth > 1024;
    const int gap = wide ? 20 : 8;
    QList<int> lefts;
    int left = windowWidth - (wide ? 125 : 100);
    for (qsizetype i = 0; i < widths.size(); ++i) {
        if (i > 0)
            left -= gap + widths.at(i);
        lefts.append(left);
    }
    return lefts;
}

// 125 seconds gives "用时：02分05秒". right(2) keeps the last two digits of the zero-padded value.
QString ElapsedTimeText(int seconds)
{
    const auto twoDigits = [](int value) { return QString(u"0"_s + QString::number(value)).right(2); };
    return u"用时："_s + twoDigits(seconds / 60) + u"分"_s + twoDigits(seconds % 60) + u"秒"_s;
}
