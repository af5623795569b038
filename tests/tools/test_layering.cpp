// The arrows between the folders of src/: the main window creates and places
// the other windows, no window of a subsystem reaches back into app/, and
// Qt Multimedia is the sound module's alone.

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
