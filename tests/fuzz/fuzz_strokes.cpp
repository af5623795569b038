// The stroke-order data reader on any bytes, and its SVG path reader on any text.
#include "words/StrokeData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto strokes = StrokeData::parse(bytes);
    if (strokes)
        StrokeTimeline timeline(*strokes);
    StrokeData::parsePath(QString::fromUtf8(bytes));
    return 0;
}
