#pragma once
// A small lesson tree for the reader's window tests, written into a temporary
// data directory: book 1 from page 2 to page 7 (grid 目录, 2-3, 4-5, 6-7),
// lesson101 on 2-3 and the left half of 4-5, lesson102 from 4-5 on.

#include "content/EncodedField.h"
#include "lesson/ui/Tfrm_LessonClick.h"

#include "ServicesRig.h"
#include "TestHelpers.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

struct ReaderFixture
{
    QTemporaryDir dir;
    std::unique_ptr<ServicesRig> rig;

    static QString lessonFolder() { return u"Data/rj/Lesson/一年级上册/Lesson/"_s; }
    static QString pictureFolder() { return u"Data/rj/Lesson/一年级上册/picture/"_s; }

    static QByteArray zoneFile(const QStringList &lines)
    {
        // One zone a line: the Base64 is not wrapped.
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += EncodeField(line).remove(u"\r\n"_s).toUtf8() + "\r\n";
        return bytes;
    }

    static QByteArray png(const QColor &colour)
    {
        QImage image(153, 111, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    void write(const QString &relative, const QByteArray &bytes) { writeFile(dir.path(), relative, bytes); }

    // The default tree: contents entries, sentences, words and notes.
    void writeBook()
    {
        write(lessonFolder() + u"目录.lrc"_s,
              zoneFile({u"｛目录,100,100,600,60,0｝<2-3>lesson101＠"_s, u"｛目录,100,200,600,60,0｝<4-5>lesson102＠"_s,
                        u"｛目录,100,300,600,60,0｝<9-10>lesson103＠"_s}));
        write(lessonFolder() + u"lesson101.lrc"_s,
              zoneFile({u"｛2-3,100,100,500,60,2｝[0:00.9,0:01.5]＠天在上，地在下"_s,
                        u"｛2-3,100,200,120,60,1｝天"_s, u"｛2-3,900,900,60,60,4｝＠“天”是象形字。"_s,
                        u"｛2-3,900,100,400,60,3｝[0:01,0:02]＠一句的解释"_s,
                        u"｛4-5,100,300,500,60,2｝[0:02,0:03]＠左页的句子"_s}));
        write(lessonFolder() + u"lesson102.lrc"_s,
              zoneFile({u"｛4-5,900,300,500,60,2｝[0:00,0:01]＠右页的句子"_s, u"｛4-5,900,500,120,60,1｝地"_s,
                        u"｛6-7,100,100,500,60,2｝[0:05,0:00]"_s, u"｛6-7,100,300,500,60,2｝[0:00,0:00]"_s}));
        write(pictureFolder() + u"目录.png"_s, png(Qt::white));
        write(pictureFolder() + u"2-3.png"_s, png(QColor(255, 250, 230)));
        write(pictureFolder() + u"4-5.png"_s, png(QColor(230, 250, 255)));
    }

    explicit ReaderFixture(bool withBook = true)
    {
        if (withBook)
            writeBook();
        rig = std::make_unique<ServicesRig>(dir.path());
        rig->state.currentBook = 1;
    }

    static QList<BookPages> bookPages()
    {
        QList<BookPages> pages(12, BookPages{100, 1});
        pages[0] = BookPages{7, 2};
        return pages;
    }

    std::unique_ptr<Tfrm_LessonClick> open(bool bookMenus = false)
    {
        auto reader = std::make_unique<Tfrm_LessonClick>(rig->services, bookPages(), bookMenus);
        reader->show();
        return reader;
    }
};
