#pragma once
// The "学习解读" box of the lesson page reader (`pnlinfo`): the study note of
// a note marker, over the page picture, moved by its title bar and closed by
// its "×".

#include <QWidget>

class ClickLabel;
class QPlainTextEdit;

class ReaderNoteBox final : public QWidget
{
    Q_OBJECT

public:
    // Made on the picture's holder, hidden.
    explicit ReaderNoteBox(QWidget *pageHolder);

    // Shows `note`; a box not yet open opens beside the zone `zone` of a
    // picture `pictureHeight` high, an open one keeps its place.
    void open(const QString &note, const QRect &zone, int pictureHeight);
    void Label2Click(); // "×"

    QWidget *Panel8 = nullptr;         // the title bar
    ClickLabel *Label2 = nullptr;      // the "×"
    QPlainTextEdit *txtinfo = nullptr; // the note

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint m_dragFrom; // where the title bar was grabbed
};
