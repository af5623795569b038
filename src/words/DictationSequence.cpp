#include "words/DictationSequence.h"

#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct IntervalItem
{
    const char16_t *name;
    int milliseconds;
};

constexpr std::array<IntervalItem, 8> kIntervals{{{u"6秒", 6000},
                                                  {u"8秒", 8000},
                                                  {u"10秒", 10000},
                                                  {u"15秒", 15000},
                                                  {u"20秒", 20000},
                                                  {u"30秒", 30000},
                                                  {u"60秒", 60000},
                                                  {u"手动", 0}}};

const QString kPracticeCaption = u"晨读乐园生字练习说明！"_s;

} // namespace

QString DictationList::soundName(int item) const
{
    return item >= 0 && item < soundNames.size() ? soundNames.at(item) : QString();
}

DictationKind DictationKindOf(int number)
{
    switch (number) {
    case 1:
        return DictationKind::RequiredCharacters;
    case 2:
        return DictationKind::Words;
    default:
        return DictationKind::AllCharacters;
    }
}

DictationList DictationListOf(const ProgramState &state, DictationKind kind)
{
    switch (kind) {
    case DictationKind::RequiredCharacters:
        return {state.requiredChars, state.requiredCharPinyin};
    case DictationKind::Words:
        return {state.lessonWords, state.lessonWords};
    case DictationKind::AllCharacters:
        break;
    }
    return {state.lessonChars, state.lessonCharPinyin};
}

DictationMessage DictationStartRefusal(const ProgramState &state, DictationKind kind)
{
    if (kind == DictationKind::RequiredCharacters && state.requiredChars.isEmpty())
        return {kPracticeCaption, u"本课没有“必需掌握”的生字！\r可以进行“全部生字”的默写试一下你的水平吧！"_s};
    if (kind == DictationKind::Words && state.lessonWords.isEmpty())
        return {kPracticeCaption, u"本课没有要听写的词语！\r\r可以进行“全部生字”的默写试一下你的水平吧！"_s};
    return {};
}

DictationMessage DictationEndMessage(DictationKind kind)
{
    const QString caption = u"听写练习说明！"_s;
    switch (kind) {
    case DictationKind::RequiredCharacters:
        return {caption,
                u"小朋友，本课程中要求【必需掌握】的字词已经听写完成！\r\r点击确定按钮，核对一下你听写的字词是否正确？"_s};
    case DictationKind::Words:
        return {caption,
                u"小朋友，本课生字扩展的词语已经听写完成！\r\r点击确定按钮，核对一下你听写的词语是否正确？"_s};
    case DictationKind::AllCharacters:
        break;
    }
    return {caption, u"小朋友，本课程中的字词已经听写完成！\r\r点击确定按钮，核对一下你听写的字词是否正确？"_s};
}

QStringList DictationIntervalNames()
{
    QStringList names;
    for (const IntervalItem &item : kIntervals)
        names.append(QString::fromUtf16(item.name));
    return names;
}

int DictationInterval(int boxIndex)
{
    if (boxIndex < 0 || boxIndex >= int(kIntervals.size()))
        return kIntervals[DictationDefaultIntervalIndex].milliseconds;
    return kIntervals[boxIndex].milliseconds;
}

void DictationSequence::start(DictationKind kind, DictationList list)
{
    m_kind = kind;
    m_list = std::move(list);
    m_drillIndex = 0;
}

DictationReading DictationSequence::tingxie(const QString &lessonCaption)
{
    const int m = m_list.size();
    DictationReading reading;
    if (m_drillIndex >= 0 && m_drillIndex < m)
        reading.playItem = m_drillIndex;

    m_repeatIndex = m_drillIndex;
    reading.repeatItem = m_repeatIndex;
    reading.startSecondReading = !m_secondReadingPending;
    m_secondReadingPending = true;

    if (m_drillIndex < m) {
        reading.hasProgress = true;
        reading.progress = (m_drillIndex + 1) * 100 / m;
        reading.stateText = u"已经听写【"_s + QString::number(m_drillIndex + 1) + u"】词，共【"_s + QString::number(m)
                            + u"】词_______当前课程："_s + lessonCaption;
    }

    ++m_drillIndex;
    // Only the step after the last item ends, so the last item gets its full interval.
    if (m_drillIndex > m) {
        m_drillIndex = 0;
        reading.finished = true;
    }
    return reading;
}

int DictationSequence::secondReading()
{
    m_secondReadingPending = false;
    return m_repeatIndex >= 0 && m_repeatIndex < m_list.size() ? m_repeatIndex : -1;
}

int DictationSequence::lastReadItem() const
{
    const int item = m_drillIndex - 1;
    return item >= 0 && item < m_list.size() ? item : -1;
}
