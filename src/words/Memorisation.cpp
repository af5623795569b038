/*
 * Pure functions for the memorisation timers and label layout, plus a sequence that walks a
 * lesson's character list by an index the caller keeps between `next` calls; the step's kind tells
 * the caller when a round is over.
 */
#include "words/Memorisation.h"

using namespace Qt::StringLiterals;

int MemoSpeedInterval(MemoSpeed speed)
{
    switch (speed) {
    case MemoSpeed::Slow:
        return 8000;
    case MemoSpeed::Fast:
        return 2000;
    case MemoSpeed::Normal:
        break;
    }
    // Normal, and any value the switch does not name, ends here, so 4000 ms is the fallback.
    return 4000;
}

int MemoNextInterval(int currentInterval, MemoSpeed speed)
{
    return currentInterval == Memo::FirstInterval ? MemoSpeedInterval(speed) : currentInterval;
}

int MemoEntryTop(int layerHeight, int labelHeight)
{
    return layerHeight / 2 - labelHeight / 2 + 10;
}

int MemoDropTarget(int layerHeight, int labelHeight)
{
    // For a 600-pixel layer and a 100-pixel label the target is 255, five pixels above the entry
    // top of 260; a drop from −151 reaches 239 after 13 steps of 30 and comes to rest at 269.
    return layerHeight / 2 - labelHeight / 2 + 5;
}

int MemoPinyinTop(int wordTop, int pinyinHeight)
{
    return wordTop - pinyinHeight - Memo::PinyinGap;
}

bool MemoDropTick(int &top, int target)
{
    if (top >= target)
        return false;
    top += Memo::DropStep;
    return true;
}

QString MemoStatusText(const QString &lessonCaption, int position, int total)
{
    return u"学习内容：【"_s + lessonCaption + u"】，当前是第"_s + QString::number(position) + u"个，字词总量："_s
        + QString::number(total);
}

void MemorisationSequence::setLesson(const QStringList &characters, const QStringList &pinyin)
{
    m_characters = characters;
    m_pinyin = pinyin;
}

MemoStep MemorisationSequence::next(int &memoIndex) const
{
    MemoStep step;
    // 100 marks a pause by the new-character table; like any index past the
    // end it finishes the round.
    if (memoIndex < 0 || memoIndex > count() - 1) {
        memoIndex = 0;
        return step;
    }
    step.kind = MemoStep::Kind::Show;
    step.position = memoIndex;
    step.character = m_characters.at(memoIndex);
    // `value` gives an empty reading when the pinyin list is shorter than the character list.
    step.pinyin = m_pinyin.value(memoIndex);
    ++memoIndex;
    return step;
}
