// The layout arithmetic of family-A papers: blank boxes by the fixed-cell
// rule, text and picture places, choice panels and options, linking labels,
// the dictation and free boxes, the floating buttons and the time text.
#include "exams/PaperLayout.h"
#include "exams/QuestionKind.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPaperLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected pixels equal points × 4/3 rounded to nearest: 20 gives 26.67, so 27; 16 gives
    // 21.33, so 21.
    void emPixels_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::addRow("20") << 20 << 27;
        QTest::addRow("18") << 18 << 24;
        QTest::addRow("16") << 16 << 21;
        QTest::addRow("9") << 9 << 12;
    }
    void emPixels()
    {
        QFETCH(int, points);
        QFETCH(int, pixels);
        QCOMPARE(EmPixels(points), pixels);
    }

    void displayText()
    {
        // "\r\n" becomes one "\n", not two, and a lone "\r" also becomes "\n".
        QCOMPARE(DisplayText(u"a\r\nb\rc\nd"_s), u"a\nb\nc\nd"_s);
    }

    void fixedCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("secondLine");
        QTest::addColumn<QList<QPoint>>("boxes");
        // Each expected box sits one em cell after the start of its marker; in the first row the
        // brackets start at columns 1 and 6, so the boxes are at 100 + 2 × 27 = 154 and 100 + 7 ×
        // 27 = 289.
        const QString bracket = QString::fromUtf16(kBracketMarker);
        // Text at (100, 200), em 27.
        QTest::addRow("two on one line") << u"天（　　）地（　　）"_s << bracket << 540 << false
                                         << QList<QPoint>{{154, 200}, {289, 200}};
        // The column count restarts after the break: a bracket at column 0 gives a box at column
        // 1, x 127, one line down at y 227.
        QTest::addRow("after a line break") << u"春天\n（　　）来了"_s << bracket << 540 << false
                                            << QList<QPoint>{{127, 227}};
        // Three breaks give row 3, y 200 + 81, and the box is at column 2.
        QTest::addRow("three line breaks before")
            << u"一\n二\n三\n四（　　）"_s << bracket << 540 << false << QList<QPoint>{{154, 281}};
        // Width 135 holds five cells, so the box's column 7 wraps to row 1, column 2: (154, 227).
        QTest::addRow("column past the line wraps") << u"一二三四五六（　　）"_s << bracket << 135 << false
                                                    << QList<QPoint>{{154, 227}};
        // Column 11 passes two rows of five and lands on row 2, column 1.
        QTest::addRow("column past two lines") << u"一二三四五六七八九十（　　）"_s << bracket << 135 << false
                                               << QList<QPoint>{{127, 254}};
        // Five brackets, yet only the first four get boxes, at columns 1, 5, 9 and 13.
        QTest::addRow("at most four")
            << u"（　　）（　　）（　　）（　　）（　　）"_s << bracket << 810 << false
            << QList<QPoint>{{127, 200}, {235, 200}, {343, 200}, {451, 200}};
        // The low-line boxes land at columns 2 and 5.
        QTest::addRow("low lines") << u"天＿＿地＿＿"_s << QString::fromUtf16(kLowLineMarker) << 540 << false
                                   << QList<QPoint>{{154, 200}, {235, 200}};
        QTest::addRow("no marker") << u"天地人"_s << bracket << 540 << false << QList<QPoint>{};
        // With secondLine, counting starts after the first break, so columns restart at 0; the
        // boxes lie 2 pixels below a plain second line, at y 229.
        QTest::addRow("type 9: second line, from the first break")
            << u"tiān kōng\n（　　）（　　）"_s << bracket << 540 << true
            << QList<QPoint>{{127, 229}, {235, 229}};
    }
    void fixedCells()
    {
        QFETCH(QString, text);
        QFETCH(QString, marker);
        QFETCH(int, width);
        QFETCH(bool, secondLine);
        QFETCH(QList<QPoint>, boxes);
        QCOMPARE(FixedCellBoxes(text, marker, QPoint(100, 200), width, 27, secondLine), boxes);
    }

    // Lines drawn further apart than an em: rows follow the lines, columns the em.
    void fixedCellsOnWiderLines()
    {
        const QString bracket = QString::fromUtf16(kBracketMarker);
        // The last argument, 36, sets the row step, so column 2 on row 1 is (54, 36).
        QCOMPARE(FixedCellBoxes(u"一\n二（　　）"_s, bracket, QPoint(0, 0), 540, 27, false, 36),
                 QList<QPoint>{QPoint(54, 36)});
        // A wrap to row 1 also steps by 36.
        QCOMPARE(FixedCellBoxes(u"一二三四五六（　　）"_s, bracket, QPoint(0, 0), 135, 27, false, 36),
                 QList<QPoint>{QPoint(54, 36)});
        // The 2-pixel drop of the second line is added to 36, giving y 38.
        QCOMPARE(FixedCellBoxes(u"pinyin\n（　　）"_s, bracket, QPoint(0, 0), 540, 27, true, 36),
                 QList<QPoint>{QPoint(27, 38)});
    }

    void boxWidth()
    {
        // Both cases give one em more than the answer's characters: two characters give 81, one
        // gives 54.
        QCOMPARE(BlankBoxWidth(27, u"天空"_s), 81);
        QCOMPARE(BlankBoxWidth(27, u"√"_s), 54);
    }

    void picturePlace_data()
    {
        QTest::addColumn<QString>("item11");
        QTest::addColumn<bool>("hasPicture");
        QTest::addColumn<int>("place");
        QTest::addRow("left") << u"left"_s << true << int(PicturePlace::Left);
        // Spaces are trimmed and case is ignored.
        QTest::addRow("Right with spaces") << u" Right "_s << true << int(PicturePlace::Right);
        QTest::addRow("top") << u"top"_s << true << int(PicturePlace::Top);
        QTest::addRow("bottom") << u"bottom"_s << true << int(PicturePlace::Bottom);
        // Without a picture, every place gives None; an unknown word gives None too.
        QTest::addRow("no picture") << u"left"_s << false << int(PicturePlace::None);
        QTest::addRow("unknown place") << u"middle"_s << true << int(PicturePlace::None);
    }
    void picturePlace()
    {
        QFETCH(QString, item11);
        QFETCH(bool, hasPicture);
        QFETCH(int, place);
        QCOMPARE(int(PicturePlaceOf(item11, hasPicture)), place);
    }

    void textAndPicture_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("choice");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QPoint>("text");
        // Without a picture, the text starts at 2 em, 20 below the heading bottom, and is 980
        // wide.
        QTest::addColumn<int>("textWidth");
        // Paper 1000 wide, 2 em = 54, heading bottom 100, picture 120 × 80, text 30 high.
        QTest::addRow("none") << int(PicturePlace::None) << false << QRect() << QPoint(54, 120) << 980;
        // A left picture starts at x 10, 20 below the heading; the text starts 10 past its right
        // edge, at 140, and is 840 wide, or 855 for a choice.
        QTest::addRow("left") << int(PicturePlace::Left) << false << QRect(10, 120, 120, 80) << QPoint(140, 120)
                              << 840;
        QTest::addRow("left, choice") << int(PicturePlace::Left) << true << QRect(10, 120, 120, 80)
                                      << QPoint(140, 120) << 855;
        // A right picture ends 30 before the paper edge, at x 850.
        QTest::addRow("right") << int(PicturePlace::Right) << false << QRect(850, 120, 120, 80) << QPoint(54, 120)
                               << 840;
        // A top picture pushes the text to 20 below its bottom: 120 + 80 + 20 = 220.
        QTest::addRow("top") << int(PicturePlace::Top) << false << QRect(54, 120, 120, 80) << QPoint(54, 220)
                             << 840;
        // A bottom picture starts 10 below the 30-high text, at 120 + 30 + 10 = 160, and leaves
        // the text 990 wide.
        QTest::addRow("bottom") << int(PicturePlace::Bottom) << false << QRect(54, 160, 120, 80)
                                << QPoint(54, 120) << 990;
    }
    void textAndPicture()
    {
        QFETCH(int, place);
        QFETCH(bool, choice);
        QFETCH(QRect, picture);
        QFETCH(QPoint, text);
        QFETCH(int, textWidth);
        BlockMetrics metrics;
        metrics.paperWidth = 1000;
        metrics.twoEm = 54;
        metrics.headingBottom = 100;
        metrics.picture = QSize(120, 80);
        metrics.textHeight = 30;
        metrics.choice = choice;
        const TextAndPicture placed = PlaceTextAndPicture(PicturePlace(place), metrics);
        QCOMPARE(placed.picture, picture);
        QCOMPARE(placed.text, text);
        QCOMPARE(placed.textWidth, textWidth);
    }

    void choicePanel_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("oneRowType");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<int>("panelLeft");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("top");
        // The panel starts 10 below whichever of text bottom and picture bottom is lower; without
        // a picture that gives 160, and the width is 916 unless the text is wider.
        QTest::addColumn<int>("width");
        // Paper 1000 wide, text bottom 150.
        QTest::addRow("no picture") << int(PicturePlace::None) << false << QRect() << 54 << 300 << 160 << 916;
        QTest::addRow("no picture, text wider") << int(PicturePlace::None) << false << QRect() << 54 << 950 << 160
                                                << 950;
        // A one-row type starts 20 below the text instead of 10.
        QTest::addRow("one-row type") << int(PicturePlace::None) << true << QRect() << 54 << 300 << 170 << 916;
        QTest::addRow("top") << int(PicturePlace::Top) << false << QRect(54, 120, 120, 80) << 54 << 300 << 210
                             << 916;
        // A right picture limits the panel to its left edge: 850 - 54 = 796.
        QTest::addRow("right") << int(PicturePlace::Right) << false << QRect(850, 120, 120, 80) << 54 << 300 << 210
                               << 796;
        // A left picture moves the panel to x 140 and narrows it to 740.
        QTest::addRow("left") << int(PicturePlace::Left) << false << QRect(10, 120, 120, 80) << 140 << 300 << 210
                              << 740;
        // This picture ends at 140, above the text bottom of 150, so the panel follows the text.
        QTest::addRow("right, text reaching lower") << int(PicturePlace::Right) << false << QRect(850, 100, 120, 40)
                                                    << 54 << 300 << 160 << 796;
        // A bottom picture does not move the panel top.
        QTest::addRow("bottom") << int(PicturePlace::Bottom) << false << QRect(54, 160, 120, 80) << 54 << 300
                                << 160 << 916;
    }
    void choicePanel()
    {
        QFETCH(int, place);
        QFETCH(bool, oneRowType);
        QFETCH(QRect, picture);
        QFETCH(int, panelLeft);
        QFETCH(int, textWidth);
        QFETCH(int, top);
        QFETCH(int, width);
        QCOMPARE(ChoicePanelTop(PicturePlace(place), oneRowType, picture, 150), top);
        QCOMPARE(ChoicePanelWidth(PicturePlace(place), 1000, panelLeft, picture, textWidth), width);
    }

    void oneRowRule_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("oneRow");
        // Only a top picture allows one row, and only while each option, including a fourth, has
        // at most nine characters.
        QTest::addRow("top, short options") << int(PicturePlace::Top) << QStringList{u"天"_s, u"地"_s, u"人"_s}
                                            << true;
        QTest::addRow("top, nine characters")
            << int(PicturePlace::Top) << QStringList{u"一二三四五六七八九"_s, u"地"_s} << true;
        QTest::addRow("top, ten characters")
            << int(PicturePlace::Top) << QStringList{u"天"_s, u"一二三四五六七八九十"_s} << false;
        QTest::addRow("D counts too") << int(PicturePlace::Top)
                                      << QStringList{u"a"_s, u"b"_s, u"c"_s, u"一二三四五六七八九十"_s} << false;
        QTest::addRow("left, short options") << int(PicturePlace::Left) << QStringList{u"天"_s, u"地"_s} << false;
        QTest::addRow("no picture") << int(PicturePlace::None) << QStringList{u"天"_s, u"地"_s} << false;
    }
    void oneRowRule()
    {
        QFETCH(int, place);
        QFETCH(QStringList, options);
        QFETCH(bool, oneRow);
        QCOMPARE(SingleChoiceInOneRow(PicturePlace(place), options), oneRow);
    }

    // Which pictures the paper windows centre in the window: wide ones of a
    // single choice above or below the text, any of a multiple choice or a
    // free answer below it; table A and B number these types apart.
    void centredPictures_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("centred");
        const int a = int(TypeTable::A);
        const int b = int(TypeTable::B);
        const int top = int(PicturePlace::Top);
        const int bottom = int(PicturePlace::Bottom);
        const int left = int(PicturePlace::Left);
        // Single choices centre from width 800 up; 799, or a left picture, does not.
        QTest::addRow("A single, 800 on top") << a << 2 << top << 800 << true;
        QTest::addRow("A single in a row, 900 below") << a << 4 << bottom << 900 << true;
        QTest::addRow("A single, 799 on top") << a << 2 << top << 799 << false;
        QTest::addRow("A single, 900 left") << a << 2 << left << 900 << false;
        QTest::addRow("A multiple, small below") << a << 3 << bottom << 100 << true;
        QTest::addRow("A multiple, wide on top") << a << 5 << top << 900 << false;
        QTest::addRow("A free answer below") << a << 11 << bottom << 100 << true;
        QTest::addRow("A fill-in, wide on top") << a << 1 << top << 900 << false;
        // B 3, 4 and 9 centre; B 2 and 11 do not, though the same numbers may in table A.
        QTest::addRow("B media choice, 800 below") << b << 3 << bottom << 800 << true;
        QTest::addRow("B 2 is no choice") << b << 2 << top << 900 << false;
        QTest::addRow("B multiple below") << b << 4 << bottom << 100 << true;
        QTest::addRow("B free answer below") << b << 9 << bottom << 100 << true;
        QTest::addRow("B 11 is no free answer") << b << 11 << bottom << 100 << false;
    }
    void centredPictures()
    {
        QFETCH(int, table);
        QFETCH(int, type);
        QFETCH(int, place);
        QFETCH(int, width);
        QFETCH(bool, centred);
        QCOMPARE(PictureCentredInWindow(KindOf(TypeTable(table), type), PicturePlace(place), width), centred);
    }

    // Printed pages end before a control they would cut, unless it is
    // higher than a page.
    void pageTops_data()
    {
        using Spans = QList<QPair<int, int>>;
        QTest::addColumn<Spans>("controls");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("tops");
        // A control that starts exactly at a break, like (100, 190), is not cut.
        QTest::addRow("nothing cut") << Spans{{0, 90}, {100, 190}} << 250 << QList<int>{0, 100, 200};
        // The break at 100 would cut (80, 160), so the second page starts at 80; the next break,
        // 180, cuts nothing, and 280 passes the height of 250.
        QTest::addRow("a picture across the break") << Spans{{0, 60}, {80, 160}} << 250 << QList<int>{0, 80, 180};
        // Both controls cross 100, and the page moves to the earlier start, 70.
        QTest::addRow("moved before the highest cut") << Spans{{70, 120}, {90, 110}} << 200 << QList<int>{0, 70, 170};
        // (0, 250) is taller than the page of 100, so the breaks stay at 100 and 200.
        QTest::addRow("higher than a page") << Spans{{0, 250}} << 250 << QList<int>{0, 100, 200};
        // A height of 0 gives no page, not even one at 0.
        QTest::addRow("empty paper") << Spans{} << 0 << QList<int>{};
    }
    void pageTops()
    {
        using Spans = QList<QPair<int, int>>;
        QFETCH(Spans, controls);
        QFETCH(int, height);
        QFETCH(QList<int>, tops);
        QCOMPARE(PageTops(controls, height, 100), tops);
    }

    void options()
    {
        // The option height is the font size plus 18.
        QCOMPARE(OptionHeight(24), 42);
        // The index maps to a letter starting at A, so 5 gives F.
        QCOMPARE(OptionCaption(0, u"天"_s), u"(A):天"_s);
        QCOMPARE(OptionCaption(5, u"云"_s), u"(F):云"_s);

        // Listed options are 42 high and stacked 52 apart.
        const QList<QRect> listed = ListedOptions(3, 300, 42);
        QCOMPARE(listed, (QList<QRect>{{0, 0, 300, 42}, {0, 52, 300, 42}, {0, 104, 300, 42}}));
        // The panel adds 10 to the width and 2 below the last option: 104 + 42 + 2 = 148.
        QCOMPARE(OptionsPanelSize(listed, 300), QSize(310, 148));

        // In a row, each caption takes 24 per character (120 and 144); the first starts at 48 and
        // the next starts where the previous one ends.
        const QList<QRect> row = OptionsInRow({u"(A):天"_s, u"(B):地上"_s}, 24, 42);
        QCOMPARE(row, (QList<QRect>{{48, 0, 120, 42}, {168, 0, 144, 42}}));
        // The panel is the row's end, 312, plus 10, unless the given minimum is wider.
        QCOMPARE(OptionsPanelSize(row, 100), QSize(322, 44));
        QCOMPARE(OptionsPanelSize(row, 500), QSize(500, 44));

        // A fixed width makes each option 150 wide and puts the second at 48 + 150.
        const QList<QRect> fixed = OptionsInRow({u"(A):天"_s, u"(B):地上"_s}, 24, 42, 150);
        QCOMPARE(fixed, (QList<QRect>{{48, 0, 150, 42}, {198, 0, 150, 42}}));
    }

    void linking()
    {
        // Label 1 gets two ideographic spaces in front; label 4 gets none.
        QCOMPARE(LinkingLabelCaption(1, u"春"_s), u"　　(1) 春"_s);
        QCOMPARE(LinkingLabelCaption(4, u"秋"_s), u"(4) 秋"_s);
        // (3) is the widest on the left: the right column keeps 120 from it.
        const LinkingLayout layout = LayOutLinking({{150, 30}, {100, 30}, {180, 30}, {90, 30}});
        // Labels go left and right in pairs; the right column starts at 10 + 180 + 120, rows step
        // 58 from y 10, and the panel ends 20 below the last row: 68 + 30 + 20 = 118.
        QCOMPARE(layout.labels,
                 (QList<QRect>{{10, 10, 150, 30}, {310, 10, 100, 30}, {10, 68, 180, 30}, {310, 68, 90, 30}}));
        QCOMPARE(layout.panelHeight, 118);
        // The clear button is 100 by 42 and vertically centred in the panel: (118 - 42) / 2 = 38.
        QCOMPARE(layout.clearButton, QRect(490, 38, 100, 42));

        // Eight labels make four rows: the last at y 10 + 3 × 58 = 184, the right column at 10 +
        // 100 + 120 = 230, and the panel height 184 + 30 + 20 = 234.
        const LinkingLayout eight = LayOutLinking(QList<QSize>(8, QSize(100, 30)));
        QCOMPARE(eight.labels.size(), 8);
        QCOMPARE(eight.labels[6].topLeft(), QPoint(10, 184));
        QCOMPARE(eight.labels[7].topLeft(), QPoint(230, 184));
        QCOMPARE(eight.panelHeight, 234);
    }

    void dictationBox()
    {
        // The box is 20 below the given 100, as high as the given 36, and 120 wide, five times the
        // font size 24.
        QCOMPARE(DictationBox(27, 100, 24, 36, u"秋天"_s), QRect(64, 120, 120, 36));
    }

    void freeBox_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QPoint>("text");
        // Each box is 108 high, four em; without a side picture it is 716 wide, and it starts 20
        // below whichever of text bottom and picture bottom is lower.
        QTest::addColumn<QRect>("box");
        // Paper and window 1000 wide, text bottom 150.
        QTest::addRow("none") << int(PicturePlace::None) << QRect() << QPoint(54, 120) << QRect(54, 170, 716, 108);
        // Beside a left picture, the box starts at the text's x, 20 below the picture, and reaches
        // 10 from the paper edge: 1000 - 140 - 10 = 850.
        QTest::addRow("left") << int(PicturePlace::Left) << QRect(10, 120, 120, 80) << QPoint(140, 120)
                              << QRect(140, 220, 850, 108);
        // A right picture ends the box at the picture's left edge, 850.
        QTest::addRow("right") << int(PicturePlace::Right) << QRect(850, 120, 120, 80) << QPoint(54, 120)
                               << QRect(54, 220, 796, 108);
        // The top picture's bottom, 200, is lower than the text bottom, 150, so the box starts at
        // 220.
        QTest::addRow("top") << int(PicturePlace::Top) << QRect(54, 120, 120, 80) << QPoint(54, 220)
                             << QRect(54, 220, 716, 108);
        // A bottom picture is ignored for the box's top.
        QTest::addRow("bottom") << int(PicturePlace::Bottom) << QRect(54, 160, 120, 80) << QPoint(54, 120)
                                << QRect(54, 170, 716, 108);
    }
    void freeBox()
    {
        QFETCH(int, place);
        QFETCH(QRect, picture);
        QFETCH(QPoint, text);
        QFETCH(QRect, box);
        QCOMPARE(FreeAnswerBox(PicturePlace(place), 1000, 1000, picture, text, 150), box);
    }

    // The text bottom, 250, is lower than the picture's, 200, so the box starts at 270.
    void freeBoxUnderTextBelowPicture()
    {
        // A picture on top, the text under it: the box goes under the text.
        QCOMPARE(FreeAnswerBox(PicturePlace::Top, 1000, 1000, QRect(54, 120, 120, 80), QPoint(54, 220), 250),
                 QRect(54, 270, 716, 108));
    }

    void floatingButtons_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<QList<int>>("lefts");
        // Each list gives the lefts of four buttons, 93, 84, 78 and 92 wide, on a paper 1000 wide;
        // each left is smaller than the one before, and a 1024 screen places every button further
        // right than a 1280 screen does.
        QTest::addRow("wide screen") << 1280 << QList<int>{875, 771, 673, 561};
        QTest::addRow("1024 wide") << 1024 << QList<int>{900, 808, 722, 622};
    }
    void floatingButtons()
    {
        QFETCH(int, screenWidth);
        QFETCH(QList<int>, lefts);
        QCOMPARE(FloatingButtonLefts(1000, screenWidth, {93, 84, 78, 92}), lefts);
    }

    void elapsedTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Minutes and seconds each take two digits, and minutes wrap at 100, so 6000 seconds shows
        // 00分00秒 and 6075 shows 01分15秒.
        QTest::addRow("start") << 0 << u"用时：00分00秒"_s;
        QTest::addRow("75 seconds") << 75 << u"用时：01分15秒"_s;
        QTest::addRow("9:59") << 599 << u"用时：09分59秒"_s;
        QTest::addRow("100 minutes") << 6000 << u"用时：00分00秒"_s;
        QTest::addRow("101:15") << 6075 << u"用时：01分15秒"_s;
    }
    void elapsedTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(ElapsedTimeText(seconds), text);
    }
};

// Creates only a QCoreApplication, so the tests need no GUI.
QTEST_GUILESS_MAIN(TestPaperLayout)
#include "test_paperlayout.moc"
