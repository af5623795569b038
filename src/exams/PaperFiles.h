#pragma once
// The comprehensive test papers of a book: the "*.xml" files of its folder
// "Data\<edition>\ceshi\book<N>\", named in menus by the file name without ".xml".

#include <QStringList>

class DataPaths;

QString PaperFolder(const DataPaths &paths, const QString &editionCode, int book);
// The folder's name as handed to a paper window (`PaperFolder`): "book" + N.
QString PaperFolderName(int book);
// Books 3 and 5 number their question types by table B (Tfrm_shijuan2);
// every other book by table A (Tfrm_shijuan).
bool PaperUsesTableB(int book);
// The paper's title: the book's name, "————" and the paper's name.
QString PaperTitle(int book, const QString &paperName);
// What "说明" says about how a paper is judged.
QString PaperRulesText();
// Paper names in name order; folders (and "." / "..") are skipped.
QStringList ListPaperNames(const QString &folder);
