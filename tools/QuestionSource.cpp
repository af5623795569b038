/*
 * Checks one question as a teacher wrote it and turns it into the fields that a test or paper
 * stores. CompileQuestion picks the type table and builds a Compiler. The Compiler runs the same
 * sequence for both tables: heading sound, picture, a check written for the question's kind, then
 * points and the facts a teacher reads, all filling one CompiledQuestion. Any broken rule throws a
 * Failure carrying the source line, and CompileQuestion turns that into a QuestionError and no
 * result. The expand and pinyin helpers at the end are shared with callers outside this file.
 */
#include "QuestionSource.h"

#include "Pinyin.h"
#include "TestPictures.h"

#include "content/DataPaths.h"
#include "exams/MeasuredLayout.h"
#include "exams/QuestionKind.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The start of a blank as the program finds it: the bracket and two spaces.
const QString kMarker = u"（　　"_s;
// The start of a low-line blank. ExpandLowLineMarkers writes it at the head of every blank it
// widens, so that blanks() can count blanks by counting this string.
const QString kLowLine = u"＿＿"_s;
constexpr int kLastType = 11;      // a per-lesson test's types
constexpr int kLastPaperType = 16; // a paper's
constexpr int kLastTypeB = 15;     // books 3 and 5 (second table)
constexpr int kMaxPassageLines = 30;
constexpr int kMaxPoints = 100;
// At most this many blanks in one question of table A. blanks() also stores at most this many
// answers, in items 2 to 5.
constexpr int kMaxBlanks = 4;
// Plus one gives the line limit of text(): six lines for an ordinary question.
constexpr int kMaxLineBreaks = 5;

// The one error the Compiler raises. `line` is the source line to point the teacher at, and
// `message` is shown as written.
struct Failure
{
    int line;
    QString message;
};

// Always throws. The only catch is in CompileQuestion, so a check can stop compiling from any
// depth.
[[noreturn]] void fail(int line, const QString &message)
{
    throw Failure{line, message};
}

// Splits on an ASCII or fullwidth bar and trims each part. "苹果 | 左" gives two parts, and a blank
// text gives an empty list rather than one empty part. " | " still gives two empty parts, which
// the callers reject where it matters.
QStringList splitBars(const QString &text)
{
    QStringList parts = text.split(QRegularExpression(u"[|｜]"_s));
    for (QString &part : parts)
        part = part.trimmed();
    if (parts.size() == 1 && parts.first().isEmpty())
        parts.clear();
    return parts;
}

// Judged by Unicode script, so CJK punctuation such as "，" is not Han and fails the Han-only
// checks below.
bool isHan(QChar ch)
{
    return ch.script() == QChar::Script_Han;
}

using enum QuestionKind;

// Builds one question. `s` is only read and `q` is filled step by step, and each public compile
// method is meant to run once on a fresh Compiler.
class Compiler
{
public:
    // The kind is worked out once from the table and the type number, so the same type number can
    // mean different kinds in tables A and B. The source is held by reference and must outlive the
    // Compiler.
    Compiler(const QuestionSource &source, TypeTable typeTable)
        : s(source)
        , table(typeTable)
        , kind(KindOf(typeTable, source.type))
    {
    }

    // Books 3 and 5: the second table of types.
    CompiledQuestion compileSecondTable()
    {
        q.line = s.line;
        q.type = s.type;
        // Checked before anything reads the kind, so an out-of-range type fails here with a clear
        // message.
        if (s.type < 1 || s.type > kLastTypeB)
            fail(s.line, u"题型只能是 1 到 %1（二、三年级上册的题型）"_s.arg(kLastTypeB));
        q.bt = s.heading;
        // headingSound() reads this flag and then ignores topicsnd for the heading.
        q.secondTable = true;
        // "topicsnd" names the listening file here: the heading reads itself as heading + .mp3.
        if (s.soundLine != 0)
            fail(s.soundLine, u"第 3、5 册的标题声音就是标题加 .mp3，不写“声音：”"_s);
        // heading() finds no sound here, because a "声音：" line has already failed, so it only
        // checks that heading plus ".mp3" is a safe file name.
        heading();
        picture({Brackets, WavyLine, MediaChoice, MultipleChoiceList, Linking, StrikeOut, OpenAnswer, Reading,
                 ParentBrackets, ParentWavyLine});
        listeningB();
        // mediaChoice() requires "每行：", so together these make the line required for type 3 and
        // forbidden for every other kind.
        if (s.perRowLine != 0 && kind != MediaChoice)
            fail(s.perRowLine, u"只有题型 3 写“每行：”"_s);
        switch (kind) {
        case Brackets:
        case ParentBrackets:
            // The blank is three ASCII spaces per answer character plus one, and never fewer than
            // two. For "花朵" that is "(" plus 7 spaces plus ")", and for an empty answer "(  )".
            blanksB(u"[（(][ 　]*[）)]"_s, [](const QString &answer) -> QString {
                return u"("_s + QString(std::max<qsizetype>(2, 3 * answer.size() + 1), u' ') + u")"_s;
            });
            break;
        case WavyLine:
        case ParentWavyLine:
            // A wavy mark followed by three underscores per answer character, at least two. For
            // "花" that gives "﹏___".
            blanksB(u"﹏+"_s, [](const QString &answer) -> QString {
                return u"﹏"_s + QString(std::max<qsizetype>(2, 3 * answer.size()), u'_');
            });
            break;
        case TrueFalseBox:
            // A true/false box is the same width whatever the answer.
            blanksB(u"[（(][ 　]*[）)]"_s, [](const QString &) -> QString { return u"(     )"_s; });
            break;
        case MediaChoice:
            mediaChoice();
            break;
        case MultipleChoiceList:
        case MultipleChoiceRow:
            multipleChoice();
            break;
        case Linking:
            linking();
            break;
        case StrikeOut:
            strikeOut();
            break;
        case OpenAnswer:
            openAnswer();
            break;
        case Reading:
        case SectionTitle:
            noOptions();
            noAnswer();
            // The text is required only for a reading passage. A section title may have none.
            q.items[1] = text(kind == Reading);
            break;
        case UnderlinedWords:
            underlined();
            break;
        case FilledPassage:
            filledPassage();
            break;
        // Any other kind gets only the heading, picture, points and facts handling.
        default:
            break;
        }
        // points() must run after the switch, because it counts the characters of items[8], which
        // multipleChoice() and strikeOut() write.
        points();
        teachingFacts();
        return q;
    }

    void listeningB()
    {
        // With no "听力：" line, only type 3 fails. The other kinds simply have no listening.
        if (s.listeningLine == 0) {
            if (kind == MediaChoice)
                fail(s.line, u"题型 3 要写“听力：”，说出这道题要听的话"_s);
            return;
        }
        if (!HasListening(kind))
            fail(s.listeningLine, u"题型 %1 没有听力（只有 1、2、3、11、12 有）"_s.arg(s.type));
        const QStringList parts = splitBars(s.listening);
        // Type 3 plays one sentence and has no button, so exactly one non-empty part is allowed.
        if (kind == MediaChoice) {
            if (parts.size() != 1 || parts.first().isEmpty())
                fail(s.listeningLine, u"题型 3 的听力只写要听的话"_s);
            q.listeningSpeech = parts.first();
            return;
        }
        if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
            fail(s.listeningLine, u"听力写成“按钮 | 要听的话”，按钮是 内容、词语 或按钮上的字"_s);
        q.sndType = parts.at(0);
        // "词语" makes the word both the spoken text and the sound file's name, which is why it must
        // be Han characters only. The word is also stored as topicsnd.
        if (q.sndType == u"词语") {
            // A question with a picture shows the long button, which plays
            // the question's own listening file, never a word's sound.
            if (!s.picture.isEmpty())
                fail(s.listeningLine, u"带图片的题只有长的听力按钮，不能用“词语”按钮（改写“内容 | 要听的话”）"_s);
            for (const QChar ch : parts.at(1)) {
                if (!isHan(ch))
                    fail(s.listeningLine, u"“词语”按钮念的词只能是汉字（它也是声音的文件名）：“%1”"_s.arg(parts.at(1)));
            }
            q.listeningWord = parts.at(1);
            q.topicsnd = parts.at(1);
        } else {
            q.listeningSpeech = parts.at(1);
        }
    }

    // Types 1, 2, 8, 11 and 12: each marker the teacher wrote becomes the
    // program's marker, as wide as its answer; the answers go into item2
    // separated by "|", as many as there are markers.
    void blanksB(const QString &pattern, const std::function<QString(const QString &)> &marker)
    {
        noOptions();
        // Called before the answer check, so a missing "题目：" is reported first.
        const QString written = text();
        if (s.answerLine == 0)
            fail(s.line, u"题型 %1 要写“答案：”"_s.arg(s.type));
        const QStringList list = splitBars(s.answer);
        const QRegularExpression re(pattern);
        QString out;
        qsizetype from = 0;
        qsizetype count = 0;
        // A marker with no matching answer gets an empty one and so the narrowest width. The count
        // check below then fails, so a mismatched blank is never stored.
        for (auto it = re.globalMatch(written); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            out += written.mid(from, match.capturedStart() - from) + marker(list.value(count++));
            from = match.capturedEnd();
        }
        out += written.mid(from);
        // The message names the marker the teacher should have used: wavy lines for the wavy kinds
        // and brackets for the others.
        if (count == 0)
            fail(textLine(), u"题型 %1 的题目里要有填空的记号（%2）"_s.arg(s.type).arg(
                                 kind == WavyLine || kind == ParentWavyLine ? u"﹏﹏"_s : u"（）"_s));
        if (list.size() != count)
            fail(s.answerLine, u"题目里有 %1 个填空，答案却有 %2 个（用 | 分开）"_s.arg(count).arg(list.size()));
        for (const QString &answer : list) {
            if (answer.isEmpty())
                fail(s.answerLine, u"答案不能是空的"_s);
            if (kind == TrueFalseBox && answer != u"√" && answer != u"×")
                fail(s.answerLine, u"判断题的答案只能是 √ 或 ×，不是“%1”"_s.arg(answer));
        }
        // item1 is the text with widened blanks. item2 holds the answers joined by "|" in blank
        // order.
        q.items[1] = out;
        q.items[2] = list.join(u'|');
    }

    // Type 3: options that are texts, pictures ("图:名字") or sounds ("听:要听的话").
    void mediaChoice()
    {
        // The text is required. The options go into items 2 to 5, the answer letter into item 6
        // and the count per row into item 7.
        q.items[1] = text();
        const QStringList list = options(2, 4);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const int index = static_cast<int>(i);
            // A for the first option, B for the second, and so on.
            const QString letter = QString(QChar(u'A' + index));
            QString option = list.at(i);
            // Either colon is accepted. mid(2) drops the prefix character and the colon, and the
            // option text becomes the picture's file name at option size.
            if (option.startsWith(u"图:") || option.startsWith(u"图：")) {
                const QString name = option.mid(2).trimmed();
                if (!TestPictureArt(name))
                    fail(s.optionsLine,
                         u"没有叫“%1”的图片，可用的有：%2"_s.arg(name, TestPictureNames().join(u"、"_s)));
                q.optionPictures.append({index, name});
                option = TestPictureFile(name, QSize(kOptionPictureSize, kOptionPictureSize));
            } else if (option.startsWith(u"听:") || option.startsWith(u"听：")) {
                const QString speech = option.mid(2).trimmed();
                if (speech.isEmpty())
                    fail(s.optionsLine, u"选项 %1 要写出要听的话（听:……）"_s.arg(letter));
                q.optionSounds.append({index, speech});
                // The option's sound is named later. Until then its item stays empty and the
                // speech is kept in optionSounds with its index.
                option.clear(); // named when the question's place is known
            } else if (option.contains(u".png"_s) || option.contains(u".jpg"_s) || option.contains(u".mp3"_s)) {
                fail(s.optionsLine, u"文字选项里不能有 .png、.jpg 或 .mp3：“%1”（图片写 图:名字）"_s.arg(option));
            }
            q.items[static_cast<std::size_t>(2 + i)] = option;
        }
        const QString letter = s.answer.trimmed().toUpper();
        // The highest allowed letter: with three options it is "C".
        const QString last = QString(QChar(u'A' + static_cast<char16_t>(list.size() - 1)));
        // Comparing one-character strings orders letters the same way as comparing the characters.
        // The size check comes first, so "AB" fails rather than comparing.
        if (letter.size() != 1 || letter < u"A"_s || letter > last)
            fail(s.answerLine ? s.answerLine : s.line, u"单选题的答案是 A 到 %1 中的一个字母，不是“%2”"_s.arg(last, s.answer));
        q.items[6] = letter;
        bool ok = false;
        const int perRow = s.perRow.trimmed().toInt(&ok);
        // A missing line, a non-number, or 0 or 5 all fail with the same message.
        if (s.perRowLine == 0 || !ok || perRow < 1 || perRow > 4)
            fail(s.perRowLine ? s.perRowLine : s.line, u"题型 3 要写“每行：”，每行放几个选项（1 到 4）"_s);
        q.items[7] = QString::number(perRow);
    }

    void underlined()
    {
        noOptions();
        q.items[1] = text();
        if (s.answerLine == 0)
            fail(s.line, u"题型 14 的“答案：”写要画线的词，用 | 分开"_s);
        const QStringList words = splitBars(s.answer);
        for (const QString &word : words) {
            // Each word only has to occur somewhere in the text as a substring. Where it occurs is
            // not stored.
            if (word.isEmpty() || !q.items[1].contains(word))
                fail(s.answerLine, u"要画线的“%1”不在短文里"_s.arg(word));
        }
        q.items[2] = words.join(u'|');
    }

    void filledPassage()
    {
        noOptions();
        // A bracket with only spaces inside, or a run of two or more ASCII or fullwidth low lines.
        // Each becomes seven underscores, whatever its answer is.
        static const QRegularExpression blank(u"[（(][ 　]*[）)]|_{2,}|＿{2,}"_s);
        const QString written = text();
        const QStringList words = splitBars(s.answer);
        QString out;
        qsizetype from = 0;
        qsizetype count = 0;
        for (auto it = blank.globalMatch(written); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            out += written.mid(from, match.capturedStart() - from) + u"_______"_s;
            from = match.capturedEnd();
            ++count;
        }
        out += written.mid(from);
        if (count == 0)
            fail(textLine(), u"题型 15 的短文里要有填空（（） 或 ____）"_s);
        // The answer line is not required here, but with no answers any blank makes this count
        // check fail.
        if (words.size() != count)
            fail(s.answerLine ? s.answerLine : s.line,
                 u"短文里有 %1 个填空，答案却有 %2 个（用 | 分开）"_s.arg(count).arg(words.size()));
        q.items[1] = out;
        q.items[2] = words.join(u'|');
    }

    CompiledQuestion compile()
    {
        q.line = s.line;
        q.type = s.type;
        // A paper allows types 1 to 16 and a per-lesson test only 1 to 11, both read through table
        // A.
        if (s.paper && (s.type < 1 || s.type > kLastPaperType))
            fail(s.line, u"题型只能是 1 到 %1（试卷的题型）"_s.arg(kLastPaperType));
        if (!s.paper && (s.type < 1 || s.type > kLastType))
            fail(s.line, u"题型只能是 1 到 %1（每课测验的题型）"_s.arg(kLastType));
        q.bt = s.heading;
        heading();
        picture({Brackets, SingleChoiceList, MultipleChoiceList, StrikeOut, PinyinBrackets, TrueFalseBrackets,
                 OpenAnswer, Reading, LowLine, ParentBrackets, ParentLowLine});
        // Table A has no listening or per-row layout. The first of the two offending lines is
        // reported.
        if (s.listeningLine != 0 || s.perRowLine != 0)
            fail(s.listeningLine ? s.listeningLine : s.perRowLine, u"“听力：”和“每行：”只用在二、三年级上册（第 3、5 册）"_s);
        switch (kind) {
        case Brackets:
        case TrueFalseBrackets:
        case ParentBrackets:
            blanks(false);
            break;
        case PinyinBrackets:
            blanks(true);
            break;
        case LowLine:
        case ParentLowLine:
            // The second argument switches blanks() from bracket blanks to low-line blanks.
            blanks(false, true);
            break;
        case Reading:
            reading();
            break;
        case SectionTitle:
            sectionHeader();
            break;
        case SingleChoiceList:
        case SingleChoiceRow:
            singleChoice();
            break;
        case MultipleChoiceList:
        case MultipleChoiceRow:
            multipleChoice();
            break;
        case Linking:
            linking();
            break;
        case StrikeOut:
            strikeOut();
            break;
        case Dictation:
            dictation();
            break;
        case OpenAnswer:
            openAnswer();
            break;
        default:
            break;
        }
        points();
        teachingFacts();
        return q;
    }

private:
    // The first text line's number, or the question's own line when there is no text, so every
    // message points at a real line.
    int textLine() const { return s.textLineNumbers.value(0, s.line); }

    QString text(bool required = true) const
    {
        if (required && s.textLines.isEmpty())
            fail(s.line, u"题型 %1 要写“题目：”"_s.arg(s.type));
        // Table B's 12 (wavy lines a parent checks) has kept the passage's
        // allowance of table A's 12; its reading (10) has the others' lines.
        const bool passage = table == TypeTable::A ? kind == Reading : kind == ParentWavyLine;
        // A table A reading (type 12) or a table B parent wavy-line question may have 30 lines;
        // any other text may have 6.
        const int most = passage ? kMaxPassageLines : kMaxLineBreaks + 1;
        if (s.textLines.size() > most)
            fail(s.textLineNumbers.value(most), u"题目最多写 %1 行"_s.arg(most));
        // Lines are stored joined by CRLF, so counts and searches on item1 span all lines.
        return s.textLines.join(u"\r\n"_s);
    }

    void noOptions() const
    {
        if (!s.options.isEmpty())
            fail(s.optionsLine, u"题型 %1 没有选项"_s.arg(s.type));
    }

    void heading()
    {
        if (!s.sound.isEmpty()) {
            // The 5-character minimum matches headingSound(), which falls back to heading + ".mp3"
            // for any shorter name. A name such as "a.mp3" is the shortest that is kept.
            if (s.sound.size() < 5 || !DataPaths::isSafeName(s.sound))
                fail(s.soundLine, u"声音文件名“%1”要有至少 5 个字符（如 kan.mp3），不能有 / 和 \\"_s.arg(s.sound));
            q.topicsnd = s.sound;
        } else if (!q.bt.isEmpty() && !DataPaths::isSafeName(QString(q.bt + u".mp3"_s))) {
            fail(s.line, u"标题“%1”是标题声音的文件名，不能有 / 和 \\（或者写“声音：”）"_s.arg(q.bt));
        }
    }

    void picture(std::initializer_list<QuestionKind> withPicture)
    {
        if (s.picture.isEmpty())
            return;
        // Each compile method passes the kinds that may carry a picture in its own table.
        if (!IsOneOf(kind, withPicture))
            fail(s.pictureLine, u"题型 %1 不带图片"_s.arg(s.type));
        const QStringList parts = splitBars(s.picture);
        if (parts.size() < 2 || parts.size() > 3)
            fail(s.pictureLine, u"图片应写成“名字 | 位置 | 大小”，例如 苹果 | 左 | 140"_s);
        if (!TestPictureArt(parts.at(0)))
            fail(s.pictureLine,
                 u"没有叫“%1”的图片，可用的有：%2"_s.arg(parts.at(0), TestPictureNames().join(u"、"_s)));
        // Chinese or English place names both map to the English word that is stored in item11.
        static const QHash<QString, QString> places{{u"左"_s, u"left"_s},   {u"右"_s, u"right"_s},
                                                    {u"上"_s, u"top"_s},    {u"下"_s, u"bottom"_s},
                                                    {u"left"_s, u"left"_s}, {u"right"_s, u"right"_s},
                                                    {u"top"_s, u"top"_s},   {u"bottom"_s, u"bottom"_s}};
        const auto place = places.constFind(parts.at(1));
        if (place == places.constEnd())
            fail(s.pictureLine, u"图片的位置只能是 左、右、上、下，不是“%1”"_s.arg(parts.at(1)));
        // The default square is used unless a third part is given. The same size is then used for
        // the picture's file name, so they stay in step.
        q.pictureSize = QSize(kDefaultPictureSize, kDefaultPictureSize);
        if (parts.size() == 3)
            q.pictureSize = pictureSize(parts.at(2), *place);
        q.pictureArt = parts.at(0);
        q.item11 = *place;
        q.item12 = TestPictureFile(parts.at(0), q.pictureSize);
    }

    // "120" a square of 100 to 300 pixels; "800x160" a wide picture above or
    // below the text, 301 to 1000 pixels wide and 100 to 300 high.
    QSize pictureSize(const QString &written, const QString &place) const
    {
        // The wide form accepts x, X or × between the numbers, with optional spaces around it.
        static const QRegularExpression wide(u"^(\\d+)\\s*[xX×]\\s*(\\d+)$"_s);
        const QRegularExpressionMatch match = wide.match(written);
        if (!match.hasMatch()) {
            bool ok = false;
            const int size = written.toInt(&ok);
            if (!ok || size < 100 || size > 300)
                fail(s.pictureLine, u"图片的大小“%1”不是 100 到 300 之间的数（宽图写成 宽x高，如 800x160）"_s.arg(written));
            return {size, size};
        }
        const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
        // The width must be over 300, so no wide picture overlaps a square's 100 to 300. "800x160"
        // passes, while "300x160" fails.
        if (size.width() <= 300 || size.width() > 1000 || size.height() < 100 || size.height() > 300)
            fail(s.pictureLine, u"宽图“%1”要宽 301 到 1000、高 100 到 300"_s.arg(written));
        // A wide picture has no room beside the text, so left and right are refused.
        if (place != u"top"_s && place != u"bottom"_s)
            fail(s.pictureLine, u"宽图只能放在题目的上面或下面"_s);
        return size;
    }

    // Used by blanks(), and the count is the number of blanks found in the text. The message
    // speaks of brackets even for low-line blanks.
    QStringList answers(int count) const
    {
        if (s.answerLine == 0)
            fail(s.line, u"题型 %1 要写“答案：”"_s.arg(s.type));
        const QStringList list = splitBars(s.answer);
        if (list.size() != count)
            fail(s.answerLine, u"题目里有 %1 个括号，答案却有 %2 个（用 | 分开）"_s.arg(count).arg(list.size()));
        for (const QString &answer : list) {
            if (answer.isEmpty())
                fail(s.answerLine, u"答案不能是空的"_s);
        }
        return list;
    }

    // Types 1, 9, 10 and 15: the answers of the brackets of the text, in
    // order; types 13 and 16 the same with low-line blanks.
    void blanks(bool secondLine, bool lowLine = false)
    {
        noOptions();
        // text() with no text always throws, so this reports a missing "题目：" before any expanding
        // is done.
        if (s.textLines.isEmpty())
            text();
        // Each blank gets a space more than its answer has characters, so
        // that the answer box, one character wider than its answer, fits in it.
        const QStringList written = splitBars(s.answer);
        QStringList lines = s.textLines;
        qsizetype blank = 0;
        // `blank` runs on across lines, so the third blank overall takes the third answer even
        // when it is on line two.
        for (QString &line : lines)
            line = lowLine ? ExpandLowLineMarkers(line, written, blank) : ExpandBlankMarkers(line, written, blank);
        if (secondLine) {
            if (lines.size() != 2)
                fail(textLine(), u"题型 9 的题目写两行：第一行拼音，第二行括号"_s);
            // Checked after widening, so any bracket on the pinyin line fails, because every
            // widened bracket starts with kMarker.
            if (lines.at(0).contains(kMarker))
                fail(textLine(), u"题型 9 的括号只能在第二行"_s);
        }
        // A copy with the widened lines is run through text(), so the line limit applies to what
        // is stored. The copy uses the same table, so the kind is unchanged.
        QuestionSource expanded = s;
        expanded.textLines = lines;
        q.items[1] = Compiler(expanded, table).text();
        // Every widened blank contains its marker exactly once: a bracket has at least two
        // fullwidth spaces, and a low line begins with kLowLine. So this count is the number of
        // blanks.
        const int markers = static_cast<int>(q.items[1].count(lowLine ? kLowLine : kMarker));
        if (markers == 0 || markers > kMaxBlanks) {
            fail(textLine(), lowLine ? u"题目里要有 1 到 %1 处横线“__”，这里有 %2 处"_s.arg(kMaxBlanks).arg(markers)
                                     : u"题目里要有 1 到 %1 个括号“（）”，这里有 %2 个"_s.arg(kMaxBlanks).arg(markers));
        }
        const QStringList list = answers(markers);
        for (int i = 0; i < markers; ++i) {
            if (kind == TrueFalseBrackets && list.at(i) != u"√" && list.at(i) != u"×")
                fail(s.answerLine, u"判断题的答案只能是 √ 或 ×，不是“%1”"_s.arg(list.at(i)));
            // Answers go into items 2 to 5, which is why there are at most kMaxBlanks blanks.
            q.items[static_cast<std::size_t>(2 + i)] = list.at(i);
        }
    }

    // Type 12: a passage to read, its title the heading.
    void reading()
    {
        noOptions();
        noAnswer();
        // The heading is the passage's title, so it cannot be empty.
        if (q.bt.isEmpty())
            fail(s.line, u"阅读材料要有标题（题型 12：标题）"_s);
        q.items[1] = text();
    }

    // Type 14: a section's title and a line that explains it.
    void sectionHeader()
    {
        noOptions();
        noAnswer();
        if (q.bt.isEmpty())
            fail(s.line, u"大题标题不能是空的（题型 14：一、基础知识）"_s);
        // Reported at the second text line, the first one too many.
        if (s.textLines.size() > 1)
            fail(s.textLineNumbers.value(1), u"大题标题下的说明只写一行"_s);
        // value(0) gives an empty explanation when no text line was written.
        q.items[1] = s.textLines.value(0);
    }

    void noAnswer() const
    {
        if (s.answerLine != 0)
            fail(s.answerLine, u"题型 %1 没有答案"_s.arg(s.type));
    }

    // A paper question's points: a whole number for every question that can
    // be answered, none for what is only read (reading material, section
    // titles, the second table's passages), and none at all in a per-lesson test.
    void points()
    {
        const bool scored = FactsOf(kind).points != PointsCount::None;
        // A points line is an error wherever it would be ignored, and the message tells a paper
        // apart from a per-lesson test.
        if (!s.paper || !scored) {
            if (s.pointsLine != 0)
                fail(s.pointsLine, s.paper ? u"题型 %1 不计分，不写“分值：”"_s.arg(s.type)
                                           : u"每课测验不计分，不写“分值：”"_s);
            return;
        }
        if (s.pointsLine == 0)
            fail(s.line, u"试卷的题要写“分值：”（每空或每题的分数）"_s);
        bool ok = false;
        // toInt rejects decimals and stray text. The value is per blank or per question, not the
        // total.
        const int value = s.points.toInt(&ok);
        if (!ok || value < 0 || value > kMaxPoints)
            fail(s.pointsLine, u"分值“%1”不是 0 到 %2 之间的整数"_s.arg(s.points).arg(kMaxPoints));
        q.item13 = QString::number(value);
        // Blanks are counted from the raw answer line. Pairs are the characters of items[8], the
        // digit key left by multipleChoice() or strikeOut(), so this must run after those.
        const int blankCount = static_cast<int>(splitBars(s.answer).size());
        const int pairCount = static_cast<int>(q.items[8].size());
        // Both totals are the per-slot value times slot counts that depend on the kind. Only these
        // two numbers are stored.
        q.deductible = value * DeductedSlots(kind, blankCount, pairCount);
        q.fullPoints = value * ScoredSlots(kind, blankCount, pairCount);
    }

    // What the child writes that the machine compares with its key: the
    // blanks of types 1, 9 and 13 (second table: 1 and 2) and a dictation.
    // What a parent checks is free writing and not listed.
    void teachingFacts()
    {
        if (kind == Dictation) {
            // A dictation's key is the word in item1, which dictation() has already checked.
            q.written = QStringList{q.items[1]};
            q.writtenLine = textLine();
        } else if (FactsOf(kind).written) {
            q.written = splitBars(s.answer);
            q.writtenLine = s.answerLine;
        }
        // Options and listening are checked as single strings, and every text line is checked as
        // well.
        QStringList shown{s.heading, s.options, s.listening};
        shown += s.textLines;
        q.showsPinyin = std::any_of(shown.cbegin(), shown.cend(), ContainsPinyin);
    }

    QStringList options(int lowest, int highest) const
    {
        const QStringList list = splitBars(s.options);
        // The message is reported at the options line, or at the question line when there is no
        // options line.
        if (list.size() < lowest || list.size() > highest)
            fail(s.optionsLine ? s.optionsLine : s.line,
                 u"题型 %1 要有 %2 到 %3 个选项（用 | 分开），这里有 %4 个"_s.arg(s.type)
                     .arg(lowest)
                     .arg(highest)
                     .arg(list.size()));
        for (const QString &option : list) {
            if (option.isEmpty())
                fail(s.optionsLine, u"选项不能是空的"_s);
        }
        return list;
    }

    void singleChoice()
    {
        q.items[1] = text();
        // Options go into items 2 to 5 and the answer letter into item 6, the same layout as type
        // 3.
        const QStringList list = options(2, 4);
        for (qsizetype i = 0; i < list.size(); ++i)
            q.items[static_cast<std::size_t>(2 + i)] = list.at(i);
        const QString letter = s.answer.trimmed().toUpper();
        const QString last = QString(QChar(u'A' + static_cast<char16_t>(list.size() - 1)));
        if (letter.size() != 1 || letter < u"A"_s || letter > last)
            fail(s.answerLine ? s.answerLine : s.line, u"单选题的答案是 A 到 %1 中的一个字母，不是“%2”"_s.arg(last, s.answer));
        q.items[6] = letter;
    }

    void multipleChoice()
    {
        q.items[1] = text();
        const QStringList list = options(2, 6);
        for (qsizetype i = 0; i < list.size(); ++i)
            q.items[static_cast<std::size_t>(2 + i)] = list.at(i);
        QString digits;
        for (const QChar ch : s.answer) {
            // Spaces and list separators are skipped, so "A、C" and "a c" both give "13".
            if (ch.isSpace() || ch == u'、' || ch == u',')
                continue;
            const QChar upper = ch.toUpper();
            if (upper >= u'A' && upper <= u'F')
                digits += QChar(u'1' + (upper.unicode() - u'A'));
            else
                digits += ch;
        }
        const int line = s.answerLine ? s.answerLine : s.line;
        if (digits.isEmpty())
            fail(line, u"多选题要写答案，例如 AC"_s);
        for (qsizetype i = 0; i < digits.size(); ++i) {
            const QChar ch = digits.at(i);
            // With four options, '1' to '4' pass. A letter past the last option, or any other
            // character, fails here.
            if (ch < u'1' || ch > QChar(u'0' + static_cast<char16_t>(list.size())))
                fail(line, u"多选题的答案“%1”里有不在选项中的“%2”"_s.arg(s.answer, ch));
            // The digits must rise strictly, which rules out both "31" and "11", so each key has
            // one written form.
            if (i > 0 && ch <= digits.at(i - 1))
                fail(line, u"多选题的答案要从前往后写，每项一次（如 AC，不是 CA）：“%1”"_s.arg(s.answer));
        }
        q.items[8] = digits;
    }

    void linking()
    {
        if (!s.textLines.isEmpty())
            fail(textLine(), u"连线题不写题目，只写“选项：”（左右两列轮流）"_s);
        // Labels alternate between columns: odd numbers are on the left and even numbers on the
        // right. They fill items 1 to 8 in the order they were written.
        const QStringList labels = options(4, 8);
        if (labels.size() % 2 != 0)
            fail(s.optionsLine, u"连线题要有 4、6 或 8 个选项（左右两列轮流写），这里有 %1 个"_s.arg(labels.size()));
        for (qsizetype i = 0; i < labels.size(); ++i)
            q.items[static_cast<std::size_t>(1 + i)] = labels.at(i);
        const int line = s.answerLine ? s.answerLine : s.line;
        QString digits;
        for (const QChar ch : s.answer) {
            // Only single digits count, so numbering stays within the eight possible labels.
            // Dashes and separators between pairs are ignored.
            if (ch.isDigit())
                digits += ch;
            else if (!ch.isSpace() && ch != u'-' && ch != u'、' && ch != u',')
                fail(line, u"连线题的答案写成一对对编号，例如 14 23，不是“%1”"_s.arg(s.answer));
        }
        // Two digits per label pair. With 6 labels, "12 34 56" gives six digits.
        if (digits.size() != labels.size())
            fail(line, u"连线题有 %1 个选项，答案就要有 %2 对编号"_s.arg(labels.size()).arg(labels.size() / 2));
        QSet<int> used;
        QString key;
        for (qsizetype i = 0; i < digits.size(); i += 2) {
            const int a = digits.at(i).digitValue();
            const int b = digits.at(i + 1).digitValue();
            // Every label is checked for range and used at most once. With the count check above,
            // each label ends up in exactly one pair.
            for (int label : {a, b}) {
                if (label < 1 || label > labels.size())
                    fail(line, u"连线的编号 %1 不在 1 到 %2 之间"_s.arg(label).arg(labels.size()));
                if (used.contains(label))
                    fail(line, u"连线的编号 %1 用了两次"_s.arg(label));
                used.insert(label);
            }
            if (a % 2 == b % 2)
                fail(line, u"连线要连左边（单数）和右边（双数）：%1 和 %2 在同一边"_s.arg(a).arg(b));
            // Each pair is stored smallest first. "4-1 2-3" gives the key "1423", so the order in
            // which a teacher writes a pair does not matter.
            key += QString::number(std::min(a, b)) + QString::number(std::max(a, b));
        }
        q.items[9] = key;
    }

    // "小明[在/再]家里。": item1 [item2/item3] item4, and a second pair
    // [item5/item6] item7.
    void strikeOut()
    {
        noOptions();
        if (s.textLines.size() != 1)
            fail(textLine(), u"划词题的题目写一行，例如 我[在/再]家里。"_s);
        // One bracket holds two choices split by "/"; neither choice may contain brackets or
        // another slash.
        static const QRegularExpression pair(u"\\[([^\\[\\]/]+)/([^\\[\\]/]+)\\]"_s);
        const QString sentence = s.textLines.first();
        QList<QRegularExpressionMatch> pairs;
        for (auto it = pair.globalMatch(sentence); it.hasNext();)
            pairs.append(it.next());
        if (pairs.isEmpty() || pairs.size() > 2)
            fail(textLine(), u"划词题要有一处或两处 [词/词]，这里有 %1 处"_s.arg(pairs.size()));
        const QRegularExpressionMatch &first = pairs.first();
        // Text before the first pair goes in item1, its choices in items 2 and 3, and the text
        // after it in item4. With a second pair, item4 is the text between the pairs, items 5 and
        // 6 its choices and item7 the rest.
        q.items[1] = sentence.left(first.capturedStart());
        q.items[2] = first.captured(1).trimmed();
        q.items[3] = first.captured(2).trimmed();
        const qsizetype afterFirst = first.capturedEnd();
        if (pairs.size() == 2) {
            const QRegularExpressionMatch &second = pairs.at(1);
            q.items[4] = sentence.mid(afterFirst, second.capturedStart() - afterFirst);
            q.items[5] = second.captured(1).trimmed();
            q.items[6] = second.captured(2).trimmed();
            q.items[7] = sentence.mid(second.capturedEnd());
        } else {
            q.items[4] = sentence.mid(afterFirst);
        }
        const int line = s.answerLine ? s.answerLine : s.line;
        // All whitespace is removed, so "2 3" and "23" are the same key.
        const QString key = s.answer.simplified().remove(u' ');
        if (key.size() != pairs.size())
            fail(line, u"划词题有 %1 处 [词/词]，答案就写 %1 个数字（1、2 是第一处，3、4 是第二处）"_s.arg(pairs.size()));
        for (qsizetype i = 0; i < key.size(); ++i) {
            // Choice numbers continue across pairs: the first pair offers 1 or 2, the second 3 or
            // 4. "23" strikes the second choice of the first pair and the first choice of the
            // second. A non-digit gives -1 and fails.
            const int digit = key.at(i).digitValue();
            const int lowest = 2 * static_cast<int>(i) + 1;
            if (digit != lowest && digit != lowest + 1)
                fail(line, u"第 %1 处要划去的词是 %2 或 %3，不是“%4”"_s.arg(i + 1).arg(lowest).arg(lowest + 1).arg(key.at(i)));
        }
        q.items[8] = key;
    }

    void dictation()
    {
        noOptions();
        if (s.answerLine != 0)
            fail(s.answerLine, u"听写题的答案就是题目里的词，不用写“答案：”"_s);
        if (s.textLines.size() != 1)
            fail(textLine(), u"听写题的题目写一个词（程序念它，孩子写它）"_s);
        const QString word = s.textLines.first().trimmed();
        for (const QChar ch : word) {
            if (!isHan(ch))
                fail(textLine(), u"听写的词只能是汉字（它也是声音的文件名）：“%1”"_s.arg(word));
        }
        // The word is trimmed but otherwise stored as written. dictation() sets only item1.
        q.items[1] = word;
    }

    void openAnswer()
    {
        noOptions();
        q.items[1] = text();
        // The answer line is optional here. Any answer is kept trimmed as the model answer, and
        // may be empty.
        q.items[2] = s.answer.trimmed();
    }

    // A reference into the caller's source, which is also why blanks() copies it before changing
    // the text lines.
    const QuestionSource &s;
    const TypeTable table;
    const QuestionKind kind;
    // Filled by the steps and returned by copy from the compile methods.
    CompiledQuestion q;
};

} // namespace

// The default size needs no suffix. Any other square gets "_140", and a wide picture gets
// "_800x160", so each size has its own file.
QString TestPictureFile(const QString &name, QSize size)
{
    if (size == QSize(kDefaultPictureSize, kDefaultPictureSize))
        return name + u".png"_s;
    const QString width = QString::number(size.width());
    return name + u'_' + (size.width() == size.height() ? width : width + u'x' + QString::number(size.height()))
        + u".png"_s;
}

// The second table always derives the sound from the heading. Otherwise a trimmed topicsnd of
// under 5 characters also falls back to heading + ".mp3", the rule that heading() checks.
QString CompiledQuestion::headingSound() const
{
    if (secondTable)
        return bt + u".mp3"_s;
    const QString name = topicsnd.trimmed();
    return name.size() < 5 ? bt + u".mp3"_s : name;
}

QString CompiledQuestion::dictationSoundName() const
{
    // An empty item2 means the item1 word is also the sound's file name.
    return items[2].isEmpty() ? items[1] : items[2];
}

std::optional<CompiledQuestion> CompileQuestion(const QuestionSource &source, QuestionError &error,
                                                bool secondTable)
{
    // `error` is written only on failure. On success it is left as the caller passed it.
    try {
        if (secondTable)
            return Compiler(source, TypeTable::B).compileSecondTable();
        return Compiler(source, TypeTable::A).compile();
    } catch (const Failure &failure) {
        error = {failure.line, failure.message};
        return std::nullopt;
    }
}

namespace {

// Each marker that `marker` finds, turned into what `blank` writes for the
// answer it stands for.
QString expandMarkers(const QString &text, const QRegularExpression &marker,
                      const std::function<QString(const QString &answer)> &blank, const QStringList &answers,
                      qsizetype &number)
{
    // Text between matches is copied unchanged. `number` is advanced for each match and shared
    // with the caller, and a match past the last answer gets an empty one.
    QString out;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(from, match.capturedStart() - from) + blank(answers.value(number++));
        from = match.capturedEnd();
    }
    return out + text.mid(from);
}

} // namespace

QString ExpandBlankMarkers(const QString &text, const QStringList &answers, qsizetype &blank)
{
    // An ASCII or fullwidth bracket, even a mixed pair, with only half- or full-width spaces
    // inside.
    static const QRegularExpression marker(u"[（(][ 　]*[）)]"_s);
    return expandMarkers(
        text, marker,
        [](const QString &answer) -> QString {
            // One more fullwidth space than the answer has characters, and at least two, so every
            // result begins with kMarker. For "花朵" the result is "（" plus three fullwidth spaces
            // plus "）".
            return u'（' + QString(std::max<qsizetype>(2, answer.size() + 1), u'　') + u'）';
        },
        answers, blank);
}

QString ExpandLowLineMarkers(const QString &text, const QStringList &answers, qsizetype &blank)
{
    // Two or more low lines, ASCII or fullwidth, in any mix.
    static const QRegularExpression marker(u"[＿_]{2,}"_s);
    return expandMarkers(
        text, marker,
        [](const QString &answer) -> QString { return kLowLine + QString(std::max<qsizetype>(1, answer.size()), u'　'); },
        answers, blank);
}

bool ContainsPinyin(const QString &text)
{
    // Runs of lower-case ASCII letters, tone-marked vowels and ü.
    static const QRegularExpression run(u"[a-zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü]+"_s);
    for (auto it = run.globalMatch(text); it.hasNext();) {
        // A run counts only when all of it is one syllable that ToneNumberSyllable accepts, so a
        // run it rejects does not count as pinyin.
        if (!ToneNumberSyllable(it.next().captured()).isEmpty())
            return true;
    }
    return false;
}
