/*
 * Maps a type number of table A or B to its QuestionKind through two constant arrays, and gives
 * each kind its scoring facts, from which the slot counts follow. KindOf indexes the array of the
 * chosen table. FactsOf decides by kind alone, so a kind shared by both tables scores alike in
 * each. ScoredSlots and DeductedSlots both read FactsOf, so a change to a kind's facts changes
 * both counts.
 */
#include "exams/QuestionKind.h"

#include <array>

namespace {

using enum QuestionKind;

// Each table by its numbers; [0] is no type.
constexpr std::array kTableA{
    Unknown,
    Brackets,        SingleChoiceList,  MultipleChoiceList, SingleChoiceRow, // 1 to 4
    MultipleChoiceRow, Linking,         StrikeOut,          Dictation,       // 5 to 8
    PinyinBrackets,  TrueFalseBrackets, OpenAnswer,         Reading,         // 9 to 12
    LowLine,         SectionTitle,      ParentBrackets,     ParentLowLine,   // 13 to 16
};
// Table B has 16 entries, indexes 0 to 15, so B 16 falls outside and is Unknown.
constexpr std::array kTableB{
    Unknown,
    Brackets,        WavyLine,          MediaChoice,        MultipleChoiceList, // 1 to 4
    MultipleChoiceRow, Linking,         StrikeOut,          TrueFalseBox,       // 5 to 8
    OpenAnswer,      Reading,           ParentBrackets,     ParentWavyLine,     // 9 to 12
    SectionTitle,    UnderlinedWords,   FilledPassage,                          // 13 to 15
};

} // namespace

QuestionKind KindOf(TypeTable table, int type)
{
    const auto lookUp = [type](const auto &numbers) {
        // The negative test comes first, so the cast to size_t never turns a negative number into
        // a huge index; -1 and 17 in table A both give Unknown.
        return type < 0 || static_cast<std::size_t>(type) >= numbers.size() ? Unknown
                                                                             : numbers[static_cast<std::size_t>(type)];
    };
    return table == TypeTable::A ? lookUp(kTableA) : lookUp(kTableB);
}

QuestionKindFacts FactsOf(QuestionKind kind)
{
    // Every enumerator has a case and there is no default, so a compiler switch warning can flag a
    // kind added without facts.
    switch (kind) {
    case Brackets:
    case PinyinBrackets:
    case WavyLine:
    case LowLine:
        return {PointsCount::EachBlank, false, true};
    case TrueFalseBrackets:
    case TrueFalseBox:
        return {PointsCount::EachBlank, false, false};
    case ParentBrackets:
    case ParentWavyLine:
    case ParentLowLine:
        return {PointsCount::EachBlank, true, false};
    case StrikeOut:
        return {PointsCount::EachPair, false, false};
    case SingleChoiceList:
    case SingleChoiceRow:
    case MediaChoice:
    case MultipleChoiceList:
    case MultipleChoiceRow:
    case Linking:
        return {PointsCount::Once, false, false};
    case Dictation:
        return {PointsCount::Once, false, true};
    case OpenAnswer:
        return {PointsCount::Once, true, false};
    case Unknown:
    case Reading:
    case SectionTitle:
    case UnderlinedWords:
    case FilledPassage:
        break;
    }
    // Unknown, Reading, the section titles and the passages get the default facts: no points, not
    // checked by hand, not written.
    return {};
}

int ScoredSlots(QuestionKind kind, int blanks, int pairs)
{
    // The blank and pair counts pass straight through: a Brackets question with 3 blanks scores 3
    // slots whatever pairs is.
    switch (FactsOf(kind).points) {
    case PointsCount::None:
        return 0;
    case PointsCount::Once:
        return 1;
    case PointsCount::EachBlank:
        return blanks;
    case PointsCount::EachPair:
        return pairs;
    }
    // Reached only for a PointsCount value outside the four enumerators.
    return 0;
}

int DeductedSlots(QuestionKind kind, int blanks, int pairs)
{
    // Hand-checked kinds keep their scored slots but lose none: OpenAnswer scores 1 and deducts 0,
    // and ParentBrackets with 2 blanks scores 2 and deducts 0.
    return FactsOf(kind).byHand ? 0 : ScoredSlots(kind, blanks, pairs);
}
