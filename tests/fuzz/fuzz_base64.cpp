// DecodeField on any bytes read as Latin-1 and as UTF-8, and the round trip of
// EncodeField on any text.
#include "content/EncodedField.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    DecodeField(QString::fromLatin1(chars, length));
    const QString text = QString::fromUtf8(chars, length);
    DecodeField(text);
    if (DecodeField(EncodeField(text)) != text)
        std::abort();
    return 0;
}
