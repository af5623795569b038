#pragma once
// Choosing a lesson in the catalogue tree: sets the whole current selection of
// ProgramState and loads the lesson's characters and words from the book's
// encoded content files.

#include "catalogue/ProgramState.h"

#include <QModelIndex>

class CatalogueModel;
class DataPaths;
class DocumentCache;

struct LessonSelectionResult
{
    enum class Outcome {
        NotALesson,       // a book or unit node: nothing changed
        Selected,         // the selection and every list are set
        CharactersFailed, // the characters file could not be read: every list emptied
        WordsFailed,      // the words file could not be read: characters set, words emptied
    };
    Outcome outcome = Outcome::NotALesson;
    QString failedPath; // the file that could not be read
    QString statusText; // "当前课文：" + LessonCaption
};

// Lesson key, media code, caption and title of a lesson node, set into `state`
// (no lists). False when the node is not a lesson.
bool ApplyLessonNode(ProgramState &state, const CatalogueModel &model, const QModelIndex &index);

// The whole lesson selection.
LessonSelectionResult SelectLesson(ProgramState &state, const CatalogueModel &model, const QModelIndex &index,
                                   const DataPaths &paths, DocumentCache &cache);

// "Data\<edition>\xml\<name><book>.xml" resolved in the data directory.
QString BookXmlPath(const DataPaths &paths, const QString &editionCode, const QString &name, int book,
                    const QString &suffix = QString());
