#pragma once
// The header of a RIFF WAV file of 16-bit PCM, as the recording, the content
// compiler's lesson readings and the tests' made-up sounds write it.

#include <QByteArray>
#include <QtGlobal>

inline constexpr int kWavHeaderSize = 44;

// The 44 bytes before `dataBytes` bytes of samples at `rate` Hz in
// `channels` channels.
QByteArray WavHeader(int rate, int channels, quint32 dataBytes);
