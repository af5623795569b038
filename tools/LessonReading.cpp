#include "LessonReading.h"

#include "Pinyin.h"

#include "lesson/WavHeader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

const QString kSentenceEnds = QStringLiteral("。！？；…!?;");
const QString kClosingQuotes = QStringLiteral("”’」』）)");

} // namespace

QStringList SplitSentences(const QString &paragraph)
{
    QStringList sentences;
    QString current;
    const QStringList characters = SplitCharacters(paragraph);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        current += characters.at(i);
        if (!kSentenceEnds.contains(characters.at(i)))
            continue;
        // An ellipsis or "！？" stays whole, and closing quotes go with it.
        while (i + 1 < characters.size()
               && (kSentenceEnds.contains(characters.at(i + 1)) || kClosingQuotes.contains(characters.at(i + 1))))
            current += characters.at(++i);
        if (!current.trimmed().isEmpty())
            sentences.append(current.trimmed());
        current.clear();
    }
    if (!current.trimmed().isEmpty())
        sentences.append(current.trimmed());
    return sentences;
}

QString ToneMarkSyllable(const QString &toneNumbers)
{
    if (toneNumbers.isEmpty())
        return toneNumbers;
    const QChar last = toneNumbers.back();
    if (last < u'1' || last > u'5')
        return toneNumbers;
    const int tone = last.unicode() - u'0';
    QString syllable = toneNumbers.chopped(1);
    syllable.replace(u'v', QChar(0x00FC));
    if (tone == 5)
        return syllable;
    static const QString vowels = QStringLiteral("aeiou\u00FC");
    static const char16_t *marks[] = {u"āáǎà", u"ēéěè", u"īíǐì", u"ōóǒò", u"ūúǔù", u"ǖǘǚǜ"};
    qsizetype at = syllable.indexOf(u'a');
    if (at < 0)
        at = syllable.indexOf(u'e');
    if (at < 0 && syllable.contains(QStringLiteral("ou")))
        at = syllable.indexOf(u'o');
    if (at < 0) {
        for (qsizetype i = syllable.size() - 1; i >= 0 && at < 0; --i) {
            if (vowels.contains(syllable.at(i)))
                at = i;
        }
    }
    if (at < 0)
        return toneNumbers;
    const qsizetype vowel = vowels.indexOf(syllable.at(at));
    syllable[at] = QChar(marks[vowel][tone - 1]);
    return syllable;
}

QStringList CharacterPinyin(const QString &text, const QString &speech)
{
    QStringList syllables;
    for (const QString &part : speech.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
        syllables.append(part);
    const QStringList characters = SplitCharacters(text);
    QStringList pinyin;
    qsizetype next = 0;
    for (const QString &character : characters) {
        if (!IsHanCharacter(character)) {
            pinyin.append(QString());
            continue;
        }
        if (next >= syllables.size())
            return {};
        pinyin.append(ToneMarkSyllable(syllables.at(next++)));
    }
    return next == syllables.size() ? pinyin : QStringList();
}

QString TimingText(double seconds)
{
    const qint64 hundredths = std::llround(qMax(0.0, seconds) * 100);
    const qint64 minutes = hundredths / 6000;
    const qint64 rest = hundredths % 6000;
    return QStringLiteral("%1:%2.%3")
        .arg(minutes)
        .arg(rest / 100, 2, 10, QLatin1Char('0'))
        .arg(rest % 100, 2, 10, QLatin1Char('0'));
}

std::optional<WavPcm> ReadWav(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavPcm pcm;
    bool format = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            const auto *f = bytes.constData() + body;
            if (qFromLittleEndian<quint16>(f) != 1 || qFromLittleEndian<quint16>(f + 14) != 16)
                return std::nullopt;
            pcm.channels = qFromLittleEndian<quint16>(f + 2);
            pcm.rate = int(qFromLittleEndian<quint32>(f + 4));
            format = pcm.channels > 0 && pcm.rate > 0;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            const qsizetype length = qMin<qsizetype>(size, bytes.size() - body);
            const qsizetype frame = 2 * pcm.channels;
            pcm.samples = bytes.mid(body, length - length % frame);
            return pcm;
        }
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

QByteArray WavBytes(const WavPcm &pcm)
{
    return WavHeader(pcm.rate, pcm.channels, quint32(pcm.samples.size())) + pcm.samples;
}

std::optional<JoinedReading> JoinSentences(const QList<WavPcm> &sentences, double afterFirst, double between)
{
    JoinedReading joined;
    if (sentences.isEmpty())
        return joined;
    joined.pcm.rate = sentences.first().rate;
    joined.pcm.channels = sentences.first().channels;
    const qsizetype frameBytes = 2 * joined.pcm.channels;
    const auto silence = [&](double seconds) {
        return QByteArray(qsizetype(std::llround(seconds * joined.pcm.rate)) * frameBytes, '\0');
    };
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const WavPcm &sentence = sentences.at(i);
        if (sentence.rate != joined.pcm.rate || sentence.channels != joined.pcm.channels)
            return std::nullopt;
        const double start = double(joined.pcm.samples.size() / frameBytes) / joined.pcm.rate;
        joined.pcm.samples += sentence.samples;
        const double end = double(joined.pcm.samples.size() / frameBytes) / joined.pcm.rate;
        joined.sentences.append({start, end});
        if (i + 1 < sentences.size())
            joined.pcm.samples += silence(i == 0 ? afterFirst : between);
    }
    return joined;
}

bool EncodeReading(const WavPcm &pcm, const QString &cacheFolder, QString &cachedMp3, QString &error)
{
    const QByteArray wav = WavBytes(pcm);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData("reading 1: lame -m m -b 32\n");
    hash.addData(wav);
    cachedMp3 = cacheFolder + u'/' + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".mp3");
    if (QFileInfo::exists(cachedMp3))
        return true;
    if (!QDir().mkpath(cacheFolder)) {
        error = QStringLiteral("无法建立缓存目录 %1").arg(cacheFolder);
        return false;
    }
    // Part files of their own, renamed into place: builds may share the cache.
    const QString part = cachedMp3 + QStringLiteral(".part") + QString::number(QCoreApplication::applicationPid());
    const QString input = part + QStringLiteral(".wav");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) {
        error = QStringLiteral("无法写入 %1").arg(input);
        return false;
    }
    file.close();
    QProcess lame;
    lame.setProcessChannelMode(QProcess::MergedChannels);
    lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                                        QStringLiteral("-b"), QStringLiteral("32"), input, part});
    const bool ran = lame.waitForStarted() && lame.waitForFinished(120000) && lame.exitStatus() == QProcess::NormalExit
        && lame.exitCode() == 0;
    QFile::remove(input);
    if (!ran) {
        error = QStringLiteral("lame 编码课文朗读失败：%1").arg(QString::fromLocal8Bit(lame.readAll()).trimmed());
        QFile::remove(part);
        return false;
    }
    if (!QFile::rename(part, cachedMp3) && !QFileInfo::exists(cachedMp3)) {
        error = QStringLiteral("无法写入 %1").arg(cachedMp3);
        QFile::remove(part);
        return false;
    }
    QFile::remove(part);
    return true;
}
