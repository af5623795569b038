#include "TeachingChecks.h"

#include "Pinyin.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

QString where(const BookSource &book, int line)
{
    return book.path + u':' + QString::number(line);
}

bool failAt(const BookSource &book, int line, const QString &message, QString &error)
{
    error = where(book, line) + u": "_s + message;
    return false;
}

// "一" … "十二" or digits.
int chineseNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return value;
    static const QString digits = u"一二三四五六七八九"_s;
    if (text == u"十")
        return 10;
    if (text.size() == 1)
        return static_cast<int>(digits.indexOf(text)) + 1;
    if (text.size() == 2 && text.at(0) == u'十')
        return 10 + static_cast<int>(digits.indexOf(text.at(1))) + 1;
    return 0;
}

// A paper of a unit covers all its lessons.
constexpr int kWholeUnit = 1000;

// Questions that only introduce (section titles) may say the paper's total.
bool isSectionTitle(const CompiledQuestion &question)
{
    return question.kind() == QuestionKind::SectionTitle;
}

} // namespace

int WritingSyllabus::PaperUnit(const QString &name)
{
    static const QRegularExpression unit(u"第\\s*([0-9一二三四五六七八九十]+)\\s*(单元|组)"_s);
    const QRegularExpressionMatch match = unit.match(name);
    return match.hasMatch() ? chineseNumber(match.captured(1)) : 0;
}

bool WritingSyllabus::addTaught(const QString &character, const Taught &taught, QString &error)
{
    const auto first = m_taught.constFind(character);
    if (first == m_taught.constEnd()) {
        m_taught.insert(character, taught);
        return true;
    }
    if (first->book == taught.book)
        return true; // one book's own entries: its entry check says so
    error = taught.where
        + u": “%1”已在第 %2 册会写（%3）：一个字只在一册里学会写，这里请标“会认”或不标"_s.arg(character)
              .arg(first->book)
              .arg(first->where);
    return false;
}

bool WritingSyllabus::add(const std::map<int, BookSource> &books, const std::map<int, BookSource> &gradeLists,
                          QString &error)
{
    for (int number = 1; number <= 12; ++number) {
        const auto book = books.find(number);
        const auto list = gradeLists.find(number);
        if (book != books.end() && list != gradeLists.end()) {
            error = where(list->second, list->second.line)
                + u": 第 %1 册有课文（%2），会写的字来自课文，不另写字表"_s.arg(number).arg(book->second.path);
            return false;
        }
        if (book != books.end()) {
            for (const UnitSource &unit : book->second.units) {
                if (!m_firstPinyinUnit.count(number) && unit.title.contains(u"拼音"))
                    m_firstPinyinUnit[number] = unit.number;
                for (const LessonSource &lesson : unit.lessons) {
                    for (const CharacterEntry &entry : lesson.characters) {
                        if (!entry.required || entry.reviewed)
                            continue;
                        if (!addTaught(entry.character,
                                       {number, unit.number, lesson.number, where(book->second, entry.line)}, error))
                            return false;
                    }
                }
            }
        }
        if (list != gradeLists.end()) {
            for (const SourceText &character : list->second.gradeList) {
                if (!addTaught(character.text, {number, 0, 0, where(list->second, character.line)}, error))
                    return false;
            }
        }
    }
    return true;
}

bool WritingSyllabus::taughtBy(const QString &character, int book, int unit, int lesson) const
{
    const auto taught = m_taught.constFind(character);
    if (taught == m_taught.constEnd() || taught->book > book)
        return false;
    if (taught->book < book || taught->unit == 0 || unit == 0)
        return true;
    return std::tie(taught->unit, taught->lesson) <= std::tie(unit, lesson);
}

bool WritingSyllabus::checkWritten(const BookSource &book, const CompiledQuestion &question, int unit, int lesson,
                                   QString &error) const
{
    for (const QString &answer : question.written) {
        for (const QString &character : SplitCharacters(answer)) {
            if (!IsHanCharacter(character) || taughtBy(character, book.number, unit, lesson))
                continue;
            const auto taught = m_taught.constFind(character);
            const QString status = taught == m_taught.constEnd()
                ? u"不是会写的字"_s
                : u"到第 %1 册（%2）才学会写"_s.arg(taught->book).arg(taught->where);
            return failAt(book, question.writtenLine ? question.writtenLine : question.line,
                          u"孩子要写、由程序判分的“%1”里的“%2”%3：只问学过的会写字（会认的字请出选择题，"
                          "或用请家长批改的题型）"_s.arg(answer, character, status),
                          error);
        }
    }
    return true;
}

bool WritingSyllabus::checkPinyin(const BookSource &book, const CompiledQuestion &question, int unit,
                                  QString &error) const
{
    const auto first = m_firstPinyinUnit.find(book.number);
    if (!question.showsPinyin || first == m_firstPinyinUnit.end() || unit == 0 || unit >= first->second)
        return true;
    return failAt(book, question.line,
                  u"拼音第 %1 单元才学，这里（第 %2 单元）还不能出带拼音的题"_s.arg(first->second).arg(unit), error);
}

bool WritingSyllabus::checkLessons(const BookSource &book, QString &error) const
{
    static const QRegularExpression promise(u"会写[“\"]([^”\"]*)[”\"]"_s);
    for (const UnitSource &unit : book.units) {
        for (const LessonSource &lesson : unit.lessons) {
            for (const SourceText &keyPoint : lesson.keyPointLines) {
                for (auto it = promise.globalMatch(keyPoint.text); it.hasNext();) {
                    for (const QString &character : SplitCharacters(it.next().captured(1))) {
                        if (!IsHanCharacter(character))
                            continue;
                        const bool entered = std::any_of(
                            lesson.characters.cbegin(), lesson.characters.cend(), [&](const CharacterEntry &entry) {
                                return entry.character == character && entry.required && !entry.reviewed;
                            });
                        if (!entered)
                            return failAt(book, keyPoint.line,
                                          u"要点说会写“%1”，这一课却没有它的会写生字（字：%1 … | 会写）"_s.arg(character),
                                          error);
                    }
                }
            }
            for (const CompiledQuestion &question : lesson.questions) {
                if (!checkWritten(book, question, unit.number, lesson.number, error)
                    || !checkPinyin(book, question, unit.number, error))
                    return false;
            }
        }
    }
    return true;
}

bool WritingSyllabus::checkPapers(const BookSource &papers, QString &error) const
{
    static const QRegularExpression stated(u"(?:共|满分)\\s*(\\d+)\\s*分"_s);
    for (const PaperSource &paper : papers.papers) {
        const int unit = PaperUnit(paper.name);
        int total = 0;
        for (const CompiledQuestion &question : paper.questions) {
            if (!checkWritten(papers, question, unit, kWholeUnit, error) || !checkPinyin(papers, question, unit, error))
                return false;
            if (question.fullPoints > kMostPointsAnItem)
                return failAt(papers, question.line,
                              u"一道题最多 %1 分，这道题共 %2 分"_s.arg(kMostPointsAnItem).arg(question.fullPoints),
                              error);
            total += question.fullPoints;
        }
        if (total != kPaperTotal)
            return failAt(papers, paper.line,
                          u"试卷“%1”各题加起来 %2 分，应是 %3 分（成绩从 %3 分里扣）"_s.arg(paper.name)
                              .arg(total)
                              .arg(kPaperTotal),
                          error);
        for (const CompiledQuestion &question : paper.questions) {
            if (!isSectionTitle(question))
                continue;
            for (const QString &text : {question.bt, question.items[1]}) {
                const QRegularExpressionMatch match = stated.match(text);
                if (match.hasMatch() && match.captured(1).toInt() != total)
                    return failAt(papers, question.line,
                                  u"这里说本卷共 %1 分，各题却加起来 %2 分"_s.arg(match.captured(1)).arg(total), error);
            }
        }
    }
    return true;
}
