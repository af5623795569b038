/*
 * Implements the shared test file helpers: paths under the build-defined test and sample data
 * roots, plus whole-file writes and reads that return an empty result when the file cannot be
 * opened.
 */
#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString testDataPath(const QString &relative)
{
    return QStringLiteral(CHENDU_TEST_DATA) + u'/' + relative;
}

QString sampleDataRoot()
{
    return QStringLiteral(CHENDU_SAMPLE_DATA);
}

QString writeFile(const QString &dir, const QString &relative, const QByteArray &bytes)
{
    const QString path = dir + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
