#include "content/EncodedField.h"

#include <QByteArray>
#include <QStringDecoder>

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 128> makeDecodeTable()
{
    std::array<signed char, 128> table{};
    for (auto &entry : table)
        entry = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return table;
}

constexpr auto kDecodeTable = makeDecodeTable();

// Decodes groups of four alphabet characters; "=" ends the data. Returns false on
// a dangling group or on padding that is not where padding may stand.
bool decodeBase64(const QString &value, QByteArray &out)
{
    out.reserve(value.size() * 3 / 4);
    quint32 group = 0;
    int count = 0;
    int padding = 0;
    for (const QChar ch : value) {
        const char16_t c = ch.unicode();
        if (c == u'=') {
            ++padding;
            continue;
        }
        if (c >= 128 || kDecodeTable[c] < 0)
            continue;
        if (padding > 0)
            return false; // data after padding
        group = (group << 6) | static_cast<quint32>(kDecodeTable[c]);
        if (++count == 4) {
            out.append(static_cast<char>((group >> 16) & 0xff));
            out.append(static_cast<char>((group >> 8) & 0xff));
            out.append(static_cast<char>(group & 0xff));
            group = 0;
            count = 0;
        }
    }
    switch (count) {
    case 0:
        return padding == 0;
    case 2:
        if (padding != 2)
            return false;
        out.append(static_cast<char>((group >> 4) & 0xff));
        return true;
    case 3:
        if (padding != 1)
            return false;
        out.append(static_cast<char>((group >> 10) & 0xff));
        out.append(static_cast<char>((group >> 2) & 0xff));
        return true;
    default:
        return false;
    }
}

} // namespace

QString DecodeField(const QString &value)
{
    if (value.isEmpty())
        return {};
    QByteArray bytes;
    if (!decodeBase64(value, bytes) || bytes.isEmpty())
        return value;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return value;
    return text;
}

QString EncodeField(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QByteArray encoded = text.toUtf8().toBase64();
    QString result;
    result.reserve(encoded.size() + encoded.size() / 76 * 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        if (i > 0)
            result += u"\r\n";
        result += QLatin1StringView(encoded.constData() + i, std::min<qsizetype>(76, encoded.size() - i));
    }
    return result;
}
