#include "ZoneWriter.h"

#include "LessonReading.h"

#include "content/EncodedField.h"

QString ZoneLineText(const ZoneSpec &zone)
{
    return QStringLiteral("｛%1,%2,%3,%4,%5,%6｝")
               .arg(zone.pageKey)
               .arg(zone.rect.x())
               .arg(zone.rect.y())
               .arg(zone.rect.width())
               .arg(zone.rect.height())
               .arg(zone.kind)
        + zone.tail;
}

QString ContentsEntryTail(const QString &startKey, const QString &lessonId)
{
    return u'<' + startKey + u'>' + lessonId + u'＠';
}

QString SentenceTail(double start, double end, const QString &note)
{
    const QString timing = u'[' + TimingText(start) + u',' + TimingText(end) + u']';
    return note.isEmpty() ? timing : timing + u'＠' + note;
}

QString StudyNoteTail(const QString &note)
{
    return u'＠' + note;
}

QByteArray ZoneFileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += EncodeField(line).remove(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    return bytes;
}
