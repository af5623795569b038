/*
 * Reads the questions of a question file into TestQuestion values and derives the paths of
 * question files, pictures and sounds, the failure messages and the answer-key text of each
 * question. ReadQuestionFile loads a document through the cache and hands it to ReadQuestions,
 * which filters the root's element children by lesson key and turns each one into a TestQuestion
 * through readQuestion. Every attribute except item13 passes through DecodeField on the way in.
 * AnswerKeyText looks the question's type up in its table and picks the items that form its key,
 * and AnswerKeyLine puts the question number in front.
 */
#include "exams/QuestionBank.h"

#include "content/DataPaths.h"
#include "content/EncodedField.h"

using namespace Qt::StringLiterals;

namespace {

QString attribute(const pugi::xml_node &node, const char *name)
{
    // pugixml gives an empty string for a missing attribute, so an absent attribute reaches
    // fromXml as empty text instead of failing.
    return fromXml(node.attribute(name).as_string());
}

QString decoded(const pugi::xml_node &node, const char *name)
{
    return DecodeField(attribute(node, name));
}

TestQuestion readQuestion(const pugi::xml_node &node)
{
    TestQuestion question;
    question.elementName = fromXml(node.name());
    bool ok = false;
    // A "ty" that does not parse, such as "x" or an empty one, sets the type to 0, which KindOf
    // maps to Unknown; trimming lets " 3 " count as 3.
    const int type = decoded(node, "ty").trimmed().toInt(&ok);
    question.type = ok ? type : 0;
    question.bt = decoded(node, "bt");
    question.topicsnd = decoded(node, "topicsnd");
    question.sndType = decoded(node, "snd_type");
    // Only item1 to item9 are read into the array, and slot [0] is never written.
    for (int n = 1; n <= 9; ++n) {
        const QByteArray name = "item" + QByteArray::number(n);
        question.items[static_cast<std::size_t>(n)] = decoded(node, name.constData());
    }
    question.item11 = decoded(node, "item11");
    question.item12 = decoded(node, "item12");
    // item13 is kept as stored, so points() parses the raw text itself.
    question.item13 = attribute(node, "item13");
    return question;
}

// item2, then "，" + each of item3, item4, item5 that is present.
QString blankAnswers(const TestQuestion &question)
{
    // An empty item3 is skipped, not left as an empty field: item2 "春", item3 empty and item4 "夏"
    // give "春，夏".
    QString text = question.item(2);
    for (int n = 3; n <= 5; ++n) {
        if (question.has(n))
            text += u"，"_s + question.item(n);
    }
    return text;
}

QString sampleAnswer(const TestQuestion &question)
{
    // Without item2 the key line reads "略" instead of being left out.
    return question.has(2) ? question.item(2) : u"略"_s;
}

// The cross-out key with its digits replaced by the words they stand for.
QString struckWords(const TestQuestion &question)
{
    QString text;
    // Digits 1 to 4 pick item2, item3, item5 and item6 in that order, so item4 is never used; any
    // other character is copied as it is. For example, item8 "1,3" with item2 "甲" and item5 "丙"
    // gives "甲,丙".
    for (const QChar ch : question.item(8)) {
        switch (ch.unicode()) {
        case u'1':
            text += question.item(2);
            break;
        case u'2':
            text += question.item(3);
            break;
        case u'3':
            text += question.item(5);
            break;
        case u'4':
            text += question.item(6);
            break;
        default:
            text += ch;
        }
    }
    return text;
}

} // namespace

QString TestQuestion::item(int number) const
{
    // Both item(0) and item(10) give empty text, so has() is false for them and the unused slot
    // [0] is never read.
    if (number < 1 || number > 9)
        return {};
    return items[static_cast<std::size_t>(number)];
}

bool TestQuestion::hasPicture() const
{
    // Only the lengths are tested here; whether the file exists is not checked.
    return item12.size() >= 5 && item11.size() > 2;
}

QString TestQuestion::pictureFile() const
{
    QString file = item12;
    file.replace(u'\u0261', u'g');
    return file;
}

QString TestQuestion::headingSound() const
{
    // The name returned is the trimmed one. "a.mp" (4 characters) falls back to the heading, as in
    // "春天.mp3".
    const QString name = topicsnd.trimmed();
    return name.size() < 5 ? bt + u".mp3"_s : name;
}

int TestQuestion::points() const
{
    bool ok = false;
    // A negative text such as "-2" parses and is returned as -2.
    const int value = item13.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString LessonTestKey(int unit, int lesson)
{
    return u"c"_s + QString::number(unit) + u"s"_s + QString::number(lesson);
}

QString LessonTestFileName(int book)
{
    return u"LessonTest"_s + QString::number(book);
}

QString QuestionFilePath(const DataPaths &paths, const QString &editionCode, const QString &fileName)
{
    return paths.resolveName(QString(u"Data\\"_s + editionCode + u"\\xml"_s), fileName, u".xml");
}

QString LessonTestFilePath(const DataPaths &paths, const QString &editionCode, int book)
{
    return QuestionFilePath(paths, editionCode, LessonTestFileName(book));
}

QString PaperFilePath(const DataPaths &paths, const QString &editionCode, const QString &paperFolder,
                      const QString &paperName)
{
    // The folder becomes part of the directory given to resolveName. An unsafe folder gives an
    // empty path, which ReadQuestionFile treats as a missing file.
    if (!DataPaths::isSafeName(paperFolder))
        return {};
    return paths.resolveName(QString(u"Data\\"_s + editionCode + u"\\ceshi\\"_s + paperFolder), paperName,
                             u".xml");
}

QString LessonTestPicturePath(const DataPaths &paths, const QString &pictureFile)
{
    return paths.resolveName(u"Data\\TestPicture\\rj", pictureFile);
}

QString TestSoundPath(const DataPaths &paths, const QString &editionCode, const QString &soundName)
{
    return paths.resolveName(QString(u"DATA\\"_s + editionCode + u"\\sound"_s), soundName);
}

QList<TestQuestion> ReadQuestions(const pugi::xml_document &document, const QString &lessonKey)
{
    QList<TestQuestion> questions;
    const QByteArray key = lessonKey.toUtf8();
    for (const pugi::xml_node &node : document.document_element().children()) {
        // Comments and text children are skipped before the key test, and an empty key lets every
        // element through.
        if (node.type() != pugi::node_element)
            continue;
        if (!key.isEmpty() && !QByteArrayView(node.name()).contains(key))
            continue;
        questions.append(readQuestion(node));
    }
    return questions;
}

std::optional<QList<TestQuestion>> ReadQuestionFile(DocumentCache &cache, const QString &path,
                                                    const QString &lessonKey)
{
    if (path.isEmpty())
        return std::nullopt;
    const XmlDocumentPtr document = cache.load(path);
    // A null document and a document without a root element are both reported as nothing, the same
    // as a missing file.
    if (!document || !document->document_element())
        return std::nullopt;
    // A root with no matching child gives an empty list, not nothing.
    return ReadQuestions(*document, lessonKey);
}

LoadFailureText QuestionBankFailure()
{
    return {u"题库文件丢失或损坏"_s, u"没有找到题库文件（或者是您的题库结构已经损坏）！\r请重新安装软件，或与客服联系。"_s};
}

LoadFailureText TestFileFailure()
{
    return {u"测试文件丢失或损坏"_s, u"没有找到本测试文件！\r请重新安装软件，或与客服联系。"_s};
}

std::optional<QString> AnswerKeyText(const TestQuestion &question, TypeTable table)
{
    // Numbers that their table does not have become Unknown and reach the default branch, which
    // adds no line.
    const QuestionKind kind = KindOf(table, question.type);
    // Table B keeps a fill-in's answers in item2, joined by "|".
    if (table == TypeTable::B && FactsOf(kind).points == PointsCount::EachBlank)
        return question.item(2);
    // Only table B's blank kinds return early; table A's blank kinds reach the cases below, where
    // item6 decides.
    switch (kind) {
    case QuestionKind::Brackets:
    case QuestionKind::PinyinBrackets:
    case QuestionKind::LowLine:
    case QuestionKind::ParentBrackets:
    case QuestionKind::ParentLowLine:
        // A blank question with item6 present adds no key line.
        if (question.has(6))
            return std::nullopt;
        return blankAnswers(question);
    case QuestionKind::TrueFalseBrackets:
        return blankAnswers(question);
    case QuestionKind::SingleChoiceList:
    case QuestionKind::SingleChoiceRow:
    case QuestionKind::MediaChoice:
        return question.item(6);
    case QuestionKind::MultipleChoiceList:
    case QuestionKind::MultipleChoiceRow:
        // item8 holds the right option digits, e.g. "24" becomes "BD".
        return DigitsAsLetters(question.item(8));
    case QuestionKind::Linking:
        return question.item(9);
    case QuestionKind::StrikeOut:
        return struckWords(question);
    case QuestionKind::Dictation:
        return question.item(1);
    case QuestionKind::OpenAnswer:
        return sampleAnswer(question);
    default:
        return std::nullopt;
    }
}

QString DigitsAsLetters(const QString &digits)
{
    QString letters = digits;
    // '1' to '6' become 'A' to 'F' by offset, e.g. '3' gives 'A' + 2 = 'C'; every other character
    // stays.
    for (QChar &ch : letters) {
        if (ch >= u'1' && ch <= u'6')
            ch = QChar(u'A' + (ch.unicode() - u'1'));
    }
    return letters;
}

QString AnswerKeyLine(int number, const QString &keyText)
{
    // Number 3 with key "BD" gives "第3题：BD".
    return u"第"_s + QString::number(number) + u"题："_s + keyText;
}
