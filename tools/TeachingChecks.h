#pragma once
// What a teacher checks before signing the content: a child is only asked to
// write what it has been taught to write, pinyin is not asked before it is
// taught, a key point promises only characters the lesson teaches, and a
// paper's points add up to the 100 it is graded out of.
//
// The characters taught to be written (会写) come from the books' lessons in
// teaching order and, for a book without lessons in the sources, from its
// grade list ("huixie<N>.txt"). Each is taught in one book only.

#include "BookSource.h"

#include <QHash>
#include <QString>

#include <map>

class WritingSyllabus
{
public:
    // Every book's lessons and every grade list, each book once; refuses a
    // character taught to be written in two books, and a grade list for a
    // book that has lessons. Errors are "path:line: message".
    bool add(const std::map<int, BookSource> &books, const std::map<int, BookSource> &gradeLists,
             QString &error);

    // A book's lessons: their tests and key points.
    bool checkLessons(const BookSource &book, QString &error) const;
    // A book's papers: what they ask to be written, pinyin, and their points.
    bool checkPapers(const BookSource &papers, QString &error) const;

    // The unit a paper covers, from its name ("第3单元测试", "第二组"); 0 for
    // the whole book (期中, 期末).
    static int PaperUnit(const QString &name);

    static constexpr int kPaperTotal = 100;
    static constexpr int kMostPointsAnItem = 10;

private:
    struct Taught
    {
        int book = 0;
        int unit = 0;   // 0: a grade list, the whole book
        int lesson = 0;
        QString where;  // path:line
    };
    // Whether `character` may be asked to be written in `book` by the end of
    // `unit` and `lesson` (0, 0: the whole book).
    bool taughtBy(const QString &character, int book, int unit, int lesson) const;
    bool checkWritten(const BookSource &book, const CompiledQuestion &question, int unit, int lesson,
                      QString &error) const;
    bool checkPinyin(const BookSource &book, const CompiledQuestion &question, int unit, QString &error) const;
    bool addTaught(const QString &character, const Taught &taught, QString &error);

    QHash<QString, Taught> m_taught;
    std::map<int, int> m_firstPinyinUnit; // book -> its first 汉语拼音 unit
};
