#include "content/EncodedField.h"
#include "words/BoardLogic.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// n distinct characters: 字00 … (two letters each, so none repeats).
QStringList numbered(int n)
{
    QStringList chars;
    for (int i = 0; i < n; ++i)
        chars.append(u"字"_s + QString::number(i).rightJustified(2, u'0'));
    return chars;
}

QByteArray attribute(const char *name, const QString &value)
{
    return " " + QByteArray(name) + "=\"" + EncodeField(value).toLatin1() + "\"";
}

} // namespace

// The word board's rules: readings, example words, the variables for the
// movie, and the word bar's positions and paging.
class TestBoardLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trimsOnlyControlCharacters()
    {
        QCOMPARE(TrimControls(u" \t\r\n行 \x01"_s), u"行"_s);
        QCOMPARE(TrimControls(u"\u3000行\u3000"_s), u"\u3000行\u3000"_s);
        QCOMPARE(TrimControls(u" "_s), QString());
    }

    void exampleWords_data()
    {
        QTest::addColumn<QStringList>("zuCi");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("slots");
        QTest::addRow("one word") << QStringList{u"行走"_s, {}, {}} << u"1"_s << QStringList{u"行走"_s, {}, {}};
        QTest::addRow("two words") << QStringList{u"行走"_s, u"银行"_s, {}} << u"2"_s
                                   << QStringList{u"行走"_s, u"银行"_s, {}};
        QTest::addRow("three words") << QStringList{u"行走"_s, u"银行"_s, u"行人"_s} << u"3"_s
                                     << QStringList{u"行走"_s, u"银行"_s, u"行人"_s};
        QTest::addRow("third moves up") << QStringList{u"行走"_s, {}, u"行人"_s} << u"2"_s
                                        << QStringList{u"行走"_s, u"行人"_s, {}};
        QTest::addRow("one-letter second stays, uncounted")
            << QStringList{u"行走"_s, u"行"_s, {}} << u"1"_s << QStringList{u"行走"_s, u"行"_s, {}};
        QTest::addRow("one-letter second replaced by the third")
            << QStringList{u"行走"_s, u"行"_s, u"行人"_s} << u"2"_s << QStringList{u"行走"_s, u"行人"_s, {}};
        QTest::addRow("one-letter third not counted") << QStringList{u"行走"_s, u"银行"_s, u"行"_s} << u"2"_s
                                                      << QStringList{u"行走"_s, u"银行"_s, u"行"_s};
        QTest::addRow("one-letter third does not move up")
            << QStringList{u"行走"_s, {}, u"行"_s} << u"1"_s << QStringList{u"行走"_s, {}, u"行"_s};
        QTest::addRow("empty first still counts") << QStringList{{}, u"银行"_s, {}} << u"2"_s
                                                  << QStringList{{}, u"银行"_s, {}};
    }
    void exampleWords()
    {
        QFETCH(QStringList, zuCi);
        QFETCH(QString, count);
        QFETCH(QStringList, slots);
        const ExampleWords words = MoveUpExampleWords({zuCi[0], zuCi[1], zuCi[2]});
        QCOMPARE(words.count, count);
        QCOMPARE((QStringList{words.slots[0], words.slots[1], words.slots[2]}), slots);
    }

    void allReadings_data()
    {
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QString>("text");
        QTest::addRow("one") << QStringList{u"tiān"_s, {}, {}} << u"tiān"_s;
        QTest::addRow("two") << QStringList{u"háng"_s, u"xíng"_s, {}} << u"① háng ② xíng"_s;
        QTest::addRow("third without second") << QStringList{u"háng"_s, {}, u"xíng"_s} << u"① háng ② xíng"_s;
        QTest::addRow("three") << QStringList{u"dì"_s, u"de"_s, u"dí"_s} << u"① dì ② de ③ dí"_s;
        QTest::addRow("none") << QStringList{{}, {}, {}} << QString();
    }
    void allReadings()
    {
        QFETCH(QStringList, readings);
        QFETCH(QString, text);
        QCOMPARE(AllReadingsText(readings[0], readings[1], readings[2]), text);
    }

    void movieBasePath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("base");
        QTest::addRow("windows drive") << u"C:\\Study\\"_s << u"C|/Study/"_s;
        QTest::addRow("windows, no final separator") << u"D:\\a\\b"_s << u"D|/a/b/"_s;
        QTest::addRow("unix") << u"/opt/chendu"_s << u"/opt/chendu/"_s;
        QTest::addRow("unix root") << u"/"_s << u"/"_s;
    }
    void movieBasePath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, base);
        QCOMPARE(MovieBasePath(folder), base);
    }

    // The variables in the order the movie gets them; a polyphonic character
    // of a later book, and a character the file does not know.
    void movieVariables()
    {
        BoardCharacterEntry entry;
        entry.pinYin1 = u"háng"_s;
        entry.pinYin2 = u"xíng"_s;
        entry.zuCi = {u"银行"_s, QString(), u"行走"_s};
        entry.zaoJu = u"我们一起行走。"_s;
        const MovieVariables expected{
            {u"str_ziimg"_s, u"2"_s},
            {u"txt_pinyin"_s, u"háng"_s},
            {u"txt_pinyinall"_s, u"① háng ② xíng"_s},
            {u"txt_zi"_s, u"行"_s},
            {u"txt_book"_s, u"9"_s},
            {u"txt_zuci1"_s, u"银行"_s},
            {u"txt_zuci2"_s, u"行走"_s},
            {u"txt_zuci3"_s, QString()},
            {u"txt_juzi"_s, u"我们一起行走。"_s},
            {u"str_path"_s, u"file:///C|/Study/Data/rj/"_s},
        };
        QCOMPARE(BoardMovieVariables(entry, u"行"_s, 9, u"C|/Study/"_s, u"rj"_s), expected);

        const MovieVariables unknown = BoardMovieVariables({}, u"龘"_s, 3, u"/opt/p/"_s, u"rj"_s);
        QCOMPARE(unknown.size(), 10);
        for (const auto &[name, value] : unknown) {
            if (name == u"txt_zi")
                QCOMPARE(value, u"龘"_s);
            else if (name == u"txt_book" || name == u"str_ziimg")
                QCOMPARE(value, u"1"_s);
            else if (name == u"str_path")
                QCOMPARE(value, u"file:////opt/p/Data/rj/"_s);
            else
                QVERIFY2(value.isEmpty(), qPrintable(name));
        }
    }

    void bookVariable_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("value");
        QTest::addRow("book 1") << 1 << u"1"_s;
        QTest::addRow("book 6") << 6 << u"1"_s;
        QTest::addRow("book 7") << 7 << u"7"_s;
        QTest::addRow("book 12") << 12 << u"12"_s;
    }
    void bookVariable()
    {
        QFETCH(int, book);
        QFETCH(QString, value);
        const MovieVariables variables = BoardMovieVariables({}, u"天"_s, book, u"/"_s, u"rj"_s);
        QCOMPARE(variables.at(4), std::make_pair(u"txt_book"_s, value));
    }

    // Lookups find the child named exactly after the lesson, by its encoded
    // character, and trim what they read.
    void readsTheLessonsEntry()
    {
        const QByteArray xml = "<hanzi><lesson1010" + attribute("Chinese", u"行"_s) + attribute("PinYin1", u"wrong"_s)
                               + "/><lesson101" + attribute("Chinese", u"行"_s) + attribute("PinYin1", u" háng\r\n"_s)
                               + attribute("PinYin2", u"xíng"_s) + attribute("PinYin3", u" "_s)
                               + attribute("ZuCi1", u"银行"_s) + attribute("ZuCi3", u"\t行走"_s)
                               + attribute("ZaoJu", u"我们一起行走。 "_s) + "/></hanzi>";
        const XmlDocumentPtr document = parseXmlBytes(xml);
        QVERIFY(document);
        const BoardCharacterEntry entry = ReadBoardCharacter(document, u"lesson101"_s, u"行"_s);
        QCOMPARE(entry.chinese, u"行"_s);
        QCOMPARE(entry.pinYin1, u"háng"_s);
        QCOMPARE(entry.pinYin2, u"xíng"_s);
        QCOMPARE(entry.pinYin3, QString());
        QCOMPARE(entry.zuCi[0], u"银行"_s);
        QCOMPARE(entry.zuCi[1], QString());
        QCOMPARE(entry.zuCi[2], u"行走"_s);
        QCOMPARE(entry.zaoJu, u"我们一起行走。"_s);

        QCOMPARE(ReadBoardCharacter(document, u"lesson102"_s, u"行"_s).pinYin1, QString());
        QCOMPARE(ReadBoardCharacter(document, u"lesson101"_s, u"人"_s).pinYin1, QString());
        QCOMPARE(ReadBoardCharacter(nullptr, u"lesson101"_s, u"行"_s).pinYin1, QString());
    }

    void wordBarLefts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<int>("previous"); // -1: no paging buttons
        QTest::addColumn<int>("next");
        const QList<int> wideRow{82, 152, 222, 292, 362, 432, 502, 572};
        const auto shifted = [](QList<int> lefts, int by) {
            for (int &left : lefts)
                left += by;
            return lefts;
        };
        QTest::addRow("none") << 0 << true << 698 << QList<int>{} << -1 << -1;
        QTest::addRow("one") << 1 << true << 698 << QList<int>{263} << -1 << -1;
        QTest::addRow("two") << 2 << false << 500 << QList<int>{236, 306} << -1 << -1;
        QTest::addRow("three, narrow") << 3 << false << 560 << QList<int>{207, 277, 347} << -1 << -1;
        QTest::addRow("three, wide") << 3 << true << 698 << QList<int>{207, 297, 367} << -1 << -1;
        QTest::addRow("three, wide and centred") << 3 << true << 1000 << QList<int>{358, 448, 518} << -1 << -1;
        QTest::addRow("four") << 4 << true << 698 << QList<int>{180, 250, 320, 390} << -1 << -1;
        QTest::addRow("five") << 5 << false << 600 << QList<int>{151, 221, 291, 361, 431} << -1 << -1;
        QTest::addRow("six") << 6 << true << 698 << QList<int>{124, 194, 264, 334, 404, 474} << -1 << -1;
        QTest::addRow("seven") << 7 << true << 698 << QList<int>{95, 165, 235, 305, 375, 445, 515} << -1 << -1;
        QTest::addRow("eight, narrow") << 8 << false << 560 << wideRow << -1 << -1;
        QTest::addRow("eight, wide") << 8 << true << 999 << shifted(wideRow, 150) << -1 << -1;
        QTest::addRow("nine, narrow") << 9 << false << 560 << QList<int>{68, 124, 180, 236, 292, 348, 404, 460}
                                      << 12 << 516;
        QTest::addRow("nine, wide") << 9 << true << 698 << wideRow << 12 << 642;
        QTest::addRow("45, wide and centred") << 45 << true << 898 << shifted(wideRow, 100) << 112 << 742;
        // A wide window whose bar is narrower than the design moves the row left.
        QTest::addRow("wide window, narrow bar") << 1 << true << 691 << QList<int>{260} << -1 << -1;
    }
    void wordBarLefts()
    {
        QFETCH(int, count);
        QFETCH(bool, wide);
        QFETCH(int, barWidth);
        QFETCH(QList<int>, lefts);
        QFETCH(int, previous);
        QFETCH(int, next);
        const WordBarLayout layout = WordBarLefts(count, wide, barWidth);
        QCOMPARE(layout.characterLefts, lefts);
        QCOMPARE(layout.paging, previous >= 0);
        if (layout.paging) {
            QCOMPARE(layout.previousLeft, previous);
            QCOMPARE(layout.nextLeft, next);
        }
    }

    void groups()
    {
        const QStringList chars = numbered(45);
        QCOMPARE(WordBarGroup(chars, 0), chars.mid(0, 8));
        QCOMPARE(WordBarGroup(chars, 4), chars.mid(32, 8));
        QVERIFY(WordBarGroup(chars, 5).isEmpty()); // entries 40 … 44 are never shown
        QCOMPARE(WordBarGroup(numbered(9), 1), QStringList{u"字08"_s});
    }

    void paging_data()
    {
        QTest::addColumn<QStringList>("chars");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("firstEntry"); // the entry on the first button
        QTest::addColumn<int>("group");      // -1: a message, -2: nothing
        QStringList twin = numbered(20);
        twin[8] = twin[0];
        QStringList shortTwin = numbered(12);
        shortTwin[8] = shortTwin[0];
        QTest::addRow("eight, next") << numbered(8) << true << 0 << -2;
        QTest::addRow("nine, next") << numbered(9) << true << 0 << 1;
        QTest::addRow("nine, next from the last") << numbered(9) << true << 8 << -1;
        QTest::addRow("nine, previous from the first") << numbered(9) << false << 0 << -1;
        QTest::addRow("nine, previous") << numbered(9) << false << 8 << 0;
        QTest::addRow("16, next from group 1") << numbered(16) << true << 8 << -1;
        QTest::addRow("17, next from group 1") << numbered(17) << true << 8 << 2;
        QTest::addRow("24, next from group 2") << numbered(24) << true << 16 << -1;
        QTest::addRow("25, next from group 2") << numbered(25) << true << 16 << 3;
        QTest::addRow("32, next from group 3") << numbered(32) << true << 24 << -1;
        QTest::addRow("33, next from group 3") << numbered(33) << true << 24 << 4;
        QTest::addRow("45, next from group 4") << numbered(45) << true << 32 << -1;
        QTest::addRow("45, previous from group 4") << numbered(45) << false << 32 << 3;
        QTest::addRow("45, previous from group 2") << numbered(45) << false << 16 << 1;
        QTest::addRow("unknown caption, next") << numbered(20) << true << -1 << -2;
        QTest::addRow("unknown caption, previous") << numbered(20) << false << -1 << -2;
        // The same character at entries 0 and 8: the first group passes for the second.
        QTest::addRow("twin start, next skips a group") << twin << true << 0 << 2;
        QTest::addRow("twin start, short list reports the last") << shortTwin << true << 0 << -1;
    }
    void paging()
    {
        QFETCH(QStringList, chars);
        QFETCH(bool, forward);
        QFETCH(int, firstEntry);
        QFETCH(int, group);
        const QString caption = firstEntry < 0 ? u"外"_s : chars.at(firstEntry);
        const WordBarStep step = forward ? NextGroupStep(chars, caption) : PreviousGroupStep(chars, caption);
        if (group == -2) {
            QCOMPARE(step.kind, WordBarStep::Kind::Nothing);
        } else if (group == -1) {
            QCOMPARE(step.kind, WordBarStep::Kind::Message);
            QCOMPARE(step.caption, forward ? u"字词学习说明！"_s : u"生字学习说明！"_s);
            QCOMPARE(step.text, forward ? u"当前已经是最后一组！"_s : u"当前已经是第一组！"_s);
        } else {
            QCOMPARE(step.kind, WordBarStep::Kind::ShowGroup);
            QCOMPARE(step.group, group);
        }
    }

    void strokePlayerPlacement_data()
    {
        QTest::addColumn<QSize>("player");
        QTest::addColumn<bool>("onChoice");
        QTest::addColumn<QRect>("expected");
        // Wide: the stage is as high as the player and centred across.
        QTest::addRow("wide") << QSize(1000, 304) << false << QRect(241, 69, 195, 195);
        QTest::addRow("wide, choice") << QSize(1000, 304) << true << QRect(241, 73, 200, 199);
        // Tall: the stage is as wide as the player and centred down.
        QTest::addRow("tall") << QSize(576, 904) << false << QRect(29, 369, 195, 195);
        QTest::addRow("tall, choice") << QSize(576, 904) << true << QRect(29, 373, 200, 199);
        // Integer arithmetic rounds toward zero: a 947.4 wide stage, 27 to its left.
        QTest::addRow("odd wide") << QSize(1001, 500) << false << QRect(74, 113, 320, 320);
        QTest::addRow("odd tall, choice") << QSize(700, 901) << true << QRect(35, 354, 243, 241);
        QTest::addRow("exact stage") << QSize(576, 304) << false << QRect(29, 69, 195, 195);
    }
    void strokePlayerPlacement()
    {
        QFETCH(QSize, player);
        QFETCH(bool, onChoice);
        QFETCH(QRect, expected);
        QCOMPARE(StrokePlayerRect(player.width(), player.height(), onChoice), expected);
    }
};

QTEST_APPLESS_MAIN(TestBoardLogic)
#include "test_boardlogic.moc"
