/*
 * Turns a book's source into an interactive textbook. TextbookFromSource builds lessons of
 * sentences, each with its speech, per-character pinyin and a note about new characters.
 * TextbookLayout then places those lessons on numbered pages (each half a spread) as lists of
 * drawings and clickable zones, and fills a two-page contents spread from the lesson start pages
 * it recorded. All layout happens in the constructor, lesson by lesson, with the current page
 * number passed by reference through layOutLesson and layOutParagraph. The remaining methods only
 * read the finished pages. Spreads are keyed "left-right" or "目录", painted by drawSpread from the
 * stored drawings, and encoded by pngBytes as indexed-colour PNG.
 */
#include "TextbookPages.h"

#include "LessonReading.h"
#include "Pinyin.h"

#include "catalogue/BookRules.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>

namespace {

// Measurements in pixels within one page, i.e. half the spread width.
constexpr int kMargin = 70;      // left and right of the text on a page
constexpr int kTop = 96;         // where a page's text begins
constexpr int kBottom = 96;      // free at a page's foot (the page number)
// The foot's 田字格 measurements are used by both footHeight and layOutFoot, whose arithmetic has to
// agree.
constexpr int kCell = 62;        // a 田字格
constexpr int kCellGap = 14;
constexpr int kCellPinyin = 26;  // the pinyin row over a 田字格
constexpr int kWordHeight = 46;
constexpr int kWordGap = 14;

const QColor kPaper(255, 253, 246);
const QColor kInk(30, 30, 30);
const QColor kGrey(120, 120, 120);
const QColor kTeal(0, 128, 128);
const QColor kTitleInk(90, 40, 20);
const QColor kPinyinInk(40, 70, 140);
const QColor kWriteCell(190, 60, 40);
const QColor kReadCell(40, 140, 70);
const QColor kWordFill(236, 246, 240);
const QColor kFold(200, 195, 180);
// A band colour for each unit, in turn.
const QColor kBands[] = {QColor(235, 120, 90), QColor(90, 170, 210), QColor(120, 185, 90), QColor(240, 180, 60),
                         QColor(170, 120, 200), QColor(80, 180, 170), QColor(230, 120, 160), QColor(150, 150, 90)};

// BreakLines uses these two sets: a closing mark may not begin a line and an opening mark may not
// end one.
const QString kClosing = QStringLiteral("，。、；：？！”’）》」』…—,.;:?!)");
const QString kOpening = QStringLiteral("“‘（《「『(");

// The families are listed in order of preference; Qt uses the first one installed.
QFont kaiFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("AR PL UKai CN"), QStringLiteral("KaiTi"), QStringLiteral("楷体"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont heiFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("SimHei"), QStringLiteral("黑体")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont pinyinFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Arial")});
    font.setPixelSize(pixelSize);
    return font;
}

// The pinyin of a sentence on one line: syllables apart, marks as in English.
QString pinyinLine(const TextbookSentence &sentence)
{
    // Pinyin is indexed by character position within the sentence. A position without a syllable
    // is copied as is, except that Chinese punctuation becomes ASCII. Example: 你好，世界。 with nǐ hǎo
    // shì jiè gives "nǐ hǎo, shì jiè.".
    const QStringList characters = SplitCharacters(sentence.text);
    QString line;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QString syllable = sentence.pinyin.value(i);
        if (!syllable.isEmpty()) {
            // Syllables are separated by one space, except at the start of the line or straight
            // after an opening quote.
            if (!line.isEmpty() && !line.endsWith(u' ') && !line.endsWith(u'“'))
                line += u' ';
            line += syllable;
            continue;
        }
        static const QString from = QStringLiteral("，。、；：？！");
        static const QString to = QStringLiteral(",.,;:?!");
        const qsizetype mark = from.indexOf(characters.at(i));
        line += mark >= 0 ? QString(to.at(mark)) : characters.at(i);
    }
    return line.simplified();
}

// Lessons of verse: every clause five or seven characters, in pairs.
bool isPoem(const LessonSource &lesson)
{
    int clauses = 0;
    int length = 0;
    for (const SourceText &paragraph : lesson.paragraphs) {
        // Each paragraph is cut at Chinese clause punctuation. Every clause must be 5 or 7
        // characters and the same length as the first clause.
        const QStringList parts = paragraph.text.split(QRegularExpression(QStringLiteral("[，。！？；]")),
                                                       Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            const qsizetype n = SplitCharacters(part.trimmed()).size();
            if ((n != 5 && n != 7) || (length != 0 && n != length))
                return false;
            length = int(n);
            ++clauses;
        }
    }
    // Four five-character clauses qualify. Three clauses, or a mix of five and seven, do not. A
    // lesson with no paragraphs has no clauses, so it is not a poem.
    return clauses >= 4 && clauses % 2 == 0;
}

} // namespace

QList<TextbookSentence *> TextbookLesson::sentences()
{
    // These are pointers into this lesson's own lists, valid only as long as those lists are not
    // resized or reassigned.
    QList<TextbookSentence *> all{&title};
    for (QList<TextbookSentence> &paragraph : paragraphs) {
        for (TextbookSentence &sentence : paragraph)
            all.append(&sentence);
    }
    return all;
}

bool HasTextbookPages(int book)
{
    return BookRules::HasTextbookPages(book);
}

QSize TextbookSpreadSize(int book)
{
    // As the grade settings set them: 1530 × 1116 for book 1, × 1096 for the others.
    return QSize(1530, book == 1 ? 1116 : 1096);
}

TextbookBook TextbookFromSource(const BookSource &source, const SpeakText &speak)
{
    TextbookBook book;
    book.number = source.number;
    book.name = source.name;
    book.spread = TextbookSpreadSize(source.number);
    // Without page numbers in the source, the lesson pages begin at page 2.
    book.firstPage = source.hasPages ? source.pageLowest : 2;
    // Only book 1 prints pinyin over its text.
    book.pinyin = source.number == 1;
    int count = 0;
    for (const UnitSource &unit : source.units) {
        for (const LessonSource &lessonSource : unit.lessons) {
            TextbookLesson lesson;
            lesson.id = BookSource::lessonKey(unit.number, lessonSource.number);
            // Lessons are numbered through the whole book, not restarted in each unit.
            lesson.number = ++count;
            lesson.unitTitle = unit.title;
            lesson.unitSummary = unit.summary;
            lesson.characters = lessonSource.characters;
            lesson.words = lessonSource.words;
            lesson.keyPoints = lessonSource.keyPoints;
            lesson.poem = isPoem(lessonSource);
            QStringList newCharacters;
            for (const CharacterEntry &entry : lessonSource.characters)
                newCharacters.append(entry.character);
            // The speech comes from the caller's `speak` callback, and the pinyin is derived from
            // the text together with that speech.
            const auto sentence = [&](const QString &text, int line) {
                TextbookSentence s;
                s.text = text;
                s.line = line;
                s.speech = speak(text, line, lessonSource);
                s.pinyin = CharacterPinyin(text, s.speech);
                return s;
            };
            lesson.title = sentence(lessonSource.title, lessonSource.line);
            for (const SourceText &paragraph : lessonSource.paragraphs) {
                QList<TextbookSentence> sentences;
                for (const QString &text : SplitSentences(paragraph.text)) {
                    TextbookSentence s = sentence(text, paragraph.line);
                    QStringList found;
                    // `found` holds each of the lesson's new characters that appear in this
                    // sentence, once each, in order of first appearance.
                    for (const QString &character : SplitCharacters(text)) {
                        if (newCharacters.contains(character) && !found.contains(character))
                            found.append(character);
                    }
                    // Book 1 notes the new characters, e.g. "生字：天、地". Other books mark such a
                    // sentence kind "3" with its one-line pinyin as the note. A sentence without
                    // pinyin keeps the defaults.
                    if (found.isEmpty()) {
                        // A plain sentence: it plays, and has nothing to add.
                    } else if (book.pinyin) {
                        s.note = QStringLiteral("生字：") + found.join(u'、');
                    } else if (!s.pinyin.isEmpty()) {
                        // Where the page prints no pinyin, the sentence's pinyin
                        // is its translation.
                        s.kind = QStringLiteral("3");
                        s.note = pinyinLine(s);
                    }
                    sentences.append(s);
                }
                // A paragraph that splits into no sentences adds nothing to the lesson.
                if (!sentences.isEmpty())
                    lesson.paragraphs.append(sentences);
            }
            book.lessons.append(lesson);
        }
    }
    return book;
}

QList<QList<int>> BreakLines(const QStringList &characters, int perLine, int indent)
{
    QList<QList<int>> lines;
    QList<int> current;
    // The result holds character indices, one list per line. The first line is shortened by
    // `indent`. Example with perLine 5, indent 2 and 春天到。: the first line's capacity is 3, but 。
    // may not begin the next line, so 到 moves down with it, giving [[0,1],[2,3]].
    int capacity = qMax(1, perLine - indent);
    for (int i = 0; i < characters.size(); ++i) {
        if (current.size() >= capacity) {
            QList<int> next;
            if (kClosing.contains(characters.at(i))) {
                // A closing mark never starts a line: the characters before it
                // come along, back to one that is no closing mark.
                while (current.size() > 1) {
                    next.prepend(current.takeLast());
                    if (!kClosing.contains(characters.at(next.first())))
                        break;
                }
            }
            // Opening marks at the end of a full line move to the next line, but at least one
            // character always stays behind.
            while (!current.isEmpty() && kOpening.contains(characters.at(current.last())) && current.size() > 1)
                next.prepend(current.takeLast());
            lines.append(current);
            current = next;
            capacity = perLine;
        }
        current.append(i);
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

struct TextbookLayout::Metrics
{
    int charPx;
    int cell;
    int lineHeight;
    int pinyinHeight; // 0 without pinyin
};

TextbookLayout::TextbookLayout(const TextbookBook &book)
    : m_book(book)
    , m_pageWidth(book.spread.width() / 2)
    , m_pageHeight(book.spread.height())
{
    // Book 1 uses large characters under a 28 px pinyin row. Books up to 3 use mid-size
    // characters, and the rest use smaller ones; neither of these has a pinyin row.
    Metrics m{};
    if (book.pinyin)
        m = Metrics{50, 62, 112, 28};
    else if (book.number <= 3)
        m = Metrics{38, 44, 68, 0};
    else
        m = Metrics{36, 41, 62, 0};
    // `page` is passed by reference, and each lesson leaves it at the page where the next lesson
    // begins.
    int page = book.firstPage;
    for (int i = 0; i < m_book.lessons.size(); ++i)
        layOutLesson(i, m, page);
    // With no lessons, the last page is the first page.
    m_lastPage = m_pages.isEmpty() ? book.firstPage : m_pages.lastKey();
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        // The page number sits inside the bottom margin kept free by kBottom.
        const QRect number(0, m_pageHeight - 62, m_pageWidth, 30);
        it->drawings.append({Drawing::Kind::PageNumber, number, QString::number(it.key())});
    }
    // The contents need m_startPages, so they can only be laid out after all lessons.
    layOutContents();
}

void TextbookLayout::startPage(int page, const QString &unitTitle)
{
    // operator[] creates the page if needed. Returning when it already has drawings keeps the band
    // and header from being added twice, since startPage is also called for pages already begun.
    Page &p = m_pages[page];
    if (!p.drawings.isEmpty())
        return;
    // This is the index of the first lesson with this unit title. It travels in pixelSize, and
    // drawPage takes it modulo the eight band colours.
    const int unit = int(std::distance(m_book.lessons.cbegin(),
                                       std::find_if(m_book.lessons.cbegin(), m_book.lessons.cend(),
                                                    [&](const TextbookLesson &l) { return l.unitTitle == unitTitle; })));
    Drawing band{Drawing::Kind::Band, QRect(0, 0, m_pageWidth, 14), QString()};
    band.pixelSize = unit;
    p.drawings.append(band);
    Drawing header{Drawing::Kind::Header, QRect(kMargin, 28, m_pageWidth - 2 * kMargin, 30), unitTitle};
    // flag set means the header is right-aligned on a right page.
    header.flag = isRightPage(page);
    p.drawings.append(header);
}

void TextbookLayout::layOutUnitOpening(const TextbookLesson &lesson, int page)
{
    startPage(page, lesson.unitTitle);
    Page &p = m_pages[page];
    p.drawings.append({Drawing::Kind::UnitTitle, QRect(0, 220, m_pageWidth, 90), lesson.unitTitle});
    if (!lesson.unitSummary.trimmed().isEmpty()) {
        Drawing summary{Drawing::Kind::UnitSummary, QRect(kMargin, 380, m_pageWidth - 2 * kMargin, 520),
                        lesson.unitSummary.trimmed()};
        summary.pixelSize = 28;
        p.drawings.append(summary);
    }
}

void TextbookLayout::layOutLesson(int index, const Metrics &m, int &page)
{
    TextbookLesson &lesson = m_book.lessons[index];
    // The first lesson of each unit is preceded by a unit opening page, which takes the current
    // page; the lesson then starts on the next one.
    if (index == 0 || m_book.lessons.at(index - 1).unitTitle != lesson.unitTitle)
        layOutUnitOpening(lesson, page++);
    const int start = page;
    // The start page is appended once per lesson in order, so its index matches the lesson index
    // used by layOutContents and startKey.
    m_startPages.append(start);
    startPage(page, lesson.unitTitle);
    int y = layOutTitle(lesson, m, page, kTop);
    for (const QList<TextbookSentence> &paragraph : std::as_const(lesson.paragraphs))
        y = layOutParagraph(lesson, paragraph, m, page, y) + m.lineHeight / 5;
    // The new characters and words on a page of their own after the text:
    // a lesson begun on a right page then ends on a left one, and the next
    // lesson shares that spread.
    int next = page + 1;
    if (footHeight(lesson, m) > 0) {
        startPage(page + 1, lesson.unitTitle);
        layOutFoot(lesson, m, page + 1, kTop);
        next = page + 2;
    } else if (!isRightPage(page)) {
        next = page + 2;
    }
    page = next;
}

int TextbookLayout::layOutTitle(const TextbookLesson &lesson, const Metrics &m, int page, int y)
{
    Page &p = m_pages[page];
    const int titlePx = 50;
    // The title's pinyin line goes above it, 30 px, only in books with a pinyin row.
    if (m.pinyinHeight > 0 && !lesson.title.pinyin.isEmpty()) {
        Drawing pinyin{Drawing::Kind::Pinyin, QRect(kMargin + 60, y, m_pageWidth - 2 * kMargin - 120, 26),
                       pinyinLine(lesson.title)};
        pinyin.pixelSize = 20;
        p.drawings.append(pinyin);
        y += 30;
    }
    const int count = int(SplitCharacters(lesson.title.text).size());
    // Each title character takes 54 px and the title is centred: four characters are 216 wide at x
    // = (765 − 216) / 2 = 274.
    const int width = count * (titlePx + 4);
    const QRect titleRect((m_pageWidth - width) / 2, y, width, titlePx + 16);
    // The lesson number's circle stands 70 px to the left of the title.
    p.drawings.append({Drawing::Kind::Number, QRect(titleRect.left() - 70, y + 6, 52, 52), QString::number(lesson.number)});
    Drawing title{Drawing::Kind::Title, titleRect, lesson.title.text};
    title.pixelSize = titlePx;
    p.drawings.append(title);
    // With pinyin, the title's zone reaches 30 px up so that clicking the pinyin line also counts.
    const QRect zone = titleRect.adjusted(-4, m.pinyinHeight > 0 ? -30 : -2, 4, 2);
    p.zones.append({lesson.id, zone, lesson.title.kind, SentenceTail(lesson.title.start, lesson.title.end, lesson.title.note)});
    if (!lesson.keyPoints.trimmed().isEmpty()) {
        const QRect badge(titleRect.right() + 22, y + 14, 70, 36);
        p.drawings.append({Drawing::Kind::StudyBadge, badge, QStringLiteral("解读")});
        QString note = lesson.keyPoints.trimmed();
        note.replace(u'\n', QStringLiteral("\n　　"));
        // The badge's zone has kind "4" and carries the key points. Each new line is indented with
        // two full-width spaces.
        p.zones.append({lesson.id, badge.adjusted(-2, -2, 2, 2), QStringLiteral("4"), StudyNoteTail(note)});
    }
    // From kTop 96, the text begins at 190 without pinyin, or at 220 with it, since the title then
    // starts at 126.
    return y + titlePx + 44;
}

int TextbookLayout::layOutParagraph(const TextbookLesson &lesson, const QList<TextbookSentence> &sentences,
                                    const Metrics &m, int &page, int y)
{
    QStringList characters;
    QStringList pinyin;
    // Sentences are flattened into one run of characters. `owner` keeps each character's sentence
    // so that zones can be cut at sentence boundaries.
    QList<int> owner; // the sentence of each character
    for (int s = 0; s < sentences.size(); ++s) {
        const QStringList chars = SplitCharacters(sentences.at(s).text);
        for (qsizetype i = 0; i < chars.size(); ++i) {
            characters.append(chars.at(i));
            pinyin.append(sentences.at(s).pinyin.value(i));
            owner.append(s);
        }
    }
    const int width = m_pageWidth - 2 * kMargin;
    int cell = m.cell;
    QList<QList<int>> lines;
    // Cell width is the minimum over all couplets, so one long couplet narrows every line of the
    // paragraph. With a width of 625, a 14-character couplet gives 625 / 14 = 44.
    if (lesson.poem) {
        // A couplet a line, centred; narrower cells where a couplet is long.
        int at = 0;
        for (const TextbookSentence &sentence : sentences) {
            const int n = int(SplitCharacters(sentence.text).size());
            QList<int> line;
            for (int i = 0; i < n; ++i)
                line.append(at + i);
            at += n;
            cell = qMin(cell, width / qMax(1, n));
            lines.append(line);
        }
    } else {
        // Prose fits width/cell characters on a line, and the first line is indented two cells.
        // Book 1 gets 625 / 62 = 10 per line, 8 on the first.
        lines = BreakLines(characters, width / cell, 2);
    }
    const int bottom = m_pageHeight - kBottom;
    for (int l = 0; l < lines.size(); ++l) {
        const QList<int> &line = lines.at(l);
        // A line that would cross the bottom margin moves to a fresh page, begun with its band and
        // header, and starts again at kTop.
        if (y + m.lineHeight > bottom) {
            ++page;
            startPage(page, lesson.unitTitle);
            y = kTop;
        }
        Page &p = m_pages[page];
        int x = kMargin;
        if (lesson.poem)
            x += (width - int(line.size()) * cell) / 2;
        else if (l == 0)
            x += 2 * cell;
        const int textTop = y + m.pinyinHeight;
        // Poem characters shrink to 4 px under the narrowed cell.
        const int charPx = lesson.poem ? qMin(m.charPx, cell - 4) : m.charPx;
        int runStart = -1;
        for (int i = 0; i <= line.size(); ++i) {
            const bool end = i == line.size();
            const int c = end ? -1 : line.at(i);
            // Zones: one a sentence a line.
            if (runStart >= 0 && (end || owner.at(c) != owner.at(line.at(runStart)))) {
                const TextbookSentence &sentence = sentences.at(owner.at(line.at(runStart)));
                const QRect zone(x + runStart * cell - 2, y - 2, (i - runStart) * cell + 4,
                                 m.pinyinHeight + charPx + 14);
                p.zones.append({lesson.id, zone, sentence.kind, SentenceTail(sentence.start, sentence.end, sentence.note)});
                runStart = -1;
            }
            if (end)
                break;
            if (runStart < 0)
                runStart = i;
            const QRect box(x + i * cell, textTop, cell, charPx + 10);
            Drawing text{Drawing::Kind::Text, box, characters.at(c)};
            text.pixelSize = charPx;
            p.drawings.append(text);
            // Each syllable sits in its own cell-wide box straight above its character.
            if (m.pinyinHeight > 0 && !pinyin.at(c).isEmpty()) {
                Drawing syllable{Drawing::Kind::Pinyin, QRect(x + i * cell, y, cell, m.pinyinHeight), pinyin.at(c)};
                syllable.pixelSize = 19;
                p.drawings.append(syllable);
            }
        }
        y += m.lineHeight;
    }
    return y;
}

int TextbookLayout::footHeight(const TextbookLesson &lesson, const Metrics &) const
{
    if (lesson.characters.isEmpty() && lesson.words.isEmpty())
        return 0;
    const int width = m_pageWidth - 2 * kMargin;
    // A row holds (625 + 14) / (62 + 14) = 8 cells. The word wrapping below repeats layOutFoot's
    // so that both agree on the foot's rows.
    const int perRow = (width + kCellGap) / (kCell + kCellGap);
    const int cellRows = int((lesson.characters.size() + perRow - 1) / perRow);
    int wordRows = lesson.words.isEmpty() ? 0 : 1;
    int x = 0;
    for (const QString &word : lesson.words) {
        const int w = int(SplitCharacters(word).size()) * 30 + 24;
        if (x > 0 && x + w > width) {
            ++wordRows;
            x = 0;
        }
        x += w + kWordGap;
    }
    // That is a 44 px heading, 104 px per cell row, 58 px per word row and 10 spare. Ten
    // characters and one word row give 44 + 208 + 58 + 10 = 320. layOutLesson only checks this for
    // being non-zero.
    return 44 + cellRows * (kCellPinyin + kCell + 16) + wordRows * (kWordHeight + 12) + 10;
}

void TextbookLayout::layOutFoot(const TextbookLesson &lesson, const Metrics &m, int page, int y)
{
    Page &p = m_pages[page];
    const int width = m_pageWidth - 2 * kMargin;
    Drawing heading{Drawing::Kind::FootHeading, QRect(kMargin, y, width, 32), QStringLiteral("识字")};
    heading.pixelSize = 24;
    p.drawings.append(heading);
    y += 44;
    const int perRow = (width + kCellGap) / (kCell + kCellGap);
    for (int i = 0; i < lesson.characters.size(); ++i) {
        const CharacterEntry &entry = lesson.characters.at(i);
        const int row = i / perRow;
        const int column = i % perRow;
        const int top = y + row * (kCellPinyin + kCell + 16);
        const int left = kMargin + column * (kCell + kCellGap);
        // Every character entry needs at least one reading; the first one is printed and played.
        Drawing reading{Drawing::Kind::CellPinyin, QRect(left - 6, top, kCell + 12, kCellPinyin), entry.readings.first()};
        reading.pixelSize = 18;
        p.drawings.append(reading);
        Drawing cell{Drawing::Kind::Cell, QRect(left, top + kCellPinyin, kCell, kCell), entry.character};
        // flag is taken from `required`, and drawPage draws a required cell's grid in red, the
        // others in green.
        cell.flag = entry.required;
        cell.pixelSize = 48;
        p.drawings.append(cell);
        // The character plays its sound, named by its first reading.
        p.zones.append({lesson.id, QRect(left - 4, top, kCell + 8, kCellPinyin + kCell + 4), QStringLiteral("1"),
                        entry.readings.first()});
    }
    const int cellRows = int((lesson.characters.size() + perRow - 1) / perRow);
    y += cellRows * (kCellPinyin + kCell + 16);
    int x = 0;
    for (const QString &word : lesson.words) {
        const int w = int(SplitCharacters(word).size()) * 30 + 24;
        // A word is always placed at the start of a row. Later words wrap only when they would
        // pass the width.
        if (x > 0 && x + w > width) {
            y += kWordHeight + 12;
            x = 0;
        }
        const QRect box(kMargin + x, y, w, kWordHeight);
        Drawing drawing{Drawing::Kind::Word, box, word};
        drawing.pixelSize = 28;
        p.drawings.append(drawing);
        p.zones.append({lesson.id, box, QStringLiteral("1"), word});
        x += w + kWordGap;
    }
    Q_UNUSED(m);
}

void TextbookLayout::layOutContents()
{
    struct Entry
    {
        bool unit;
        QString text;
        int lesson;
    };
    QList<Entry> entries;
    QString unit;
    for (int i = 0; i < m_book.lessons.size(); ++i) {
        const TextbookLesson &lesson = m_book.lessons.at(i);
        if (lesson.unitTitle != unit) {
            unit = lesson.unitTitle;
            entries.append({true, unit, -1});
        }
        entries.append({false, lesson.title.text, i});
    }
    // The left contents page starts below its title at 170; the right page starts at kTop.
    const int leftTop = 170;
    const int rightTop = kTop;
    const int bottom = m_pageHeight - kBottom;
    const int available = (bottom - leftTop) + (bottom - rightTop);
    // Entries share both pages, capped at 52 px a line. With book 1's height the pages give 850 +
    // 924 = 1774 px, so 40 entries get 1774 / 41 = 43 px each.
    const int lineHeight = qMin(52, available / qMax(1, int(entries.size()) + 1));
    for (Page &page : m_contents) {
        // Both contents pages get a band with colour index 0.
        page.drawings.append({Drawing::Kind::Band, QRect(0, 0, m_pageWidth, 14), QString(), false, 0});
    }
    m_contents[0].drawings.append({Drawing::Kind::ContentsTitle, QRect(0, 60, m_pageWidth, 70), QStringLiteral("目　录")});
    int side = 0;
    int y = leftTop;
    for (const Entry &entry : std::as_const(entries)) {
        // The list moves to the right page once, when the next line would cross the left page's
        // bottom.
        if (y + lineHeight > bottom && side == 0) {
            side = 1;
            y = rightTop;
        }
        Page &page = m_contents[side];
        const QRect line(kMargin + 20, y, m_pageWidth - 2 * kMargin - 20, lineHeight);
        if (entry.unit) {
            Drawing drawing{Drawing::Kind::ContentsUnit, line, entry.text};
            drawing.pixelSize = qMin(28, lineHeight - 14);
            page.drawings.append(drawing);
        } else {
            const TextbookLesson &lesson = m_book.lessons.at(entry.lesson);
            Drawing drawing{Drawing::Kind::ContentsLesson, line.adjusted(30, 0, -60, 0),
                            QString::number(lesson.number) + QStringLiteral("　") + entry.text};
            drawing.pixelSize = qMin(30, lineHeight - 12);
            page.drawings.append(drawing);
            Drawing number{Drawing::Kind::ContentsPage, QRect(line.right() - 60, y, 60, lineHeight),
                           QString::number(m_startPages.at(entry.lesson))};
            number.pixelSize = qMin(24, lineHeight - 16);
            page.drawings.append(number);
            // A contents zone has kind "0" and no lesson id. Its tail names the lesson's starting
            // spread and id.
            page.zones.append({QString(), line.adjusted(20, 2, 0, -2), QStringLiteral("0"),
                               ContentsEntryTail(startKey(entry.lesson), lesson.id)});
        }
        y += lineHeight;
    }
}

QString TextbookLayout::spreadKeyOf(int page) const
{
    // Pages 12 and 13 both give "12-13". A left page with no page after it within m_lastPage gives
    // just "12".
    const int left = isRightPage(page) ? page - 1 : page;
    return left + 1 <= m_lastPage ? QString::number(left) + u'-' + QString::number(left + 1) : QString::number(left);
}

QStringList TextbookLayout::spreadKeys() const
{
    QStringList keys;
    // One key for every second page from the first page up to the last.
    for (int page = m_book.firstPage; page <= m_lastPage; page += 2)
        keys.append(spreadKeyOf(page));
    return keys;
}

QString TextbookLayout::startKey(int lesson) const
{
    // A lesson index out of range reads as page 0.
    return spreadKeyOf(m_startPages.value(lesson));
}

QMap<QString, QStringList> TextbookLayout::lessonZones() const
{
    QMap<QString, QStringList> zones;
    for (const TextbookLesson &lesson : m_book.lessons)
        zones[lesson.id];
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        const QString key = spreadKeyOf(it.key());
        // Zones of right pages are shifted by the page width into spread coordinates.
        const int left = isRightPage(it.key()) ? m_pageWidth : 0;
        for (const PageZone &zone : it->zones)
            zones[zone.lessonId].append(ZoneLineText({key, zone.rect.translated(left, 0), zone.kind, zone.tail}));
    }
    return zones;
}

QStringList TextbookLayout::contentsZones() const
{
    QStringList lines;
    for (int side = 0; side < 2; ++side) {
        for (const PageZone &zone : m_contents[side].zones)
            lines.append(ZoneLineText({QStringLiteral("目录"), zone.rect.translated(side * m_pageWidth, 0), zone.kind,
                                       zone.tail}));
    }
    return lines;
}

void TextbookLayout::drawPage(QPainter &painter, const Page &page, int left) const
{
    // Drawings are in page coordinates; translating by `left` places the page on its half of the
    // spread, and restore undoes it for the next page.
    painter.save();
    painter.translate(left, 0);
    for (const Drawing &d : page.drawings) {
        switch (d.kind) {
        case Drawing::Kind::Band:
            painter.fillRect(d.rect, kBands[d.pixelSize % int(std::size(kBands))]);
            break;
        case Drawing::Kind::Header:
            painter.setFont(heiFont(20));
            painter.setPen(kGrey);
            painter.drawText(d.rect, (d.flag ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, d.text);
            break;
        case Drawing::Kind::Number:
            painter.setPen(Qt::NoPen);
            painter.setBrush(kTeal);
            painter.drawEllipse(d.rect);
            painter.setFont(heiFont(26, true));
            painter.setPen(Qt::white);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            break;
        case Drawing::Kind::Title:
            painter.setFont(kaiFont(d.pixelSize, true));
            painter.setPen(kTitleInk);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            break;
        case Drawing::Kind::Text:
            painter.setFont(kaiFont(d.pixelSize));
            painter.setPen(kInk);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            break;
        case Drawing::Kind::Pinyin:
        case Drawing::Kind::CellPinyin: {
            // Shrunk to its place where a syllable is wide.
            QFont font = pinyinFont(d.pixelSize);
            // Shrinks one pixel at a time, but not below 10 px.
            while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(d.text) > d.rect.width())
                font.setPixelSize(font.pixelSize() - 1);
            painter.setFont(font);
            painter.setPen(kPinyinInk);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            break;
        }
        case Drawing::Kind::StudyBadge:
            painter.setPen(Qt::NoPen);
            painter.setBrush(kTeal);
            painter.drawRoundedRect(d.rect, 10, 10);
            painter.setFont(heiFont(20, true));
            painter.setPen(Qt::white);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            break;
        case Drawing::Kind::FootHeading: {
            painter.setFont(heiFont(d.pixelSize, true));
            painter.setPen(kTeal);
            painter.drawText(d.rect, Qt::AlignLeft | Qt::AlignVCenter, d.text);
            const int after = d.rect.left() + QFontMetrics(painter.font()).horizontalAdvance(d.text) + 16;
            painter.setPen(QPen(kTeal, 2));
            painter.drawLine(after, d.rect.center().y(), d.rect.right(), d.rect.center().y());
            break;
        }
        case Drawing::Kind::Cell: {
            const QColor line = d.flag ? kWriteCell : kReadCell;
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(line, 2));
            painter.drawRect(d.rect);
            painter.setPen(QPen(line, 1, Qt::DashLine));
            painter.drawLine(d.rect.left(), d.rect.center().y(), d.rect.right(), d.rect.center().y());
            painter.drawLine(d.rect.center().x(), d.rect.top(), d.rect.center().x(), d.rect.bottom());
            painter.setFont(kaiFont(d.pixelSize));
            painter.setPen(kInk);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            break;
        }
        case Drawing::Kind::UnitTitle:
            painter.setFont(heiFont(60, true));
            painter.setPen(kTeal);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            painter.setPen(QPen(kTeal, 3));
            painter.drawLine(d.rect.center().x() - 140, d.rect.bottom() + 16, d.rect.center().x() + 140,
                             d.rect.bottom() + 16);
            break;
        case Drawing::Kind::UnitSummary: {
            // The summary, a paragraph a line, indented, in a light box.
            painter.setPen(QPen(kTeal, 1.5));
            painter.setBrush(kWordFill);
            painter.setFont(kaiFont(d.pixelSize));
            QString text = d.text;
            text.replace(u'\n', QStringLiteral("\n　　"));
            const QRect inner = d.rect.adjusted(28, 26, -28, -26);
            const QRect used = painter.boundingRect(inner, Qt::TextWordWrap, QStringLiteral("　　") + text);
            // The box grows or shrinks by the difference between the wrapped text's height and the
            // inner box, so it fits the summary.
            painter.drawRoundedRect(d.rect.adjusted(0, 0, 0, used.height() - inner.height()), 16, 16);
            painter.setPen(kInk);
            painter.drawText(inner.adjusted(0, 0, 0, used.height() - inner.height()), Qt::TextWordWrap,
                             QStringLiteral("　　") + text);
            break;
        }
        case Drawing::Kind::Word:
            painter.setPen(QPen(kTeal, 1.5));
            painter.setBrush(kWordFill);
            painter.drawRoundedRect(d.rect, 12, 12);
            painter.setFont(kaiFont(d.pixelSize));
            painter.setPen(kInk);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            break;
        case Drawing::Kind::PageNumber:
            painter.setFont(heiFont(20));
            painter.setPen(kGrey);
            painter.drawText(d.rect, Qt::AlignCenter, QStringLiteral("— %1 —").arg(d.text));
            break;
        case Drawing::Kind::ContentsTitle:
            painter.setFont(heiFont(46, true));
            painter.setPen(kTeal);
            painter.drawText(d.rect, Qt::AlignCenter, d.text);
            break;
        case Drawing::Kind::ContentsUnit:
            painter.setFont(heiFont(d.pixelSize, true));
            painter.setPen(kTeal);
            painter.drawText(d.rect, Qt::AlignLeft | Qt::AlignVCenter, d.text);
            break;
        case Drawing::Kind::ContentsLesson: {
            painter.setFont(kaiFont(d.pixelSize));
            painter.setPen(kInk);
            painter.drawText(d.rect, Qt::AlignLeft | Qt::AlignVCenter, d.text);
            // A dotted leader runs from the end of the lesson title to the page number.
            const int from = d.rect.left() + QFontMetrics(painter.font()).horizontalAdvance(d.text) + 12;
            painter.setPen(QPen(kGrey, 2, Qt::DotLine));
            painter.drawLine(from, d.rect.center().y() + 6, d.rect.right() + 10, d.rect.center().y() + 6);
            break;
        }
        case Drawing::Kind::ContentsPage:
            painter.setFont(heiFont(d.pixelSize));
            painter.setPen(kInk);
            painter.drawText(d.rect, Qt::AlignRight | Qt::AlignVCenter, d.text);
            break;
        }
    }
    painter.restore();
}

QImage TextbookLayout::drawSpread(const QString &key) const
{
    QImage image(m_book.spread, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (key == u"目录") {
        drawPage(painter, m_contents[0], 0);
        drawPage(painter, m_contents[1], m_pageWidth);
    } else {
        // "12-13" gives left 12 and right 13, while "12" gives no right page. A page not in
        // m_pages leaves its half as bare paper.
        const int left = key.section(u'-', 0, 0).toInt();
        const int right = key.contains(u'-') ? key.section(u'-', 1, 1).toInt() : 0;
        if (m_pages.contains(left))
            drawPage(painter, m_pages.value(left), 0);
        if (right > 0 && m_pages.contains(right))
            drawPage(painter, m_pages.value(right), m_pageWidth);
    }
    // The fold between the two pages.
    painter.setPen(QPen(kFold, 2));
    // The fold is drawn on every spread, the contents included.
    painter.drawLine(m_pageWidth, 0, m_pageWidth, m_pageHeight);
    return image;
}

QByteArray TextbookLayout::pngBytes(const QImage &image)
{
    // A palette of the page's own colours and the steps between them and the
    // paper (the edges of anti-aliased letters), and greys.
    QList<QRgb> palette;
    // Appends steps + 1 colours, linearly interpolated channel by channel from `from` to `to`.
    const auto ramp = [&palette](const QColor &from, const QColor &to, int steps) {
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            palette.append(qRgb(int(from.red() + (to.red() - from.red()) * t),
                                int(from.green() + (to.green() - from.green()) * t),
                                int(from.blue() + (to.blue() - from.blue()) * t)));
        }
    };
    // Eight ramps of 16 colours give 128 entries. The teal-to-white, fill-to-ink and fill-to-teal
    // ramps add 13 + 13 + 5, and the bands 8 more, 167 in all.
    for (const QColor &ink : {kInk, kGrey, kTeal, kTitleInk, kPinyinInk, kWriteCell, kReadCell, kFold})
        ramp(kPaper, ink, 15);
    ramp(kTeal, Qt::white, 12);
    ramp(kWordFill, kInk, 12);
    ramp(kWordFill, kTeal, 4);
    for (const QColor &band : kBands)
        palette.append(band.rgb());
    // Greys fill the rest of the 256 entries.
    for (int grey = 0; palette.size() < 256; grey += 8)
        palette.append(qRgb(grey, grey, grey));
    // Each pixel is mapped to a palette colour without dithering.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, palette.mid(0, 256),
                                                 Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // the strongest zlib level
    writer.write(indexed);
    return bytes;
}
