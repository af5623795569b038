#pragma once
// The per-lesson test questions of a lesson as a teacher writes them (see
// sample/README.md, "题型" and the lines after it), and their check and
// translation into the attributes of a question-bank element. A key that does
// not fit its type is refused, so every answer key written is right by
// construction. Books 3 and 5 number their types by the second table (1 to
// 15: measured blanks, listening, media options, passages).

#include "exams/QuestionKind.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One question as written: each part with the line it was written on.
struct QuestionSource
{
    int type = 0;
    QString heading;       // "bt"
    int line = 0;          // of its 题型 line
    QStringList textLines; // 题目, one a line of the text
    QList<int> textLineNumbers;
    QString answer;        // 答案
    int answerLine = 0;
    QString options;       // 选项
    int optionsLine = 0;
    QString picture;       // 图片
    int pictureLine = 0;
    QString sound;         // 声音: the heading's sound file name
    int soundLine = 0;
    QString points;        // 分值: a paper question's points ("item13")
    int pointsLine = 0;
    bool paper = false;    // a question of a comprehensive paper (types 1 to 16)
    QString listening;     // 听力 (second table): the button and what it says
    int listeningLine = 0;
    QString perRow;        // 每行 (second table, type 3): options a row
    int perRowLine = 0;
};

// A question ready to be written: the decoded attribute values.
struct CompiledQuestion
{
    int line = 0;
    int type = 0;
    QString bt;
    QString topicsnd;
    std::array<QString, 10> items; // item1 … item9 at 1 … 9
    QString item11;                // left, right, top, bottom
    QString item12;                // the picture's file name
    QString pictureArt;            // the name of the drawing in the picture list
    QSize pictureSize;             // in pixels; a wide one repeats its drawing
    QString item13;                // a paper question's points, plain text
    int deductible = 0;            // the most its wrong answers take off a paper
    int fullPoints = 0;            // what it is worth on a paper, hand-checked parts included

    // What a teacher checks the question against (see TeachingChecks.h): the
    // answers the child writes and the machine compares (blanks, a dictation's
    // word) with the line they were written on, and whether the question shows
    // pinyin anywhere (heading, text, options).
    QStringList written;
    int writtenLine = 0;
    bool showsPinyin = false;

    // Second table: the listening button's kind ("snd_type") and what its
    // file says (the file is named when the question's place is known), the
    // word whose sound the speaker plays, and the pictures and sounds of the
    // media options (A is 0): a picture's name in the list, a sound's words.
    bool secondTable = false;
    QString sndType;
    QString listeningSpeech;
    QString listeningWord;
    QList<QPair<int, QString>> optionPictures;
    QList<QPair<int, QString>> optionSounds;

    // What the question is, by the table of its book.
    QuestionKind kind() const { return KindOf(secondTable ? TypeTable::B : TypeTable::A, type); }
    // The heading's sound file name as the program makes it.
    QString headingSound() const;
    // A dictation: the word to speak and the name of its sound file.
    QString dictationSoundName() const;
};

struct QuestionError
{
    int line = 0;
    QString message;
};

// Checks a question and makes its attributes; on a mistake returns nothing
// and says what and where in `error`.
// `secondTable` for books 3 and 5.
std::optional<CompiledQuestion> CompileQuestion(const QuestionSource &source, QuestionError &error,
                                                bool secondTable = false);
// The size of the pictures of media options.
inline constexpr int kOptionPictureSize = 100;
inline constexpr int kDefaultPictureSize = 140;
// The file of a drawn picture: its name, and its size unless it has the
// usual 140 pixels (苹果.png, 苹果_100.png, 鸭子_800x160.png), so that one
// folder holds a drawing at several sizes.
QString TestPictureFile(const QString &name, QSize size);

// The blanks of a fill-in text: teachers write "（）" or "（  ）" (or with
// half-width brackets); each is written as "（", ideographic spaces for its
// answer (one more than its characters, at least two) and "）". `blank`
// counts the blanks across the lines of one text.
QString ExpandBlankMarkers(const QString &text, const QStringList &answers, qsizetype &blank);
// The low-line blanks of types 13 and 16: teachers write two or more low lines
// ("__" or "＿＿"); each is written as "＿＿" and an ideographic space for
// every character of its answer, so that the box after the first low line
// covers the rest.
QString ExpandLowLineMarkers(const QString &text, const QStringList &answers, qsizetype &blank);

// Whether a text holds pinyin: a run of lower-case pinyin letters that is a
// syllable (tiān, ma, ü, a single final such as "o").
bool ContainsPinyin(const QString &text);
