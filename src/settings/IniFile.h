#pragma once
// A Windows INI file: "[section]" lines, "key=value" lines, ";" comments.
// Section and key names match without regard to case. Reading decodes UTF-8
// (with or without BOM), UTF-16 LE/BE with BOM or GBK; writing keeps the
// file's encoding and every other line as it was.

#include <QString>
#include <QStringList>

#include <optional>

class IniFile
{
public:
    enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Gbk };

    IniFile() = default;

    // Reads a file; a missing or unreadable file gives an empty one
    // (every key then takes its default).
    static IniFile load(const QString &path);
    static IniFile fromBytes(const QByteArray &bytes);

    bool exists() const { return m_exists; }
    Encoding encoding() const { return m_encoding; }

    bool contains(QStringView section, QStringView key) const;
    QString value(QStringView section, QStringView key, const QString &defaultValue = {}) const;
    // Decimal, or hexadecimal after "0x"; anything else gives the default.
    int intValue(QStringView section, QStringView key, int defaultValue) const;
    // An integer: 0 is false, anything else true.
    bool boolValue(QStringView section, QStringView key, bool defaultValue) const;

    // Changes or adds one key, leaving every other line untouched.
    void setValue(QStringView section, QStringView key, const QString &value);

    QByteArray toBytes() const;
    // Writes atomically (QSaveFile), creating the folder first. On failure
    // `error` (when given) says why.
    bool save(const QString &path, QString *error = nullptr) const;

    static std::optional<int> parseInteger(QStringView text);

private:
    struct Located
    {
        qsizetype line = -1;
        QString value;
    };
    std::optional<Located> find(QStringView section, QStringView key) const;

    QStringList m_lines;
    Encoding m_encoding = Encoding::Utf8;
    QString m_lineEnd = QStringLiteral("\r\n");
    bool m_exists = false;
    bool m_endsWithNewline = true;
};

// An INI file of the data directory that the program also writes. Where the
// data directory is read-only, written keys go to a file of the same name in
// the user's configuration folder; that file is read first.
class WritableIni
{
public:
    WritableIni(QString dataPath, QString overlayPath);

    QString value(QStringView section, QStringView key, const QString &defaultValue = {}) const;
    int intValue(QStringView section, QStringView key, int defaultValue) const;
    bool boolValue(QStringView section, QStringView key, bool defaultValue) const;
    const IniFile &base() const { return m_base; }

    // Writes one key; false when neither place could be written. Every file
    // that could not be written is added to `failures` as "path: reason".
    bool write(QStringView section, QStringView key, const QString &value, QStringList *failures = nullptr);

private:
    QString m_dataPath;
    QString m_overlayPath;
    IniFile m_base;
    IniFile m_overlay;
};
