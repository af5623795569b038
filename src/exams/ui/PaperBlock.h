#pragma once
// One question while a PaperView lays it out: where its heading, text and
// picture went, shared by the files that build the two families' questions.

#include "exams/PaperLayout.h"
#include "exams/ui/PaperView.h"
#include "exams/ui/QuestionControls.h"

class WrappedText;

// The size a picture that cannot be loaded takes.
inline constexpr int kMissingPicture = 105;

// An answer slot: its kind, key, state before the child answers, points and
// place on the paper.
inline AnswerSlot GradedSlot(SlotKind kind, const QString &key, SlotState state, int points, const QRect &rect = {})
{
    // Visible, no strike-out partner, nothing linked yet.
    return {kind, key, state, points, rect, true, -1, false, QString()};
}

struct PaperView::Block
{
    Block(const TestQuestion &question, QuestionKind questionKind, int top, int blockNumber)
        : q(question)
        , kind(questionKind)
        , number(blockNumber)
        , y(top)
        , bottom(top)
    {
    }

    const TestQuestion &q;
    QuestionKind kind = QuestionKind::Unknown;
    int number = 0; // b
    int y = 0;
    int headingBottom = 0;
    int headingEm = 0;
    int twoEm = 0;
    QLabel *heading = nullptr;
    PicturePlace place = PicturePlace::None;
    PaperControls::QuestionText *text = nullptr; // family A
    WrappedText *wrapped = nullptr;             // family B
    QPoint textEnd;                             // where the text's last line ends
    QRect textRect;
    int textWidth = 0;
    int textEm = 0;
    QLabel *picture = nullptr;
    QRect pictureRect;
    int bottom = 0;

    int textBottom() const { return PaperControls::bottomOf(textRect); }
};
