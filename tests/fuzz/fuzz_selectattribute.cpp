// SelectAttribute with a key built from any text, on a small characters file.
#include "content/ContentReaders.h"
#include "content/EncodedField.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const XmlDocumentPtr document = parseXmlBytes(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><hanzi>"
        "<lesson101 Chinese=\"5aSn\" PinYin1=\"ZMOg\"/><lesson101 Chinese=\"5bCP\" PinYin1=\"eGnHjm8=\"/>"
        "</hanzi>");
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString xpath = CharacterEntryXPath(QStringLiteral("lesson101"), text);
    SelectAttribute(*document, xpath, QStringLiteral("PinYin1"));
    SelectAttribute(*document, text, QStringLiteral("PinYin1")); // any expression at all
    return 0;
}
