/*
 * Builds a small book data tree in a temporary folder and opens a main window over it for window
 * tests. writeShellData writes Set.ini, placeholder movie files, the unit, character, word and
 * lesson-info catalogues of books 1 and 7, one book-7 lesson scene and sound, and paper files for
 * books 1 and 9. Shell owns the folder, the DataPaths over it, the scripted dialogs, a settings
 * store and the window. Members are built in declaration order, so each one exists before the next
 * is built from it. chooseGrade stops the two start timers and then hands the window a book
 * directly.
 */
#pragma once
// A small data directory for the window tests of the shell, written in code:
// settings, the catalogues of books 1 and 7, their characters and words, and
// a few test papers.

#include "MainWindowProbe.h"
#include "app/MovieScenes.h"
#include "app/Tfrm_Main.h"
#include "content/DataPaths.h"
#include "content/EncodedField.h"

#include "ScriptedDialogs.h"

#include "TestHelpers.h"

#include <QTemporaryDir>

#include <memory>

// Builds one self-closing element named by key whose Chinese attribute holds the encoded text. The
// encoded PinYin1 attribute and the fixed bx_shengzi value are added only when a pinyin is given,
// so word entries carry Chinese alone. For example, ("lesson201", 天, tiān) gives <lesson201
// Chinese="…" PinYin1="…" bx_shengzi="MQ=="/> and a newline.
inline QByteArray encodedEntry(const char *key, const QString &chinese, const QString &pinyin = {})
{
    QByteArray xml = "<" + QByteArray(key) + " Chinese=\"" + EncodeField(chinese).toLatin1() + "\"";
    if (!pinyin.isEmpty())
        xml += " PinYin1=\"" + EncodeField(pinyin).toLatin1() + "\" bx_shengzi=\"MQ==\"";
    return xml + "/>\n";
}

// extraSettings is spliced in right after BanBen=rj, so its lines fall in [BasicSet]. Its last
// line needs its own CRLF, or it runs into the [Book] header.
inline void writeShellData(const QString &root, const QByteArray &extraSettings = {})
{
    using namespace Qt::StringLiterals;
    writeFile(root, u"Data/systxt/Set.ini"_s,
              "[BasicSet]\r\nBanBen=rj\r\n" + extraSettings
                  + "[Book]\r\npage=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24\r\n");
    // Each movie file gets the same five-byte placeholder, so only whether the file is present
    // varies.
    for (const char *movie : {"main.dat", "zcxx.dat", "ST.txt", "lose.txt", "laba.swf"})
        writeFile(root, u"Data/systxt/"_s + QString::fromLatin1(movie), "scene");
    // Book 1's tree has one b node, three u units and five l lessons: one in the first unit and
    // two in each of the others. It is written as UTF-8 because the captions are Chinese.
    writeFile(root, u"Data/rj/xml/unit1.xml"_s,
              QString(u"<root><b text=\"一年级上册\" ImageIndex=\"0\" SelectedIndex=\"0\">"
                      "<u text=\"汉语拼音\" ImageIndex=\"1\" SelectedIndex=\"1\"><l text=\"a o e\" ImageIndex=\"2\" SelectedIndex=\"2\"/></u>"
                      "<u text=\"识字\" ImageIndex=\"1\" SelectedIndex=\"1\"><l text=\"天地人\" ImageIndex=\"2\" SelectedIndex=\"2\"/>"
                      "<l text=\"一\" ImageIndex=\"2\" SelectedIndex=\"2\"/></u>"
                      "<u text=\"课文\" ImageIndex=\"1\" SelectedIndex=\"1\"><l text=\"秋天\" ImageIndex=\"2\" SelectedIndex=\"2\"/>"
                      "<l text=\"小小的船\" ImageIndex=\"2\" SelectedIndex=\"2\"/></u>"
                      "</b></root>"_s)
                  .toUtf8());
    // lesson201 repeats as an element name for three characters, while lesson202 and lesson301
    // have one each.
    writeFile(root, u"Data/rj/xml/hanzi1.xml"_s,
              "<hanzi>" + encodedEntry("lesson201", u"天"_s, u"tiān"_s) + encodedEntry("lesson201", u"地"_s, u"dì"_s)
                  + encodedEntry("lesson201", u"人"_s, u"rén"_s) + encodedEntry("lesson202", u"一"_s, u"yī"_s)
                  + encodedEntry("lesson301", u"秋"_s, u"qiū"_s) + "</hanzi>");
    writeFile(root, u"Data/rj/xml/ciyu1.xml"_s,
              "<ciyu>" + encodedEntry("lesson201", u"天地"_s) + encodedEntry("lesson301", u"秋天"_s) + "</ciyu>");
    // lesson2010 comes first and begins with the text lesson201, so a lookup matching keys by
    // prefix or substring meets the wrong entry before the right one.
    writeFile(root, u"Data/rj/xml/book1.xml"_s,
              "<book><lesson2010 LessonInfo=\"" + EncodeField(u"不是这一课"_s).toLatin1() + "\"/><lesson201 LessonInfo=\""
                  + EncodeField(u"认识天、地、人三个字。"_s).toLatin1() + "\"/></book>");
    writeFile(root, u"Data/rj/xml/book1_dyzs.xml"_s,
              "<book><lesson3 LessonInfo=\"" + EncodeField(u"第三单元：课文朗读。"_s).toLatin1() + "\"/></book>");
    writeFile(root, u"Data/rj/xml/unit7.xml"_s,
              QString(u"<root><b text=\"四年级上册\" ImageIndex=\"0\" SelectedIndex=\"0\">"
                      "<u text=\"第一单元\" ImageIndex=\"1\" SelectedIndex=\"1\"><l text=\"观潮\" ImageIndex=\"2\" SelectedIndex=\"2\"/>"
                      "<l text=\"走月亮\" ImageIndex=\"2\" SelectedIndex=\"2\"/></u></b></root>"_s)
                  .toUtf8());
    // Book 7's only lesson media are the 070101 scene and sound below. The .mp3 holds plain text,
    // so anything that decodes it gets bytes that are not audio.
    writeFile(root, u"Data/rj/xml/hanzi7.xml"_s,
              "<hanzi>" + encodedEntry("lesson101", u"潮"_s, u"cháo"_s) + encodedEntry("lesson102", u"亮"_s, u"liàng"_s)
                  + "</hanzi>");
    writeFile(root, u"Data/rj/lesson/book7/070101.swf"_s, "scene");
    writeFile(root, u"Data/rj/lesson/book7/070101.mp3"_s, "not really an mp3");
    // Each paper holds only an empty root element. The .txt sits in book 1's folder beside the two
    // .xml papers.
    writeFile(root, u"Data/rj/ceshi/book1/期中测试.xml"_s, "<r/>");
    writeFile(root, u"Data/rj/ceshi/book1/期末测试.xml"_s, "<r/>");
    writeFile(root, u"Data/rj/ceshi/book1/说明.txt"_s, "not a paper");
    writeFile(root, u"Data/rj/ceshi/book9/五上期末.xml"_s, "<r/>");
}

// A main window over the shell fixture, its delayed start driven by hand.
struct Shell
{
    // Declared first because the initialiser of paths reads it through prepared.
    QTemporaryDir dir;
    DataPaths paths;
    ScriptedDialogs dialogs;
    SettingsStore store;
    std::unique_ptr<Tfrm_Main> window;

    // Called from the initialiser list, so the data is on disk before DataPaths is built. It
    // returns the folder path either way, so writeData=false gives a window over an empty folder.
    static QString prepared(const QTemporaryDir &dir, const QByteArray &extraSettings, bool writeData)
    {
        if (writeData)
            writeShellData(dir.path(), extraSettings);
        return dir.path();
    }

    explicit Shell(const QByteArray &extraSettings = {}, bool writeData = true)
        : paths(prepared(dir, extraSettings, writeData))
        , store(paths, dir.path() + QStringLiteral("/overlay"))
    {
        registerMovieScenes(); // as the program does before its first window
        window = std::make_unique<Tfrm_Main>(paths, dialogs, store);
        window->resize(1200, 800);
    }

    // Stops the two start timers reached through startSequence and then calls gradeChosen itself,
    // taking the place of the delayed start.
    void chooseGrade(int book)
    {
        startSequence(*window).Timer3.stop();
        startSequence(*window).tim_hand.stop();
        window->gradeChosen(book);
    }
};

