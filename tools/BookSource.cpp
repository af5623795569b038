#include "BookSource.h"

#include "Pinyin.h"

#include "catalogue/BookRules.h"
#include "content/DataPaths.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxReadings = 3;
constexpr int kMaxExamples = 3;

QString paddedTwo(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Thrown inside the parser and turned into "path:line: message".
struct SourceError
{
    int line;
    QString message;
};

[[noreturn]] void fail(int line, const QString &message)
{
    throw SourceError{line, message};
}

int parseNumber(const QString &text, int lowest, int highest, int line, const QString &what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        fail(line, QStringLiteral("%1“%2”不是 %3 到 %4 之间的数").arg(what, text).arg(lowest).arg(highest));
    return value;
}

QStringList splitList(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s、，,]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

void appendParagraph(QString &target, const QString &text)
{
    if (!target.isEmpty())
        target.append(u'\n');
    target.append(text);
}

QString checkedReading(const QString &reading, int line)
{
    const QString numbered = ToneNumberReading(reading);
    if (numbered.isEmpty())
        fail(line, QStringLiteral("读音“%1”不是带声调符号的拼音（例如 tiān、lǜ）").arg(reading));
    return numbered;
}

enum class SourceKind { Book, Papers, GradeList };

class Parser
{
public:
    Parser(QString path, SourceKind kind)
        : m_papers(kind == SourceKind::Papers)
        , m_gradeList(kind == SourceKind::GradeList)
    {
        m_book.path = std::move(path);
    }

    BookSource parse(const QStringList &lines)
    {
        for (int i = 0; i < lines.size(); ++i)
            parseLine(lines.at(i).trimmed(), i + 1);
        if (m_book.number == 0)
            fail(1, QStringLiteral("文件里没有“册 N：书名”一行"));
        finishQuestion();
        finishLesson();
        checkKeys();
        return m_book;
    }

private:
    void parseLine(const QString &line, int number)
    {
        if (line.isEmpty() || line.startsWith(u'#'))
            return;
        const qsizetype colon = line.indexOf(QRegularExpression(QStringLiteral("[:：]")));
        if (colon < 0)
            fail(number, QStringLiteral("看不懂这一行：应写成“关键字：内容”"));
        const QStringList head = line.left(colon).split(u' ', Qt::SkipEmptyParts);
        const QString value = line.mid(colon + 1).trimmed();
        const QString keyword = head.value(0);
        const QString argument = head.value(1);
        if (head.size() > 2)
            fail(number, QStringLiteral("看不懂这一行：“%1”").arg(line.left(colon)));

        const bool numbered = keyword == u"册" || keyword == u"单元" || keyword == u"课" || keyword == u"题型";
        if (numbered && argument.isEmpty())
            fail(number, QStringLiteral("“%1”后面要写编号").arg(keyword));
        if (!numbered && !argument.isEmpty())
            fail(number, QStringLiteral("看不懂这一行：“%1”").arg(line.left(colon)));
        if (keyword != u"册" && m_book.number == 0)
            fail(number, QStringLiteral("文件要以“册 N：书名”开头"));
        if (m_papers && keyword != u"册" && keyword != u"读音" && keyword != u"试卷" && keyword != u"题型"
            && !isQuestionPart(keyword))
            fail(number, QStringLiteral("试卷文件里只写“读音：”“试卷：”和它的题，不写“%1”").arg(keyword));
        if (m_gradeList && keyword != u"册" && keyword != u"会写")
            fail(number, QStringLiteral("会写字表里只写“会写：”一行行的字，不写“%1”").arg(keyword));

        if (!isQuestionPart(keyword))
            finishQuestion();
        if (keyword == u"册")
            book(argument, value, number);
        else if (keyword == u"页码")
            pages(value, number);
        else if (keyword == u"读音")
            wordReading(value, number);
        else if (keyword == u"单元")
            unit(argument, value, number);
        else if (keyword == u"归纳")
            appendParagraph(currentUnit(keyword, number).summary, value);
        else if (keyword == u"课")
            lesson(argument, value, number);
        else if (keyword == u"要点") {
            LessonSource &lesson = currentLesson(keyword, number);
            appendParagraph(lesson.keyPoints, value);
            lesson.keyPointLines.append({value, number});
        }
        else if (keyword == u"课文")
            paragraph(value, number);
        else if (keyword == u"字")
            character(value, number);
        else if (keyword == u"词")
            words(value, number);
        else if (keyword == u"复习")
            review(value, number);
        else if (keyword == u"试卷" && m_papers)
            paper(value, number);
        else if (keyword == u"会写" && m_gradeList)
            gradeList(value, number);
        else if (keyword == u"题型")
            question(argument, value, number);
        else if (isQuestionPart(keyword))
            questionPart(keyword, value, number);
        else
            fail(number, QStringLiteral("不认识的关键字“%1”").arg(keyword));
    }

    void book(const QString &argument, const QString &value, int line)
    {
        if (m_book.number != 0)
            fail(line, QStringLiteral("一个文件只能写一册书"));
        m_book.number = parseNumber(argument, 1, 12, line, QStringLiteral("册的编号"));
        m_book.line = line;
        if (value.isEmpty())
            fail(line, QStringLiteral("册没有书名"));
        m_book.name = value;
    }

    // A grade list's characters: Chinese characters separated by blanks or 、.
    void gradeList(const QString &value, int line)
    {
        for (const QString &item : splitList(value)) {
            for (const QString &character : SplitCharacters(item)) {
                if (!IsHanCharacter(character))
                    fail(line, QStringLiteral("会写字表里只写汉字，不是“%1”").arg(character));
                const auto known = std::find_if(m_book.gradeList.cbegin(), m_book.gradeList.cend(),
                                                [&](const SourceText &entry) { return entry.text == character; });
                if (known != m_book.gradeList.cend())
                    fail(line, QStringLiteral("“%1”在第 %2 行已经写过").arg(character).arg(known->line));
                m_book.gradeList.append({character, line});
            }
        }
    }

    void pages(const QString &value, int line)
    {
        const QStringList range = value.split(u'-');
        if (range.size() != 2)
            fail(line, QStringLiteral("页码应写成“最低页-最高页”，例如 2-120"));
        m_book.pageLowest = parseNumber(range.at(0).trimmed(), 0, 9999, line, QStringLiteral("页码"));
        m_book.pageHighest = parseNumber(range.at(1).trimmed(), m_book.pageLowest, 9999, line,
                                         QStringLiteral("页码"));
        m_book.hasPages = true;
    }

    void wordReading(const QString &value, int line)
    {
        const qsizetype space = value.indexOf(u' ');
        if (space < 0)
            fail(line, QStringLiteral("读音应写成“词语 拼音”，例如 长大 zhǎng dà"));
        const QString word = checkedWord(value.left(space), line, QStringLiteral("读音"));
        const QString reading = value.mid(space + 1).trimmed();
        const QString numbered = checkedReading(reading, line);
        if (numbered.count(u' ') + 1 != SplitCharacters(word).size())
            fail(line, QStringLiteral("“%1”的字数和音节数不一样").arg(word));
        m_book.readings.append({word, reading, line});
    }

    void unit(const QString &argument, const QString &value, int line)
    {
        finishLesson();
        const int number = parseNumber(argument, 1, 99, line, QStringLiteral("单元的编号"));
        for (const UnitSource &unit : std::as_const(m_book.units)) {
            if (unit.number == number)
                fail(line, QStringLiteral("单元 %1 写了两次（第一次在第 %2 行）").arg(number).arg(unit.line));
        }
        if (number != m_book.units.size() + 1)
            fail(line, QStringLiteral("单元要按 1、2、3…的顺序编号，这里应是 %1").arg(m_book.units.size() + 1));
        if (value.isEmpty())
            fail(line, QStringLiteral("单元没有标题"));
        m_book.units.append(UnitSource{number, value, {}, {}, line});
    }

    void lesson(const QString &argument, const QString &value, int line)
    {
        UnitSource &unit = currentUnit(QStringLiteral("课"), line);
        finishLesson();
        const int number = parseNumber(argument, 1, 99, line, QStringLiteral("课的编号"));
        const QString key = BookSource::lessonKey(unit.number, number);
        const auto first = m_keyLines.constFind(key);
        if (first != m_keyLines.constEnd())
            fail(line, QStringLiteral("课的编号 %1 用了两次（第一次在第 %2 行）").arg(key).arg(*first));
        if (number != unit.lessons.size() + 1)
            fail(line, QStringLiteral("课要按 1、2、3…的顺序编号，这里应是 %1").arg(unit.lessons.size() + 1));
        if (value.isEmpty())
            fail(line, QStringLiteral("课没有标题"));
        m_keyLines.insert(key, line);
        LessonSource lesson;
        lesson.number = number;
        lesson.title = value;
        lesson.line = line;
        unit.lessons.append(lesson);
    }

    void character(const QString &value, int line)
    {
        LessonSource &lesson = currentLesson(QStringLiteral("字"), line);
        const QStringList fields = value.split(QRegularExpression(QStringLiteral("[|｜]")));
        if (fields.size() > 4)
            fail(line, QStringLiteral("生字一行最多四栏：字 读音 | 组词 | 造句 | 会写"));
        const QStringList head = fields.at(0).split(u' ', Qt::SkipEmptyParts);
        if (head.isEmpty())
            fail(line, QStringLiteral("生字一行没有写字"));
        CharacterEntry entry;
        entry.line = line;
        entry.character = head.at(0);
        if (!IsHanCharacter(entry.character))
            fail(line, QStringLiteral("“%1”不是一个汉字").arg(entry.character));
        entry.readings = head.mid(1);
        if (entry.readings.isEmpty())
            fail(line, QStringLiteral("生字“%1”没有读音").arg(entry.character));
        if (entry.readings.size() > kMaxReadings)
            fail(line, QStringLiteral("生字“%1”最多写三个读音").arg(entry.character));
        for (const QString &reading : std::as_const(entry.readings)) {
            if (reading.contains(u' ') || checkedReading(reading, line).contains(u' '))
                fail(line, QStringLiteral("读音“%1”应是一个音节").arg(reading));
        }
        if (fields.size() > 1) {
            for (const QString &word : splitList(fields.at(1)))
                entry.examples.append(word == u"-" ? QString() : checkedWord(word, line, QStringLiteral("组词")));
            if (entry.examples.size() > kMaxExamples)
                fail(line, QStringLiteral("生字“%1”最多写三个组词").arg(entry.character));
        }
        if (fields.size() > 2)
            entry.sentence = fields.at(2).trimmed();
        if (fields.size() > 3) {
            const QString mark = fields.at(3).trimmed();
            if (mark == u"会写")
                entry.required = true;
            else if (!mark.isEmpty() && mark != u"会认")
                fail(line, QStringLiteral("最后一栏只能写“会写”或“会认”，不是“%1”").arg(mark));
        }
        lesson.characters.append(entry);
    }

    void words(const QString &value, int line)
    {
        LessonSource &lesson = currentLesson(QStringLiteral("词"), line);
        for (const QString &word : splitList(value)) {
            lesson.words.append(checkedWord(word, line, QStringLiteral("词语")));
            lesson.wordLines.append(line);
        }
    }

    // A review lesson lists characters taught earlier in the book; each gets
    // a copy of its last entry before this lesson.
    void review(const QString &value, int line)
    {
        LessonSource &lesson = currentLesson(QStringLiteral("复习"), line);
        for (const QString &character : SplitCharacters(splitList(value).join(QString()))) {
            const CharacterEntry *taught = nullptr;
            for (const UnitSource &unit : std::as_const(m_book.units)) {
                for (const LessonSource &earlier : unit.lessons) {
                    if (&earlier == &lesson)
                        break;
                    for (const CharacterEntry &entry : earlier.characters) {
                        if (entry.character == character)
                            taught = &entry;
                    }
                }
            }
            if (!taught)
                fail(line, QStringLiteral("复习的“%1”在本册前面的课里没有学过").arg(character));
            CharacterEntry copy = *taught;
            copy.reviewed = true;
            lesson.characters.append(copy);
        }
    }

    static bool isQuestionPart(const QString &keyword)
    {
        return keyword == u"题目" || keyword == u"答案" || keyword == u"选项" || keyword == u"图片"
            || keyword == u"声音" || keyword == u"分值" || keyword == u"听力" || keyword == u"每行";
    }

    // A paper: its name is a file name, and the menu lists it.
    void paper(const QString &value, int line)
    {
        if (value.isEmpty() || !DataPaths::isSafeName(QString(value + QStringLiteral(".xml"))))
            fail(line, QStringLiteral("试卷名“%1”是文件名，不能是空的，也不能有 / 和 \\").arg(value));
        for (const PaperSource &paper : std::as_const(m_book.papers)) {
            if (paper.name == value)
                fail(line, QStringLiteral("试卷“%1”写了两次（第一次在第 %2 行）").arg(value).arg(paper.line));
        }
        m_book.papers.append(PaperSource{value, {}, line});
    }

    // A question of the lesson's test; the lines after it up to the next
    // question or other statement are its parts.
    void question(const QString &argument, const QString &value, int line)
    {
        finishQuestion();
        if (!m_papers)
            currentLesson(QStringLiteral("题型"), line);
        else if (m_book.papers.isEmpty())
            fail(line, QStringLiteral("“题型”要写在“试卷：名字”之后"));
        QuestionSource source;
        source.paper = m_papers;
        source.type = parseNumber(argument, 1, 99, line, QStringLiteral("题型"));
        source.heading = value;
        source.line = line;
        m_question = source;
    }

    void questionPart(const QString &keyword, const QString &value, int line)
    {
        if (!m_question)
            fail(line, QStringLiteral("“%1”要写在“题型 N：标题”之后").arg(keyword));
        QuestionSource &q = *m_question;
        const auto once = [&](QString &part, int &partLine) {
            if (partLine != 0)
                fail(line, QStringLiteral("“%1”写了两次（第一次在第 %2 行）").arg(keyword).arg(partLine));
            part = value;
            partLine = line;
        };
        if (keyword == u"题目") {
            q.textLines.append(value);
            q.textLineNumbers.append(line);
        } else if (keyword == u"答案") {
            once(q.answer, q.answerLine);
        } else if (keyword == u"选项") {
            once(q.options, q.optionsLine);
        } else if (keyword == u"图片") {
            once(q.picture, q.pictureLine);
        } else if (keyword == u"分值") {
            once(q.points, q.pointsLine);
        } else if (keyword == u"听力") {
            once(q.listening, q.listeningLine);
        } else if (keyword == u"每行") {
            once(q.perRow, q.perRowLine);
        } else {
            once(q.sound, q.soundLine);
        }
    }

    void finishQuestion()
    {
        if (!m_question)
            return;
        const QuestionSource source = *m_question;
        m_question.reset();
        QuestionError error;
        std::optional<CompiledQuestion> compiled =
            CompileQuestion(source, error, BookRules::UsesSecondTypeTable(m_book.number));
        if (!compiled)
            fail(error.line, error.message);
        // Listening files are named after the question: in a lesson's test
        // after its element (c1s2_3.mp3), in a paper after the paper and the
        // question's place in it (期末测试_3.mp3); sound options add their
        // letter (c1s2_3_B.mp3).
        QList<CompiledQuestion> *questions = nullptr;
        QString name;
        if (m_papers) {
            questions = &m_book.papers.last().questions;
            name = m_book.papers.last().name;
        } else {
            LessonSource &lesson = m_book.units.last().lessons.last();
            questions = &lesson.questions;
            name = u"c"_s + QString::number(m_book.units.last().number) + u's' + QString::number(lesson.number);
        }
        name += u'_' + QString::number(questions->size() + 1);
        if (!compiled->listeningSpeech.isEmpty())
            compiled->topicsnd = name;
        for (const auto &[index, speech] : std::as_const(compiled->optionSounds))
            compiled->items[static_cast<std::size_t>(2 + index)] = name + u'_' + QChar(u'A' + index) + u".mp3"_s;
        questions->append(*compiled);
    }

    void paragraph(const QString &value, int line)
    {
        LessonSource &lesson = currentLesson(QStringLiteral("课文"), line);
        appendParagraph(lesson.text, value);
        lesson.paragraphs.append({value, line});
    }

    // A word names its sound file, so it holds Chinese characters only: no
    // letters, dots or slashes that could lead out of the sound folder.
    static QString checkedWord(const QString &word, int line, const QString &kind)
    {
        for (const QString &character : SplitCharacters(word)) {
            if (!IsHanCharacter(character))
                fail(line, QStringLiteral("%1“%2”里有不是汉字的“%3”").arg(kind, word, character));
        }
        return word;
    }

    UnitSource &currentUnit(const QString &keyword, int line)
    {
        if (m_book.units.isEmpty())
            fail(line, QStringLiteral("“%1”要写在某个单元里").arg(keyword));
        return m_book.units.last();
    }

    LessonSource &currentLesson(const QString &keyword, int line)
    {
        UnitSource &unit = currentUnit(keyword, line);
        if (unit.lessons.isEmpty())
            fail(line, QStringLiteral("“%1”要写在某一课里").arg(keyword));
        return unit.lessons.last();
    }

    // A lesson of the grades 4 to 6 catalogue has its reading spoken from its text.
    void finishLesson()
    {
        if (m_book.number != 7 || m_book.units.isEmpty() || m_book.units.last().lessons.isEmpty())
            return;
        const LessonSource &lesson = m_book.units.last().lessons.last();
        if (lesson.text.isEmpty())
            fail(lesson.line, QStringLiteral("第 7 册的课要写“课文：”（朗读由课文生成）"));
    }

    // The program finds a lesson's entries by a substring of the element name,
    // so one key inside another (lesson101 in lesson1010) would mix two lessons.
    void checkKeys() const
    {
        for (auto outer = m_keyLines.cbegin(); outer != m_keyLines.cend(); ++outer) {
            for (auto inner = m_keyLines.cbegin(); inner != m_keyLines.cend(); ++inner) {
                if (outer != inner && outer.key().contains(inner.key()))
                    fail(outer.value(), QStringLiteral("课的编号 %1 里含有 %2（第 %3 行），程序会把两课混在一起")
                                            .arg(outer.key(), inner.key())
                                            .arg(inner.value()));
            }
        }
    }

    bool m_papers = false;
    bool m_gradeList = false;
    BookSource m_book;
    QMap<QString, int> m_keyLines; // lesson key -> line
    std::optional<QuestionSource> m_question; // being written
};

} // namespace

QString BookSource::lessonKey(int unit, int lesson)
{
    return u"lesson" + QString::number(unit) + paddedTwo(lesson);
}

QString BookSource::lessonMediaCode(int book, int unit, int lesson)
{
    return paddedTwo(book) + paddedTwo(unit) + paddedTwo(lesson);
}

namespace {

std::optional<BookSource> parseSource(const QString &path, SourceKind kind, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(":1: 打不开文件");
        return std::nullopt;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Ideographic spaces separate fields as well as plain ones do.
    text.replace(QChar(0x3000), u' ');
    text.replace(u'\t', u' ');
    try {
        return Parser(path, kind).parse(text.split(u'\n'));
    } catch (const SourceError &e) {
        error = path + u':' + QString::number(e.line) + QStringLiteral(": ") + e.message;
        return std::nullopt;
    }
}

} // namespace

std::optional<BookSource> ParseBookSource(const QString &path, QString &error)
{
    return parseSource(path, SourceKind::Book, error);
}

std::optional<BookSource> ParsePaperSource(const QString &path, QString &error)
{
    return parseSource(path, SourceKind::Papers, error);
}

std::optional<BookSource> ParseGradeList(const QString &path, QString &error)
{
    return parseSource(path, SourceKind::GradeList, error);
}
