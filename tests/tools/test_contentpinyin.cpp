// Pinyin as the content compiler reads it: tone marks to the tone numbers the
// speech synthesiser is given, and the readings it chooses for a text.

#include "Pinyin.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestContentPinyin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void syllable_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("numbered");
        QTest::addRow("first tone") << u"tiān"_s << u"tian1"_s;
        QTest::addRow("second tone") << u"háng"_s << u"hang2"_s;
        QTest::addRow("third tone") << u"zhǎng"_s << u"zhang3"_s;
        QTest::addRow("fourth tone") << u"yuè"_s << u"yue4"_s;
        QTest::addRow("neutral tone") << u"men"_s << u"men5"_s;
        QTest::addRow("marked ü") << u"lǜ"_s << u"lv4"_s;
        QTest::addRow("plain ü") << u"nüe"_s << u"nve5"_s;
        QTest::addRow("ü with mark on e") << u"lüè"_s << u"lve4"_s;
        QTest::addRow("tone number") << u"tian1"_s << QString();
        QTest::addRow("two marks") << u"tiānā"_s << QString();
        QTest::addRow("capital") << u"Tiān"_s << QString();
        QTest::addRow("v for ü") << u"lv"_s << QString();
        QTest::addRow("Chinese") << u"天"_s << QString();
        QTest::addRow("empty") << QString() << QString();
        QTest::addRow("too long") << u"zhuanga"_s << QString();
    }

    void syllable()
    {
        QFETCH(QString, written);
        QFETCH(QString, numbered);
        QCOMPARE(ToneNumberSyllable(written), numbered);
    }

    void reading()
    {
        QCOMPARE(ToneNumberReading(u"  zhǎng   dà "_s), u"zhang3 da4"_s);
        QCOMPARE(ToneNumberReading(u"zhǎng da1"_s), QString());
        QCOMPARE(ToneNumberReading(u" "_s), QString());
    }

    // Words with a given reading win over characters; a character met with two
    // readings is left to the synthesiser, as is one never met.
    void speechText()
    {
        ReadingTable table;
        table.addCharacter(u"长"_s, u"chang2"_s);
        table.addCharacter(u"长"_s, u"zhang3"_s);
        table.addCharacter(u"大"_s, u"da4"_s);
        table.addCharacter(u"小"_s, u"xiao3"_s);
        table.addCharacter(u"小"_s, u"xiao3"_s);
        table.addWord(u"长大"_s, u"zhang3 da4"_s);
        QCOMPARE(table.speechText(u"小树长大了。"_s), u"xiao3 树 zhang3 da4 了,"_s);
        QCOMPARE(table.speechText(u"长，大“小”"_s), u"长, da4 xiao3"_s);
        QVERIFY(table.knowsAll(u"长大，小"_s));
        QVERIFY(!table.knowsAll(u"长"_s));
        QVERIFY(!table.knowsAll(u"小树"_s));
    }

    void hanCharacters()
    {
        QVERIFY(IsHanCharacter(u"天"_s));
        QVERIFY(IsHanCharacter(u"𠀀"_s)); // outside the BMP
        QVERIFY(!IsHanCharacter(u"a"_s));
        QVERIFY(!IsHanCharacter(u"。"_s));
        QVERIFY(!IsHanCharacter(u"天地"_s));
        QCOMPARE(SplitCharacters(u"天𠀀地"_s), (QStringList{u"天"_s, u"𠀀"_s, u"地"_s}));
    }
};

QTEST_GUILESS_MAIN(TestContentPinyin)
#include "test_contentpinyin.moc"
