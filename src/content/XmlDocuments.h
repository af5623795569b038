#pragma once
// Content XML files parsed once and reused: a document stays cached until the
// file's size or modification time changes. Files may be UTF-8, UTF-16 (with a
// byte-order mark) or GB2312/GBK/GB18030 by their declaration.

#include <QDateTime>
#include <QHash>
#include <QString>

#include <pugixml.hpp>

#include <memory>

using XmlDocumentPtr = std::shared_ptr<const pugi::xml_document>;

// Parses XML bytes in whatever encoding they declare. Returns null on a parse
// error, with a short reason in *error when given.
XmlDocumentPtr parseXmlBytes(const QByteArray &bytes, QString *error = nullptr);

class DocumentCache
{
public:
    // The parsed document of a file, or null when it cannot be read or parsed.
    XmlDocumentPtr load(const QString &path, QString *error = nullptr);

    void clear() { m_entries.clear(); }
    int parseCount() const { return m_parseCount; }

private:
    struct Entry
    {
        qint64 size = -1;
        QDateTime modified;
        XmlDocumentPtr document;
    };
    QHash<QString, Entry> m_entries;
    int m_parseCount = 0;
};

// Text helpers between QString and pugixml's UTF-8 strings.
inline QString fromXml(const char *text) { return QString::fromUtf8(text); }
