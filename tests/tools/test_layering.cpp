// The arrows between the folders of src/: the main window creates and places
// the other windows, no window of a subsystem reaches back into app/ or into
// another subsystem's windows, the movie host knows no feature, and Qt
// Multimedia is the sound module's alone.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLayering : public QObject
{
    Q_OBJECT

    // Every "#include" line of the sources under src/, by file.
    static QList<std::pair<QString, QString>> includes()
    {
        QList<std::pair<QString, QString>> found;
        const QString root = QStringLiteral(CHENDU_SOURCE_DIR) + u"/src"_s;
        static const QRegularExpression include(u"^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"_s,
                                                QRegularExpression::MultilineOption);
        QDirIterator files(root, {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = include.globalMatch(text);
            while (matches.hasNext())
                found.append({path.mid(root.size() + 1), matches.next().captured(1)});
        }
        return found;
    }

    // The subsystems with windows of their own (a ui/ folder), the movie
    // host's media and the shared platform aside: words, exams, topics, …
    static QStringList features()
    {
        QStringList found;
        const QDir root(QStringLiteral(CHENDU_SOURCE_DIR) + u"/src"_s);
        for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (root.exists(folder + u"/ui"_s) && folder != u"media" && folder != u"platform")
                found.append(folder);
        }
        return found;
    }

    // Why `file` may not include `header` (both relative to src/), or nothing.
    // A window of one subsystem reaches another subsystem's windows only
    // through what every window shares: platform/ui and the movie host's
    // header, with which the features' scenes register. The movie host's
    // folder includes no feature, neither its windows nor its logic.
    static QString windowRuleBroken(const QString &file, const QString &header, const QStringList &features)
    {
        const QString fileFolder = file.section(u'/', 0, 0);
        const QString headerFolder = header.section(u'/', 0, 0);
        const bool fileIsWindow = file.section(u'/', 1, 1) == u"ui" && fileFolder != u"app";
        const bool headerIsWindow = header.section(u'/', 1, 1) == u"ui";
        if (fileIsWindow && headerIsWindow && headerFolder != fileFolder && headerFolder != u"platform"
            && header != u"media/ui/MovieHost.h")
            return u"a window of another subsystem"_s;
        if (file.startsWith(u"media/ui/") && features.contains(headerFolder))
            return u"a feature in the movie host"_s;
        return {};
    }

private Q_SLOTS:
    void onlyTheShellIncludesTheShell()
    {
        const auto all = includes();
        QVERIFY2(all.size() > 100, "the sources were not found");
        QStringList offenders;
        for (const auto &[file, header] : all) {
            if (header.startsWith(u"app/") && !file.startsWith(u"app/"))
                offenders.append(file + u" includes "_s + header);
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }

    void logicIncludesNoWindowOrSound()
    {
        QStringList offenders;
        for (const auto &[file, header] : includes()) {
            const bool logic = !file.startsWith(u"app/") && !file.startsWith(u"media/") && !file.contains(u"/ui/");
            const bool windowOrSound = header.contains(u"/ui/") || header.startsWith(u"media/")
                                       || header.startsWith(u"app/") || header.startsWith(u"QtWidgets")
                                       || header.startsWith(u"QtMultimedia");
            if (logic && windowOrSound)
                offenders.append(file + u" includes "_s + header);
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }

    void windowRule_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("broken");
        QTest::addRow("own windows") << u"exams/ui/Tfrm_mkcy.cpp"_s << u"exams/ui/PaperView.h"_s << false;
        QTest::addRow("another feature's window") << u"topics/ui/Study.cpp"_s << u"exams/ui/PaperView.h"_s << true;
        QTest::addRow("another feature's header") << u"exams/ui/Frame.h"_s << u"handwriting/ui/Pad.h"_s << true;
        QTest::addRow("shared platform") << u"topics/ui/Study.cpp"_s << u"platform/ui/PagedPrint.h"_s << false;
        QTest::addRow("movie host header") << u"words/ui/StrokeScene.h"_s << u"media/ui/MovieHost.h"_s << false;
        QTest::addRow("movie host inside") << u"words/ui/StrokeScene.h"_s << u"media/ui/MovieScene.h"_s << true;
        QTest::addRow("another feature's logic") << u"topics/ui/Study.cpp"_s << u"exams/AnswerSheet.h"_s << false;
        QTest::addRow("the shell places windows") << u"app/Tfrm_Main.cpp"_s << u"words/ui/WordBoard.h"_s << false;
        QTest::addRow("host below the platform") << u"media/ui/MovieScene.h"_s << u"platform/ui/SceneCanvas.h"_s
                                                 << false;
        QTest::addRow("platform above the host") << u"platform/ui/SceneArt.cpp"_s << u"media/ui/MovieScene.h"_s
                                                 << true;
        QTest::addRow("host with a scene") << u"media/ui/MovieHost.cpp"_s << u"words/ui/StrokeScene.h"_s << true;
        QTest::addRow("host with feature logic") << u"media/ui/MovieHost.cpp"_s << u"words/StrokeData.h"_s << true;
        QTest::addRow("host with content") << u"media/ui/MovieHost.cpp"_s << u"content/DataPaths.h"_s << false;
        QTest::addRow("host with sound") << u"media/ui/MovieHost.cpp"_s << u"media/SoundChannel.h"_s << false;
    }
    void windowRule()
    {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(bool, broken);
        const QStringList all = features();
        for (const QString &feature : {u"words"_s, u"exams"_s, u"topics"_s, u"lesson"_s, u"handwriting"_s})
            QVERIFY2(all.contains(feature), qPrintable(feature));
        QVERIFY(!all.contains(u"media"_s) && !all.contains(u"platform"_s) && !all.contains(u"content"_s));
        QCOMPARE(!windowRuleBroken(file, header, all).isEmpty(), broken);
    }

    void windowsReachOtherSubsystemsThroughTheShell()
    {
        const QStringList all = features();
        QStringList offenders;
        for (const auto &[file, header] : includes()) {
            const QString broken = windowRuleBroken(file, header, all);
            if (!broken.isEmpty())
                offenders.append(file + u" includes "_s + header + u": "_s + broken);
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }

    // The program does not link Qt Multimedia: only the sound module, which
    // it loads when it first needs sound, may use it.
    void onlyTheSoundModuleIncludesMultimedia()
    {
        static const QRegularExpression multimedia(
            u"^(QtMultimedia/|QtMultimedia$|QAudio|QMedia|QSoundEffect|QCamera|QVideo|QImageCapture)"_s);
        QStringList offenders;
        for (const auto &[file, header] : includes()) {
            if (multimedia.match(header).hasMatch() && !file.startsWith(u"media/module/"))
                offenders.append(file + u" includes "_s + header);
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(TestLayering)
#include "test_layering.moc"
