// The movies' string commands become the one signal each names, with the
// argument read as the command means it; unknown commands emit nothing.
#include "app/MovieCommands.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestMovieCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dispatch_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addRow("reading on") << u"read_lx"_s << u"true"_s << u"lessonReadingToggled"_s << QVariantList{true};
        QTest::addRow("reading off") << u"read_lx"_s << u"false"_s << u"lessonReadingToggled"_s << QVariantList{false};
        QTest::addRow("reading, anything else") << u"read_lx"_s << u"TRUE"_s << u"lessonReadingToggled"_s
                                                << QVariantList{false};
        QTest::addRow("page") << u"lesson_page"_s << QString() << u"lessonPageShown"_s << QVariantList{};
        QTest::addRow("character") << u"btnhanzi"_s << QString() << u"characterSoundRequested"_s << QVariantList{};
        QTest::addRow("key points") << u"btnbkyd"_s << QString() << u"keyPointsRequested"_s << QVariantList{};
        QTest::addRow("reader") << u"btnkwxx"_s << QString() << u"lessonReaderRequested"_s << QVariantList{};
        QTest::addRow("memorisation") << u"btnzcsj"_s << QString() << u"memorisationRequested"_s << QVariantList{};
        QTest::addRow("no speech") << u"btnnospeak"_s << QString() << u"noSpeechNoticeRequested"_s << QVariantList{};
        QTest::addRow("segment") << u"lesson_play"_s << u"1200,3400"_s << u"lessonSegmentRequested"_s
                                 << QVariantList{1200, 3400};
        QTest::addRow("segment with blanks") << u"lesson_play"_s << u" 5 , 9 "_s << u"lessonSegmentRequested"_s
                                             << QVariantList{5, 9};
        QTest::addRow("segment to the end") << u"lesson_play"_s << u"800"_s << u"lessonSegmentRequested"_s
                                            << QVariantList{800, 0};
        QTest::addRow("segment unreadable") << u"lesson_play"_s << u"x,y"_s << u"lessonSegmentRequested"_s
                                            << QVariantList{0, 0};
        QTest::addRow("unknown") << u"no_such_command"_s << u"x"_s << QString() << QVariantList{};
        QTest::addRow("case matters") << u"BTNHANZI"_s << QString() << QString() << QVariantList{};
    }
    void dispatch()
    {
        QFETCH(QString, command);
        QFETCH(QString, args);
        QFETCH(QString, signal);
        QFETCH(QVariantList, arguments);
        MovieCommands commands;
        QList<std::pair<QString, QVariantList>> emitted;
        const QMetaObject *meta = commands.metaObject();
        QList<QSignalSpy *> spies;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies.append(new QSignalSpy(&commands, method));
        }
        commands.dispatch(command, args);
        int fired = 0;
        for (QSignalSpy *spy : std::as_const(spies)) {
            if (spy->isEmpty())
                continue;
            ++fired;
            QCOMPARE(QString::fromLatin1(spy->signal()).section(u'(', 0, 0), signal);
            QCOMPARE(spy->size(), 1);
            QCOMPARE(spy->first(), arguments);
        }
        qDeleteAll(spies);
        QCOMPARE(fired, signal.isEmpty() ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestMovieCommands)
#include "test_moviecommands.moc"
