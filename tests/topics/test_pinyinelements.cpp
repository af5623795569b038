/*
 * Checks the pinyin element table against the textbook. It covers the 63 names in order with the
 * letters ɑ and ɡ, each element's word, readings and spoken text, the count per kind, and where
 * WithToneMark puts the tone. The spelled helper strips tone marks and maps ɑ, ɡ and ü to a, g and
 * u, so an element, its example syllable and its word reading can be compared by letters alone.
 * The tests run without an application object.
 */
#include "topics/PinyinElements.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Pinyin without tone marks, with the plain a and g, and ü written u (as after
// j, q, x and y): what a syllable spells.
QString spelled(QString text)
{
    // marked and plain run in parallel: each vowel appears in its four tones, and a character at
    // some position in marked becomes the character at the same position in plain.
    static const QString marked = u"āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜ"_s;
    static const QString plain = u"aaaaooooeeeeiiiiuuuuüüüü"_s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = marked.indexOf(text[i]);
        if (at >= 0)
            text[i] = plain[at];
    }
    // The replacements then fold the textbook letters, so yuɑn, yuán and yuan all spell yuan, and
    // nǚ becomes nu.
    return text.replace(u'ɑ', u'a').replace(u'ɡ', u'g').replace(u'ü', u'u');
}

} // namespace

// The elements of the pinyin animation: their order, the textbook letters in
// their names, and what each animation shows and says.
class TestPinyinElements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsTheSixtyThreeInOrder()
    {
        // The list holds the kinds in groups of 6, 23, 8, 1, 5, 4 and 16, adding up to 63,
        // matching the per-kind counts checked below.
        const QStringList expected = {
            u"ɑ"_s,   u"o"_s,   u"e"_s,   u"i"_s,   u"u"_s,    u"ü"_s,   u"y"_s,   u"w"_s,   u"b"_s,   u"p"_s,
            u"m"_s,   u"f"_s,   u"d"_s,   u"t"_s,   u"n"_s,    u"l"_s,   u"ɡ"_s,   u"k"_s,   u"h"_s,   u"j"_s,
            u"q"_s,   u"x"_s,   u"z"_s,   u"c"_s,   u"s"_s,    u"zh"_s,  u"ch"_s,  u"sh"_s,  u"r"_s,   u"ɑi"_s,
            u"ei"_s,  u"ui"_s,  u"ɑo"_s,  u"ou"_s,  u"iu"_s,   u"ie"_s,  u"üe"_s,  u"er"_s,  u"ɑn"_s,  u"en"_s,
            u"in"_s,  u"un"_s,  u"ün"_s,  u"ɑnɡ"_s, u"enɡ"_s,  u"inɡ"_s, u"onɡ"_s, u"zhi"_s, u"chi"_s, u"shi"_s,
            u"ri"_s,  u"zi"_s,  u"ci"_s,  u"si"_s,  u"yi"_s,   u"wu"_s,  u"yu"_s,  u"ye"_s,  u"yue"_s, u"yuɑn"_s,
            u"yin"_s, u"yun"_s, u"yinɡ"_s};
        QCOMPARE(PinyinElementNames(), expected);
        // The textbook letters, not a and g.
        QCOMPARE(PinyinElementNames().first().at(0).unicode(), 0x0251);
        QCOMPARE(PinyinElementNames().at(16).at(0).unicode(), 0x0261);
        // Neither plain a nor plain g appears in any name.
        QVERIFY(!PinyinElementNames().join(QString()).contains(u'a'));
        QVERIFY(!PinyinElementNames().join(QString()).contains(u'g'));
    }

    void everyElementHasItsLesson()
    {
        // Spoken text is lowercase letters plus a tone digit from 1 to 5, with several such
        // syllables joined by ", ".
        static const QRegularExpression toneNumbers(u"^[a-z]+[1-5](, [a-z]+[1-5])*$"_s);
        for (const PinyinElement &element : PinyinElements()) {
            const QString name = element.name;
            QVERIFY2(!element.word.isEmpty() && !element.picture.isEmpty(), qPrintable(name));
            // The example syllable spells the element and is part of the word's reading.
            QVERIFY2(spelled(element.exampleSyllable).contains(spelled(name)), qPrintable(name));
            QVERIFY2(spelled(element.wordReading).split(u' ').contains(spelled(element.exampleSyllable)),
                     qPrintable(name));
            // The reading has one syllable per character of the word.
            QCOMPARE(element.wordReading.split(u' ').size(), element.word.size());
            QVERIFY2(toneNumbers.match(element.spoken).hasMatch(), qPrintable(name + u' ' + element.spoken));
            // Initials are read out once; the others in four tones.
            const bool initial = element.kind == PinyinElementKind::Initial;
            // Only initials carry a reading and a single spoken syllable. Every other kind is
            // spoken in four tones, separated by three commas, and shows four tones.
            QCOMPARE(element.reading.isEmpty(), !initial);
            QCOMPARE(element.spoken.count(u','), initial ? 0 : 3);
            QCOMPARE(ShowsFourTones(element.kind), !initial);
        }
    }

    void kindsAsTheTextbookGroupsThem()
    {
        // Counting by kind must reproduce the textbook grouping, 63 in all.
        QMap<PinyinElementKind, int> counts;
        for (const PinyinElement &element : PinyinElements())
            ++counts[element.kind];
        QCOMPARE(counts.value(PinyinElementKind::SingleFinal), 6);
        QCOMPARE(counts.value(PinyinElementKind::Initial), 23);
        QCOMPARE(counts.value(PinyinElementKind::CompoundFinal), 8);
        QCOMPARE(counts.value(PinyinElementKind::SpecialFinal), 1);
        QCOMPARE(counts.value(PinyinElementKind::FrontNasal), 5);
        QCOMPARE(counts.value(PinyinElementKind::BackNasal), 4);
        QCOMPARE(counts.value(PinyinElementKind::WholeSyllable), 16);
        QCOMPARE(PinyinElementKindName(PinyinElementKind::WholeSyllable), u"整体认读音节"_s);
    }

    void toneMarks_data()
    {
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("marked");
        // The result uses plain a even when the input has ɑ.
        QTest::addRow("ɑ first tone, plain a") << u"ɑ"_s << 1 << u"ā"_s;
        QTest::addRow("a before i") << u"ɑi"_s << 4 << u"ài"_s;
        QTest::addRow("o before u") << u"ou"_s << 3 << u"ǒu"_s;
        QTest::addRow("e after i") << u"ie"_s << 2 << u"ié"_s;
        // In iu and ui, the mark goes on the second vowel.
        QTest::addRow("iu: on the u") << u"iu"_s << 2 << u"iú"_s;
        QTest::addRow("ui: on the i") << u"ui"_s << 3 << u"uǐ"_s;
        QTest::addRow("ü") << u"ü"_s << 4 << u"ǜ"_s;
        QTest::addRow("üe: on the e") << u"üe"_s << 3 << u"üě"_s;
        QTest::addRow("ɡ becomes g") << u"onɡ"_s << 4 << u"òng"_s;
        QTest::addRow("whole syllable") << u"yuɑn"_s << 2 << u"yuán"_s;
        QTest::addRow("only vowel i") << u"zhi"_s << 1 << u"zhī"_s;
        // Tone 0 adds no mark but still turns ɡ into g.
        QTest::addRow("no tone") << u"yinɡ"_s << 0 << u"ying"_s;
        // Without a vowel, the syllable comes back unchanged.
        QTest::addRow("no vowel") << u"zh"_s << 2 << u"zh"_s;
    }
    void toneMarks()
    {
        QFETCH(QString, syllable);
        QFETCH(int, tone);
        QFETCH(QString, marked);
        QCOMPARE(WithToneMark(syllable, tone), marked);
    }
};

QTEST_APPLESS_MAIN(TestPinyinElements)
#include "test_pinyinelements.moc"
