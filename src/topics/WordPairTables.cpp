/*
 * Loads each of the two word-pair tables once from the compiled-in Qt resources, splitting UTF-8
 * text into one record per line and one field per tab.
 */
#include "WordPairTables.h"

#include <QFile>
#include <QStringList>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initTopicResources()
{
    Q_INIT_RESOURCE(topics);
}

QList<WordPair> ParseWordPairs(const QByteArray& utf8)
{
    QList<WordPair> pairs;
    QString text = QString::fromUtf8(utf8);
    // Carriage returns are dropped and one trailing newline is chopped, so a final line break adds
    // no empty record; a blank line inside the text still does.
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty())
        return pairs;
    const QStringList lines = text.split(u'\n');
    pairs.reserve(lines.size());
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        WordPair pair;
        pair.book = fields.value(0).trimmed();
        pair.word = fields.value(1).trimmed();
        pair.partner = fields.value(2).trimmed();
        pairs.append(pair);
    }
    return pairs;
}

namespace {

QList<WordPair> loadTable(const QString& resource)
{
    initTopicResources();
    QFile file(resource);
    // A resource that cannot be opened gives an empty table and no error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseWordPairs(file.readAll());
}

} // namespace

const QList<WordPair>& AntonymTable()
{
    // Function-local static: loaded on the first call, and the same list is returned afterwards.
    static const QList<WordPair> table = loadTable(QStringLiteral(":/topics/AntonymTable.txt"));
    return table;
}

const QList<WordPair>& SynonymTable()
{
    static const QList<WordPair> table = loadTable(QStringLiteral(":/topics/SynonymTable.txt"));
    return table;
}
