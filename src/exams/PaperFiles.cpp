/*
 * Finds and names a book's test papers. The folder path is built from the edition code and book
 * number and resolved through DataPaths, and the papers are the ".xml" files in it. Whether a book
 * uses table B is decided by BookRules, and the title prefix comes from BookName.
 */
#include "exams/PaperFiles.h"

#include "catalogue/BookRules.h"
#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"

#include <QDir>
#include <QFileInfo>

QString PaperFolder(const DataPaths &paths, const QString &editionCode, int book)
{
    return paths.resolve(QString(u"Data\\" + editionCode + u"\\ceshi\\book" + QString::number(book)));
}

QString PaperFolderName(int book)
{
    return u"book" + QString::number(book);
}

bool PaperUsesTableB(int book)
{
    return BookRules::UsesSecondTypeTable(book);
}

QString PaperTitle(int book, const QString &paperName)
{
    return BookName(book) + u"————" + paperName;
}

QString PaperRulesText()
{
    return QStringLiteral("１、因为采用电脑进行判断，有些答案内容不固定，无\r\r　　法准确判断。这种题在评卷时不会扣分，会在题目"
                          "\r\r　　答案区标上“核实”或“请人工给此题判分”。\r\r\r２、遇到答案不固定的题目，请孩子或家长根据我们给"
                          "\r\r　　出的参考答案进行相应评判！");
}

// The suffix test ignores case, so "A.XML" counts. completeBaseName keeps inner dots, so
// "unit.1.xml" is listed as "unit.1".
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
