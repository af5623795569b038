// The match game's records file (MyGame.ini) on any bytes, on top of the INI
// reader: every record read and weighed against new times, then a win that
// beats a record written, the file read back as the next game reads it, and
// the new record there while every other record stays as it was.
#include "settings/IniFile.h"
#include "topics/MatchGame.h"

#include <cstdint>
#include <limits>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

struct RecordPlace
{
    QString section;
    QString key;
};

QList<RecordPlace> recordPlaces()
{
    QList<RecordPlace> places;
    for (const QString &kind : {QStringLiteral("近义词"), QStringLiteral("反义词")}) {
        for (int book = 1; book <= 12; ++book) {
            for (int difficulty = 1; difficulty <= 3; ++difficulty)
                places.append({MatchRecordSection(kind), MatchRecordKey(book, difficulty)});
        }
    }
    return places;
}

const int kTimes[] = {1, 2, 59, 60, 61, 599, 3600, 86400};

// A stored best time as the game sees it: no record is beaten by any time,
// a record by every time below it and by none from it up.
void checkBestTime(const QString &best)
{
    const bool none = IsNewMatchRecord(std::numeric_limits<int>::max(), best);
    check((MatchBestTimeText(best) == QStringLiteral("创造新记录，我行！")) == none);
    for (const int seconds : kTimes) {
        if (IsNewMatchRecord(seconds, best))
            check(IsNewMatchRecord(seconds - 1, best));
        else
            check(!none && !IsNewMatchRecord(seconds + 1, best));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QList<RecordPlace> places = recordPlaces();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const IniFile records = IniFile::fromBytes(bytes);
    QStringList before;
    qsizetype won = -1; // the record a win updates: the first one stored, else one by the size
    for (qsizetype i = 0; i < places.size(); ++i) {
        const RecordPlace &place = places.at(i);
        before.append(records.value(place.section, place.key));
        checkBestTime(before.constLast());
        if (won < 0 && records.contains(place.section, place.key))
            won = i;
    }
    if (won < 0)
        won = qsizetype(size % std::size_t(places.size()));
    const RecordPlace &place = places.at(won);
    // The slowest of the times that still beats the record, saved as the window saves it.
    int seconds = 0;
    for (const int time : kTimes) {
        if (IsNewMatchRecord(time, before.at(won)))
            seconds = time;
    }
    if (seconds == 0)
        return 0;
    IniFile written = records;
    written.setValue(place.section, place.key, QString::number(seconds));
    const IniFile again = IniFile::fromBytes(written.toBytes());
    const QString best = again.value(place.section, place.key);
    check(best == QString::number(seconds));
    check(!IsNewMatchRecord(seconds, best) && (seconds == 1 || IsNewMatchRecord(seconds - 1, best)));
    checkBestTime(best);
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (i != won)
            check(again.value(places.at(i).section, places.at(i).key) == before.at(i));
    }
    return 0;
}
