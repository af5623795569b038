#include "lesson/ui/ReaderSidePanel.h"

#include "lesson/ui/ReadAloudPanel.h"
#include "lesson/ui/ReaderWidgets.h"

#include "catalogue/ProgramState.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBookCaptionHeight = 57;
constexpr int kGridCellSize = 60;

} // namespace

ReaderSidePanel::ReaderSidePanel(ShellServices &services, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"pnlright"_s);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(61, 120, 120));
    setPalette(look);
    lbl_book = new ClickLabel(QString(), this);
    lbl_book->setObjectName(u"lbl_book"_s);
    lbl_book->setToolTip(u"点击此处，可以选择课本！"_s);
    lbl_book->setAlignment(Qt::AlignCenter);
    lbl_book->setGeometry(0, 0, kWidth, kBookCaptionHeight);
    lbl_book->setStyleSheet(u"color: yellow; font-family: '微软雅黑'; font-size: 20px; font-weight: bold;"_s);

    GridChar = new QTableWidget(this);
    GridChar->setObjectName(u"GridChar"_s);
    GridChar->setColumnCount(PageGrid::kColumns);
    GridChar->horizontalHeader()->hide();
    GridChar->verticalHeader()->hide();
    GridChar->horizontalHeader()->setDefaultSectionSize(kGridCellSize);
    GridChar->verticalHeader()->setDefaultSectionSize(kGridCellSize);
    GridChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridChar->setSelectionMode(QAbstractItemView::SingleSelection);
    GridChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setStyleSheet(u"QTableWidget { background: rgb(230, 243, 243); gridline-color: rgb(61, 120, 120);"
                            " font-size: 14px; font-weight: bold; }"
                            "QTableWidget::item:selected { background: rgb(171, 73, 27); color: white; }"_s);
    connect(GridChar, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0)
            Q_EMIT cellChosen(GridCell{row, column});
    });

    pnlrec = new ReadAloudPanel(services, this);

    pmbook = new QMenu(this);
    pmbook->setObjectName(u"pmbook"_s);
    pmbook->setStyleSheet(kReaderMenuStyle);
    for (int book = 1; book <= 12; ++book) {
        QAction *entry = pmbook->addAction(BookName(book));
        entry->setToolTip(QString::number(book));
        connect(entry, &QAction::triggered, this, &ReaderSidePanel::bookChosen);
    }
}

void ReaderSidePanel::fillGrid(const PageGrid &grid)
{
    const QSignalBlocker quiet(GridChar);
    GridChar->clearContents();
    GridChar->setRowCount(grid.rows());
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < PageGrid::kColumns; ++column) {
            auto *item = new QTableWidgetItem(grid.cellText({row, column}));
            item->setTextAlignment(Qt::AlignCenter);
            GridChar->setItem(row, column, item);
        }
    }
}

void ReaderSidePanel::selectCell(GridCell cell)
{
    const QSignalBlocker quiet(GridChar);
    GridChar->setCurrentCell(cell.row, cell.column);
}

void ReaderSidePanel::layOut(int height)
{
    GridChar->setGeometry(10, kBookCaptionHeight + 4, PageGrid::kColumns * kGridCellSize + 2 + 16,
                          qMax(kGridCellSize, height - kBookCaptionHeight - 8 - ReadAloudPanel::kHeight));
    pnlrec->move(0, height - ReadAloudPanel::kHeight);
}
