// Recognising characters with zinnia and the Tegaki model: each stroke's
// median line of the shipped stroke data, replayed as a pen path, has to be
// read back as its character.

#include "handwriting/HandwritingRecognizer.h"
#include "words/StrokeData.h"

#include "TestHelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The stroke data's box: 1024 units, y already turned down by the parser.
constexpr qreal StrokeBox = 1024;

QString strokeFile(const QString &character)
{
    return QStringLiteral(CHENDU_SOURCE_DIR) + u"/node_modules/hanzi-writer-data/"_s + character + u".json"_s;
}

// The character written along its medians, in a box of side `box`.
QList<PenStroke> penStrokes(const QString &character, qreal box = StrokeBox)
{
    const auto data = StrokeData::load(strokeFile(character));
    if (!data)
        return {};
    QList<PenStroke> strokes;
    for (const Stroke &stroke : data->strokes) {
        PenStroke pen;
        for (const QPointF &p : stroke.median)
            pen.append(p * (box / StrokeBox));
        strokes.append(pen);
    }
    return strokes;
}

QStringList characters(const QList<HandwritingCandidate> &candidates)
{
    QStringList result;
    for (const HandwritingCandidate &c : candidates)
        result.append(c.character);
    return result;
}

// The characters sample book 1 teaches ("字：天 tiān | …"), each once.
QStringList sampleBookOneCharacters()
{
    QFile file(QStringLiteral(CHENDU_SOURCE_DIR) + u"/sample/book1.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList result;
    static const QRegularExpression entry(u"^字：\\s*(\\S)"_s);
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch() && !result.contains(m.captured(1)))
            result.append(m.captured(1));
    }
    return result;
}

// The same strokes with a point every `step` units along them, as a mouse or a
// finger delivers them.
QList<PenStroke> densePath(const QList<PenStroke> &strokes, qreal step)
{
    QList<PenStroke> result;
    for (const PenStroke &stroke : strokes) {
        PenStroke dense{stroke.first()};
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            const QPointF d = stroke[i] - stroke[i - 1];
            const int n = std::max(1, int(std::hypot(d.x(), d.y()) / step));
            for (int k = 1; k <= n; ++k)
                dense.append(stroke[i - 1] + d * (qreal(k) / n));
        }
        result.append(dense);
    }
    return result;
}

QList<PenStroke> moved(QList<PenStroke> strokes, qreal scale, QPointF offset)
{
    for (PenStroke &stroke : strokes) {
        for (QPointF &p : stroke)
            p = p * scale + offset;
    }
    return strokes;
}

} // namespace

class TestHandwritingRecognizer : public QObject
{
    Q_OBJECT

private:
    HandwritingRecognizer m_recognizer;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_recognizer.isOpen(), qPrintable(m_recognizer.errorString()));
    }

    // The ten most frequent characters of written Chinese.
    void commonCharacters()
    {
        const QStringList common{u"的"_s, u"一"_s, u"是"_s, u"不"_s, u"了"_s,
                                 u"人"_s, u"我"_s, u"在"_s, u"有"_s, u"他"_s};
        QStringList missed;
        for (const QString &c : common) {
            const QList<PenStroke> strokes = penStrokes(c);
            QVERIFY2(!strokes.isEmpty(), qPrintable(u"no stroke data for "_s + c));
            const QStringList found = characters(m_recognizer.recognize(strokes, StrokeBox));
            if (!found.mid(0, 3).contains(c))
                missed.append(c + u" read as "_s + found.mid(0, 3).join(u' '));
        }
        QVERIFY2(missed.size() <= 1, qPrintable(missed.join(u", "_s)));
    }

    // Every character sample book 1 teaches; the rate is printed for the
    // record and must not fall.
    void sampleBookOne()
    {
        const QStringList all = sampleBookOneCharacters();
        QVERIFY(all.size() > 100);
        int first = 0;
        int topThree = 0;
        QStringList missed;
        for (const QString &c : all) {
            const QList<PenStroke> strokes = penStrokes(c);
            QVERIFY2(!strokes.isEmpty(), qPrintable(u"no stroke data for "_s + c));
            const QStringList found = characters(m_recognizer.recognize(strokes, StrokeBox));
            if (found.value(0) == c)
                ++first;
            if (found.mid(0, 3).contains(c))
                ++topThree;
            else
                missed.append(c);
        }
        qInfo("sample book 1: %d characters, %d read first, %d among the first three (%.1f %%); missed: %s",
              int(all.size()), first, topThree, 100.0 * topThree / all.size(), qPrintable(missed.join(u' ')));
        QVERIFY2(topThree >= 0.78 * all.size(), qPrintable(QString::number(topThree)));
    }

    // Where in the box and how large the child writes, and how densely the
    // pen reports, do not change what is read.
    void writing_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QList<PenStroke>>("strokes");
        QTest::addColumn<qreal>("box");
        const QString c = u"我"_s;
        const QList<PenStroke> full = penStrokes(c);
        QTest::addRow("filling the box") << c << full << StrokeBox;
        QTest::addRow("small in the top left corner") << c << moved(full, 0.3, QPointF(10, 10)) << StrokeBox;
        QTest::addRow("small in the bottom right corner") << c << moved(full, 0.4, QPointF(600, 580)) << StrokeBox;
        QTest::addRow("on a pad of 280 pixels") << c << penStrokes(c, 280) << qreal(280);
        QTest::addRow("a point every two units") << c << densePath(full, 2) << StrokeBox;
        QTest::addRow("a point every pixel, 280 pixel pad") << c << densePath(penStrokes(c, 280), 1) << qreal(280);
        const QString s = u"木"_s;
        QTest::addRow("木 small and dense") << s << densePath(moved(penStrokes(s), 0.35, QPointF(300, 40)), 3)
                                         << StrokeBox;
    }

    void writing()
    {
        QFETCH(QString, character);
        QFETCH(QList<PenStroke>, strokes);
        QFETCH(qreal, box);
        const QList<HandwritingCandidate> found = m_recognizer.recognize(strokes, box);
        QCOMPARE(found.value(0).character, character);
    }

    void candidatesBestFirst_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::addRow("the pad's row") << int(HandwritingRecognizer::MaxCandidates) << 10;
        QTest::addRow("three") << 3 << 3;
        QTest::addRow("one") << 1 << 1;
        QTest::addRow("none asked") << 0 << 0;
    }

    void candidatesBestFirst()
    {
        QFETCH(int, count);
        QFETCH(int, expected);
        const QList<HandwritingCandidate> found = m_recognizer.recognize(penStrokes(u"我"_s), StrokeBox, count);
        QCOMPARE(found.size(), expected);
        QStringList seen;
        for (qsizetype i = 0; i < found.size(); ++i) {
            QVERIFY(!found[i].character.isEmpty());
            QVERIFY2(!seen.contains(found[i].character), qPrintable(found[i].character));
            seen.append(found[i].character);
            if (i > 0)
                QVERIFY(found[i - 1].score >= found[i].score);
        }
        if (expected > 0)
            QCOMPARE(found[0].character, u"我"_s);
    }

    // After every stroke the pad asks again: the first strokes of a
    // character are read as what they look like so far.
    void partialCharacter()
    {
        const QList<PenStroke> tian = penStrokes(u"天"_s);
        QCOMPARE(characters(m_recognizer.recognize(tian.mid(0, 1), StrokeBox)).value(0), u"一"_s);
        QCOMPARE(characters(m_recognizer.recognize(tian.mid(0, 2), StrokeBox)).value(0), u"二"_s);
    }

    // A tap is a dot: a stroke of one point.
    void dots()
    {
        QList<PenStroke> strokes = penStrokes(u"主"_s);
        strokes[0] = PenStroke{strokes[0].constFirst()};
        const QStringList found = characters(m_recognizer.recognize(strokes, StrokeBox));
        QVERIFY2(found.mid(0, 3).contains(u"主"_s), qPrintable(found.join(u' ')));
        QVERIFY(!m_recognizer.recognize({PenStroke{QPointF(500, 500)}}, StrokeBox).isEmpty());
    }

    void nothingWritten_data()
    {
        QTest::addColumn<QList<PenStroke>>("strokes");
        QTest::addColumn<qreal>("box");
        QTest::addRow("no strokes") << QList<PenStroke>() << StrokeBox;
        QTest::addRow("empty strokes") << QList<PenStroke>{PenStroke(), PenStroke()} << StrokeBox;
        QTest::addRow("no box") << penStrokes(u"天"_s) << qreal(0);
    }

    void nothingWritten()
    {
        QFETCH(QList<PenStroke>, strokes);
        QFETCH(qreal, box);
        QVERIFY(m_recognizer.recognize(strokes, box).isEmpty());
    }

    void missingModel()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"handwriting-zh_CN.model"_s);
        const HandwritingRecognizer recognizer(path);
        QVERIFY(!recognizer.isOpen());
        QVERIFY2(recognizer.errorString().startsWith(path), qPrintable(recognizer.errorString()));
        QVERIFY(recognizer.recognize(penStrokes(u"天"_s), StrokeBox).isEmpty());

        const QString broken = writeFile(dir.path(), u"broken.model"_s, "not a model");
        QVERIFY(!HandwritingRecognizer(broken).isOpen());
    }
};

QTEST_GUILESS_MAIN(TestHandwritingRecognizer)
#include "test_handwritingrecognizer.moc"
