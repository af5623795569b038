#include "words/BoardLogic.h"

#include "content/ContentReaders.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int GroupSize = 8;
constexpr int ReachableGroups = 5;

// A word counts as an example when it has at least two characters.
bool counts(const QString &word)
{
    return word.size() >= 2;
}

// Whether entry `index` exists and equals the caption.
bool isEntry(const QStringList &chars, qsizetype index, const QString &caption)
{
    return index < chars.size() && chars.at(index) == caption;
}

WordBarStep showGroup(int group)
{
    return {WordBarStep::Kind::ShowGroup, group, {}, {}};
}

WordBarStep message(const QString &caption, const QString &text)
{
    return {WordBarStep::Kind::Message, 0, caption, text};
}

} // namespace

QString TrimControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

BoardCharacterEntry ReadBoardCharacter(const XmlDocumentPtr &document, const QString &lessonKey,
                                       const QString &character)
{
    BoardCharacterEntry entry;
    if (!document)
        return entry;
    const QString xpath = CharacterEntryXPath(lessonKey, character);
    const auto read = [&](const QString &attribute) {
        return TrimControls(SelectAttribute(*document, xpath, attribute));
    };
    entry.chinese = read(u"Chinese"_s);
    entry.pinYin1 = read(u"PinYin1"_s);
    entry.pinYin2 = read(u"PinYin2"_s);
    entry.pinYin3 = read(u"PinYin3"_s);
    entry.zuCi = {read(u"ZuCi1"_s), read(u"ZuCi2"_s), read(u"ZuCi3"_s)};
    entry.zaoJu = read(u"ZaoJu"_s);
    return entry;
}

ExampleWords MoveUpExampleWords(const std::array<QString, 3> &zuCi)
{
    ExampleWords words{u"1"_s, zuCi};
    if (!counts(words.slots[1])) {
        if (counts(words.slots[2])) {
            words.count = u"2"_s;
            words.slots[1] = words.slots[2];
            words.slots[2].clear();
        }
    } else {
        words.count = counts(words.slots[2]) ? u"3"_s : u"2"_s;
    }
    return words;
}

QString AllReadingsText(const QString &first, const QString &second, const QString &third)
{
    if (second.isEmpty() && third.isEmpty())
        return first;
    QString text = u"① "_s + first + u" ② "_s + (second.isEmpty() ? third : second);
    if (!second.isEmpty() && !third.isEmpty())
        text += u" ③ "_s + third;
    return text;
}

QString MovieBasePath(const QString &programFolder)
{
    QString path = programFolder;
    path.replace(u":\\"_s, u"|/"_s);
    path.replace(u'\\', u'/');
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

MovieVariables BoardMovieVariables(const BoardCharacterEntry &entry, const QString &character, int currentBook,
                                   const QString &movieBasePath, const QString &editionCode)
{
    const ExampleWords words = MoveUpExampleWords(entry.zuCi);
    return {
        {u"str_ziimg"_s, words.count},
        {u"txt_pinyin"_s, entry.pinYin1},
        {u"txt_pinyinall"_s, AllReadingsText(entry.pinYin1, entry.pinYin2, entry.pinYin3)},
        {u"txt_zi"_s, character},
        {u"txt_book"_s, currentBook < 7 ? u"1"_s : QString::number(currentBook)},
        {u"txt_zuci1"_s, words.slots[0]},
        {u"txt_zuci2"_s, words.slots[1]},
        {u"txt_zuci3"_s, words.slots[2]},
        {u"txt_juzi"_s, entry.zaoJu},
        {u"str_path"_s, u"file:///"_s + movieBasePath + u"Data/"_s + editionCode + u"/"_s},
    };
}

WordBarLayout WordBarLefts(qsizetype count, bool wideWindow, int barWidth)
{
    WordBarLayout layout;
    const auto row = [&](int first, int step, qsizetype buttons) {
        for (qsizetype i = 0; i < buttons; ++i)
            layout.characterLefts.append(first + int(i) * step);
    };
    if (count >= 9) {
        layout.paging = true;
        layout.previousLeft = 12;
        if (wideWindow) {
            row(82, 70, 8);
            layout.nextLeft = 642;
        } else {
            row(68, 56, 8);
            layout.nextLeft = 516;
        }
    } else if (count == 3) {
        // The wide row leaves a wider gap after the first button.
        layout.characterLefts = wideWindow ? QList<int>{207, 297, 367} : QList<int>{207, 277, 347};
    } else if (count > 0) {
        static constexpr int firstLeft[] = {0, 263, 236, 0, 180, 151, 124, 95, 82};
        row(firstLeft[count], 70, count);
    }
    if (wideWindow) {
        const int shift = (barWidth - 698) / 2;
        for (int &left : layout.characterLefts)
            left += shift;
        layout.previousLeft += shift;
        layout.nextLeft += shift;
    }
    return layout;
}

QStringList WordBarGroup(const QStringList &chars, int group)
{
    if (group < 0 || group >= ReachableGroups)
        return {};
    return chars.mid(qsizetype(group) * GroupSize, GroupSize);
}

WordBarStep NextGroupStep(const QStringList &chars, const QString &firstCaption)
{
    const qsizetype n = chars.size();
    const auto at = [&](qsizetype index) { return isEntry(chars, index, firstCaption); };
    const auto last = [] { return message(u"字词学习说明！"_s, u"当前已经是最后一组！"_s); };
    if (at(32))
        return last();
    if ((at(24) && n < 33) || (at(16) && n < 25) || (at(8) && n < 17))
        return last();
    if (at(24))
        return showGroup(4);
    if (at(16))
        return showGroup(3);
    if (at(8))
        return showGroup(2);
    if (at(0) && n > 8)
        return showGroup(1);
    return {};
}

WordBarStep PreviousGroupStep(const QStringList &chars, const QString &firstCaption)
{
    if (isEntry(chars, 0, firstCaption))
        return message(u"生字学习说明！"_s, u"当前已经是第一组！"_s);
    for (int group = 1; group < ReachableGroups; ++group) {
        if (isEntry(chars, qsizetype(group) * GroupSize, firstCaption))
            return showGroup(group - 1);
    }
    return {};
}

QRect StrokePlayerRect(int W, int H, bool onChoice)
{
    const int top = onChoice ? 73 : 69;
    const int sizeW = onChoice ? 200 : 195;
    const int sizeH = onChoice ? 199 : 195;
    if (H * 576 < W * 304) {
        const int x0 = (W - H * 576 / 304) / 2;
        return QRect(x0 + H * 29 / 304, H * top / 304, H * sizeW / 304, H * sizeH / 304);
    }
    return QRect(W * 29 / 576, (H - W * 304 / 576) / 2 + W * top / 576, W * sizeW / 576, W * sizeH / 576);
}
