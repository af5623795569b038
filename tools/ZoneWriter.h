#pragma once
// The zone files of the lesson page reader as the compiler writes them: one
// zone a line, "｛page key,X,Y,W,H,kind｝tail", stored as Base64 of its UTF-8
// text (not wrapped, so that a zone stays one line).

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

struct ZoneSpec
{
    QString pageKey;
    QRect rect; // on the spread's picture at its native size
    QString kind;
    QString tail;
};

QString ZoneLineText(const ZoneSpec &zone);

// Tails by kind: a contents entry (0), a sentence (2, 3) with its place in
// the lesson reading and its note, a word or study note.
QString ContentsEntryTail(const QString &startKey, const QString &lessonId);
QString SentenceTail(double start, double end, const QString &note);
QString StudyNoteTail(const QString &note);

// The bytes of a zone file of these decoded lines.
QByteArray ZoneFileBytes(const QStringList &lines);
