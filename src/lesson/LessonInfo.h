#pragma once
// The study notes of the key-points and unit-summary windows: the decoded
// "LessonInfo" of the first child of the root element named exactly as asked.

#include "content/XmlDocuments.h"

#include <optional>

// No value when the file is missing or not well-formed; an empty text when no
// element carries that exact name.
std::optional<QString> ReadLessonInfo(DocumentCache &cache, const QString &path, const QString &elementName);
