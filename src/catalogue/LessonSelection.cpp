#include "catalogue/LessonSelection.h"

#include "catalogue/BookRules.h"
#include "catalogue/CatalogueModel.h"
#include "content/ContentReaders.h"
#include "content/DataPaths.h"

namespace {

bool isLessonNode(const CatalogueModel &model, const QModelIndex &index)
{
    const CatalogueItem *node = model.item(index);
    return node && node->parent && node->level() > 0 && node->children.empty();
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

QString BookXmlPath(const DataPaths &paths, const QString &editionCode, const QString &name, int book,
                    const QString &suffix)
{
    return paths.resolve(QString(u"Data\\" + editionCode + u"\\xml\\" + name + QString::number(book) + suffix + u".xml"));
}

bool ApplyLessonNode(ProgramState &state, const CatalogueModel &model, const QModelIndex &index)
{
    if (!isLessonNode(model, index))
        return false;
    const CatalogueItem *lesson = model.item(index);
    const CatalogueItem *unit = lesson->parent;
    const CatalogueItem *book = unit;
    while (book->level() > 0)
        book = book->parent;
    state.currentLesson = lesson->row() + 1;
    state.currentUnit = unit->row() + 1;
    state.lessonTitle = lesson->text;
    state.pinyinLesson = unit->text == u"汉语拼音";
    state.lessonCaption = book->text + u"→【" + lesson->text + u"】";
    state.lessonKey = u"lesson" + QString::number(state.currentUnit) + twoDigits(state.currentLesson);
    state.lessonMediaCode = twoDigits(state.currentBook) + twoDigits(state.currentUnit) + twoDigits(state.currentLesson);
    return true;
}

LessonSelectionResult SelectLesson(ProgramState &state, const CatalogueModel &model, const QModelIndex &index,
                                   const DataPaths &paths, DocumentCache &cache)
{
    LessonSelectionResult result;
    if (!isLessonNode(model, index))
        return result;

    const QString charactersPath = BookXmlPath(paths, state.editionCode, QStringLiteral("hanzi"), state.currentBook);
    const bool readWords = !BookRules::IsUpperGradesBook(state.currentBook);
    const QString wordsPath = BookXmlPath(paths, state.editionCode, QStringLiteral("ciyu"), state.currentBook);
    state.charactersDocument = cache.load(charactersPath);

    // Everything but the lists and the media code is set before the files are read.
    const QString keptMediaCode = state.lessonMediaCode;
    ApplyLessonNode(state, model, index);
    const QString newMediaCode = state.lessonMediaCode;
    state.lessonMediaCode = keptMediaCode;
    result.statusText = u"当前课文：" + state.lessonCaption;

    RequiredCharacters required{state.requiredChars, state.requiredCharPinyin};
    const auto chars = ReadLessonWordList(cache, charactersPath, state.lessonKey, QStringLiteral("Chinese"), required);
    const auto pinyin = chars ? ReadLessonWordList(cache, charactersPath, state.lessonKey, QStringLiteral("PinYin1"), required)
                              : std::nullopt;
    if (!chars || !pinyin) {
        // The caption already names the new lesson: none of the old lesson's
        // lists may stay beside it.
        state.lessonChars.clear();
        state.lessonCharPinyin.clear();
        state.requiredChars.clear();
        state.requiredCharPinyin.clear();
        state.lessonWords.clear();
        result.outcome = LessonSelectionResult::Outcome::CharactersFailed;
        result.failedPath = charactersPath;
        return result;
    }
    state.lessonChars = *chars;
    state.lessonCharPinyin = *pinyin;
    state.requiredChars = required.chars;
    state.requiredCharPinyin = required.pinyin;
    if (readWords) {
        const auto words = ListChildAttribute(cache, wordsPath, state.lessonKey, QStringLiteral("Chinese"));
        if (!words) {
            state.lessonWords.clear();
            result.outcome = LessonSelectionResult::Outcome::WordsFailed;
            result.failedPath = wordsPath;
            return result;
        }
        state.lessonWords = *words;
    }
    state.lessonMediaCode = newMediaCode;
    result.outcome = LessonSelectionResult::Outcome::Selected;
    return result;
}
