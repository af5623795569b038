#pragma once
// One book of lesson sources as a teacher writes it (see sample/README.md):
// units, lessons, characters with readings, example words and sentences,
// lesson words, key points, unit summaries and the per-lesson tests.

#include "QuestionSource.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CharacterEntry
{
    QString character;
    QStringList readings; // one to three, tone marks; the first names the sound
    QStringList examples; // ZuCi1..3; an empty slot stays empty
    QString sentence;     // ZaoJu
    bool required = false; // bx_shengzi
    bool reviewed = false; // copied by a 复习 line from an earlier lesson
    int line = 0;          // of its 字 line
};

// A piece of source text and the line it was written on.
struct SourceText
{
    QString text;
    int line = 0;
};

struct LessonSource
{
    int number = 0;
    QString title;
    QString keyPoints;
    QList<SourceText> keyPointLines; // the same, a paragraph with its line
    QString text;                  // the paragraphs, one a line
    QList<SourceText> paragraphs;  // the same with their lines
    QList<CharacterEntry> characters;
    QStringList words;
    QList<int> wordLines;          // the line of each word
    QList<CompiledQuestion> questions; // the lesson's test
    int line = 0;
};

struct UnitSource
{
    int number = 0;
    QString title;
    QString summary;
    QList<LessonSource> lessons;
    int line = 0;
};

// A comprehensive test paper (综合测试): its name is its file name and its
// caption in the program's test menu.
struct PaperSource
{
    QString name;
    QList<CompiledQuestion> questions;
    int line = 0;
};

// A word whose reading the source gives for the speech synthesiser.
struct WordReading
{
    QString word;
    QString reading; // tone marks
    int line = 0;
};

struct BookSource
{
    QString path;
    int number = 0;
    int line = 0; // of the "册" line
    QString name;
    int pageLowest = 0;
    int pageHighest = 0;
    bool hasPages = false;
    QList<UnitSource> units;
    QList<WordReading> readings;
    QList<PaperSource> papers; // a paper file's
    // A grade list's ("huixie<N>.txt"): the characters a book without lessons
    // in the sources has the child write, each with its line.
    QList<SourceText> gradeList;

    // "lesson" + unit + two-digit lesson: the element name of a lesson's entries.
    static QString lessonKey(int unit, int lesson);
    // Book, unit and lesson as two digits each: names a lesson's movie and reading.
    static QString lessonMediaCode(int book, int unit, int lesson);
};

// Reads one source file. On an error returns nothing and sets `error` to
// "path:line: message".
std::optional<BookSource> ParseBookSource(const QString &path, QString &error);
// Reads the papers of one book ("ceshi<N>.txt": the 册 line, then 试卷 lines,
// each followed by its questions), in the same way.
std::optional<BookSource> ParsePaperSource(const QString &path, QString &error);
// Reads a grade list ("huixie<N>.txt": the 册 line, then 会写 lines of
// characters) for a book that has no lessons in the sources.
std::optional<BookSource> ParseGradeList(const QString &path, QString &error);
