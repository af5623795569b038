#include "content/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

DataPaths::DataPaths(QString root)
    : m_root(QDir::cleanPath(std::move(root)))
{
}

bool DataPaths::isSafeName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar ch : name) {
        if (ch == u'/' || ch == u'\\' || ch == QChar(0))
            return false;
    }
    return !name.contains(u"..");
}

QString DataPaths::matchComponent(const QString &dir, const QString &component) const
{
    const QFileInfo direct(dir + u'/' + component);
    if (direct.exists())
        return component;

    const QFileInfo dirInfo(dir);
    if (!dirInfo.isDir())
        return component;
    const QDateTime modified = dirInfo.lastModified();
    auto it = m_listings.find(dir);
    if (it == m_listings.end() || it->modified != modified) {
        Listing listing;
        listing.modified = modified;
        const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot);
        for (const QString &entry : entries)
            listing.byFoldedName.insert(entry.toCaseFolded(), entry);
        it = m_listings.insert(dir, std::move(listing));
    }
    return it->byFoldedName.value(component.toCaseFolded(), component);
}

QString DataPaths::resolve(QStringView windowsPath) const
{
    QString current = m_root;
    qsizetype start = 0;
    const qsizetype length = windowsPath.size();
    while (start <= length) {
        qsizetype end = start;
        while (end < length && windowsPath[end] != u'\\' && windowsPath[end] != u'/')
            ++end;
        const QStringView component = windowsPath.mid(start, end - start);
        start = end + 1;
        if (component.isEmpty() || component == u".")
            continue;
        if (component == u"..")
            return {}; // never leave the data directory
        current += u'/' + matchComponent(current, component.toString());
    }
    return current;
}

QString DataPaths::resolveName(QStringView folder, QStringView name, QStringView suffix) const
{
    if (!isSafeName(name))
        return {};
    const QString fileName = name.toString() + suffix.toString();
    if (!isSafeName(fileName))
        return {};
    const QString dir = resolve(folder);
    if (dir.isEmpty())
        return {};
    return dir + u'/' + matchComponent(dir, fileName);
}

QString DataPaths::userOverlayFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString DataPaths::locate(const QString &commandLineDir, const QString &applicationDir,
                          const QString &installedSampleDir)
{
    if (!commandLineDir.isEmpty())
        return commandLineDir;
    const QString fromEnvironment = qEnvironmentVariable("CHENDU_DATA");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const DataPaths beside(applicationDir);
    if (QFileInfo(beside.resolve(u"Data")).isDir())
        return applicationDir;
    return installedSampleDir;
}

QString CharacterSoundFile(const DataPaths &paths, const QString &editionCode, const QString &soundName)
{
    return paths.resolveName(QString(u"DATA\\" + editionCode + u"\\sound"), soundName, u".mp3");
}
