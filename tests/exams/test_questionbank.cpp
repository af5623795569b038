// The question-bank reader: which children a lesson key picks, how attributes
// are decoded, the picture and heading-sound rules, the answer-key texts.
#include "content/DataPaths.h"
#include "content/EncodedField.h"
#include "exams/QuestionBank.h"

#include "TestHelpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Attributes = QList<QPair<QString, QString>>;

// A question element with its attributes encoded as the content stores them;
// "item13" stays plain.
QByteArray element(const QString &name, const Attributes &attributes)
{
    // The attributes are written straight into the tag text with no escaping, so the values given
    // here contain no quotes or ampersands.
    QString xml = u"<"_s + name;
    for (const auto &[key, value] : attributes) {
        // "item13" goes in unencoded because the reader takes it as stored (see the "item13 is
        // never decoded" row). Every other value goes through EncodeField, so that the reader's
        // decoding gives back the text written here.
        const QString stored = key == u"item13" ? value : EncodeField(value);
        xml += u" "_s + key + u"=\""_s + stored + u"\""_s;
    }
    // The element closes as an empty tag. The whole string goes to UTF-8 so the Chinese values
    // reach pugixml as the bytes it parses.
    return (xml + u"/>"_s).toUtf8();
}

// Parses XML that the tests themselves wrote, passing the buffer's size so no terminating zero is
// needed.
pugi::xml_document parse(const QByteArray &xml)
{
    pugi::xml_document document;
    document.load_buffer(xml.constData(), static_cast<std::size_t>(xml.size()));
    return document;
}

// Builds a question in memory, the form AnswerKeyText takes, without any XML. Only keys starting
// with "item" are kept, each stored at the number after those four letters: "item13" lands in slot
// 13, "item2" in slot 2. Keys such as "ty" are dropped, and type comes from the argument instead.
TestQuestion question(int type, const Attributes &items)
{
    TestQuestion q;
    q.type = type;
    for (const auto &[key, value] : items) {
        if (key.startsWith(u"item"))
            q.items[static_cast<std::size_t>(key.mid(4).toInt())] = value;
    }
    return q;
}

} // namespace

class TestQuestionBank : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows show how LessonTestKey(unit, lesson) selects children by element name. Unit 1
    // lesson 1 takes c1s1_1, c1s10_1 and xc1s1x, which all hold "c1s1" in their names. It does not
    // take c12s1, and it does not take c2s3, whose item1 value is "c1s1", so attribute values play
    // no part.
    void lessonKey_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QStringList>("picked");
        const QByteArray xml = "<test>" + element(u"c1s1_1"_s, {{u"ty"_s, u"8"_s}, {u"item1"_s, u"一"_s}})
            + element(u"c1s10_1"_s, {{u"ty"_s, u"8"_s}, {u"item1"_s, u"十"_s}})
            + element(u"c2s3"_s, {{u"ty"_s, u"8"_s}, {u"item1"_s, u"c1s1"_s}})
            + element(u"xc1s1x"_s, {{u"ty"_s, u"8"_s}}) + element(u"c12s1"_s, {{u"ty"_s, u"8"_s}}) + "</test>";
        // The shared document is kept in m_xml because lessonKey reparses it for every row. QTest
        // runs this data function before the first row of lessonKey.
        m_xml = xml;
        QTest::addRow("c1s1 also picks c1s10 and a longer name, never an attribute")
            << 1 << 1 << QStringList{u"c1s1_1"_s, u"c1s10_1"_s, u"xc1s1x"_s};
        QTest::addRow("c2s3 alone") << 2 << 3 << QStringList{u"c2s3"_s};
        QTest::addRow("c12s1 is not c1s1's") << 12 << 1 << QStringList{u"c12s1"_s};
        // Unit 3 has no element at all, so the expected result is an empty list rather than any
        // failure.
        QTest::addRow("no question of the lesson") << 3 << 1 << QStringList{};
    }
    void lessonKey()
    {
        QFETCH(int, unit);
        QFETCH(int, lesson);
        QFETCH(QStringList, picked);
        const pugi::xml_document document = parse(m_xml);
        QStringList names;
        // Only element names are compared, in document order, so both the selection and the order
        // the reader keeps are checked.
        for (const TestQuestion &q : ReadQuestions(document, LessonTestKey(unit, lesson)))
            names.append(q.elementName);
        QCOMPARE(names, picked);
    }

    // With an empty key, every element child of the root is taken in document order. The comment
    // node does not become a question, so four child nodes give three questions.
    void paperTakesEveryChildInOrder()
    {
        const pugi::xml_document document =
            parse("<paper><b/><a ty=\"" + EncodeField(u"2"_s).toLatin1() + "\"/><!-- note --><c/></paper>");
        const QList<TestQuestion> questions = ReadQuestions(document, {});
        QCOMPARE(questions.size(), 3);
        QCOMPARE(questions[0].elementName, u"b"_s);
        QCOMPARE(questions[1].type, 2);
        QCOMPARE(questions[2].elementName, u"c"_s);
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("bt");
        QTest::addColumn<QString>("item1");
        QTest::addColumn<QString>("item13");
        QTest::addRow("every value decoded, item13 plain")
            << element(u"q"_s, {{u"ty"_s, u"1"_s}, {u"bt"_s, u"看拼音，写词语。"_s}, {u"item1"_s, u"tiān（　　）"_s},
                                {u"item13"_s, u"5"_s}})
            << 1 << u"看拼音，写词语。"_s << u"tiān（　　）"_s << u"5"_s;
        // When a stored value does not decode, the reader keeps the raw attribute text instead of
        // dropping it. So "*not base64*" and "left" come back exactly as written.
        QTest::addRow("a value that is no Base64 is used as stored")
            << QByteArray("<q ty=\"3\" bt=\"*not base64*\" item1=\"left\"/>") << 3 << u"*not base64*"_s << u"left"_s
            << QString();
        // The same stored text reads as type 10 under ty but comes back verbatim under item13.
        // This shows item13 skips decoding even when its text would decode.
        QTest::addRow("item13 is never decoded")
            << QByteArray("<q ty=\"MTA=\" item13=\"MTA=\"/>") << 10 << QString() << QString() << u"MTA="_s;
        // The ty decodes to 二, which is not a number, so type falls to 0. bt, item1 and item13 are
        // absent, and each reads as an empty string.
        QTest::addRow("absent attributes read empty, a type that is no number 0")
            << QByteArray("<q ty=\"" + EncodeField(u"二"_s).toLatin1() + "\"/>") << 0 << QString() << QString()
            << QString();
    }
    void decoding()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, type);
        QFETCH(QString, bt);
        QFETCH(QString, item1);
        QFETCH(QString, item13);
        // The element is wrapped in a root because ReadQuestions with an empty key takes the
        // root's children.
        const pugi::xml_document document = parse("<r>" + xml + "</r>");
        const QList<TestQuestion> questions = ReadQuestions(document, {});
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].type, type);
        QCOMPARE(questions[0].bt, bt);
        QCOMPARE(questions[0].item(1), item1);
        QCOMPARE(questions[0].item13, item13);
    }

    // As the rows show, hasPicture needs both a place in item11 longer than two characters and a
    // file name in item12 longer than four characters. "top" with "a.png" qualifies; "up" or
    // "a.pn" does not. pictureFile returns the name whether or not there is a picture.
    void picture_data()
    {
        QTest::addColumn<QString>("item11");
        QTest::addColumn<QString>("item12");
        QTest::addColumn<bool>("hasPicture");
        QTest::addColumn<QString>("file");
        QTest::addRow("top is a place") << u"top"_s << u"a.png"_s << true << u"a.png"_s;
        QTest::addRow("a file of 4 characters is no picture") << u"left"_s << u"a.pn"_s << false << u"a.pn"_s;
        QTest::addRow("a place of 2 characters is none") << u"up"_s << u"apple.png"_s << false << u"apple.png"_s;
        QTest::addRow("no place") << QString() << u"apple.png"_s << false << u"apple.png"_s;
        // Every script g (ɡ) in the name becomes a plain g. The files test likewise finds
        // "guā.png" stored with a plain g.
        QTest::addRow("script g becomes g") << u"bottom"_s << u"ɡuā_ɡuo.png"_s << true << u"guā_guo.png"_s;
    }
    void picture()
    {
        QFETCH(QString, item11);
        QFETCH(QString, item12);
        QFETCH(bool, hasPicture);
        QFETCH(QString, file);
        TestQuestion q;
        q.item11 = item11;
        q.item12 = item12;
        QCOMPARE(q.hasPicture(), hasPicture);
        QCOMPARE(q.pictureFile(), file);
    }

    // headingSound trims topicsnd and uses it only if more than four characters remain. Otherwise
    // it falls back to the heading text plus ".mp3". For example, "  ab.m  " trims to "ab.m" (four
    // characters) and gives 读一读.mp3, while " du1.mp3 " gives "du1.mp3".
    void headingSound_data()
    {
        QTest::addColumn<QString>("topicsnd");
        QTest::addColumn<QString>("sound");
        QTest::addRow("empty") << QString() << u"读一读.mp3"_s;
        QTest::addRow("four characters") << u"a.mp"_s << u"读一读.mp3"_s;
        QTest::addRow("four after trimming") << u"  ab.m  "_s << u"读一读.mp3"_s;
        QTest::addRow("five characters") << u"x.mp3"_s << u"x.mp3"_s;
        QTest::addRow("trimmed") << u" du1.mp3 "_s << u"du1.mp3"_s;
    }
    void headingSound()
    {
        QFETCH(QString, topicsnd);
        QFETCH(QString, sound);
        TestQuestion q;
        q.bt = u"读一读"_s;
        q.topicsnd = topicsnd;
        QCOMPARE(q.headingSound(), sound);
    }

    // points reads item13 as a whole number after trimming. Anything else, whether empty, words or
    // "2.5", counts 0 rather than failing.
    void points_data()
    {
        QTest::addColumn<QString>("item13");
        QTest::addColumn<int>("points");
        QTest::addRow("number") << u"4"_s << 4;
        QTest::addRow("spaces around") << u" 12 "_s << 12;
        QTest::addRow("empty counts 0") << QString() << 0;
        QTest::addRow("words count 0") << u"五分"_s << 0;
        QTest::addRow("a fraction counts 0") << u"2.5"_s << 0;
    }
    void points()
    {
        QFETCH(QString, item13);
        QFETCH(int, points);
        TestQuestion q;
        q.item13 = item13;
        QCOMPARE(q.points(), points);
    }

    void keyTexts_data()
    {
        QTest::addColumn<int>("table"); // 0 = A, 1 = B
        QTest::addColumn<int>("type");
        QTest::addColumn<Attributes>("items");
        QTest::addColumn<bool>("hasLine");
        QTest::addColumn<QString>("text");
        // Table A type 1 joins items 2 to 5 with a full-width comma, skipping absent ones, so
        // item2 and item4 alone give "天，人".
        QTest::addRow("A1 three answers") << 0 << 1
                                          << Attributes{{u"item2"_s, u"天"_s}, {u"item3"_s, u"地"_s}, {u"item4"_s, u"人"_s}}
                                          << true << u"天，地，人"_s;
        QTest::addRow("A1 skips an absent answer")
            << 0 << 1 << Attributes{{u"item2"_s, u"天"_s}, {u"item4"_s, u"人"_s}} << true << u"天，人"_s;
        // For A1 a present item6 means no key line at all, while A10 below ignores item6 and still
        // joins its answers.
        QTest::addRow("A1 with item6 adds no line")
            << 0 << 1 << Attributes{{u"item2"_s, u"天"_s}, {u"item6"_s, u"x"_s}} << false << QString();
        QTest::addRow("A9 as A1") << 0 << 9 << Attributes{{u"item2"_s, u"春"_s}, {u"item3"_s, u"秋"_s}} << true
                                  << u"春，秋"_s;
        QTest::addRow("A10 ignores item6")
            << 0 << 10 << Attributes{{u"item2"_s, u"√"_s}, {u"item3"_s, u"×"_s}, {u"item6"_s, u"x"_s}} << true
            << u"√，×"_s;
        QTest::addRow("A2 letter") << 0 << 2 << Attributes{{u"item6"_s, u"C"_s}} << true << u"C"_s;
        // Each digit of item8 becomes a letter by position, 1 → A, 3 → C and 6 → F, so "136" gives
        // "ACF".
        QTest::addRow("A3 digits as letters") << 0 << 3 << Attributes{{u"item8"_s, u"136"_s}} << true << u"ACF"_s;
        QTest::addRow("A5 digits as letters") << 0 << 5 << Attributes{{u"item8"_s, u"24"_s}} << true << u"BD"_s;
        QTest::addRow("A6 pairs") << 0 << 6 << Attributes{{u"item9"_s, u"1423"_s}} << true << u"1423"_s;
        QTest::addRow("A7 one pair")
            << 0 << 7 << Attributes{{u"item2"_s, u"在"_s}, {u"item3"_s, u"再"_s}, {u"item8"_s, u"2"_s}} << true
            << u"再"_s;
        // The digits of item8 pick words from the pairs item2/item3 and item5/item6, with 1 and 2
        // for the first pair and 3 and 4 for the second. So "13" picks item2 and item5, giving
        // "1个他". The "1" inside the word "1个" is taken as text, not as a digit.
        QTest::addRow("A7 words containing digits stay")
            << 0 << 7
            << Attributes{{u"item2"_s, u"1个"_s}, {u"item3"_s, u"一个"_s}, {u"item5"_s, u"他"_s}, {u"item6"_s, u"她"_s},
                          {u"item8"_s, u"13"_s}}
            << true << u"1个他"_s;
        QTest::addRow("A8 the word") << 0 << 8 << Attributes{{u"item1"_s, u"秋天"_s}} << true << u"秋天"_s;
        QTest::addRow("A11 sample") << 0 << 11 << Attributes{{u"item2"_s, u"我爱秋天。"_s}} << true << u"我爱秋天。"_s;
        // An open answer without a sample still gets a line, the fixed text "略".
        QTest::addRow("A11 no sample") << 0 << 11 << Attributes{} << true << u"略"_s;
        QTest::addRow("A12 reading") << 0 << 12 << Attributes{{u"item2"_s, u"x"_s}} << false << QString();
        QTest::addRow("A14 header") << 0 << 14 << Attributes{} << false << QString();
        QTest::addRow("A15 as A1") << 0 << 15 << Attributes{{u"item2"_s, u"a"_s}, {u"item5"_s, u"d"_s}} << true
                                   << u"a，d"_s;
        // A17 is past the end of table A, so like reading (A12) and the header (A14) it yields no
        // line.
        QTest::addRow("A17 unknown") << 0 << 17 << Attributes{{u"item2"_s, u"a"_s}} << false << QString();
        // Table B keeps stored answers verbatim, "|" included, where table A type 1 joins separate
        // items with commas.
        QTest::addRow("B1 stored answers") << 1 << 1 << Attributes{{u"item2"_s, u"天|地"_s}} << true << u"天|地"_s;
        QTest::addRow("B4 digits as letters") << 1 << 4 << Attributes{{u"item8"_s, u"12"_s}} << true << u"AB"_s;
        QTest::addRow("B9 no sample") << 1 << 9 << Attributes{} << true << u"略"_s;
        QTest::addRow("B10 reading") << 1 << 10 << Attributes{{u"item2"_s, u"x"_s}} << false << QString();
        QTest::addRow("B2 stored answers") << 1 << 2 << Attributes{{u"item2"_s, u"高兴|快乐"_s}} << true
                                           << u"高兴|快乐"_s;
        QTest::addRow("B3 letter") << 1 << 3 << Attributes{{u"item6"_s, u"D"_s}, {u"item7"_s, u"2"_s}} << true
                                   << u"D"_s;
        QTest::addRow("B5 digits as letters") << 1 << 5 << Attributes{{u"item8"_s, u"135"_s}} << true << u"ACE"_s;
        QTest::addRow("B6 pairs") << 1 << 6 << Attributes{{u"item9"_s, u"142536"_s}} << true << u"142536"_s;
        // The same pair rule as A7: digits 2 and 4 pick item3 and item6, giving "再作".
        QTest::addRow("B7 struck words")
            << 1 << 7
            << Attributes{{u"item2"_s, u"在"_s}, {u"item3"_s, u"再"_s}, {u"item5"_s, u"做"_s}, {u"item6"_s, u"作"_s},
                          {u"item8"_s, u"24"_s}}
            << true << u"再作"_s;
        QTest::addRow("B8 true or false") << 1 << 8 << Attributes{{u"item2"_s, u"√|×"_s}} << true << u"√|×"_s;
        QTest::addRow("B9 composition") << 1 << 9 << Attributes{{u"item2"_s, u"作文"_s}} << true << u"作文"_s;
        QTest::addRow("B11 by hand") << 1 << 11 << Attributes{{u"item2"_s, u"春天"_s}} << true << u"春天"_s;
        QTest::addRow("B12 by hand") << 1 << 12 << Attributes{{u"item2"_s, u"a|b"_s}} << true << u"a|b"_s;
        // Types 13 to 16 of table B, the section, the two passages and an unknown number, all
        // yield no key line.
        QTest::addRow("B13 section") << 1 << 13 << Attributes{{u"item1"_s, u"x"_s}} << false << QString();
        QTest::addRow("B14 underlined") << 1 << 14 << Attributes{{u"item2"_s, u"x|y"_s}} << false << QString();
        QTest::addRow("B15 filled") << 1 << 15 << Attributes{{u"item2"_s, u"x|y"_s}} << false << QString();
        QTest::addRow("B16 unknown") << 1 << 16 << Attributes{{u"item2"_s, u"x"_s}} << false << QString();
    }
    void keyTexts()
    {
        QFETCH(int, table);
        QFETCH(int, type);
        QFETCH(Attributes, items);
        QFETCH(bool, hasLine);
        QFETCH(QString, text);
        // The table column chooses between the two type tables. hasLine is compared before
        // dereferencing, so a row expecting no line never reads an empty optional.
        const std::optional<QString> key = AnswerKeyText(question(type, items), table == 0 ? TypeTable::A : TypeTable::B);
        QCOMPARE(key.has_value(), hasLine);
        if (hasLine)
            QCOMPARE(*key, text);
    }

    void keyLine()
    {
        // The line puts the question number between 第 and 题： and the key text after the colon.
        QCOMPARE(AnswerKeyLine(3, u"天，地"_s), u"第3题：天，地"_s);
    }

    // The lookups are given lower-case names ("rj", "book1") but return paths in the case of the
    // folders on disk (RJ, Book1). Each lookup's result is the full path under the data root.
    void files()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), u"data/RJ/XML/lessontest7.xml"_s, "<r/>");
        writeFile(dir.path(), u"data/testpicture/RJ/guā.png"_s, "png");
        writeFile(dir.path(), u"data/RJ/CESHI/Book1/第1单元测试.xml"_s, "<r/>");
        const DataPaths paths(dir.path());
        QCOMPARE(LessonTestFilePath(paths, u"rj"_s, 7), dir.path() + u"/data/RJ/XML/lessontest7.xml"_s);
        QCOMPARE(LessonTestPicturePath(paths, u"guā.png"_s), dir.path() + u"/data/testpicture/RJ/guā.png"_s);
        QCOMPARE(PaperFilePath(paths, u"rj"_s, u"book1"_s, u"第1单元测试"_s),
                 dir.path() + u"/data/RJ/CESHI/Book1/第1单元测试.xml"_s);
        // A name holding ".." or a backslash gives an empty path for pictures, sounds and papers
        // alike, so a stored name cannot point outside its folder.
        QVERIFY(LessonTestPicturePath(paths, u"../x.png"_s).isEmpty());
        QVERIFY(TestSoundPath(paths, u"rj"_s, u"a\\b.mp3"_s).isEmpty());
        QVERIFY(PaperFilePath(paths, u"rj"_s, u"book1"_s, u"..\\Set"_s).isEmpty());
    }

    // A missing file and a malformed one (c1s1 is never closed) both give an empty optional. A
    // good file whose key matches nothing gives a present but empty list, so a caller can tell "no
    // file" from "no questions". One DocumentCache serves all four reads.
    void missingAndBrokenFiles()
    {
        QTemporaryDir dir;
        const QString broken = writeFile(dir.path(), u"broken.xml"_s, "<r><c1s1 ty=\"MQ==\"></r>");
        const QString good = writeFile(dir.path(), u"good.xml"_s, "<r><c1s1 ty=\"MQ==\"/></r>");
        DocumentCache cache;
        QVERIFY(!ReadQuestionFile(cache, dir.path() + u"/none.xml"_s, u"c1s1"_s));
        QVERIFY(!ReadQuestionFile(cache, broken, u"c1s1"_s));
        const auto read = ReadQuestionFile(cache, good, u"c1s1"_s);
        QVERIFY(read);
        QCOMPARE(read->size(), 1);
        QCOMPARE(read->first().type, 1);
        QVERIFY(ReadQuestionFile(cache, good, u"c2s1"_s)->isEmpty());
    }

    void failureTexts()
    {
        // The two failures differ only in caption and first sentence. Each text breaks its line
        // with a bare \r.
        QCOMPARE(QuestionBankFailure().caption, u"题库文件丢失或损坏"_s);
        QCOMPARE(QuestionBankFailure().text,
                 u"没有找到题库文件（或者是您的题库结构已经损坏）！\r请重新安装软件，或与客服联系。"_s);
        QCOMPARE(TestFileFailure().caption, u"测试文件丢失或损坏"_s);
        QCOMPARE(TestFileFailure().text, u"没有找到本测试文件！\r请重新安装软件，或与客服联系。"_s);
    }

private:
    // The lesson-key document, filled by lessonKey_data and parsed again for each row.
    QByteArray m_xml;
};

QTEST_GUILESS_MAIN(TestQuestionBank)
#include "test_questionbank.moc"
