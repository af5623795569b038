#include "TextbookWriter.h"

#include "ContentWriter.h"
#include "LessonReading.h"
#include "SoundFactory.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Silence after a lesson's title, and between its sentences.
constexpr double kAfterTitle = 0.7;
constexpr double kBetweenSentences = 0.35;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool WriteTextbook(const BookSource &source, const SpeakText &speak, const QString &bookFolder,
                   ContentWriter &writer, const QString &cacheFolder, TextbookOutput &output, QString &error)
{
    TextbookBook book = TextbookFromSource(source, speak);
    const QString lessonFolder = bookFolder + QStringLiteral("/Lesson/");
    const QString pictureFolder = bookFolder + QStringLiteral("/picture/");

    // Every sentence on its own, as WAV, so that its length is known.
    SoundFactory sentences(cacheFolder);
    const auto sentenceName = [&](const TextbookLesson &lesson, int index) {
        return QStringLiteral("reading/%1/%2/%3").arg(book.number).arg(lesson.id).arg(index);
    };
    for (TextbookLesson &lesson : book.lessons) {
        const QList<TextbookSentence *> all = lesson.sentences();
        for (int i = 0; i < all.size(); ++i) {
            const SoundRecipe recipe{SoundRecipe::Kind::Speech, {all.at(i)->speech}, false};
            if (!sentences.add(sentenceName(lesson, i), recipe, error))
                return false;
        }
    }
    if (!sentences.build(error))
        return false;
    for (TextbookLesson &lesson : book.lessons) {
        const QList<TextbookSentence *> all = lesson.sentences();
        QList<WavPcm> spoken;
        for (int i = 0; i < all.size(); ++i) {
            const QString file = sentences.cachedFile(sentenceName(lesson, i));
            const auto pcm = ReadWav(fileBytes(file));
            if (!pcm) {
                error = QStringLiteral("%1:%2: 句子的声音读不出来（%3）").arg(source.path).arg(all.at(i)->line).arg(file);
                return false;
            }
            spoken.append(*pcm);
        }
        const auto joined = JoinSentences(spoken, kAfterTitle, kBetweenSentences);
        if (!joined) {
            error = QStringLiteral("%1: 《%2》的句子声音格式不一").arg(source.path, lesson.title.text);
            return false;
        }
        for (int i = 0; i < all.size(); ++i) {
            all.at(i)->start = joined->sentences.at(i).start;
            all.at(i)->end = joined->sentences.at(i).end;
        }
        QString mp3;
        if (!EncodeReading(joined->pcm, cacheFolder, mp3, error)
            || !writer.copy(lessonFolder + lesson.id + QStringLiteral(".mp3"), mp3, error))
            return false;
        output.readingBytes += QFileInfo(mp3).size();
    }

    const TextbookLayout layout(book);
    output.lastPage = layout.lastPage();
    const QStringList keys = QStringList{QStringLiteral("目录")} + layout.spreadKeys();
    for (const QString &key : keys) {
        const QByteArray png = TextbookLayout::pngBytes(layout.drawSpread(key));
        if (!writer.write(pictureFolder + key + QStringLiteral(".png"), png, error))
            return false;
        output.pictureBytes += png.size();
        ++output.spreads;
    }
    const QMap<QString, QStringList> zones = layout.lessonZones();
    for (auto it = zones.cbegin(); it != zones.cend(); ++it) {
        const QByteArray bytes = ZoneFileBytes(it.value());
        if (!writer.write(lessonFolder + it.key() + QStringLiteral(".lrc"), bytes, error))
            return false;
        output.zoneBytes += bytes.size();
    }
    const QByteArray contents = ZoneFileBytes(layout.contentsZones());
    output.zoneBytes += contents.size();
    return writer.write(lessonFolder + QStringLiteral("目录.lrc"), contents, error);
}
