#pragma once
// The word list of dictation (wnnx = 我念你写, "I read, you write"): shown
// modally when a dictation has been read to the end, so that the child can
// check what was written. The grid GridChar holds the list just dictated, 7
// rows of 6 characters or 5 words; a click on an item reads it again.
// When the child's record is kept, the parent checks the writing here: a
// double click marks an item written wrong (a red cross in its corner), and
// "批改完成" puts every item, right or wrong, into the record.

#include "words/DictationSequence.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
struct ShellServices;

class Tfrm_wnnx_list final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RowCount = 7;
    static constexpr int RowHeight = 80;

    // `readingTimer` is tim_tx of the main window, stopped when the list closes.
    Tfrm_wnnx_list(ShellServices &services, QTimer &readingTimer, QWidget *parent);

    // The kind of the dictation whose list is shown (the tag of pnl_wnnx_main).
    void setKind(DictationKind kind) { m_kind = kind; }
    DictationKind kind() const { return m_kind; }

    QWidget *pnl_main = nullptr;      // the panel around the grid
    QTableWidget *GridChar = nullptr; // the items just dictated; a click reads one again

    // Empties the grid and fills it with the kind's list, row by row.
    void FormShow();
    // Reads the item of a cell again; an empty cell plays nothing.
    void GridCharSelectCell(int column, int row);

    QPushButton *btn_checked = nullptr; // "批改完成", while the record is kept
    QLabel *lbl_checkHint = nullptr;    // how the parent marks a wrong item
    // Marks or unmarks the item of a cell as written wrong.
    void toggleWrong(int column, int row);
    bool markedWrong(int column, int row) const;
    // "批改完成": every item into the child's record, then the list closes.
    void btn_checkedClick();

    // Columns of the kind: 6 characters or 5 words a row.
    static int columnsFor(DictationKind kind) { return kind == DictationKind::Words ? 5 : 6; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;

private:
    void centreGrid();
    static constexpr int kCheckBarHeight = 56;

    ShellServices &m_services;
    QTimer &m_readingTimer;
    DictationKind m_kind = DictationKind::AllCharacters;
};
