#include "exams/AnswerSheet.h"

#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

QString NormaliseAnswer(const QString &text, bool fullStopAsDot)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= u'０' && c <= u'９') {
            out += QChar(u'0' + (c - u'０'));
            continue;
        }
        switch (c) {
        case u' ':
        case u'　':
            break;
        case u'！':
            out += u'!';
            break;
        case u'，':
            out += u',';
            break;
        case u'？':
            out += u'?';
            break;
        case u'；':
            out += u';';
            break;
        case u'“':
        case u'”':
            out += u'"';
            break;
        case u'。':
            out += fullStopAsDot ? QChar(u'.') : ch;
            break;
        default:
            out += ch;
        }
    }
    return out;
}

QString TickedDigits(const QList<bool> &ticked)
{
    QString digits;
    for (qsizetype i = 0; i < ticked.size() && i < 9; ++i) {
        if (ticked.at(i))
            digits += QChar(u'1' + static_cast<char16_t>(i));
    }
    return digits;
}

bool LinkingMatches(const QString &key, const QString &connections)
{
    if (connections.size() != key.size() || key.size() % 2 != 0)
        return false;
    QSet<QStringView> pairs;
    for (qsizetype i = 0; i + 1 < key.size(); i += 2)
        pairs.insert(QStringView(key).mid(i, 2));
    for (qsizetype i = 0; i + 1 < connections.size(); i += 2) {
        if (!pairs.contains(QStringView(connections).mid(i, 2)))
            return false;
    }
    return true;
}

int AnswerSheet::add(const AnswerSlot &slot)
{
    m_slots.append(slot);
    return size() - 1;
}

int AnswerSheet::addStrikePair(const QString &key, int firstNumber, int secondNumber, int points)
{
    AnswerSlot first;
    first.kind = SlotKind::StrikeOut;
    first.key = key;
    first.points = points;
    first.state = SlotState::Wrong;
    first.mustStrike = key.contains(QChar(u'0' + firstNumber));
    AnswerSlot second = first;
    second.state = SlotState::Untouched;
    second.mustStrike = key.contains(QChar(u'0' + secondNumber));
    const int index = add(first);
    add(second);
    m_slots[index].partner = index + 1;
    m_slots[index + 1].partner = index;
    return index;
}

void AnswerSheet::typed(int index, const QString &text)
{
    AnswerSlot &slot = m_slots[index];
    slot.answer = text;
    const bool right = NormaliseAnswer(text, m_fullStopAsDot) == NormaliseAnswer(slot.key, m_fullStopAsDot);
    slot.state = right ? SlotState::Right : SlotState::Wrong;
}

void AnswerSheet::chose(int index, const QString &value)
{
    AnswerSlot &slot = m_slots[index];
    slot.answer = value;
    slot.state = value == slot.key ? SlotState::Right : SlotState::Wrong;
}

void AnswerSheet::ticked(int index, const QList<bool> &options)
{
    chose(index, TickedDigits(options));
}

void AnswerSheet::linked(int index, int first, int second)
{
    AnswerSlot &slot = m_slots[index];
    slot.connections += QString::number(std::min(first, second)) + QString::number(std::max(first, second));
    slot.state = LinkingMatches(slot.key, slot.connections) ? SlotState::Right : SlotState::Wrong;
}

void AnswerSheet::unlinked(int index)
{
    m_slots[index].connections.clear();
    m_slots[index].state = SlotState::Wrong;
}

void AnswerSheet::struck(int index)
{
    AnswerSlot &word = m_slots[index];
    if (word.partner < 0)
        return;
    AnswerSlot &partner = m_slots[word.partner];
    if (word.mustStrike) {
        word.state = SlotState::Right;
        partner.state = SlotState::Untouched;
    } else {
        word.state = SlotState::Untouched;
        partner.state = SlotState::Wrong;
    }
}

LinkingBoard::LinkingBoard(int labelCount)
    : m_linkedTo(labelCount, 0)
{
}

LinkingBoard::Click LinkingBoard::click(int label)
{
    if (label < 1 || label > labelCount() || isLinked(label))
        return Click::Ignored;
    if (m_selected != 0 && (m_selected % 2) != (label % 2)) {
        const int left = (label % 2 == 1) ? label : m_selected;
        const int right = (label % 2 == 1) ? m_selected : label;
        m_linkedTo[left - 1] = right;
        m_linkedTo[right - 1] = left;
        m_links.append({left, right});
        m_selected = 0;
        return Click::Linked;
    }
    m_selected = label;
    return Click::Selected;
}

bool LinkingBoard::isLinked(int label) const
{
    return label >= 1 && label <= labelCount() && m_linkedTo.at(label - 1) != 0;
}

void LinkingBoard::clear()
{
    m_linkedTo.fill(0);
    m_links.clear();
    m_selected = 0;
}

int LinkingLabelCount(const QString &key)
{
    if (key.size() == 8)
        return 8;
    return key.size() >= 5 ? 6 : 4;
}

QString MarkPicturePath(MarkPicture picture)
{
    switch (picture) {
    case MarkPicture::Right:
        return u"Data\\dui.png"_s;
    case MarkPicture::Wrong:
        return u"Data\\cuo.png"_s;
    case MarkPicture::SmallRight:
        return u"Data\\dsmall.png"_s;
    case MarkPicture::SmallWrong:
        return u"Data\\csmall.png"_s;
    case MarkPicture::SmallCheck:
        return u"Data\\hssmall.png"_s;
    case MarkPicture::LargeCheck:
        return u"Data\\hslarge.png"_s;
    case MarkPicture::NoKey:
        return u"Data\\nokey.png"_s;
    }
    return {};
}

namespace {

bool isBox(SlotKind kind)
{
    return kind == SlotKind::Blank || kind == SlotKind::TrueFalse || kind == SlotKind::Dictation;
}

bool isGroup(SlotKind kind)
{
    return kind == SlotKind::Choice || kind == SlotKind::MultipleChoice || kind == SlotKind::Linking;
}

int rightEdge(const QRect &rect)
{
    return rect.x() + rect.width();
}

} // namespace

HandInResult HandIn(const AnswerSheet &sheet, const MarkRules &rules,
                    const std::function<QSize(MarkPicture)> &markSize)
{
    HandInResult result;
    const auto mark = [&](int slot, MarkPicture picture, QPoint topLeft) {
        result.marks.append({slot, picture, topLeft});
    };
    for (int i = 0; i < sheet.size(); ++i) {
        const AnswerSlot &slot = sheet.at(i);
        const QRect &r = slot.rect;
        if (slot.kind == SlotKind::Free) {
            if (rules.freeHasNoKey) {
                const QSize size = markSize(MarkPicture::NoKey);
                mark(i, MarkPicture::NoKey, {rules.windowWidth - size.width() - 230, r.y() - 60});
            } else {
                const QSize size = markSize(MarkPicture::LargeCheck);
                mark(i, MarkPicture::LargeCheck, {r.width() - size.width() - 30, r.y() - 80});
                ++result.needsCheck;
            }
            continue;
        }
        if (!slot.visible)
            continue;
        if (isBox(slot.kind)) {
            const int twoThirds = r.y() + r.height() * 2 / 3;
            switch (slot.state) {
            case SlotState::Right:
                mark(i, MarkPicture::SmallRight, {rightEdge(r), twoThirds});
                ++result.right;
                break;
            case SlotState::Wrong: {
                const int offset = slot.kind == SlotKind::Blank ? rules.blankWrongOffset : 0;
                mark(i, MarkPicture::SmallWrong, {rightEdge(r), r.y() + r.height() + offset});
                ++result.wrong;
                result.deducted += slot.points;
                break;
            }
            case SlotState::NeedsCheck:
                mark(i, MarkPicture::SmallCheck, {rightEdge(r), twoThirds});
                ++result.needsCheck;
                break;
            case SlotState::Untouched:
                break;
            }
        } else if (isGroup(slot.kind)) {
            const int centre = r.x() + r.width() / 2;
            if (slot.state == SlotState::Right) {
                mark(i, MarkPicture::Right, {centre, r.y() - markSize(MarkPicture::Right).height() + 20});
                ++result.right;
            } else if (slot.state == SlotState::Wrong) {
                mark(i, MarkPicture::Wrong, {centre, r.y() - markSize(MarkPicture::Wrong).height() + 40});
                ++result.wrong;
                result.deducted += slot.points;
            }
        } else if (slot.kind == SlotKind::StrikeOut) {
            if (slot.state == SlotState::Right) {
                mark(i, MarkPicture::SmallRight, {rightEdge(r), r.y() - 10});
                ++result.right;
            } else if (slot.state == SlotState::Wrong) {
                mark(i, MarkPicture::SmallWrong, {rightEdge(r), r.y() - 10});
                ++result.wrong;
                result.deducted += slot.points;
            }
        }
    }
    return result;
}

std::optional<int> ShareOfRightScore(int right, int wrong)
{
    if (right + wrong <= 0)
        return std::nullopt;
    return right * 100 / (right + wrong);
}

std::optional<int> ShareWithChecksScore(int right, int wrong, int needsCheck)
{
    if (right + wrong + needsCheck <= 0)
        return std::nullopt;
    return (right + needsCheck) * 100 / (right + wrong + needsCheck);
}

int DeductedScore(int deducted)
{
    return 100 - deducted;
}

QString FeedbackSound(int score)
{
    // The lowest score of test1 … test8; test9 takes 0 and below.
    static constexpr std::array<int, 8> lowest{100, 90, 80, 70, 60, 41, 21, 1};
    std::size_t file = 0;
    while (file < lowest.size() && score < lowest[file])
        ++file;
    return u"DATA\\sndsoft\\test"_s + QString::number(file + 1) + u".mp3"_s;
}

