// The question banks (LessonTest<N>.xml) and papers on any bytes: a paper
// reads every question in order, a lesson test the paper's questions that
// carry the lesson's key, and the answers read from a question fit its blanks,
// its passage and its answer key, in both numberings of the types.
#include "exams/AnswerSheet.h"
#include "exams/MeasuredLayout.h"
#include "exams/PaperLayout.h"
#include "exams/QuestionBank.h"

#include <QRegularExpression>

#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool sameQuestion(const TestQuestion &a, const TestQuestion &b)
{
    return a.elementName == b.elementName && a.type == b.type && a.bt == b.bt && a.topicsnd == b.topicsnd
        && a.sndType == b.sndType && a.items == b.items && a.item11 == b.item11 && a.item12 == b.item12
        && a.item13 == b.item13;
}

// The key the program would pick this document's first lesson with: the
// "c<unit>s<lesson>" its first question starts with, else the first lesson's.
QString lessonKeyOf(const QList<TestQuestion> &paper)
{
    static const QRegularExpression key(QStringLiteral("^c(\\d{1,3})s(\\d{1,3})"));
    const QRegularExpressionMatch match = paper.isEmpty() ? QRegularExpressionMatch() : key.match(paper.first().elementName);
    if (!match.hasMatch())
        return LessonTestKey(1, 1);
    return LessonTestKey(match.captured(1).toInt(), match.captured(2).toInt());
}

// Family B: a fill-in's answers are as many as its text has blanks, the
// blanks stand apart in the text, and the answers split from "item2" are
// all of it.
void checkFamilyBBlanks(const TestQuestion &question)
{
    const QString marker = BlankMarkerOf(question.type);
    if (marker.isEmpty())
        return;
    const QString text = question.item(1);
    const QList<qsizetype> positions = MarkerPositions(text, marker);
    for (qsizetype k = 0; k < positions.size(); ++k) {
        check(QStringView(text).mid(positions.at(k), marker.size()) == marker);
        check(k == 0 || positions.at(k) >= positions.at(k - 1) + marker.size());
    }
    check(SplitAnswers(question.item(2)).join(u'|') == question.item(2));
    if (const auto answers = MatchedAnswers(text, marker, question.item(2)))
        check(answers->size() == positions.size());
    for (const bool dot : {false, true}) {
        const QString normal = NormaliseAnswer(question.item(2), dot);
        check(NormaliseAnswer(normal, dot) == normal);
    }
}

// Family A: at most four boxes, never more than the text has blanks.
void checkFamilyABoxes(const TestQuestion &question)
{
    const QString text = DisplayText(question.item(1));
    check(!text.contains(u'\r'));
    const QString marker = question.type == 9 ? QString::fromUtf16(kLowLineMarker) : QString::fromUtf16(kBracketMarker);
    const qsizetype blanks = MarkerPositions(text, marker).size();
    for (const bool secondLine : {false, true}) {
        const QList<QPoint> boxes = FixedCellBoxes(text, marker, QPoint(20, 60), 700, EmPixels(20), secondLine);
        check(boxes.size() <= 4 && boxes.size() <= blanks);
    }
}

// Types 14 and 15: underlined and filled words are where the passage has them.
void checkPassage(const TestQuestion &question)
{
    const QString passage = question.item(1);
    const QStringList words = question.item(2).split(u'|');
    qsizetype last = -1;
    for (const auto &[start, length] : UnderlinedWords(passage, question.item(2))) {
        check(start >= last && start >= 0 && start + length <= passage.size());
        check(words.contains(passage.mid(start, length)));
        last = start;
    }
    const FilledPassage filled = FillPassage(passage, question.item(2));
    for (qsizetype k = 0; k < filled.filled.size(); ++k) {
        const auto &[start, length] = filled.filled.at(k);
        check(start >= 0 && start + length <= filled.text.size());
        check(filled.text.mid(start, length) == words.value(k));
    }
}

void checkQuestion(const TestQuestion &question)
{
    check(question.item(0).isEmpty() && question.item(10).isEmpty() && !question.has(-1));
    check(question.headingSound().size() >= 4);
    check(question.pictureFile().size() == question.item12.size() && !question.pictureFile().contains(u'\u0261'));
    check(question.hasPicture() || PicturePlaceOf(question.item11, question.hasPicture()) == PicturePlace::None);
    question.points();
    for (const TypeTable table : {TypeTable::A, TypeTable::B}) {
        const auto key = AnswerKeyText(question, table);
        if (!key)
            continue;
        // A choice's key is written with letters, one for each digit of "item8".
        const bool choice = table == TypeTable::A ? question.type == 3 || question.type == 5
                                                  : question.type == 4 || question.type == 5;
        if (choice) {
            check(key->size() == question.item(8).size());
            for (const QChar ch : *key)
                check(!(ch >= u'1' && ch <= u'6'));
        }
    }
    checkFamilyBBlanks(question);
    checkFamilyABoxes(question);
    if (question.type == 14 || question.type == 15)
        checkPassage(question);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const XmlDocumentPtr document = parseXmlBytes(bytes);
    if (!document)
        return 0;
    // A paper: every element under the root, in document order.
    const QList<TestQuestion> paper = ReadQuestions(*document, {});
    qsizetype elements = 0;
    for (const pugi::xml_node &node : document->document_element().children())
        elements += node.type() == pugi::node_element ? 1 : 0;
    check(paper.size() == elements);
    // A lesson test: the paper's questions whose names carry the key, in order.
    for (const QString &key : {lessonKeyOf(paper), LessonTestKey(1, 1)}) {
        const QList<TestQuestion> lesson = ReadQuestions(*document, key);
        qsizetype next = 0;
        for (const TestQuestion &question : paper) {
            if (!question.elementName.contains(key))
                continue;
            check(next < lesson.size() && sameQuestion(question, lesson.at(next)));
            ++next;
        }
        check(next == lesson.size());
    }
    for (const TestQuestion &question : paper)
        checkQuestion(question);
    return 0;
}
