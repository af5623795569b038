#include "content/EncodedField.h"

#include <QTest>

class TestEncodedField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << QString() << QString();
        QTest::addRow("one character") << QStringLiteral("5aSp") << QStringLiteral("天");
        QTest::addRow("pinyin with tone marks") << QStringLiteral("bMO8") << QStringLiteral("lü");
        QTest::addRow("line breaks skipped") << QStringLiteral("5a\r\nSp") << QStringLiteral("天");
        QTest::addRow("padding") << QStringLiteral("eGnHjm8=") << QStringLiteral("xiǎo");
        QTest::addRow("plain chinese unchanged") << QStringLiteral("天地") << QStringLiteral("天地");
        QTest::addRow("bad padding unchanged") << QStringLiteral("5aSp=") << QStringLiteral("5aSp=");
        QTest::addRow("dangling group unchanged") << QStringLiteral("5aS") << QStringLiteral("5aS");
        QTest::addRow("not utf-8 unchanged") << QStringLiteral("/w==") << QStringLiteral("/w==");
        QTest::addRow("data after padding unchanged") << QStringLiteral("eA==eA==") << QStringLiteral("eA==eA==");
    }
    void decode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        QCOMPARE(DecodeField(stored), text);
    }

    void encodeBreaksLinesAt76()
    {
        QCOMPARE(EncodeField(QString()), QString());
        QCOMPARE(EncodeField(QStringLiteral("天")), QStringLiteral("5aSp"));
        const QString sentence = QStringLiteral("床前明月光，疑是地上霜。举头望明月，低头思故乡。这是一首很长的诗。");
        const QString encoded = EncodeField(sentence);
        const QStringList lines = encoded.split(QStringLiteral("\r\n"));
        QVERIFY(lines.size() > 1);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QCOMPARE(lines[i].size(), 76);
        QVERIFY(lines.last().size() <= 76);
        QVERIFY(!encoded.endsWith(u'\n'));
        QCOMPARE(DecodeField(encoded), sentence);
    }
};

QTEST_GUILESS_MAIN(TestEncodedField)
#include "test_encodedfield.moc"
