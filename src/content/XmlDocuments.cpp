#include "content/XmlDocuments.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// The encoding named in the XML declaration, lower-cased, or empty.
QByteArray declaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    const QByteArray declaration = bytes.left(end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = at + 8;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const char quote = declaration[i];
    const qsizetype close = declaration.indexOf(quote, i + 1);
    if (close < 0)
        return {};
    return declaration.mid(i + 1, close - i - 1).toLower();
}

bool isChineseLegacyEncoding(const QByteArray &name)
{
    return name == "gb2312" || name == "gbk" || name == "gb18030" || name == "cp936"
           || name == "x-gbk" || name == "euc-cn";
}

} // namespace

XmlDocumentPtr parseXmlBytes(const QByteArray &bytes, QString *error)
{
    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result result;
    const QByteArray encoding = declaredEncoding(bytes);
    if (isChineseLegacyEncoding(encoding)) {
        QStringDecoder decoder("GB18030");
        const QByteArray utf8 = QString(decoder(bytes)).toUtf8();
        result = document->load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()),
                                       pugi::parse_default | pugi::parse_declaration,
                                       pugi::encoding_utf8);
    } else {
        // pugixml recognises byte-order marks and UTF-16/32 by itself.
        result = document->load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                                       pugi::parse_default | pugi::parse_declaration,
                                       pugi::encoding_auto);
    }
    if (!result || !document->document_element()) {
        if (error) {
            *error = result ? QStringLiteral("no document element")
                            : QString::fromUtf8(result.description()) + u" @"
                                  + QString::number(result.offset);
        }
        return nullptr;
    }
    return document;
}

XmlDocumentPtr DocumentCache::load(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        m_entries.remove(path);
        if (error)
            *error = QStringLiteral("file not found");
        return nullptr;
    }
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    auto it = m_entries.constFind(path);
    if (it != m_entries.constEnd() && it->size == size && it->modified == modified && it->document)
        return it->document;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    ++m_parseCount;
    XmlDocumentPtr document = parseXmlBytes(bytes, error);
    if (!document) {
        m_entries.remove(path);
        return nullptr;
    }
    m_entries.insert(path, Entry{size, modified, document});
    return document;
}
