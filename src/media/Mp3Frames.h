#pragma once
// Where the frames of an MP3 lie, so that a channel can start decoding a
// little before a far position instead of decoding everything up to it.
//
// A decoder started at a frame, with the bytes before the first audio frame
// (an ID3v2 tag, the encoder's Xing/Info frame) put in front, produces the
// same samples as one that decoded the file from its start, once the few
// frames whose bit reservoir lies before the cut are past. The Info frame
// matters: with it the decoder drops the encoder's delay at the start in
// both cases. The frames are read from their headers only; a stretch that is
// not MPEG audio ends the index (what follows is reached by decoding).

#include <QtGlobal>

#include <vector>

class QIODevice;

class Mp3Frames
{
public:
    // Reads the frame headers of a whole device (a file or a byte range of
    // one). The index is empty unless the bytes start (after an ID3v2 tag)
    // with MPEG audio frames of one version, layer and sample rate.
    static Mp3Frames scan(QIODevice &device);

    bool isValid() const { return !m_starts.empty(); }
    int sampleRate() const { return m_sampleRate; }
    int samplesPerFrame() const { return m_samplesPerFrame; }
    qint64 count() const { return qint64(m_starts.size()); }
    // Bytes before the first audio frame (tags, the Info frame), to be put
    // in front of a cut.
    qint64 headBytes() const { return m_starts.front(); }
    qint64 frameOffset(qint64 frame) const { return m_starts[size_t(frame)]; }

    // The first sample of an audio frame, at `rate` samples a second.
    qint64 sampleOf(qint64 frame, int rate) const;
    // The audio frame to start decoding from to play from `sample` (at
    // `rate`), leaving room for the decoder to settle; 0 where that would be
    // near the start anyway, or the sample lies past the indexed frames.
    qint64 startFor(qint64 sample, int rate) const;

private:
    int m_sampleRate = 0;
    int m_samplesPerFrame = 0;
    std::vector<qint64> m_starts; // offsets of the audio frames
};
