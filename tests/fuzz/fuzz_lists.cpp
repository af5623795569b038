// The XML list readers on any bytes: parse, then walk as the catalogue does.
#include "content/ContentReaders.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const XmlDocumentPtr document = parseXmlBytes(bytes);
    if (!document)
        return 0;
    ListChildAttribute(*document, QStringLiteral("lesson"), QStringLiteral("Chinese"));
    RequiredCharacters required;
    ReadLessonWordList(*document, QStringLiteral("lesson101"), QStringLiteral("PinYin1"), required);
    return 0;
}
