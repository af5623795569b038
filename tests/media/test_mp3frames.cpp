// The MP3 frame index: which bytes are frames, what lies before them, where
// to cut for a far position; and what a channel relies on when it cuts:
// decoding the head and the frames from a cut gives the samples that decoding
// the whole file gives there.

#include "media/Mp3Frames.h"
#include "SoundProbe.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QBuffer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOutputRate = 44100;

// Seconds of noise (no period that could hide a shift) as a WAV at 44.1 kHz.
QByteArray noise(double seconds)
{
    QByteArray pcm(int(seconds * SoundProbe::kRate) * 2, '\0');
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    quint32 state = 12345;
    for (qsizetype i = 0; i < pcm.size() / 2; ++i) {
        state = state * 1664525u + 1013904223u;
        samples[i] = qToLittleEndian(qint16(int(state >> 16) % 12000 - 6000));
    }
    return SoundProbe::wavOf(pcm);
}

Mp3Frames scanned(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Mp3Frames::scan(buffer);
}

// Decoded as a channel decodes: 44.1 kHz, stereo, 16-bit.
QByteArray decoded(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QAudioDecoder decoder;
    QAudioFormat format;
    format.setSampleRate(kOutputRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    decoder.setAudioFormat(format);
    decoder.setSourceDevice(&buffer);
    QByteArray pcm;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        while (decoder.bufferAvailable()) {
            const QAudioBuffer piece = decoder.read();
            pcm.append(piece.constData<char>(), piece.byteCount());
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        pcm.clear();
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    decoder.start();
    loop.exec();
    return pcm;
}

} // namespace

class TestMp3Frames : public QObject
{
    Q_OBJECT

private:
    QByteArray m_plain;  // 20 s, MPEG 1 at 44.1 kHz, with lame's Info frame
    QByteArray m_small;  // 20 s, MPEG 2 at 22.05 kHz and 32 kbit/s: no room for an Info frame
    QByteArray m_tagged; // m_plain's sound with an ID3v2 tag in front

private Q_SLOTS:
    void initTestCase();
    void readsTheFrames_data();
    void readsTheFrames();
    void notAnMp3_data();
    void notAnMp3();
    void endsAtWhatIsNotAFrame();
    void cutsShortlyBeforeAFarPosition();
    void cutDecodesTheSameSamples_data();
    void cutDecodesTheSameSamples();
};

void TestMp3Frames::initTestCase()
{
    const QByteArray sound = noise(20);
    m_plain = SoundProbe::mp3(sound);
    m_small = SoundProbe::mp3(sound, {u"--resample"_s, u"22.05"_s, u"-b"_s, u"32"_s});
    m_tagged = SoundProbe::mp3(sound, {u"--add-id3v2"_s, u"--tt"_s, u"课文朗读"_s});
    QVERIFY2(!m_plain.isEmpty() && !m_small.isEmpty() && !m_tagged.isEmpty(), "lame is needed to make MP3s");
    QVERIFY(m_plain.contains("Info"));
    QVERIFY(!m_small.contains("Info") && !m_small.contains("Xing"));
    QVERIFY(m_tagged.startsWith("ID3"));
}

void TestMp3Frames::readsTheFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("samplesPerFrame");
    QTest::addColumn<bool>("infoFrame");

    QTest::addRow("MPEG 1 with an Info frame") << m_plain << 44100 << 1152 << true;
    QTest::addRow("MPEG 2 without one") << m_small << 22050 << 576 << false;
    QTest::addRow("behind an ID3v2 tag") << m_tagged << 44100 << 1152 << true;
}

void TestMp3Frames::readsTheFrames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, sampleRate);
    QFETCH(int, samplesPerFrame);
    QFETCH(bool, infoFrame);

    const Mp3Frames frames = scanned(bytes);
    QVERIFY(frames.isValid());
    QCOMPARE(frames.sampleRate(), sampleRate);
    QCOMPARE(frames.samplesPerFrame(), samplesPerFrame);
    // 20 s of sound, and at most two frames of the encoder's delay and padding.
    const qint64 needed = (20 * sampleRate + samplesPerFrame - 1) / samplesPerFrame;
    QVERIFY2(frames.count() >= needed && frames.count() <= needed + 2, qPrintable(QString::number(frames.count())));
    // The frames follow each other to the end of the file.
    for (qint64 i = 1; i < frames.count(); ++i)
        QVERIFY(frames.frameOffset(i) > frames.frameOffset(i - 1));
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (const qint64 i : {qint64(0), frames.count() / 2, frames.count() - 1})
        QVERIFY(data[frames.frameOffset(i)] == 0xFF && (data[frames.frameOffset(i) + 1] & 0xE0) == 0xE0);
    // Before the first audio frame: the tag, the Info frame.
    const qint64 tag = bytes.startsWith("ID3") ? bytes.indexOf("\xFF\xFB") : 0;
    const QByteArray head = bytes.left(frames.headBytes());
    QCOMPARE(head.contains("Info"), infoFrame);
    QCOMPARE(frames.headBytes() > tag, infoFrame);
}

void TestMp3Frames::notAnMp3_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("a WAV") << SoundProbe::wav(0, 1.0);
    QTest::addRow("text") << QByteArray(5000, 'x');
    QTest::addRow("one stray header") << QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(3000, 'x');
    QTest::addRow("ID3 tag and nothing after") << QByteArray("ID3\x03\x00\x00\x00\x00\x00\x10", 10) + QByteArray(16, ' ');
}

void TestMp3Frames::notAnMp3()
{
    QFETCH(QByteArray, bytes);
    const Mp3Frames frames = scanned(bytes);
    QVERIFY(!frames.isValid());
    QCOMPARE(frames.count(), 0);
    QCOMPARE(frames.startFor(10 * kOutputRate, kOutputRate), 0);
}

void TestMp3Frames::endsAtWhatIsNotAFrame()
{
    const Mp3Frames whole = scanned(m_plain);
    // An ID3v1 tag at the end, and a stretch of noise in the middle.
    const Mp3Frames tagged = scanned(m_plain + "TAG" + QByteArray(125, ' '));
    QCOMPARE(tagged.count(), whole.count());
    const qint64 middle = whole.frameOffset(whole.count() / 2);
    const Mp3Frames broken = scanned(m_plain.left(middle) + QByteArray(500, 'x') + m_plain.mid(middle));
    QCOMPARE(broken.count(), whole.count() / 2);
    // Past the indexed frames, a cut is not offered: decoding finds the way.
    QCOMPARE(broken.startFor(broken.sampleOf(broken.count() + 10, kOutputRate), kOutputRate), 0);
}

void TestMp3Frames::cutsShortlyBeforeAFarPosition()
{
    const Mp3Frames frames = scanned(m_plain);
    QVERIFY(frames.isValid());
    QCOMPARE(frames.sampleOf(10, kOutputRate), 11520);
    // Near the start decoding from the start is cheap.
    QCOMPARE(frames.startFor(kOutputRate, kOutputRate), 0);
    // Far on: a few frames (and at least 2 KB) before the frame that holds it.
    const qint64 sample = 15 * kOutputRate + 100;
    const qint64 holding = sample / 1152;
    const qint64 cut = frames.startFor(sample, kOutputRate);
    QVERIFY2(cut > 0 && cut <= holding - 10, qPrintable(QString::number(cut)));
    QVERIFY(frames.frameOffset(holding) - frames.frameOffset(cut) >= 2048);
    QVERIFY(holding - cut < 30);
    QCOMPARE(frames.startFor(frames.sampleOf(frames.count() + 1, kOutputRate), kOutputRate), 0);
}

void TestMp3Frames::cutDecodesTheSameSamples_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("seconds");
    QTest::addRow("MPEG 1 with an Info frame") << m_plain << 12.3;
    QTest::addRow("MPEG 2 without one") << m_small << 12.3;
    QTest::addRow("behind an ID3v2 tag") << m_tagged << 17.0;
}

void TestMp3Frames::cutDecodesTheSameSamples()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, seconds);
    const Mp3Frames frames = scanned(bytes);
    const qint64 target = qint64(seconds * kOutputRate);
    const qint64 cut = frames.startFor(target, kOutputRate);
    QVERIFY(cut > 0);

    const QByteArray whole = decoded(bytes);
    const QByteArray fromCut = decoded(bytes.left(frames.headBytes()) + bytes.mid(frames.frameOffset(cut)));
    QVERIFY2(!whole.isEmpty() && !fromCut.isEmpty(), "no MP3 decoder");
    // From the target on, one second, sample for sample.
    const qint64 lands = frames.sampleOf(cut, kOutputRate);
    const auto *a = reinterpret_cast<const qint16 *>(whole.constData()) + 2 * target;
    const auto *b = reinterpret_cast<const qint16 *>(fromCut.constData()) + 2 * (target - lands);
    QVERIFY(whole.size() / 4 >= target + kOutputRate);
    QVERIFY(fromCut.size() / 4 >= target - lands + kOutputRate);
    int differing = 0;
    for (qint64 i = 0; i < 2 * kOutputRate; ++i)
        differing += a[i] != b[i] ? 1 : 0;
    QVERIFY2(differing == 0, qPrintable(u"%1 samples differ"_s.arg(differing)));
}

QTEST_GUILESS_MAIN(TestMp3Frames)
#include "test_mp3frames.moc"
