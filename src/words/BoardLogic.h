#pragma once
// The rules of the word-learning board (字词学习, `zcxx`) without its widgets:
// the word bar `pnl_zc` (which characters its eight buttons carry, where the
// buttons stand, how "上一组" and "下一组" page), and what a chosen character
// hands the board movie (its readings, example words and sentence).

#include "content/XmlDocuments.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

// The board's own trim: characters with codes up to 32 go from both ends, and
// nothing else (an ideographic space stays).
QString TrimControls(const QString &text);

// The attributes the board reads of one character of the lesson, trimmed. A
// character without an entry gets empty texts.
struct BoardCharacterEntry
{
    QString chinese; // "Chinese": the character
    QString pinYin1; // "PinYin1" … "PinYin3": its readings
    QString pinYin2;
    QString pinYin3;
    std::array<QString, 3> zuCi; // "ZuCi1" … "ZuCi3": example words (组词)
    QString zaoJu;               // "ZaoJu": example sentence (造句)
};

// Looks the character up among the children named exactly `lessonKey` of the
// characters file; a null document counts as a file without the entry.
BoardCharacterEntry ReadBoardCharacter(const XmlDocumentPtr &document, const QString &lessonKey,
                                       const QString &character);

// The example-word slots after the move-up rule and `ExampleCount`, the number
// of words the movie is to show ("1", "2" or "3"). A word counts only when it
// has at least two characters; an empty second slot takes a counted third word.
struct ExampleWords
{
    QString count;
    std::array<QString, 3> slots;
};
ExampleWords MoveUpExampleWords(const std::array<QString, 3> &zuCi);

// `AllReadingsText`: the first reading alone, or the readings numbered ① ② ③.
QString AllReadingsText(const QString &first, const QString &second, const QString &third);

// `MovieBasePath` of a program folder: ":\" becomes "|/", every other "\"
// becomes "/", and it ends with "/" (C:\Study\ gives C|/Study/).
QString MovieBasePath(const QString &programFolder);

// The variables handed to the board movie, in the order they are set.
using MovieVariables = QList<std::pair<QString, QString>>;
MovieVariables BoardMovieVariables(const BoardCharacterEntry &entry, const QString &character, int currentBook,
                                   const QString &movieBasePath, const QString &editionCode);

// Where the word bar's buttons stand (left edges in pixels, top and size are
// fixed) for a lesson of `count` characters. `wideWindow`: the main window is
// wider than 768 pixels; then the row is centred on its 698-pixel design in a
// bar `barWidth` wide.
struct WordBarLayout
{
    static constexpr int ButtonSize = 68;
    static constexpr int ButtonTop = 12;
    static constexpr int NextButtonTop = 11;

    QList<int> characterLefts; // one per shown character button
    bool paging = false;       // previous and next group shown
    int previousLeft = 0;
    int nextLeft = 0;
};
WordBarLayout WordBarLefts(qsizetype count, bool wideWindow, int barWidth);

// The characters of group g: entries 8g … 8g + 7 of the lesson that exist.
// At most five groups (40 characters) can be reached.
QStringList WordBarGroup(const QStringList &chars, int group);

// What a press on "下一组" or "上一组" does. The group on show is recognised by
// the caption of the first character button, as the board always did; a
// character repeated at the start of two groups therefore confuses it.
struct WordBarStep
{
    enum class Kind { Nothing, ShowGroup, Message };
    Kind kind = Kind::Nothing;
    int group = 0;
    QString caption;
    QString text;
};
WordBarStep NextGroupStep(const QStringList &chars, const QString &firstCaption);
WordBarStep PreviousGroupStep(const QStringList &chars, const QString &firstCaption);

// Where the stroke player sits over the board movie, whose 576 × 304 stage is
// shown whole and centred in a W × H player. `onChoice`: the placement used
// when a character is chosen (top 73, 200 × 199) rather than on a resize
// (top 69, 195 × 195). Integer arithmetic, rounding toward zero.
QRect StrokePlayerRect(int width, int height, bool onChoice);
