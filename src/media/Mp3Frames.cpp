#include "Mp3Frames.h"

#include <QByteArray>
#include <QIODevice>

#include <cmath>

namespace {

// Frames the decoder needs before a cut to have its bit reservoir (up to 511
// bytes of earlier frames) and its filters filled; measured: the samples are
// exact after three to five frames.
constexpr qint64 kSettleFrames = 10;
constexpr qint64 kSettleBytes = 2048;
// Nearer to the start than this, decoding from the start costs little.
constexpr double kWorthSeconds = 2.0;

struct Header
{
    int version = 0; // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    int layer = 0;   // 3: layer I, 2: layer II, 1: layer III
    int sampleRate = 0;
    int samplesPerFrame = 0;
    int length = 0;
    bool mono = false;
    bool crc = false;
};

bool parse(const uchar *b, Header &h)
{
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return false;
    h.version = (b[1] >> 3) & 3;
    h.layer = (b[1] >> 1) & 3;
    const int bitrateIndex = b[2] >> 4;
    const int rateIndex = (b[2] >> 2) & 3;
    // Reserved values, and the free format, whose frames have no length.
    if (h.version == 1 || h.layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return false;
    static const int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG 2, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG 2, II and III
    };
    static const int kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = h.version == 3;
    const int table = mpeg1 ? 3 - h.layer : (h.layer == 3 ? 3 : 4);
    const int bitrate = kBitrates[table][bitrateIndex] * 1000;
    h.sampleRate = kRates[rateIndex] >> (mpeg1 ? 0 : h.version == 2 ? 1 : 2);
    const int padding = (b[2] >> 1) & 1;
    if (h.layer == 3) {
        h.samplesPerFrame = 384;
        h.length = (12 * bitrate / h.sampleRate + padding) * 4;
    } else {
        h.samplesPerFrame = h.layer == 1 && !mpeg1 ? 576 : 1152;
        h.length = h.samplesPerFrame / 8 * bitrate / h.sampleRate + padding;
    }
    h.mono = (b[3] >> 6) == 3;
    h.crc = (b[1] & 1) == 0;
    return h.length > 4;
}

// The encoder's Xing, Info or VBRI frame: no audio, and decoders drop it.
bool isInfoFrame(const QByteArray &frame, const Header &h)
{
    if (h.layer != 1)
        return false;
    const int side = h.version == 3 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
    const qsizetype at = 4 + (h.crc ? 2 : 0) + side;
    const QByteArray tag = frame.mid(at, 4);
    return tag == "Xing" || tag == "Info" || frame.mid(4 + 32, 4) == "VBRI";
}

} // namespace

Mp3Frames Mp3Frames::scan(QIODevice &device)
{
    // Read a block at a time: a long reading is megabytes, of which only the
    // headers are wanted.
    const qint64 size = device.size();
    QByteArray block;
    qint64 blockStart = 0;
    auto bytesAt = [&](qint64 at, qint64 n) -> const uchar * {
        if (at < blockStart || at + n > blockStart + block.size()) {
            if (at + n > size || !device.seek(at))
                return nullptr;
            block = device.read(qMax<qint64>(n, 64 * 1024));
            blockStart = at;
            if (block.size() < n)
                return nullptr;
        }
        return reinterpret_cast<const uchar *>(block.constData()) + (at - blockStart);
    };

    Mp3Frames index;
    qint64 at = 0;
    if (const uchar *tag = bytesAt(0, 10); tag && QByteArray::fromRawData(reinterpret_cast<const char *>(tag), 3) == "ID3")
        at = 10 + ((qint64(tag[6] & 0x7F) << 21) | ((tag[7] & 0x7F) << 14) | ((tag[8] & 0x7F) << 7) | (tag[9] & 0x7F))
             + ((tag[5] & 0x10) ? 10 : 0);
    Header first;
    Header h;
    while (const uchar *b = bytesAt(at, 4)) {
        if (!parse(b, h) || at + h.length > size)
            break; // the end, or what is not MPEG audio; a cut-off last frame is left to the decoder
        const bool firstFrame = index.m_starts.empty() && first.length == 0;
        if (firstFrame) {
            first = h;
        } else if (h.version != first.version || h.layer != first.layer || h.sampleRate != first.sampleRate) {
            break;
        }
        const uchar *frame = firstFrame ? bytesAt(at, qMin<qint64>(h.length, 64)) : nullptr;
        const bool info = frame
                          && isInfoFrame(QByteArray::fromRawData(reinterpret_cast<const char *>(frame),
                                                                 qMin(h.length, 64)),
                                         h);
        if (!info)
            index.m_starts.push_back(at);
        at += h.length;
    }
    // A few stray bytes that look like a header are no MP3 to rely on.
    if (index.count() < 3)
        return {};
    index.m_sampleRate = first.sampleRate;
    index.m_samplesPerFrame = first.samplesPerFrame;
    return index;
}

qint64 Mp3Frames::sampleOf(qint64 frame, int rate) const
{
    return std::llround(double(frame) * m_samplesPerFrame * rate / m_sampleRate);
}

qint64 Mp3Frames::startFor(qint64 sample, int rate) const
{
    if (!isValid() || double(sample) < kWorthSeconds * rate)
        return 0;
    const qint64 frame = qint64(double(sample) * m_sampleRate / (double(rate) * m_samplesPerFrame));
    if (frame >= count())
        return 0;
    qint64 start = frame - kSettleFrames;
    while (start > 0 && m_starts[size_t(frame)] - m_starts[size_t(start)] < kSettleBytes)
        --start;
    return qMax<qint64>(start, 0);
}
