#pragma once
// The program-wide state: the current selection set by the catalogue and read
// by every mode, the lesson's character and word lists, and the test-paper
// look. Owned by the main window and handed by reference to whoever needs it.

#include "content/XmlDocuments.h"

#include <QString>
#include <QStringList>

struct TestPaperLook
{
    QString fontName = QStringLiteral("宋体");
    int fontSize = 20;
    int headingFontSize = 20;
    int textFontSize = 20;
    int buttonFontSize = 18;
    int choiceFontSize = 18;
    int answerFontSize = 18;
    unsigned lessonTestColor = 0xF4FFFF; // RGB(244,255,255)
    unsigned paperColor = 0xEEF9FD;      // RGB(238,249,253)

    // At start: heading and text take the base size, the rest two less.
    void applyBaseSize(int size);
    // From the font size menu: heading and text take the size, the rest one less.
    void applyMenuSize(int size);
};

struct ProgramState
{
    QString editionCode = QStringLiteral("rj");
    QString editionName = QStringLiteral("人民教育出版社");

    int currentBook = 1;
    int currentUnit = 0;
    int currentLesson = 0;
    QString lessonKey;       // "lesson" + unit + two-digit lesson: the element name in the book files
    QString lessonMediaCode; // two digits each of book, unit and lesson: book 7's movie and reading
    QString lessonTitle;     // the lesson node's text
    QString lessonCaption;   // book + "→【" + lesson + "】"
    // The chosen lesson belongs to the unit "汉语拼音": its board and drills differ.
    bool pinyinLesson = false;

    QStringList lessonChars;        // the lesson's characters, 会写 and 会认
    QStringList lessonCharPinyin;   // their first readings
    QStringList requiredChars;      // those marked bx_shengzi = 1, to master
    QStringList requiredCharPinyin; // their first readings
    QStringList lessonWords;        // from ciyu<N>.xml

    // The characters file of the current book, for SelectAttribute lookups.
    XmlDocumentPtr charactersDocument;

    int pageWidth = 1530;
    int pageHeight = 1116;
    bool recordingAvailable = false;

    TestPaperLook testLook;

    QString currentCharSound; // the board character's reading, which names its sound
    int drillIndex = 0;       // the character asked (drills) or read (dictation)

    // Whether a lesson has been chosen (the caption is at least 5 characters).
    bool hasLesson() const { return lessonCaption.size() >= 5; }
    // The book number part of LessonMediaCode.
    int mediaBook() const { return lessonMediaCode.left(2).toInt(); }
};

// The names of the twelve books, 1 = 一年级上册 … 12 = 六年级下册; empty outside.
QString BookName(int book);
