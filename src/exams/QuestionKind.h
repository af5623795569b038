#pragma once
// What a question of a question bank or a paper is, whatever number its type
// table gives it. The files keep their "ty" numbers; the windows, the print
// copy and the content compiler look a number up once and decide on the kind.

#include <initializer_list>

// The two numberings of question types: table A serves Tfrm_mkcy (types 1
// to 11) and Tfrm_shijuan (1 to 16), table B the windows of books 3 and 5.
enum class TypeTable { A, B };

enum class QuestionKind {
    Unknown,            // a number its table does not have
    Brackets,           // fill in brackets (A 1, B 1)
    ParentBrackets,     // brackets checked by a parent (A 15, B 11)
    PinyinBrackets,     // pinyin above, brackets below (A 9)
    WavyLine,           // fill in wavy lines (B 2)
    ParentWavyLine,     // wavy lines checked by a parent (B 12)
    LowLine,            // fill in low-line blanks (A 13)
    ParentLowLine,      // low-line blanks checked by a parent (A 16)
    TrueFalseBrackets,  // √ or × in brackets (A 10)
    TrueFalseBox,       // √ or × in wide brackets, chosen from a box (B 8)
    SingleChoiceList,   // single choice, options in a list (A 2)
    SingleChoiceRow,    // single choice, options in one row (A 4)
    MediaChoice,        // single choice of texts, pictures and sounds (B 3)
    MultipleChoiceList, // multiple choice in a list (A 3, B 4)
    MultipleChoiceRow,  // multiple choice in one row (A 5, B 5)
    Linking,            // link left and right labels (A 6, B 6)
    StrikeOut,          // strike out the wrong word of one or two pairs (A 7, B 7)
    Dictation,          // a word spoken, the child writes it (A 8)
    OpenAnswer,         // free writing, a sample answer at most (A 11, B 9)
    Reading,            // reading material under its title (A 12, B 10)
    SectionTitle,       // a section's title and a line under it (A 14, B 13)
    UnderlinedWords,    // a passage with words underlined (B 14)
    FilledPassage,      // a passage with its blanks filled (B 15)
};

// The kind of type `type` of a table; Unknown for a number it does not have.
QuestionKind KindOf(TypeTable table, int type);

inline bool IsOneOf(QuestionKind kind, std::initializer_list<QuestionKind> kinds)
{
    for (const QuestionKind k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// How the points ("item13") of a paper question count.
enum class PointsCount {
    None,      // only read: it has no points
    Once,      // a choice, a linking, a dictation, an open answer
    EachBlank, // every blank, every √ or ×
    EachPair,  // every strike-out pair
};

struct QuestionKindFacts
{
    PointsCount points = PointsCount::None;
    // Checked by a parent (or judged by hand, an open answer): it never costs
    // the child points, and its blanks are not compared with their keys.
    bool byHand = false;
    // The child writes characters that the machine compares with the key:
    // the answers of a fill-in, the word of a dictation.
    bool written = false;
};
QuestionKindFacts FactsOf(QuestionKind kind);

// How many times a question's points count on a paper, hand-checked answers
// included, and how many of those a wrong answer can cost (none of what is
// checked by hand), given its number of blanks and of strike-out pairs.
int ScoredSlots(QuestionKind kind, int blanks, int pairs);
int DeductedSlots(QuestionKind kind, int blanks, int pairs);
