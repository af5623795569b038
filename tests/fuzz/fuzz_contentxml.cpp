// The content XML readers on any bytes, in any declared encoding: the list
// readers with the element names the document itself uses, and a character
// lookup built from the document's own values.
#include "content/ContentReaders.h"
#include "content/EncodedField.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString error;
    const XmlDocumentPtr document = parseXmlBytes(bytes, &error);
    if (!document) {
        if (error.isEmpty())
            __builtin_trap(); // a refused file always says why
        return 0;
    }
    const pugi::xml_node first = document->document_element().find_child(
        [](const pugi::xml_node &node) { return node.type() == pugi::node_element; });
    const QString key = fromXml(first.name());
    const QString chinese = DecodeField(fromXml(first.attribute("Chinese").value()));
    const auto listed = ListChildAttribute(*document, key, QStringLiteral("Chinese"));
    RequiredCharacters required;
    const QStringList read = ReadLessonWordList(*document, key, QStringLiteral("Chinese"), required);
    if (!listed || *listed != read || required.chars.size() != required.pinyin.size()
        || required.chars.size() > read.size())
        __builtin_trap();
    SelectAttribute(*document, CharacterEntryXPath(key, chinese), QStringLiteral("PinYin1"));
    return 0;
}
