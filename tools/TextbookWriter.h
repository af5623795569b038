#pragma once
// Writes the lesson page reader's part of a book into the data directory:
// under "Data/<edition>/lesson/<book name>/", the lesson readings and zone
// files in "Lesson/" and the pictures of the spreads in "picture/". The
// sentences are spoken one by one into the sound cache, joined into each
// lesson's reading, and their places in it go into the zones.

#include "TextbookPages.h"

class ContentWriter;

struct TextbookOutput
{
    int lastPage = 0;
    int spreads = 0;        // pictures, the contents page included
    qint64 pictureBytes = 0;
    qint64 readingBytes = 0;
    qint64 zoneBytes = 0;
};

bool WriteTextbook(const BookSource &source, const SpeakText &speak, const QString &bookFolder,
                   ContentWriter &writer, const QString &cacheFolder, TextbookOutput &output, QString &error);
