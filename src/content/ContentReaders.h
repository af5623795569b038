#pragma once
// The generic readers of encoded content files: they walk the children of a
// document's root element and decode one attribute of each matching child.

#include "content/XmlDocuments.h"

#include <QStringList>

#include <optional>

// The side lists that ReadLessonWordList builds: the lesson's characters the
// child must master ("bx_shengzi" = "1") and their first readings.
struct RequiredCharacters
{
    QStringList chars;
    QStringList pinyin;
};

// For each child of the root element whose name contains `nameFragment`
// (case-sensitive substring), the decoded value of `attribute` (empty when the
// attribute is missing). No value when the file cannot be read or parsed.
std::optional<QStringList> ListChildAttribute(DocumentCache &cache, const QString &path,
                                              const QString &nameFragment, const QString &attribute);
std::optional<QStringList> ListChildAttribute(const pugi::xml_document &document,
                                              const QString &nameFragment, const QString &attribute);

// The same walk; besides the result it fills `required` with fresh lists of the
// matching children that carry "bx_shengzi" = "1". On failure `required` is
// left as it was.
std::optional<QStringList> ReadLessonWordList(DocumentCache &cache, const QString &path,
                                              const QString &nameFragment, const QString &attribute,
                                              RequiredCharacters &required);
QStringList ReadLessonWordList(const pugi::xml_document &document, const QString &nameFragment,
                               const QString &attribute, RequiredCharacters &required);

// Evaluates `xpath` with the document element as context node, takes the first
// selected node and returns the decoded `attribute`. Any failure gives " ".
QString SelectAttribute(const pugi::xml_document &document, const QString &xpath,
                        const QString &attribute);

// The XPath, evaluated from the root element, that finds the entry of one
// character: the child named exactly `lessonKey` whose encoded "Chinese" equals
// EncodeField(text), written as a double-quoted literal.
// Returns an empty string when `text` cannot be written into an XPath literal.
QString CharacterEntryXPath(const QString &lessonKey, const QString &text);
