/*
 * Turns a family-B question's text and its "|"-separated answers into positions and strings. It
 * finds the blank markers of a kind, checks that the answer count equals the marker count, and
 * places one box per answer through the window's TextMeasure. The same kind dispatch picks and
 * places the listening button, while the media-option, passage and print helpers work only on the
 * sizes and texts the caller passes in. The int overloads translate a table-B type through KindOf
 * and then call the QuestionKind versions. No state is kept between calls.
 */
#include "exams/MeasuredLayout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Each parent kind gets the same marker as its plain kind, and every other kind gets an empty
// marker. MarkerPositions finds nothing for an empty marker, so such a question gets no blank
// boxes.
QString BlankMarkerOf(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::Brackets:
    case QuestionKind::ParentBrackets:
        return QString::fromUtf16(kHalfBracketMarker);
    case QuestionKind::WavyLine:
    case QuestionKind::ParentWavyLine:
        return QString::fromUtf16(kWavyLineMarker);
    case QuestionKind::TrueFalseBox:
        return QString::fromUtf16(kWideBracketMarker);
    default:
        return {};
    }
}

QString BlankMarkerOf(int type)
{
    return BlankMarkerOf(KindOf(TypeTable::B, type));
}

// The search resumes after the whole marker, so hits never overlap: "____" searched for "__" gives
// 0 and 2, not 0, 1 and 2. In "a(  b(  ", the marker "(  " is found at 1 and 5.
QList<qsizetype> MarkerPositions(const QString &text, const QString &marker)
{
    QList<qsizetype> positions;
    // An empty marker would match at every index without advancing, so it gets no positions at
    // all.
    if (marker.isEmpty())
        return positions;
    for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + marker.size()))
        positions.append(at);
    return positions;
}

QStringList SplitAnswers(const QString &answers)
{
    return answers.split(u'|');
}

// Trailing separators count as answers. A text with two markers and answers "x|y|" splits into
// three answers, so the counts differ and the result is nothing.
std::optional<QStringList> MatchedAnswers(const QString &text, const QString &marker, const QString &answers)
{
    QStringList list = SplitAnswers(answers);
    if (list.size() != MarkerPositions(text, marker).size())
        return std::nullopt;
    return list;
}

QString CountMismatchCaption()
{
    return u"特别说明！"_s;
}

QString CountMismatchText()
{
    return u"题目的答案数量和括号数量不匹配，请核实一下！"_s;
}

QList<QRect> MeasuredBlankBoxes(const QString &text, const QString &marker, const QStringList &answers,
                                QPoint textTopLeft, const TextMeasure &measure)
{
    QList<QRect> boxes;
    // The bracket and true/false markers start with "(" and the wavy line does not, so this test
    // picks the width rule and the left shift.
    const bool bracket = marker.startsWith(u'(');
    const int s = measure.width(u"s"_s);
    const int h = measure.lineHeight();
    const QList<qsizetype> positions = MarkerPositions(text, marker);
    for (qsizetype k = 0; k < positions.size() && k < answers.size(); ++k) {
        const QPoint end = measure.endOf(positions.at(k));
        const QString &answer = answers.at(k);
        const int left = textTopLeft.x() + end.x() - (bracket ? s : 0);
        const int width = bracket ? measure.width(answer + u"   "_s) : measure.width(answer) + 2 * s;
        boxes.append(QRect(left, textTopLeft.y() + h * end.y(), width, h));
    }
    return boxes;
}

QString HeadingCaption(const QString &bt)
{
    return bt.isEmpty() ? u" "_s : bt;
}

// Only the length is checked, so a one-character heading does not advance either: "一" gives 0, and
// "一、" with height 30 gives 50.
int HeadingAdvance(const QString &bt, int headingHeight)
{
    return bt.size() > 1 ? headingHeight + 20 : 0;
}

bool HasListening(QuestionKind kind)
{
    return IsOneOf(kind, {QuestionKind::Brackets, QuestionKind::WavyLine, QuestionKind::MediaChoice,
                          QuestionKind::ParentBrackets, QuestionKind::ParentWavyLine});
}

// The checks run in order. A media choice always gets the long button, even with a blank
// "topicsnd". Every other kind needs both a listening kind and a non-blank sound. After that, a
// picture outranks "snd_type".
ListeningKind ListeningKindOf(QuestionKind kind, const QString &topicsnd, const QString &sndType, bool hasPicture)
{
    if (kind == QuestionKind::MediaChoice)
        return ListeningKind::Long;
    if (!HasListening(kind) || topicsnd.trimmed().isEmpty())
        return ListeningKind::None;
    if (hasPicture)
        return ListeningKind::Long;
    if (sndType == u"内容")
        return ListeningKind::Content;
    if (sndType == u"词语")
        return ListeningKind::Word;
    return ListeningKind::Caption;
}

ListeningKind ListeningKindOf(int type, const QString &topicsnd, const QString &sndType, bool hasPicture)
{
    return ListeningKindOf(KindOf(TypeTable::B, type), topicsnd, sndType, hasPicture);
}

// A caption button is 16 px wide per character plus 55, so a three-character "snd_type" gives 103.
// The content and word buttons carry no caption.
ListeningButton PlaceListeningButton(ListeningKind kind, const QString &sndType, int headingBottom, int twoEm)
{
    ListeningButton button;
    button.kind = kind;
    switch (kind) {
    case ListeningKind::None:
        break;
    case ListeningKind::Long:
        button.caption = QString::fromUtf16(kLongListeningCaption);
        button.rect = QRect(80, headingBottom + 10, 240, 46);
        break;
    case ListeningKind::Content:
        button.rect = QRect(5, headingBottom + 2, 45, 46);
        break;
    case ListeningKind::Word:
        button.rect = QRect(15, headingBottom, 43, 43);
        break;
    case ListeningKind::Caption:
        button.caption = sndType;
        button.rect = QRect(twoEm, headingBottom + 10, 16 * static_cast<int>(sndType.size()) + 55, 46);
        break;
    }
    return button;
}

// Surrounding spaces are allowed, so " 2 " gives 2, while "2a" gives nothing. A zero or negative
// value is returned as it is.
std::optional<int> MediaOptionsPerRow(const QString &item7)
{
    bool ok = false;
    const int value = item7.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Three or more per row means every option goes in one row: perRow 3 with 5 options gives 5
// columns. Zero options still gives one column.
int MediaOptionColumns(int perRow, int optionCount)
{
    if (perRow <= 1)
        return 1;
    if (perRow == 2)
        return 2;
    return std::max(1, optionCount);
}

// These are case-insensitive substring tests, and a picture is checked first, so a name containing
// both ".png" and ".mp3" counts as a picture.
MediaOptionKind MediaOptionKindOf(const QString &option)
{
    if (option.contains(u".jpg"_s, Qt::CaseInsensitive) || option.contains(u".png"_s, Qt::CaseInsensitive))
        return MediaOptionKind::Picture;
    if (option.contains(u".mp3"_s, Qt::CaseInsensitive))
        return MediaOptionKind::Sound;
    return MediaOptionKind::Text;
}

// The floor of 240 applies before the panel share caps it. A panel of 800 in 2 columns gives a
// share of 399, so a longest option of 300 gives 300 and one of 100 gives 240. A panel of 400 in 2
// columns gives 199.
int MediaOptionWidth(int panelWidth, int columns, int longestMeasured)
{
    const int share = panelWidth / std::max(1, columns) - 1;
    return std::min(share, std::max(longestMeasured, 240));
}

// Example with width 250, two columns and heights 40 and 60: the row is 60 high, so the first
// option sits at (0,10) and the second at (250,0), and the next row starts at 70.
QList<QRect> MediaOptionRects(const QList<QSize> &sizes, int columns, int optionWidth)
{
    QList<QRect> rects;
    columns = std::max(1, columns);
    int top = 0;
    for (qsizetype row = 0; row * columns < sizes.size(); ++row) {
        const qsizetype first = row * columns;
        const qsizetype end = std::min<qsizetype>(first + columns, sizes.size());
        int rowHeight = 0;
        for (qsizetype i = first; i < end; ++i)
            rowHeight = std::max(rowHeight, sizes.at(i).height());
        for (qsizetype i = first; i < end; ++i) {
            const QSize size = sizes.at(i);
            rects.append(QRect(static_cast<int>(i - first) * optionWidth, top + (rowHeight - size.height()) / 2,
                               size.width(), size.height()));
        }
        top += rowHeight + 10;
    }
    return rects;
}

// Empty words from "||" and words not in the passage are dropped. A repeated word gives the same
// pair twice. Sorting orders the pairs by start, then by length.
QList<QPair<qsizetype, qsizetype>> UnderlinedWords(const QString &passage, const QString &words)
{
    QList<QPair<qsizetype, qsizetype>> found;
    for (const QString &word : words.split(u'|')) {
        if (word.isEmpty())
            continue;
        const qsizetype at = passage.indexOf(word);
        if (at >= 0)
            found.append({at, word.size()});
    }
    std::sort(found.begin(), found.end());
    return found;
}

// "A_______B" with words "cat" becomes "A  cat  B", with the word recorded at (3,3). When words
// run out, value() gives an empty word, so that marker becomes four spaces and a zero-length
// entry.
FilledPassage FillPassage(const QString &passage, const QString &words)
{
    const QString marker = QString::fromUtf16(kLongUnderlineMarker);
    const QStringList list = words.split(u'|');
    FilledPassage filled;
    qsizetype from = 0;
    qsizetype k = 0;
    for (const qsizetype at : MarkerPositions(passage, marker)) {
        filled.text += passage.mid(from, at - from) + u"  "_s;
        const QString word = list.value(k++);
        filled.filled.append({filled.text.size(), word.size()});
        filled.text += word + u"  "_s;
        from = at + marker.size();
    }
    filled.text += passage.mid(from);
    return filled;
}

int FreeAnswerHeightB(const QString &sampleAnswer)
{
    return sampleAnswer.isEmpty() || sampleAnswer.contains(u"作文"_s) ? 400 : 100;
}

QString TableBAnswerList(const QString &list)
{
    QString out = list;
    return out.replace(u'|', u'，');
}

QString ExplanationCaption()
{
    return u"试卷判断说明"_s;
}

QString ExplanationText()
{
    return u"【特别说明】：\r\r1、在交卷判分时，对答案不固定的题目，软件不会扣分。\r\r"
           u"2、答案不固定题目，会标上“核实”或“请人工给此题判分”。\r\r"
           u" 　请根据给出的答案和实际答题情况，进行判断，再确定最后得分。"_s;
}

QList<PrintFontEntry> PrintFontEntries()
{
    return {{u"采用默认字号"_s, 13}, {QString(), 0},          {u"采用较小字号"_s, 11}, {u"采用小字号"_s, 9},
            {QString(), 0},          {u"采用稍大字号"_s, 15}, {u"采用大字号"_s, 18}};
}

// Only the wavy-line marker is replaced, and its two characters become three underscores.
QString PrintedText(const QString &text)
{
    QString out = text;
    return out.replace(QString::fromUtf16(kWavyLineMarker), u"___"_s);
}
