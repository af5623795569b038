// Family-B blank boxes measured on a real font: the box sits over its marker
// on the first line, after a wrap and after a line break, at two font sizes.
// Han characters are one em wide in the CJK fonts, so where a line wraps and
// where a marker stands can be worked out by counting; the layout of the
// text widget must agree.

#include "SampleWindow.h"

#include "exams/MeasuredLayout.h"
#include "exams/PaperLayout.h"
#include "exams/ui/WrappedText.h"

#include <QFontMetrics>
#include <QTest>

using namespace Qt::StringLiterals;

class TestMeasuredBlanks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void boxOverMarker_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("cellsBefore"); // Han characters before the marker on its line
        QTest::addColumn<int>("line");
        for (int points : {15, 19}) {
            const QString size = QString::number(points) + u" pt "_s;
            // The text is 10 em wide: ten Han characters a line.
            QTest::addRow("%s", qPrintable(size + u"bracket on the first line"_s))
                << points << u"春天来了(  )开了。"_s << QString::fromUtf16(kHalfBracketMarker) << 4 << 0;
            QTest::addRow("%s", qPrintable(size + u"bracket after a wrap"_s))
                << points << u"一二三四五六七八九十春天(  )。"_s << QString::fromUtf16(kHalfBracketMarker) << 2 << 1;
            QTest::addRow("%s", qPrintable(size + u"wavy line after a line break"_s))
                << points << u"春天\n小鸟﹏_唱歌。"_s << QString::fromUtf16(kWavyLineMarker) << 2 << 1;
            QTest::addRow("%s", qPrintable(size + u"wavy line after a break and a wrap"_s))
                << points << u"读一读\n一二三四五六七八九十一二三﹏_"_s << QString::fromUtf16(kWavyLineMarker) << 3 << 2;
        }
    }
    void boxOverMarker()
    {
        QFETCH(int, points);
        QFETCH(QString, text);
        QFETCH(QString, marker);
        QFETCH(int, cellsBefore);
        QFETCH(int, line);
        QFont font(u"宋体"_s);
        font.setPixelSize(EmPixels(points));
        const QFontMetrics metrics(font);
        const int em = metrics.horizontalAdvance(u'春');
        QCOMPARE(metrics.horizontalAdvance(u"一二三四五"_s), 5 * em); // the counting holds for this font
        WrappedText label(text, font, 10 * em + em / 2);
        const QPoint topLeft(40, 100);
        const QList<QRect> boxes = MeasuredBlankBoxes(text, marker, {u"花儿"_s}, topLeft, label);
        QCOMPARE(boxes.size(), 1);
        const QRect box = boxes.first();
        const bool bracket = marker.startsWith(u'(');
        const int s = metrics.horizontalAdvance(u's');
        // Over the marker's first character's right edge; a bracket's box one "s" back inside it.
        const int markerEnd = cellsBefore * em + metrics.horizontalAdvance(marker.at(0));
        QVERIFY2(qAbs(box.x() - (topLeft.x() + markerEnd - (bracket ? s : 0))) <= 1,
                 qPrintable(QString::number(box.x())));
        QCOMPARE(box.y(), topLeft.y() + line * metrics.lineSpacing());
        QCOMPARE(box.height(), metrics.lineSpacing());
        QCOMPARE(box.width(), bracket ? metrics.horizontalAdvance(u"花儿   "_s) : 2 * em + 2 * s);
        QCOMPARE(label.lineCount(), text.count(u'\n') + 1 + (line > text.count(u'\n') ? 1 : 0));
    }
};

QTEST_MAIN(TestMeasuredBlanks)
#include "test_measuredblanks.moc"
