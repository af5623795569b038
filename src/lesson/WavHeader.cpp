#include "lesson/WavHeader.h"

#include <QtEndian>

#include <cstring>

QByteArray WavHeader(int rate, int channels, quint32 dataBytes)
{
    QByteArray header(kWavHeaderSize, '\0');
    char *h = header.data();
    memcpy(h, "RIFF", 4);
    qToLittleEndian<quint32>(36 + dataBytes, h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);           // the format chunk's size
    qToLittleEndian<quint16>(1, h + 20);            // PCM
    qToLittleEndian<quint16>(quint16(channels), h + 22);
    qToLittleEndian<quint32>(quint32(rate), h + 24);
    qToLittleEndian<quint32>(quint32(rate * channels * 2), h + 28); // bytes a second
    qToLittleEndian<quint16>(quint16(channels * 2), h + 32);        // bytes a frame
    qToLittleEndian<quint16>(16, h + 34);                            // bits a sample
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(dataBytes, h + 40);
    return header;
}
