#pragma once
// The writing box of 我来写 on the word-learning board: a 田字格 with the
// character's outline in very light grey (描红; it can be turned off), where
// the child writes the character stroke by stroke with the mouse, a pen or a
// finger. A stroke that fits the stroke due snaps to its true shape in dark
// ink with its number; one that does not fades away; after two misses on one
// stroke that stroke flashes with an arrow from its start along its way. The
// round itself (which stroke is due, misses) is WritingRound's.

#include "words/StrokeMatcher.h"

#include <QElapsedTimer>
#include <QList>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

class QLabel;

class WritingPad final : public QWidget
{
    Q_OBJECT

public:
    // How long a missed stroke takes to fade away.
    static constexpr qint64 FadeMs = 700;
    // One flash of the hint (it keeps flashing until the stroke is written).
    static constexpr qint64 HintFlashMs = 900;
    // A touch that hardly moves (box units) is not a stroke: it neither
    // counts nor shows. The shortest stroke of the sample books is 51 long.
    static constexpr qreal TapLength = 10;

    explicit WritingPad(QWidget *parent = nullptr);

    // Starts a round on a character's stroke data.
    void setCharacter(const QString &character, const StrokeData &data);
    void restart();
    // 描红: the light outline of the whole character under the child's strokes.
    void setTracing(bool on);
    bool tracing() const { return m_tracing; }

    const WritingRound &round() const { return m_round; }
    // The misses of this round, stroke by stroke.
    const QList<int> &missesPerStroke() const { return m_missesPerStroke; }
    QString character() const { return m_character; }
    bool hintShown() const { return m_round.needsHint(); }
    // Missed strokes still fading.
    qsizetype fadingStrokes() const { return m_fading.size(); }
    bool isDrawing() const { return m_drawing; }

    // The 田字格 in the pad, and where a point of the 1024-unit box lies in it.
    QRectF gridRect() const;
    QPointF toPad(QPointF boxPoint) const;
    QPointF toBox(QPointF padPoint) const;

Q_SIGNALS:
    void strokeWritten(int stroke);
    void strokeMissed(bool wrongOrder);
    void completed(int misses);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void beginStroke(QPointF at);
    void extendStroke(QPointF at);
    void endStroke();
    void cancelStroke();
    void paintHint(QPainter &painter, qreal unit) const;
    void updateTimer();
    void tick();

    QString m_character;
    WritingRound m_round;
    QList<int> m_missesPerStroke;
    QList<QPainterPath> m_outlines; // box units
    bool m_tracing = true;

    bool m_drawing = false;
    QList<QPointF> m_path; // box units

    struct Fading
    {
        QList<QPointF> path;
        qint64 since = 0;
    };
    QList<Fading> m_fading;
    qint64 m_hintSince = 0;

    // Drives the fades and the hint's flashing, only while one of them shows.
    QTimer tim_pad;
    QElapsedTimer m_clock;
};
