#pragma once
// Small helpers shared by the tests: fixture paths and throw-away data folders.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

QString testDataPath(const QString &relative);
QString sampleDataRoot();

// Writes bytes to dir/relative, creating folders; returns the full path.
QString writeFile(const QString &dir, const QString &relative, const QByteArray &bytes);
QByteArray readFile(const QString &path);
