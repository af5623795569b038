#pragma once
// What the two word-pair tables say about words together, so that a question
// or a board never offers a second right answer: the antonym study must not
// offer 漫不经心 as a wrong option for 全神贯注 when the tables pair it with a
// word of the same meaning as the right answer, and the match game must not
// place two words on one board that the child may rightly pair by meaning.

#include "topics/WordPairTables.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

// Whether `other` would be a second right answer beside `answer`, the right
// partner of `word`.
using SecondAnswerRule = std::function<bool(const QString &word, const QString &answer, const QString &other)>;

class PairRelations
{
public:
    enum class Relation { Synonym, Antonym };

    PairRelations(const QList<WordPair> &synonyms, const QList<WordPair> &antonyms);

    // `other` is refused beside `word` and its right partner `answer` when it
    // is either of them, when a table pairs it with `word` in `relation`, when
    // it is a synonym of `answer`, or (antonyms) when it is an antonym of a
    // synonym of `word`. Pairs are read both ways.
    bool isSecondAnswer(Relation relation, const QString &word, const QString &answer, const QString &other) const;

    SecondAnswerRule rule(Relation relation) const;

    // The built-in tables' relations.
    static const PairRelations &builtIn();

private:
    const QSet<QString> &related(Relation relation, const QString &word) const;

    QHash<QString, QSet<QString>> m_synonyms;
    QHash<QString, QSet<QString>> m_antonyms;
};

// The relation a topic kind asks for: "近义词" synonyms, "反义词" antonyms.
PairRelations::Relation TopicRelation(const QString &topicKind);
