#pragma once
// Sounds made in code for the tests that play them: tones as WAV, and MP3
// through lame. Qt Core only, so that a window test with no ear can play a
// real sound too.

#include "lesson/WavHeader.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtMath>

#include <initializer_list>

namespace SoundProbe {

constexpr int kRate = 44100;

// A mono 16-bit WAV at kRate around the given samples.
inline QByteArray wavOf(const QByteArray &pcm)
{
    return WavHeader(kRate, 1, quint32(pcm.size())) + pcm;
}

// A mono 16-bit WAV: `silence` seconds of zeros, `tone` seconds of a sine at
// `frequency` Hz at half of full scale, then `after` seconds of zeros.
inline QByteArray wav(double silence, double tone, double frequency = 660.0, double after = 0)
{
    const int silent = int(silence * kRate);
    const int loud = int(tone * kRate);
    QByteArray pcm((silent + loud + int(after * kRate)) * 2, '\0');
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < loud; ++i)
        samples[silent + i] = qToLittleEndian(qint16(16000 * std::sin(2 * M_PI * frequency * i / kRate)));
    return wavOf(pcm);
}

// The WAVs made by wav() played one after the other, as one WAV.
inline QByteArray joined(std::initializer_list<QByteArray> wavs)
{
    QByteArray pcm;
    for (const QByteArray &w : wavs)
        pcm += w.mid(44);
    return wavOf(pcm);
}

// The same sound encoded by lame (plain settings, as the content compiler
// uses, and any `options`); empty when lame is missing or fails.
inline QByteArray mp3(const QByteArray &wavBytes, const QStringList &options = {})
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.wav"));
    const QString out = dir.filePath(QStringLiteral("out.mp3"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(wavBytes) != wavBytes.size())
        return {};
    file.close();
    QProcess lame;
    lame.start(QStringLiteral("lame"), QStringList{QStringLiteral("--quiet")} + options + QStringList{in, out});
    if (!lame.waitForFinished(30000) || lame.exitCode() != 0)
        return {};
    QFile result(out);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}

} // namespace SoundProbe
