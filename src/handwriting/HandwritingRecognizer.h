#pragma once
// Recognises one handwritten character from its pen strokes, with zinnia and
// the simplified-Chinese model of the Tegaki project. The built-in pad hands it
// the strokes written so far after every stroke and shows what it returns.

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

namespace zinnia {
class Recognizer;
}

// One pen stroke: the points the pen passed, in writing order, y downwards.
using PenStroke = QList<QPointF>;

struct HandwritingCandidate
{
    QString character;
    float score = 0;
};

class HandwritingRecognizer
{
public:
    // The Tegaki models were written in a 1000 × 1000 box; strokes are sent in it.
    static constexpr int ModelBoxSize = 1000;
    static constexpr int MaxCandidates = 10;
    // The margin the model's characters leave on each side of the box, the
    // least extent a character is scaled from, the turns closer than this to
    // a straight line, and the longest flick at a stroke's end; in box units.
    static constexpr qreal ModelMargin = 0.15;
    static constexpr qreal MinExtent = 100;
    static constexpr qreal SimplifyTolerance = 20;
    static constexpr qreal FlickLength = 80;

    // The model: CHENDU_HANDWRITING_MODEL when set, else the first of the
    // folders a model is installed in (beside the program, then the system's).
    static QString defaultModelPath();

    explicit HandwritingRecognizer(const QString &modelPath = defaultModelPath());
    ~HandwritingRecognizer();
    HandwritingRecognizer(const HandwritingRecognizer &) = delete;
    HandwritingRecognizer &operator=(const HandwritingRecognizer &) = delete;

    // False when the model could not be opened; errorString() says why.
    bool isOpen() const { return m_open; }
    const QString &errorString() const { return m_error; }

    // The candidates for the strokes, best first, at most `count`. Strokes
    // are given in a square writing box of side `boxSize` (the pad's writing
    // area); where in it and how large the character is written does not
    // matter. A stroke of one point is a dot. No strokes, or no model: none.
    QList<HandwritingCandidate> recognize(const QList<PenStroke> &strokes, qreal boxSize,
                                          int count = MaxCandidates) const;

    // The strokes as the model is handed them: in its box, centred, thinned
    // to their turns. Empty strokes are left out.
    static QList<QList<QPointF>> toModelStrokes(const QList<PenStroke> &strokes, qreal boxSize);

private:
    std::unique_ptr<zinnia::Recognizer> m_recognizer;
    bool m_open = false;
    QString m_error;
};
