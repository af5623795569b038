#pragma once
// The printed pages of a book for the lesson page reader: a contents page, an
// opening page for each unit with its summary, every lesson's title and text
// laid out in 楷体 (with pinyin over the characters in book 1), its new
// characters in 田字格 and its words at the foot, and page numbers. Each
// lesson starts on a new page, and a spread never holds two lesson starts,
// so that a spread belongs to one lesson or to a lesson and the one before. The layout gives the zones of every page
// (sentences with their place in the lesson reading, words, the study note,
// the contents entries) and draws each spread as the reader's picture.

#include "BookSource.h"
#include "ZoneWriter.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

struct TextbookSentence
{
    QString text;       // as printed, with its punctuation
    QString speech;     // for the synthesiser
    QStringList pinyin; // printed pinyin of each character; empty when unknown
    int line = 0;       // in the source
    double start = 0;   // seconds in the lesson reading
    double end = 0;
    QString kind = QStringLiteral("2");
    QString note;
};

struct TextbookLesson
{
    QString id; // the base name of its zone file and reading
    int number = 0; // counted through the book
    QString unitTitle;
    QString unitSummary; // printed on the unit's opening page
    TextbookSentence title;
    QList<QList<TextbookSentence>> paragraphs;
    bool poem = false; // lines of five or seven characters, a couplet a line
    QList<CharacterEntry> characters;
    QStringList words;
    QString keyPoints;

    // The title and every sentence, in reading order.
    QList<TextbookSentence *> sentences();
};

struct TextbookBook
{
    int number = 0;
    QString name;
    QSize spread;       // PageWidth × PageHeight of the reader
    int firstPage = 2;  // the number of the first lesson page
    bool pinyin = false; // pinyin printed over the text
    QList<TextbookLesson> lessons;
};

// The books the reader serves (1, 3 and 5) and the size of their spreads.
bool HasTextbookPages(int book);
QSize TextbookSpreadSize(int book);

// `speak` reads a text aloud as the compiler does (tone-number pinyin).
using SpeakText = std::function<QString(const QString &text, int line, const LessonSource &lesson)>;
// The book's lessons as the pages print them: sentences, their pinyin, and
// the kind and note of each sentence's zone. Timings stay 0 until the
// reading is made.
TextbookBook TextbookFromSource(const BookSource &source, const SpeakText &speak);

// The lines of a paragraph: indices into its characters (SplitCharacters),
// at most `perLine` a line, except that a closing mark never starts a line
// (it stays at the end of the line before) and an opening mark never ends
// one. The first line of a paragraph leaves `indent` cells free.
QList<QList<int>> BreakLines(const QStringList &characters, int perLine, int indent);

class TextbookLayout
{
public:
    explicit TextbookLayout(const TextbookBook &book);

    int firstPage() const { return m_book.firstPage; }
    int lastPage() const { return m_lastPage; }
    // The spread keys, in order ("2-3", …, or "P" for a last page alone).
    QStringList spreadKeys() const;
    // The key of the spread where a lesson starts.
    QString startKey(int lesson) const;
    int startPage(int lesson) const { return m_startPages.value(lesson); }

    // The zone lines (decoded) of each lesson, by lesson id, and of the
    // contents page.
    QMap<QString, QStringList> lessonZones() const;
    QStringList contentsZones() const;

    // The picture of a spread ("目录" for the contents page).
    QImage drawSpread(const QString &key) const;
    // A picture as the reader loads it: PNG with a palette.
    static QByteArray pngBytes(const QImage &image);

    struct Drawing
    {
        enum class Kind {
            Band,         // the coloured band at a page's top
            Header,       // the unit's name over a page
            Number,       // a lesson's number in its circle
            Title,        // a lesson's title
            Text,         // one character of the text
            Pinyin,       // its pinyin
            StudyBadge,   // the "解读" marker
            FootHeading,  // "识字" over the characters
            Cell,         // a character in its 田字格 (flag: to be written)
            UnitTitle,    // a unit's name on its opening page
            UnitSummary,  // and its summary
            CellPinyin,
            Word,         // a word in its box
            PageNumber,
            ContentsTitle,
            ContentsUnit,
            ContentsLesson,
            ContentsPage,
        };
        Kind kind;
        QRect rect;
        QString text;
        bool flag = false;
        int pixelSize = 0;
    };
    struct PageZone
    {
        QString lessonId; // empty: the contents page
        QRect rect;       // on the page
        QString kind;
        QString tail;
    };
    struct Page
    {
        QList<Drawing> drawings;
        QList<PageZone> zones;
    };
    const QMap<int, Page> &pages() const { return m_pages; }

private:
    struct Metrics;
    void layOutLesson(int index, const Metrics &m, int &page);
    int layOutTitle(const TextbookLesson &lesson, const Metrics &m, int page, int y);
    int layOutParagraph(const TextbookLesson &lesson, const QList<TextbookSentence> &sentences, const Metrics &m,
                        int &page, int y);
    int footHeight(const TextbookLesson &lesson, const Metrics &m) const;
    void layOutFoot(const TextbookLesson &lesson, const Metrics &m, int page, int y);
    void startPage(int page, const QString &unitTitle);
    void layOutUnitOpening(const TextbookLesson &lesson, int page);
    void layOutContents();
    bool isRightPage(int page) const { return (page - m_book.firstPage) % 2 != 0; }
    QString spreadKeyOf(int page) const;
    void drawPage(class QPainter &painter, const Page &page, int left) const;

    TextbookBook m_book;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_lastPage = 0;
    QMap<int, Page> m_pages;
    Page m_contents[2];
    QList<int> m_startPages;
};
