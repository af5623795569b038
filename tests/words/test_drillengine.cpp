#include "content/EncodedField.h"
#include "words/DrillEngine.h"

#include <QSet>
#include <QTest>

#include <memory>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace {

DrillRandom seeded(std::mt19937 &generator)
{
    return [&generator](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(generator); };
}

// Answers the given draws in turn, then keeps answering the last one.
DrillRandom scripted(QList<int> draws)
{
    auto remaining = std::make_shared<QList<int>>(std::move(draws));
    return [remaining](int bound) {
        const int value = remaining->size() > 1 ? remaining->takeFirst() : remaining->first();
        return qBound(0, value, bound - 1);
    };
}

QStringList letters(const char *text)
{
    return QString::fromUtf8(text).split(u' ');
}

qsizetype distinctCount(const QStringList &texts)
{
    return QSet<QString>(texts.begin(), texts.end()).size();
}

} // namespace

class TestDrillEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answerInvariants_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("expectedCount");
        QTest::addRow("two characters") << letters("天 地") << 2;
        QTest::addRow("three characters") << letters("天 地 人") << 2;
        QTest::addRow("four characters") << letters("金 木 水 火") << 4;
        QTest::addRow("six characters") << letters("口 耳 目 手 足 站") << 4;
        QTest::addRow("readings, two shared") << letters("tā tā rén nǐ wǒ") << 4;
        QTest::addRow("readings, four distinct in nine") << letters("a a a a a b c d a") << 4;
        QTest::addRow("three different in five") << letters("tā tā rén rén nǐ") << 3;
        QTest::addRow("two different in four") << letters("tā tā tā rén") << 2;
        QTest::addRow("one text in four") << letters("tā tā tā tā") << 1;
        QTest::addRow("three characters, two alike") << letters("tā rén tā") << 2;
        QTest::addRow("two alike") << letters("tā tā") << 1;
        QTest::addRow("empty reading among others") << QStringList{u"tiān"_s, QString(), u"dì"_s, u"rén"_s, QString()} << 4;
    }

    void answerInvariants()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, expectedCount);
        for (int seed = 0; seed < 300; ++seed) {
            std::mt19937 generator(seed);
            const DrillRandom random = seeded(generator);
            for (int asked = 0; asked < texts.size(); ++asked) {
                const DrillAnswers answers = BuildDrillAnswers(texts, asked, random);
                QCOMPARE(answers.captions.size(), expectedCount);
                QVERIFY(answers.rightSlot >= 0 && answers.rightSlot < answers.captions.size());
                QCOMPARE(answers.captions[answers.rightSlot], texts[asked]);
                QCOMPARE(distinctCount(answers.captions), answers.captions.size());
                for (const QString &caption : answers.captions)
                    QVERIFY(texts.contains(caption));
            }
        }
    }

    // Every answer place gets the right answer now and then, and a lesson of
    // exactly four shows all four every time.
    void fourCharactersShowAllInEveryPlace()
    {
        const QStringList texts = letters("金 木 水 火");
        QSet<int> rightSlots;
        std::mt19937 generator(7);
        for (int i = 0; i < 200; ++i) {
            const DrillAnswers answers = BuildDrillAnswers(texts, i % 4, seeded(generator));
            QCOMPARE(QSet<QString>(answers.captions.begin(), answers.captions.end()),
                     QSet<QString>(texts.begin(), texts.end()));
            rightSlots.insert(answers.rightSlot);
        }
        QCOMPARE(rightSlots, (QSet<int>{0, 1, 2, 3}));
    }

    void twoCharacterLessonShowsBoth()
    {
        const QStringList texts = letters("上 下");
        QSet<int> firstIsAsked;
        std::mt19937 generator(3);
        for (int i = 0; i < 100; ++i) {
            const int asked = i % 2;
            const DrillAnswers answers = BuildDrillAnswers(texts, asked, seeded(generator));
            QCOMPARE(QSet<QString>(answers.captions.begin(), answers.captions.end()), (QSet<QString>{u"上"_s, u"下"_s}));
            firstIsAsked.insert(answers.captions[0] == texts[asked] ? 1 : 0);
        }
        QCOMPARE(firstIsAsked.size(), 2); // either order happens
    }

    // Two or three entries: the first button draws; when it draws the asked
    // entry, the second takes a random earlier entry, or the last one when the
    // first entry is asked.
    void fewEntriesSecondButton_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("captions");
        const QStringList three = letters("天 地 人");
        QTest::addRow("first draws another") << three << 1 << QList<int>{2} << letters("人 地");
        QTest::addRow("first draws the asked, first asked") << three << 0 << QList<int>{0} << letters("天 人");
        QTest::addRow("first draws the asked, last asked") << three << 2 << QList<int>{2, 1} << letters("人 地");
        QTest::addRow("first draws the asked, middle asked") << three << 1 << QList<int>{1, 0} << letters("地 天");
        QTest::addRow("two, second asked") << letters("上 下") << 1 << QList<int>{1, 0} << letters("下 上");
    }

    void fewEntriesSecondButton()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, asked);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, captions);
        QCOMPARE(BuildDrillAnswers(texts, asked, scripted(draws)).captions, captions);
    }

    // The right answer goes on its button, then the others are drawn until all
    // four differ; a draw that repeats a caption is thrown away whole.
    void fourAnswersRedrawUntilDifferent()
    {
        const QStringList texts = letters("口 耳 目 手 足");
        // Right answer in place 2 (index 1); first round draws 耳 耳 目 (repeat), the
        // second 口 手 目 — filled into buttons 1, 3, 4.
        const DrillAnswers answers = BuildDrillAnswers(texts, 1, scripted({1, 1, 1, 2, 0, 3, 2}));
        QCOMPARE(answers.rightSlot, 1);
        QCOMPARE(answers.captions, letters("口 耳 手 目"));
    }

    // A source that always draws the same entry would keep the redraw going
    // for ever; the answers still come, different and with the right one.
    void stuckRandomSourceStillEnds_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("expectedCount");
        QTest::addRow("five different") << letters("口 耳 目 手 足") << 4;
        QTest::addRow("three different") << letters("a a b c a") << 3;
        QTest::addRow("three entries, two alike") << letters("a b a") << 2;
    }

    void stuckRandomSourceStillEnds()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, expectedCount);
        for (int asked = 0; asked < texts.size(); ++asked) {
            const DrillAnswers answers = BuildDrillAnswers(texts, asked, [](int) { return 0; });
            QCOMPARE(answers.captions.size(), expectedCount);
            QCOMPARE(answers.captions[answers.rightSlot], texts[asked]);
            QCOMPARE(distinctCount(answers.captions), answers.captions.size());
        }
    }

    void sequentialAsksEachOnceInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addRow("two") << 2;
        QTest::addRow("five") << 5;
        QTest::addRow("twelve") << 12;
    }

    void sequentialAsksEachOnceInOrder()
    {
        QFETCH(int, count);
        std::mt19937 generator(1);
        const DrillRandom random = seeded(generator);
        DrillSequence sequence;
        for (int round = 0; round < 2; ++round) {
            if (round == 0)
                sequence.start(count, false, random);
            else
                sequence.restart();
            QList<int> asked;
            QList<int> progress;
            do {
                QVERIFY(sequence.hasQuestion());
                asked.append(sequence.index());
                progress.append(sequence.progress());
                QVERIFY(asked.size() <= count);
            } while (sequence.advance(random));
            QList<int> expected(count);
            std::iota(expected.begin(), expected.end(), 0);
            QCOMPARE(asked, expected);
            for (int &each : expected)
                ++each;
            QCOMPARE(progress, expected);
            QVERIFY(!sequence.hasQuestion());
        }
    }

    void continuousDrawsWithoutEnd()
    {
        std::mt19937 generator(11);
        const DrillRandom random = seeded(generator);
        DrillSequence sequence;
        sequence.start(5, true, random);
        QSet<int> seen;
        bool repeatedAtOnce = false;
        for (int i = 0; i < 300; ++i) {
            QVERIFY(sequence.hasQuestion());
            seen.insert(sequence.index());
            const int before = sequence.index();
            QVERIFY(sequence.advance(random));
            repeatedAtOnce = repeatedAtOnce || sequence.index() == before;
        }
        QCOMPARE(seen.size(), 5);
        QVERIFY(repeatedAtOnce);
    }

    // Switching continuous mode off goes back to the first character; the next
    // step then asks the second with progress 2. Switching it on keeps the place.
    void continuousModeSwitch()
    {
        std::mt19937 generator(5);
        const DrillRandom random = seeded(generator);
        DrillSequence sequence;
        sequence.start(6, false, random);
        sequence.advance(random);
        sequence.advance(random);
        sequence.setContinuous(true);
        QCOMPARE(sequence.index(), 2);
        QVERIFY(sequence.continuous());
        sequence.advance(random);
        sequence.setContinuous(false);
        QCOMPARE(sequence.index(), 0);
        QCOMPARE(sequence.progress(), 1);
        QVERIFY(sequence.advance(random));
        QCOMPARE(sequence.index(), 1);
        QCOMPARE(sequence.progress(), 2);
    }

    void readingLookup_data()
    {
        QTest::addColumn<QString>("lessonKey");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("reading");
        QTest::addRow("found, trimmed") << u"lesson201"_s << u"天"_s << u"tiān"_s;
        QTest::addRow("second entry") << u"lesson201"_s << u"地"_s << u"dì"_s;
        QTest::addRow("other lesson") << u"lesson202"_s << u"天"_s << QString();
        QTest::addRow("name only contains the key") << u"lesson20"_s << u"天"_s << QString();
        QTest::addRow("no such character") << u"lesson201"_s << u"人"_s << QString();
        QTest::addRow("no reading attribute") << u"lesson201"_s << u"的"_s << QString();
    }

    void readingLookup()
    {
        QFETCH(QString, lessonKey);
        QFETCH(QString, character);
        QFETCH(QString, reading);
        auto entry = [](const QString &chinese, const QString &pinyin) -> QString {
            QString xml = u"<lesson201 Chinese=\""_s + EncodeField(chinese) + u"\""_s;
            if (!pinyin.isNull())
                xml += u" PinYin1=\""_s + EncodeField(pinyin) + u"\""_s;
            return xml + u"/>"_s;
        };
        const QString xml = u"<hanzi>"_s + entry(u"天"_s, u" tiān\t"_s) + entry(u"地"_s, u"dì"_s)
            + entry(u"的"_s, QString()) + u"</hanzi>"_s;
        pugi::xml_document document;
        const QByteArray bytes = xml.toUtf8();
        QVERIFY(document.load_buffer(bytes.constData(), size_t(bytes.size())));
        QCOMPARE(DrillReading(&document, lessonKey, character), reading);
        QCOMPARE(DrillReadings(&document, lessonKey, {character, character}), (QStringList{reading, reading}));
        QCOMPARE(DrillReading(nullptr, lessonKey, character), QString());
    }
};

QTEST_GUILESS_MAIN(TestDrillEngine)
#include "test_drillengine.moc"
