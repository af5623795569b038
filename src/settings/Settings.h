#pragma once
// The program settings of "Data\systxt\Set.ini", read once at start. The file
// ships with the content; the program writes back only the handwriting pad's
// start mode ("SoftBoot"/"Use_HandWrite").

#include "settings/IniFile.h"

#include <QList>
#include <QString>

class DataPaths;

struct BookPages
{
    int highest = 0; // the book's highest page number in the lesson reader
    int lowest = 0;  // and its lowest
};

struct Settings
{
    bool fullScreen = false;                    // BasicSet/bFullScreen
    int testFontSize = 20;                      // TongbuSet/i_TestFontsize
    QString handWriteMode = QStringLiteral("-1"); // SoftBoot/Use_HandWrite
    QString editionName = QStringLiteral("人民教育出版社"); // BasicSet/JiaoCai
    QString gBegin = QStringLiteral("1");            // BasicSet/GBegin: "0" makes the book menus active
    QString editionCode = QStringLiteral("rj");      // BasicSet/BanBen
    QList<BookPages> bookPages;                 // 12 pairs, book 1 first
    int pageWidth = 1530;  // BasicSet/ibook_Width
    int pageHeight = 1116; // BasicSet/ibook_height
    // Our additions: the vendor's pages (the menu items hide without them) and
    // the handwriting pad program to start instead of Data\hand\HandWrite.exe.
    QString officialSiteUrl;
    QString shopUrl;
    QString handWriteCommand;

    bool bookMenusActive() const { return gBegin == u"0"; }
};

// Splits and converts the "page" value: 24 integers, the rest ignored.
// Blanks and control characters separate items and are skipped; two commas in
// a row give an empty item (which then fails).
std::optional<QList<BookPages>> ParsePageList(QStringView value);

// The message shown when the settings cannot be read; the program then ends.
QString settingsFailureCaption();
QString settingsFailureText();

class SettingsStore
{
public:
    // `overlayFolder`: where written keys go when the data directory is read-only.
    SettingsStore(const DataPaths &paths, const QString &overlayFolder);

    std::optional<Settings> load() const;

    // Writes "SoftBoot"/"Use_HandWrite"; false when it could not be kept.
    // Each file that could not be written is added to `failures` as "path: reason".
    bool writeHandWriteMode(const QString &mode, QStringList *failures = nullptr);

    // "Data\self\Set.ini", "UserSet"/"bFullScreen" (default true): the splash size.
    static bool splashFullScreen(const DataPaths &paths);

    const QString &path() const { return m_path; }

private:
    QString m_path;
    WritableIni m_ini;
};
