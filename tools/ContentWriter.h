#pragma once
// Writes the files of one output folder. A file whose bytes have not changed
// is left alone, and files under "Data" that this run did not write are
// removed at the end, so the folder always holds exactly what the sources say.

#include <QByteArray>
#include <QSet>
#include <QString>

class ContentWriter
{
public:
    explicit ContentWriter(QString outFolder);

    // Refuses a folder whose "Data" was not made by this program.
    bool begin(QString &error);

    // Refuses a path that leads outside the output folder.
    bool write(const QString &relative, const QByteArray &bytes, QString &error);
    bool copy(const QString &relative, const QString &source, QString &error);

    // Removes stale files and writes the marker (always, so a build system
    // sees a fresh time stamp) with `summary` as its text.
    bool finish(const QByteArray &summary, QString &error);

    static QString markerName();
    int fileCount() const { return static_cast<int>(m_written.size()); }

private:
    QString absolute(const QString &relative) const;
    bool writeMarker(const QByteArray &bytes, QString &error);

    QString m_out;
    QSet<QString> m_written;
};
