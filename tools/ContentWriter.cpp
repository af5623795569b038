#include "ContentWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ContentWriter::ContentWriter(QString outFolder)
    : m_out(QDir(outFolder).absolutePath())
{
}

QString ContentWriter::markerName()
{
    return QStringLiteral(".chendu-content");
}

QString ContentWriter::absolute(const QString &relative) const
{
    return m_out + u'/' + relative;
}

bool ContentWriter::begin(QString &error)
{
    const bool hasData = QFileInfo::exists(absolute(QStringLiteral("Data")));
    if (hasData && !QFileInfo::exists(absolute(markerName()))) {
        error = QStringLiteral("%1 里已有不是 chendu-content 生成的 Data 文件夹，请换一个空文件夹").arg(m_out);
        return false;
    }
    if (!QDir().mkpath(m_out)) {
        error = QStringLiteral("无法建立 %1").arg(m_out);
        return false;
    }
    return hasData || writeMarker(QByteArrayLiteral("incomplete\n"), error);
}

bool ContentWriter::write(const QString &relative, const QByteArray &bytes, QString &error)
{
    const QString path = QDir::cleanPath(absolute(relative));
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.contains(u'\\') || relative.contains(QChar(0))
        || !path.startsWith(m_out + u'/') || path == m_out + u'/' + markerName()) {
        error = QStringLiteral("“%1”不在输出文件夹 %2 里，不写").arg(relative, m_out);
        return false;
    }
    m_written.insert(path);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes)
        return true;
    existing.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("无法写入 %1").arg(path);
        return false;
    }
    return true;
}

bool ContentWriter::copy(const QString &relative, const QString &source, QString &error)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("无法读取 %1").arg(source);
        return false;
    }
    return write(relative, file.readAll(), error);
}

bool ContentWriter::finish(const QByteArray &summary, QString &error)
{
    QDirIterator files(absolute(QStringLiteral("Data")), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = QDir::cleanPath(files.next());
        if (!m_written.contains(path))
            QFile::remove(path);
    }
    return writeMarker(summary, error);
}

bool ContentWriter::writeMarker(const QByteArray &bytes, QString &error)
{
    QSaveFile file(absolute(markerName()));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("无法写入 %1").arg(absolute(markerName()));
        return false;
    }
    return true;
}
