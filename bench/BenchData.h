#pragma once
// Generated content for the benchmarks: books far larger than the real ones.

#include <QString>

// Writes Data/rj/xml/hanzi<book>.xml and ciyu<book>.xml with `characters`
// entries spread over units of four lessons, under `root`. Returns the path
// of the characters file.
QString writeGeneratedBook(const QString &root, int book, int characters);
