// Which pad the launcher opens: a configured command, else the data
// directory's pad program, else the program's own pad window; and how
// start, toggle and close act on the built-in one.

#include "handwriting/HandwritingPad.h"

#include "TestHelpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct FakePad final : BuiltInPad
{
    bool usable = true;
    bool shown = false;
    int opens = 0;

    bool openPad() override
    {
        ++opens;
        shown = usable;
        return usable;
    }
    void closePad() override { shown = false; }
    bool isPadOpen() const override { return shown; }
};

} // namespace

class TestHandwritingPad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void command_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("defaultExists");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("configured command") << u"/opt/pad/pad --large \"my pad\""_s << true << u"/opt/pad/pad"_s
                                            << QStringList{u"--large"_s, u"my pad"_s};
        QTest::addRow("configured, no default") << u"tegaki-recognize"_s << false << u"tegaki-recognize"_s
                                                << QStringList();
        QTest::addRow("the data directory's pad") << QString() << true << u"<default>"_s << QStringList();
        QTest::addRow("no pad program") << QString() << false << QString() << QStringList();
        QTest::addRow("blank command, no default") << u"   "_s << false << QString() << QStringList();
    }

    void command()
    {
        QFETCH(QString, configured);
        QFETCH(bool, defaultExists);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QString defaultProgram = dir.filePath(u"Data/hand/HandWrite.exe"_s);
        if (defaultExists)
            defaultProgram = writeFile(dir.path(), u"Data/hand/HandWrite.exe"_s, "MZ");
        if (program == u"<default>")
            program = defaultProgram;
        const auto [foundProgram, foundArguments] = HandwritingPad::command(configured, defaultProgram);
        QCOMPARE(foundProgram, program);
        QCOMPARE(foundArguments, arguments);
    }

    void builtInPad()
    {
        HandwritingPad pad(QString(), {});
        FakePad *fake = nullptr;
        int made = 0;
        pad.setBuiltInPad([&fake, &made] {
            ++made;
            auto p = std::make_unique<FakePad>();
            fake = p.get();
            return p;
        });
        QVERIFY(pad.usesBuiltInPad());
        QVERIFY(!pad.isRunning());
        QCOMPARE(made, 0); // made when first wanted

        QVERIFY(pad.start());
        QVERIFY(pad.isRunning());
        QVERIFY(pad.start()); // an open pad stays as it is
        QCOMPARE(fake->opens, 1);

        pad.toggle();
        QVERIFY(!pad.isRunning());
        pad.toggle();
        QVERIFY(pad.isRunning());
        fake->shown = false; // the child closed the window
        QVERIFY(!pad.isRunning());
        QVERIFY(pad.start());
        pad.close();
        QVERIFY(!fake->shown);
        QCOMPARE(made, 1); // one window for the run
    }

    void unusableBuiltInPad()
    {
        HandwritingPad pad(QString(), {});
        pad.setBuiltInPad([] {
            auto p = std::make_unique<FakePad>();
            p->usable = false;
            return p;
        });
        QVERIFY(!pad.start());
        QVERIFY(!pad.isRunning());
    }

    void noPadAtAll()
    {
        HandwritingPad pad(QString(), {});
        QVERIFY(!pad.usesBuiltInPad());
        QVERIFY(!pad.start());
        pad.close();
        QVERIFY(!pad.isRunning());
    }

    // A pad program, even one that fails to start, is never replaced by the
    // built-in pad.
    void padProgramComesFirst()
    {
        QTemporaryDir dir;
        HandwritingPad pad(dir.filePath(u"no-such-pad"_s), {});
        bool made = false;
        pad.setBuiltInPad([&made] {
            made = true;
            return std::make_unique<FakePad>();
        });
        QVERIFY(!pad.usesBuiltInPad());
        QVERIFY(!pad.start());
        QVERIFY(!made);
        QVERIFY(!pad.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestHandwritingPad)
#include "test_handwritingpad.moc"
