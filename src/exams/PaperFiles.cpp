#include "exams/PaperFiles.h"

#include "content/DataPaths.h"

#include <QDir>
#include <QFileInfo>

QString PaperFolder(const DataPaths &paths, const QString &editionCode, int book)
{
    return paths.resolve(QString(u"Data\\" + editionCode + u"\\ceshi\\book" + QString::number(book)));
}

QStringList ListPaperNames(const QString &folder)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix().compare(u"xml", Qt::CaseInsensitive) == 0)
            names.append(entry.completeBaseName());
    }
    return names;
}
