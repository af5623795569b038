// The arithmetic of family-B papers: markers and the count of their answers,
// boxes over measured markers, headings, listening buttons, the media options
// of type 3, underlined and filled passages, the answer list and the print
// font sizes.

#include "exams/MeasuredLayout.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every character 10 pixels wide, ASCII 6, lines of `perLine` characters
// wrapped by count, and line breaks kept: a measure whose answers are easy to
// work out by hand.
class CellMeasure final : public TextMeasure
{
public:
    // Keeps the text that endOf indexes, so it must be the same string the function under test
    // lays out; perLine is the wrap count endOf applies.
    CellMeasure(const QString &text, int perLine)
        : m_text(text)
        , m_perLine(perLine)
    {
    }

    // Walks the text from the start up to and including position and returns the right edge of
    // that character as x in pixels, but the line as a row index rather than pixels. position must
    // be a valid index, since at() is read at every step. With perLine 5 on "一二三四五六(  )", five
    // characters fill row 0 and 六 opens row 1 at x 10, so position 6 gives (16, 1).
    QPoint endOf(qsizetype position) const override
    {
        int line = 0;
        int count = 0;
        int x = 0;
        for (qsizetype i = 0; i <= position; ++i) {
            const QChar ch = m_text.at(i);
            // A break moves to the next row and restarts the count without adding width, so a
            // break at position returns x 0 on the new row.
            if (ch == u'\n') {
                ++line;
                count = 0;
                x = 0;
                continue;
            }
            // The wrap test comes before counting, so the character that would be number perLine +
            // 1 starts the next row, with its own width as x.
            if (count == m_perLine) {
                ++line;
                count = 0;
                x = 0;
            }
            ++count;
            x += charWidth(ch);
        }
        return {x, line};
    }
    // Sums widths with no wrapping and no special case for breaks.
    int width(const QString &text) const override
    {
        int w = 0;
        for (const QChar ch : text)
            w += charWidth(ch);
        return w;
    }
    // Every expected box in boxesOverMarkers is 30 high, and its top lies a multiple of 30 below
    // the origin.
    int lineHeight() const override { return 30; }

private:
    // Tests the UTF-16 code unit, so every non-ASCII character, CJK or fullwidth, is 10 wide.
    static int charWidth(QChar ch) { return ch.unicode() < 128 ? 6 : 10; }
    QString m_text;
    int m_perLine;
};

} // namespace

class TestMeasuredLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a paper type, the text, the '|'-separated answer key and the expected split
    // of that key.
    void answerCounts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QStringList>("matched"); // empty: refused
        QTest::addRow("two brackets, two answers")
            << 1 << u"春(  )来了，花(  )了。"_s << u"天|开"_s << QStringList{u"天"_s, u"开"_s};
        QTest::addRow("three brackets, two answers") << 1 << u"(  )(  )(  )"_s << u"a|b"_s << QStringList();
        // Splitting "a|" gives "a" and an empty string, which is two answers for two markers, so
        // the key is accepted.
        QTest::addRow("trailing bar is a further empty answer")
            << 11 << u"(  )(  )"_s << u"a|"_s << QStringList{u"a"_s, QString()};
        // An empty key still counts as one answer, which matches the single marker.
        QTest::addRow("one marker, no answer written") << 1 << u"好(  )"_s << QString() << QStringList{QString()};
        QTest::addRow("no marker refuses even an empty key") << 1 << u"好"_s << QString() << QStringList();
        QTest::addRow("wavy lines") << 2 << u"﹏_和﹏_"_s << u"高|低"_s << QStringList{u"高"_s, u"低"_s};
        // Type 12 does not match "(  )" as its marker, so no marker is found and the single answer
        // is refused.
        QTest::addRow("a bracket is no wavy line") << 12 << u"(  )"_s << u"x"_s << QStringList();
        // Type 8 brackets hold five spaces; with four spaces (next row) nothing matches and the
        // key is refused.
        QTest::addRow("wide brackets of true or false")
            << 8 << u"对吗？(     )错吗？(     )"_s << u"√|×"_s << QStringList{u"√"_s, u"×"_s};
        QTest::addRow("four spaces are no wide bracket") << 8 << u"(    )"_s << u"√"_s << QStringList();
    }
    void answerCounts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, answers);
        QFETCH(QStringList, matched);
        // BlankMarkerOf picks the marker for the type; MatchedAnswers gives no value when the
        // counts disagree.
        const std::optional<QStringList> list = MatchedAnswers(text, BlankMarkerOf(type), answers);
        // An accepted list here always has at least one entry, even if that entry is an empty
        // string, so the emptiness of the expected list tells accepted from refused.
        QCOMPARE(list.has_value(), !matched.isEmpty());
        if (list)
            QCOMPARE(*list, matched);
    }

    void countMismatchMessage()
    {
        QCOMPARE(CountMismatchCaption(), u"特别说明！"_s);
        QCOMPARE(CountMismatchText(), u"题目的答案数量和括号数量不匹配，请核实一下！"_s);
    }

    void boxesOverMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<QRect>>("boxes");
        // Text at (100, 50); "s" is 6 wide, lines 30 high, 5 characters a line.
        const QString bracket = QString::fromUtf16(kHalfBracketMarker);
        // 春 is 10 wide, so the first bracket starts at x 110; the 16 is the end of '(' and the 6
        // is its own width.
        const QString wavy = QString::fromUtf16(kWavyLineMarker);
        // The box is the answer's width, 10, plus 18 wide, and one line high.
        QTest::addRow("bracket on the first line: inside it")
            << u"春(  )"_s << bracket << QStringList{u"天"_s} << QList<QRect>{QRect(100 + 16 - 6, 50, 10 + 18, 30)};
        // With five per line, 六 wraps, so the bracket starts at x 10 on row 1 and y becomes 50 +
        // 30; two answer characters make the box 20 + 18 wide.
        QTest::addRow("bracket after a wrap")
            << u"一二三四五六(  )"_s << bracket << QStringList{u"天地"_s}
            << QList<QRect>{QRect(100 + 16 - 6, 80, 20 + 18, 30)};
        // The break puts 二 on row 1; 二 and ﹏ are 10 wide each, which gives the 20, and the box is
        // the answer's 20 plus 12.
        QTest::addRow("wavy line after a line break")
            << u"一\n二﹏_"_s << wavy << QStringList{u"高兴"_s} << QList<QRect>{QRect(100 + 20, 80, 20 + 12, 30)};
        // 一 and the first bracket's four characters fill row 0, 二 wraps to row 1, and the break
        // sends the second bracket to row 2 at x 0, so its box is at y 50 + 60.
        QTest::addRow("second marker after a wrap and a break")
            << u"一(  )二三\n(  )"_s << bracket << QStringList{u"a"_s, u"bc"_s}
            << QList<QRect>{QRect(100 + 16 - 6, 50, 6 + 18, 30), QRect(100, 110, 12 + 18, 30)};
    }
    void boxesOverMarkers()
    {
        QFETCH(QString, text);
        QFETCH(QString, marker);
        QFETCH(QStringList, answers);
        QFETCH(QList<QRect>, boxes);
        // The same text and five characters a line that the rows above were worked out with.
        const CellMeasure measure(text, 5);
        QCOMPARE(MeasuredBlankBoxes(text, marker, answers, QPoint(100, 50), measure), boxes);
    }

    void headings()
    {
        // An empty heading becomes a single space, not an empty caption.
        QCOMPARE(HeadingCaption(QString()), u" "_s);
        QCOMPARE(HeadingCaption(u"一、填空"_s), u"一、填空"_s);
        // At size 30, an empty or one-character heading advances nothing, while "一、" advances 50.
        QCOMPARE(HeadingAdvance(QString(), 30), 0);
        QCOMPARE(HeadingAdvance(u"一"_s, 30), 0);
        QCOMPARE(HeadingAdvance(u"一、"_s, 30), 50);
    }

    void listeningButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("topicsnd");
        QTest::addColumn<QString>("sndType");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        // The first row's sound name is only spaces, and it counts as no sound.
        QTest::addColumn<QRect>("rect");
        // Heading bottom 100, 2 em 40.
        QTest::addRow("no sound") << 1 << u"  "_s << u"内容"_s << false << int(ListeningKind::None) << QString()
                                  << QRect();
        // The content button sits 2 below the heading bottom, at y 102.
        QTest::addRow("content") << 1 << u"t1"_s << u"内容"_s << false << int(ListeningKind::Content) << QString()
                                 << QRect(5, 102, 45, 46);
        QTest::addRow("word") << 2 << u"春天"_s << u"词语"_s << false << int(ListeningKind::Word) << QString()
                              << QRect(15, 100, 43, 43);
        // The caption button starts at 2 em (40), 10 below the heading, and is 16 per caption
        // character plus 55 wide; an empty caption leaves 55.
        QTest::addRow("own caption") << 11 << u"t1"_s << u"听一听"_s << false << int(ListeningKind::Caption)
                                     << u"听一听"_s << QRect(40, 110, 16 * 3 + 55, 46);
        QTest::addRow("empty snd_type is a caption too")
            << 12 << u"t1"_s << QString() << false << int(ListeningKind::Caption) << QString() << QRect(40, 110, 55, 46);
        // A picture makes the kind Long whatever the sound type; Long starts at 4 em (80) and is
        // 240 wide.
        QTest::addRow("a picture makes it long")
            << 1 << u"t1"_s << u"词语"_s << true << int(ListeningKind::Long) << u"　点击播放本题听力部分"_s
            << QRect(80, 110, 240, 46);
        // Type 8 gets no button even though a sound is named.
        QTest::addRow("true or false has none") << 8 << u"t1"_s << u"内容"_s << false << int(ListeningKind::None)
                                                << QString() << QRect();
        QTest::addRow("type 3 always long")
            << 3 << QString() << QString() << false << int(ListeningKind::Long) << u"　点击播放本题听力部分"_s
            << QRect(80, 110, 240, 46);
    }
    void listeningButtons()
    {
        QFETCH(int, type);
        QFETCH(QString, topicsnd);
        QFETCH(QString, sndType);
        QFETCH(bool, picture);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        const ListeningKind found = ListeningKindOf(type, topicsnd, sndType, picture);
        QCOMPARE(int(found), kind);
        // Placement uses the kind just found; None yields an empty caption and a null rect.
        const ListeningButton button = PlaceListeningButton(found, sndType, 100, 40);
        QCOMPARE(button.caption, caption);
        QCOMPARE(button.rect, rect);
    }

    void mediaOptions()
    {
        // Spaces around the number are trimmed; empty or non-digit text gives no value.
        QCOMPARE(MediaOptionsPerRow(u" 2 "_s), std::optional<int>(2));
        QVERIFY(!MediaOptionsPerRow(QString()));
        QVERIFY(!MediaOptionsPerRow(u"两"_s));
        // In each case the column count equals the smaller argument.
        QCOMPARE(MediaOptionColumns(1, 4), 1);
        QCOMPARE(MediaOptionColumns(2, 4), 2);
        QCOMPARE(MediaOptionColumns(4, 3), 3);
        // The extension decides the kind and is matched regardless of case; a name without one is
        // Text.
        QCOMPARE(MediaOptionKindOf(u"苹果.png"_s), MediaOptionKind::Picture);
        QCOMPARE(MediaOptionKindOf(u"a.JPG"_s), MediaOptionKind::Picture);
        QCOMPARE(MediaOptionKindOf(u"b1.mp3"_s), MediaOptionKind::Sound);
        QCOMPARE(MediaOptionKindOf(u"苹果"_s), MediaOptionKind::Text);
        // The share of the panel, the longest option when smaller, at least 240.
        QCOMPARE(MediaOptionWidth(1000, 2, 300), 300);
        // 100 is lifted to 240, while 700 gives way to the share of 499.
        QCOMPARE(MediaOptionWidth(1000, 2, 100), 240);
        QCOMPARE(MediaOptionWidth(1000, 2, 700), 499);
        QCOMPARE(MediaOptionWidth(400, 4, 50), 99);
        // Two rows of two: the second row under the higher option of the
        // first, a lower option in the middle of its row.
        const QList<QRect> rects = MediaOptionRects({{80, 40}, {100, 80}, {80, 40}, {80, 40}}, 2, 250);
        // The first row is as high as its tallest option, 80, so the 40-high option is centred at
        // y 20; the second row starts at 80 + 10 = 90.
        QCOMPARE(rects, (QList<QRect>{QRect(0, 20, 80, 40), QRect(250, 0, 100, 80), QRect(0, 90, 80, 40),
                                      QRect(250, 90, 80, 40)}));
    }

    void passages()
    {
        // The first occurrence of each word only, in passage order; a missing word is skipped.
        const QString passage = u"小鸟飞，小鸟唱，花儿笑。"_s;
        // 小鸟 is first found at 0 and 花儿 at 8; spans follow the passage, not the key order, and 大象
        // is absent.
        QCOMPARE(UnderlinedWords(passage, u"花儿|小鸟|大象"_s),
                 (QList<QPair<qsizetype, qsizetype>>{{0, 2}, {8, 2}}));
        // Each run of seven underscores becomes two spaces, the answer and two spaces; the spans
        // point at the answers, indices 4 and 13 of the new text.
        const FilledPassage filled = FillPassage(u"春天_______了，花儿_______了。"_s, u"来|开"_s);
        QCOMPARE(filled.text, u"春天  来  了，花儿  开  了。"_s);
        QCOMPARE(filled.filled, (QList<QPair<qsizetype, qsizetype>>{{4, 1}, {13, 1}}));
        // With no answer, the run becomes four spaces.
        QCOMPARE(FillPassage(u"a_______b"_s, QString()).text, u"a    b"_s);
    }

    void freeAnswerHeights()
    {
        // "作文" and an empty text both get 400; any other text tested gets 100.
        QCOMPARE(FreeAnswerHeightB(u"作文"_s), 400);
        QCOMPARE(FreeAnswerHeightB(QString()), 400);
        QCOMPARE(FreeAnswerHeightB(u"我喜欢春天。"_s), 100);
    }

    void answerListAndExplanation()
    {
        // Bars between answers become full-width commas, and line breaks are kept.
        QCOMPARE(TableBAnswerList(u"第1题：天|地\n第2题：√|×|√"_s), u"第1题：天，地\n第2题：√，×，√"_s);
        QCOMPARE(ExplanationCaption(), u"试卷判断说明"_s);
        const QString text = ExplanationText();
        // The explanation separates its paragraphs with "\r\r"; only its start, one inner piece
        // and its end are checked.
        QVERIFY(text.startsWith(u"【特别说明】：\r\r1、"_s));
        QVERIFY(text.contains(u"\r\r 　请根据给出的答案"_s));
        QVERIFY(text.endsWith(u"再确定最后得分。"_s));
    }

    void printFonts()
    {
        QStringList captions;
        QList<int> sizes;
        for (const PrintFontEntry &entry : PrintFontEntries()) {
            captions.append(entry.caption);
            sizes.append(entry.size);
        }
        QCOMPARE(captions, (QStringList{u"采用默认字号"_s, QString(), u"采用较小字号"_s, u"采用小字号"_s, QString(),
                                        u"采用稍大字号"_s, u"采用大字号"_s}));
        // The two entries without a caption have size 0.
        QCOMPARE(sizes, (QList<int>{13, 0, 11, 9, 0, 15, 18}));
        // Each "﹏_" prints as "___", and the bracket is left as it is.
        QCOMPARE(PrintedText(u"春天﹏_了，(  )﹏_"_s), u"春天___了，(  )___"_s);
    }
};

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestMeasuredLayout)
#include "test_measuredlayout.moc"
