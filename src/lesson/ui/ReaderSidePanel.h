#pragma once
// The right-hand panel of the lesson page reader (`pnlright`): the book
// caption (`lbl_book`) with its book menu (`pmbook`), the page grid
// (`GridChar`: 目录, then every spread) and the read-aloud recording panel.

#include "lesson/PageGrid.h"

#include <QString>
#include <QWidget>

// The look of the reader's menus.
inline const QString kReaderMenuStyle = QStringLiteral("QMenu { font-size: 18px; } QMenu::item { padding: 6px 28px; }");

class ClickLabel;
class QMenu;
class QTableWidget;
class ReadAloudPanel;
struct ShellServices;

class ReaderSidePanel final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 262;

    ReaderSidePanel(ShellServices &services, QWidget *parent);

    // Fills the grid with the cells of `grid`, quietly.
    void fillGrid(const PageGrid &grid);
    // Selects `cell` quietly.
    void selectCell(GridCell cell);
    // Sizes the grid and puts the recording panel at the foot, for a panel
    // `height` high.
    void layOut(int height);

    ClickLabel *lbl_book = nullptr;   // "《book》▼"
    QTableWidget *GridChar = nullptr; // the page grid
    ReadAloudPanel *pnlrec = nullptr; // the read-aloud recording panel
    QMenu *pmbook = nullptr;          // the book menu: the twelve books

Q_SIGNALS:
    // The child moved the grid's selection to a cell.
    void cellChosen(GridCell cell);
    // A book of the book menu chosen.
    void bookChosen();
};
