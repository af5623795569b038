#pragma once
// The print copy of a family-B paper (the lesson test of books 3 and 5 and
// Tfrm_shijuan2): a white sheet 704 pixels wide with the title at its top and
// every question of the file again below it, in "微软雅黑" at the font size
// chosen under "打印", without answers, marks or sounds: texts with their
// markers as written (a wavy line printed "___"), options with their
// captions, linking labels in their two columns. It is built when a size is
// chosen, previewed, and thrown away when the preview closes.

#include "exams/QuestionBank.h"

#include <QWidget>

class DataPaths;
class QMenu;
class QPrintPreviewDialog;

class PrintCopy final : public QWidget
{
    Q_OBJECT

public:
    // `pictureFolder` the questions' picture folder ("Data\<edition>\TestPicture\book<N>").
    PrintCopy(const DataPaths &paths, const QString &pictureFolder, QWidget *parent = nullptr);

    // Lays out the title at `fontSize` + 2 and the questions at `fontSize`.
    void build(const QString &title, const QList<TestQuestion> &questions, int fontSize);
    int fontSize() const { return m_fontSize; }

private:
    int addQuestion(const TestQuestion &question, int y);
    QWidget *addText(const QString &text, int left, int top, int width, bool bold = false, bool navyMarks = false,
                     const QList<QPair<qsizetype, qsizetype>> &marked = {});
    int addPicture(const TestQuestion &question, int top, int textLeft);

    const DataPaths &m_paths;
    QString m_pictureFolder;
    int m_fontSize = 13;
};

// The font sizes under "打印": "采用默认字号" (13), "采用较小字号" (11),
// "采用小字号" (9), "采用稍大字号" (15), "采用大字号" (18), each action
// carrying its size as its data and its hint.
QMenu *CreatePrintFontMenu(QWidget *parent);

// Opens the preview of a copy ("试卷打印系统", A4 landscape, the copy scaled to
// the page width); the copy and the printer go when the preview closes.
QPrintPreviewDialog *PreviewPrintCopy(QWidget *parent, PrintCopy *copy);
