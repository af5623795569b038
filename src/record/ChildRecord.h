#pragma once
// The learning child's side of the record, as the windows use it: who is
// learning now, and one call per answer. Every window records through this;
// without a store (a test that does not ask for one) or without a profile the
// answers go nowhere and nothing else changes.
//
// It fills what a window need not know: the profile, the current book and
// lesson (from ProgramState) and how long the child took, counted from the
// last questionShown() of that mode (or its last answer), at most
// kLongestAnswerMs (a child who walked away did not think for an hour).

#include "record/RecordTypes.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>

class RecordStore;
struct ProgramState;

class ChildRecord
{
public:
    static constexpr qint64 kLongestAnswerMs = 5 * 60 * 1000;

    explicit ChildRecord(const ProgramState &state);

    void attach(RecordStore *store);
    RecordStore *store() const { return m_store; }
    void setProfile(qint64 profile);
    qint64 profile() const { return m_profile; }
    bool isOn() const { return m_store && m_profile != 0; }

    // A question of `mode` is before the child from now on.
    void questionShown(const QString &mode);
    // One answer, as it stands; see above for what is filled in.
    void answer(RecordEvent event);
    // A character, word or question slot answered: the kind follows from
    // `item` (one Chinese character, several, anything else a slot).
    void answered(const QString &mode, const QString &item, const QString &given, const QString &key,
                  RecordResult result, const QString &extra = {});
    // A finished test or paper.
    void scored(const QString &mode, const QString &name, int score);

    // One Chinese character: Character; only Chinese characters: Word;
    // anything else: Question.
    static RecordKind KindOf(const QString &item);

private:
    qint64 elapsedFor(const QString &mode);

    const ProgramState &m_state;
    RecordStore *m_store = nullptr;
    qint64 m_profile = 0;
    QHash<QString, QElapsedTimer> m_shown;
};
