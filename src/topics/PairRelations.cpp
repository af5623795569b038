/*
 * Builds a map from each word to its related words, one map per relation, from the synonym and
 * antonym tables. It then answers whether a candidate option would also be right. rule() wraps
 * isSecondAnswer in a callback that keeps a pointer to this object, so the object must outlive the
 * callback; the static instance in builtIn does.
 */
#include "topics/PairRelations.h"

namespace {

void addBothWays(QHash<QString, QSet<QString>> &relation, const QList<WordPair> &table)
{
    for (const WordPair &pair : table) {
        // Records with an empty side are left out of both maps.
        if (pair.word.isEmpty() || pair.partner.isEmpty())
            continue;
        // Inserting in both directions lets a lookup start from either word; duplicate pairs
        // collapse in the set.
        relation[pair.word].insert(pair.partner);
        relation[pair.partner].insert(pair.word);
    }
}

} // namespace

PairRelations::PairRelations(const QList<WordPair> &synonyms, const QList<WordPair> &antonyms)
{
    addBothWays(m_synonyms, synonyms);
    addBothWays(m_antonyms, antonyms);
}

const QSet<QString> &PairRelations::related(Relation relation, const QString &word) const
{
    // Returning a reference needs an object that outlives the call, so unknown words get this
    // static empty set.
    static const QSet<QString> none;
    const QHash<QString, QSet<QString>> &table = relation == Relation::Synonym ? m_synonyms : m_antonyms;
    const auto found = table.constFind(word);
    return found == table.constEnd() ? none : *found;
}

bool PairRelations::isSecondAnswer(Relation relation, const QString &word, const QString &answer,
                                   const QString &other) const
{
    if (other == word || other == answer || related(relation, word).contains(other)
        || related(Relation::Synonym, answer).contains(other))
        return true;
    if (relation == Relation::Antonym) {
        for (const QString &synonym : related(Relation::Synonym, word)) {
            // Example: if B is a synonym of word A and C is an antonym of B, then C is refused for
            // A.
            if (related(Relation::Antonym, synonym).contains(other))
                return true;
        }
    }
    return false;
}

SecondAnswerRule PairRelations::rule(Relation relation) const
{
    return [this, relation](const QString &word, const QString &answer, const QString &other) {
        return isSecondAnswer(relation, word, answer, other);
    };
}

const PairRelations &PairRelations::builtIn()
{
    static const PairRelations relations(SynonymTable(), AntonymTable());
    return relations;
}

PairRelations::Relation TopicRelation(const QString &topicKind)
{
    // Any other kind, including an empty string, counts as antonyms.
    return topicKind == u"近义词" ? PairRelations::Relation::Synonym : PairRelations::Relation::Antonym;
}
