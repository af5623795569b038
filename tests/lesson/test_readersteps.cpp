// The steps of the reader's "缩放与变速" menu: zoom in and out from a zoom,
// the tooltip's size within its limits and back to its default, and the
// speed factor compounding step on step.
#include "lesson/ReaderSteps.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestReaderSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoom_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("steps"); // + in, - out
        QTest::addColumn<int>("zoom");
        QTest::addRow("nothing") << 100 << QString() << 100;
        QTest::addRow("in from 100") << 100 << u"+"_s << 110;
        QTest::addRow("out from 100") << 100 << u"-"_s << 90;
        QTest::addRow("in and out round down, not back") << 62 << u"+-"_s << 61;
        QTest::addRow("three in, each from the last") << 100 << u"+++"_s << 133;
        QTest::addRow("two out") << 32 << u"--"_s << 25;
    }
    void zoom()
    {
        QFETCH(int, start);
        QFETCH(QString, steps);
        ReaderSteps reader;
        QCOMPARE(reader.zoomPercent(), 100);
        reader.setZoomPercent(start);
        for (const QChar step : steps)
            step == u'+' ? reader.zoomIn() : reader.zoomOut();
        QTEST(reader.zoomPercent(), "zoom");
    }

    void tooltip_data()
    {
        QTest::addColumn<int>("defaultSize");
        QTest::addColumn<QString>("steps"); // > larger, < smaller, = default
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("refused");
        QTest::addRow("one larger") << 12 << u">"_s << 13 << 0;
        QTest::addRow("one smaller") << 14 << u"<"_s << 13 << 0;
        QTest::addRow("up to the largest, then refused") << 58 << u">>>"_s << 60 << 1;
        QTest::addRow("down to the smallest, then refused") << 7 << u"<<<"_s << 6 << 2;
        QTest::addRow("refused at the largest, smaller still works") << 60 << u"><"_s << 59 << 1;
        QTest::addRow("back to the default") << 12 << u">>>="_s << 12 << 0;
        QTest::addRow("the default after the smallest") << 15 << u"<<<<<<<<<<=<"_s << 14 << 1;
    }
    void tooltip()
    {
        QFETCH(int, defaultSize);
        QFETCH(QString, steps);
        ReaderSteps reader(defaultSize);
        QCOMPARE(reader.tooltipSize(), defaultSize);
        int refused = 0;
        for (const QChar step : steps) {
            if (step == u'=')
                reader.defaultTooltip();
            else if (!(step == u'>' ? reader.largerTooltip() : reader.smallerTooltip()))
                ++refused;
        }
        QTEST(reader.tooltipSize(), "size");
        QTEST(refused, "refused");
        QCOMPARE(reader.defaultTooltipSize(), defaultSize);
    }

    void speed_data()
    {
        QTest::addColumn<QString>("steps"); // f faster, s slower, n normal
        QTest::addColumn<double>("factor");
        QTest::addRow("normal") << QString() << 1.0;
        QTest::addRow("three faster compound") << u"fff"_s << 1.331;
        QTest::addRow("faster then slower is not normal") << u"fs"_s << 0.99;
        QTest::addRow("two slower") << u"ss"_s << 0.81;
        QTest::addRow("normal after steps") << u"fffsn"_s << 1.0;
        QTest::addRow("steps after normal") << u"ssnf"_s << 1.1;
    }
    void speed()
    {
        QFETCH(QString, steps);
        QFETCH(double, factor);
        ReaderSteps reader;
        for (const QChar step : steps) {
            if (step == u'f')
                reader.faster();
            else if (step == u's')
                reader.slower();
            else
                reader.normalSpeed();
        }
        QVERIFY2(qAbs(reader.speedFactor() - factor) < 1e-9, qPrintable(QString::number(reader.speedFactor(), 'g', 17)));
    }
};

QTEST_MAIN(TestReaderSteps)
#include "test_readersteps.moc"
