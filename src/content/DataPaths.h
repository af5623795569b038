#pragma once
// The data directory: the folder that holds "Data" (where the original program
// sat). Content and the system's rules name files by Windows paths with "\" and
// any letter case; resolve() turns them into real paths on this file system.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

class DataPaths
{
public:
    explicit DataPaths(QString root);

    const QString &root() const { return m_root; }

    // Resolves a relative Windows-style path ("Data\\rj\\xml\\unit1.xml") under
    // the root. Components are split at "\\" and "/" and matched without regard
    // to case. When nothing matches, the path is returned as written (it then
    // names a file that does not exist), so callers can still report it.
    QString resolve(QStringView windowsPath) const;

    // Resolves a folder plus a name that comes from content (a sound name, a
    // character, a picture). Such a name must be a single path component: one
    // with "/", "\\", "..", a NUL or nothing at all gives an empty result,
    // which callers treat as a missing file.
    QString resolveName(QStringView folder, QStringView name, QStringView suffix = {}) const;

    static bool isSafeName(QStringView name);

    // The folder for files the program writes when the data directory itself
    // is read-only (AppConfigLocation). Files there are read first.
    static QString userOverlayFolder();

    // Finds the data directory: --data DIR, else CHENDU_DATA, else a "Data"
    // folder beside the executable, else the installed sample content.
    static QString locate(const QString &commandLineDir, const QString &applicationDir,
                          const QString &installedSampleDir);

private:
    QString matchComponent(const QString &dir, const QString &component) const;

    struct Listing
    {
        QDateTime modified;
        QHash<QString, QString> byFoldedName; // case-folded name -> real name
    };

    QString m_root;
    mutable QHash<QString, Listing> m_listings;
};

// The sound of a character or word read by its name (a reading such as
// "tiān", or a word): "DATA\\<edition>\\sound\\<name>.mp3", resolved as
// resolveName() does (empty for an unsafe name).
QString CharacterSoundFile(const DataPaths &paths, const QString &editionCode, const QString &soundName);
