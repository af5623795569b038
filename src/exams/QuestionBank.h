#pragma once
// The question banks of the tests: the per-lesson test file of a book
// ("Data\<edition>\xml\LessonTest<N>.xml", the short tests of every lesson)
// and the comprehensive test papers ("Data\<edition>\ceshi\book<N>\<name>.xml").
// Every child of the root element is a TestQuestion; its attributes are
// Base64 text (read through DecodeField), except "item13", the points, which
// is plain text.

#include "content/XmlDocuments.h"
#include "exams/QuestionKind.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class DataPaths;

struct TestQuestion
{
    QString elementName;
    int type = 0;     // "ty"; 0 when it is no number
    QString bt;       // heading, may be empty
    QString topicsnd; // heading sound (table A), listening file (table B)
    QString sndType;  // "snd_type"
    std::array<QString, 10> items; // "item1" … "item9" at 1 … 9; [0] unused
    QString item11;   // picture place: "left", "right", "top", "bottom"
    QString item12;   // picture file
    QString item13;   // points, as stored (never decoded)

    // "item1" … "item9"; an empty text outside that range.
    QString item(int number) const;
    // "Present" is non-empty after decoding.
    bool has(int number) const { return !item(number).isEmpty(); }

    // A picture needs a file name of at least 5 characters and a place of
    // more than 2 ("top" is a place, "ab" is not).
    bool hasPicture() const;
    // The picture's file name with every script g ("ɡ", as pinyin writes it)
    // turned into "g".
    QString pictureFile() const;
    // The sound name of the heading: "topicsnd", or "bt" + ".mp3" when the
    // trimmed "topicsnd" is shorter than 5 characters.
    QString headingSound() const;
    // The points of "item13"; a value that is no decimal integer counts 0.
    int points() const;
};

// "c" + unit + "s" + lesson, plain decimals (unit 2, lesson 3: c2s3). It picks
// a lesson's questions by substring, so c1s1 also picks the children of c1s10.
QString LessonTestKey(int unit, int lesson);

// "LessonTest" + N: the per-lesson test file of a book without path and ".xml".
QString LessonTestFileName(int book);
// A question file of the edition's xml folder by that name; empty for an
// unsafe name.
QString QuestionFilePath(const DataPaths &paths, const QString &editionCode, const QString &fileName);
// The per-lesson test file of a book and a comprehensive paper of a folder
// ("book" + N); resolved, or the path as written when it does not exist.
QString LessonTestFilePath(const DataPaths &paths, const QString &editionCode, int book);
QString PaperFilePath(const DataPaths &paths, const QString &editionCode, const QString &paperFolder,
                      const QString &paperName);
// The picture of a question in the per-lesson window, whose picture folder is
// "Data\TestPicture\rj\" whatever the edition; empty for an unsafe name.
QString LessonTestPicturePath(const DataPaths &paths, const QString &pictureFile);
// A heading sound or a dictation speaker sound ("DATA\<edition>\sound\" + name);
// empty for an unsafe name.
QString TestSoundPath(const DataPaths &paths, const QString &editionCode, const QString &soundName);

// The questions of a document in document order: those whose element names
// contain `lessonKey`, or every child when the key is empty (a paper).
QList<TestQuestion> ReadQuestions(const pugi::xml_document &document, const QString &lessonKey);
// The same from a file; nothing when it is missing or not well-formed.
std::optional<QList<TestQuestion>> ReadQuestionFile(DocumentCache &cache, const QString &path,
                                                    const QString &lessonKey);

// What a window says when its file is missing or broken.
struct LoadFailureText
{
    QString caption;
    QString text;
};
// Tfrm_mkcy's question bank.
LoadFailureText QuestionBankFailure();
// The three other windows' files.
LoadFailureText TestFileFailure();

// The text after "第" + n + "题：" in the answer list, or nothing when the
// question adds no line.
std::optional<QString> AnswerKeyText(const TestQuestion &question, TypeTable table);
// A digit set ("134") written with letters ("ACD").
QString DigitsAsLetters(const QString &digits);
// One line of the answer list.
QString AnswerKeyLine(int number, const QString &keyText);
