#pragma once
// The comprehensive test papers of a book: the "*.xml" files of its folder
// "Data\<edition>\ceshi\book<N>\", named in menus by the file name without ".xml".

#include <QStringList>

class DataPaths;

QString PaperFolder(const DataPaths &paths, const QString &editionCode, int book);
// Paper names in name order; folders (and "." / "..") are skipped.
QStringList ListPaperNames(const QString &folder);
