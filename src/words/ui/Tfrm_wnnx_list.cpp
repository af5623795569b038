/*
 * Shows the items of the dictation just read in a modal dialog, as a grid of RowCount rows and
 * columnsFor(kind) columns drawn by a gradient cell delegate. Each showing runs FormShow, which
 * rebuilds the cells from DictationListOf(state, kind), fixes the grid's size and then has
 * centreGrid centre it; when the child record is on, centreGrid also places the hint and the 批改完成
 * button below it. A single click reads an item again, and a double click toggles a wrong mark
 * stored in the cell's data. btn_checkedClick walks the same list, in the same order and with the
 * same cap, to record every item before accepting. done stops the shared reading timer however the
 * dialog closes.
 */
#include "words/ui/Tfrm_wnnx_list.h"

#include "catalogue/ProgramState.h"
#include "media/SoundChannel.h"
#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"
#include "record/ChildRecord.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QColor kGridColour(180, 180, 218); // 0xDAB4B4 as a Windows colour
const QColor kTextColour = Look::Maroon;
// This custom item role is set only by toggleWrong and read by the delegate and markedWrong;
// FormShow's clearContents deletes the items, and with them every mark.
constexpr int kWrongRole = Qt::UserRole + 1; // the parent marked the item wrong

// Cells drawn with a soft top-to-bottom gradient; the cell last clicked glows.
class GradientCellDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style is bypassed entirely: the delegate fills the gradient, draws the display text
    // centred in the maroon text colour and adds the wrong mark itself.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Shrinking by one pixel on the right and bottom leaves the grid lines that sit inside
        // each section visible.
        const QRectF cell = QRectF(option.rect).adjusted(0, 0, -1, -1);
        const bool selected = option.state & QStyle::State_Selected;
        QLinearGradient fill(cell.topLeft(), cell.bottomLeft());
        fill.setColorAt(0, selected ? QColor(255, 250, 210) : kGridColour.lighter(125));
        fill.setColorAt(1, selected ? QColor(255, 214, 120) : kGridColour);
        // Pen, font and antialiasing are changed below, so the painter is saved and restored
        // around the drawing.
        painter->save();
        painter->fillRect(cell, fill);
        painter->setPen(kTextColour);
        painter->setFont(option.font);
        painter->drawText(cell, Qt::AlignCenter, index.data().toString());
        if (index.data(kWrongRole).toBool()) {
            // A small red cross in the top right corner keeps the writing readable.
            const qreal size = std::min(cell.width(), cell.height()) * 0.28;
            // For a word cell of 150×80 the cross is 22.4 px square, inset 4 px from the top and
            // right edges.
            const QRectF cross(cell.right() - size - 4, cell.top() + 4, size, size);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(QColor(220, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(cross.topLeft(), cross.bottomRight());
            painter->drawLine(cross.topRight(), cross.bottomLeft());
        }
        painter->restore();
    }
};

} // namespace

// CustomizeWindowHint with only the title, system menu and close hints leaves the title bar
// without minimise or maximise buttons.
Tfrm_wnnx_list::Tfrm_wnnx_list(ShellServices &services, QTimer &readingTimer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_readingTimer(readingTimer)
{
    setObjectName(u"Tfrm_wnnx_list"_s);
    setWindowTitle(u"我念你写－－字词列表"_s);
    setModal(true);
    Look::setFill(this, Qt::black);

    pnl_main = new QWidget(this);
    pnl_main->setObjectName(u"pnl_main"_s);

    // The column count here reflects m_kind at construction; FormShow sets it again because
    // setKind may change the kind later.
    GridChar = new QTableWidget(RowCount, columnsFor(m_kind), pnl_main);
    GridChar->setObjectName(u"GridChar"_s);
    GridChar->horizontalHeader()->hide();
    GridChar->verticalHeader()->hide();
    GridChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridChar->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without focus the grid draws no focus frame and takes no keys; it reacts to mouse clicks
    // only.
    GridChar->setFocusPolicy(Qt::NoFocus);
    GridChar->setShowGrid(true);
    GridChar->setGridStyle(Qt::SolidLine);
    GridChar->setCursor(Qt::PointingHandCursor);
    // The delegate is parented to the grid, so it is deleted with it.
    GridChar->setItemDelegate(new GradientCellDelegate(GridChar));
    GridChar->setStyleSheet(u"QTableWidget { background: rgb(180,180,218); gridline-color: rgb(128,0,0);"
                            " border: 2px solid rgb(128,0,0); }"_s);

    // Qt reports (row, column), but these handlers take (column, row), so the arguments are
    // swapped here.
    connect(GridChar, &QTableWidget::cellClicked, this,
            [this](int row, int column) { GridCharSelectCell(column, row); });
    connect(GridChar, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) { toggleWrong(column, row); });

    lbl_checkHint = new QLabel(u"家长批改：双击写错的字词，标上红叉；批改好了，点“批改完成”。"_s, pnl_main);
    lbl_checkHint->setObjectName(u"lbl_checkHint"_s);
    lbl_checkHint->setFont(Look::pixelFont(u"楷体"_s, 18));
    Look::setTextColour(lbl_checkHint, Qt::yellow);
    btn_checked = new QPushButton(u"批改完成"_s, pnl_main);
    btn_checked->setObjectName(u"btn_checked"_s);
    btn_checked->setFont(Look::pixelFont(u"楷体"_s, 20, true));
    btn_checked->setCursor(Qt::PointingHandCursor);
    btn_checked->setStyleSheet(u"QPushButton { color: white; background: rgb(0,128,192); border-radius: 8px;"
                               " padding: 6px 18px; } QPushButton:hover { background: rgb(0,150,220); }"_s);
    connect(btn_checked, &QPushButton::clicked, this, &Tfrm_wnnx_list::btn_checkedClick);
}

void Tfrm_wnnx_list::toggleWrong(int column, int row)
{
    QTableWidgetItem *cell = GridChar->item(row, column);
    // Marks are possible only on filled cells and only while the child record is kept, which is
    // also when the check bar shows.
    if (!cell || cell->text().isEmpty() || !m_services.childRecord.isOn())
        return;
    cell->setData(kWrongRole, !cell->data(kWrongRole).toBool());
}

bool Tfrm_wnnx_list::markedWrong(int column, int row) const
{
    const QTableWidgetItem *cell = GridChar->item(row, column);
    return cell && cell->data(kWrongRole).toBool();
}

void Tfrm_wnnx_list::btn_checkedClick()
{
    // The list is read again and laid out with the same columns and cap as in FormShow, so item i
    // corresponds to the cell at row i / columns, column i % columns.
    const QStringList items = DictationListOf(m_services.state, m_kind).items;
    const int columns = columnsFor(m_kind);
    // With words, 7 × 5 = 35 cells, so from a list of 40 items only the first 35 are shown and
    // recorded.
    const int shown = std::min<int>(int(items.size()), RowCount * columns);
    for (int i = 0; i < shown; ++i) {
        const QString item = items.at(i).trimmed();
        const bool wrong = markedWrong(i % columns, i / columns);
        // A wrong item is passed with an empty string where a right one passes the item itself,
        // alongside the Wrong or Right result.
        m_services.childRecord.answered(u"wnnx"_s, item, wrong ? QString() : item, item,
                                        wrong ? RecordResult::Wrong : RecordResult::Right);
    }
    // accept passes through done, which stops the reading timer.
    accept();
}

void Tfrm_wnnx_list::showEvent(QShowEvent *event)
{
    // FormShow runs before the base class's handler, so the grid is filled and centred before the
    // dialog appears.
    FormShow();
    QDialog::showEvent(event);
}

void Tfrm_wnnx_list::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The base class's handler runs first so that rect() already has the new size when the grid is
    // centred.
    centreGrid();
}

void Tfrm_wnnx_list::centreGrid()
{
    pnl_main->setGeometry(rect());
    const bool checking = m_services.childRecord.isOn();
    btn_checked->setVisible(checking);
    lbl_checkHint->setVisible(checking);
    // While checking, the grid and the check bar are centred together. For a panel 700 high, a
    // grid 571 high and a 56 px bar, top is (700 - 571 - 56) / 2 = 36; top is clamped to 0 when
    // the dialog is too short.
    const int bar = checking ? kCheckBarHeight : 0;
    const int top = std::max(0, (pnl_main->height() - GridChar->height() - bar) / 2);
    GridChar->move((pnl_main->width() - GridChar->width()) / 2, top);
    if (checking) {
        btn_checked->adjustSize();
        lbl_checkHint->adjustSize();
        // The hint and the button form one row, 12 px below the grid, centred as a whole with 16
        // px between them; the label is centred vertically on the button.
        const int y = GridChar->geometry().bottom() + 12;
        const int width = lbl_checkHint->width() + 16 + btn_checked->width();
        const int left = (pnl_main->width() - width) / 2;
        lbl_checkHint->move(left, y + (btn_checked->height() - lbl_checkHint->height()) / 2);
        btn_checked->move(left + lbl_checkHint->width() + 16, y);
    }
}

void Tfrm_wnnx_list::FormShow()
{
    const bool words = m_kind == DictationKind::Words;
    const int columns = columnsFor(m_kind);
    // Word cells are 150 px wide with a 26 pt font; character cells are 80 px wide with a 45 pt
    // font. Both kinds use RowHeight, 80 px.
    const int columnWidth = words ? 150 : 80;
    // clearContents deletes the old items, so the texts and wrong marks of an earlier showing go.
    GridChar->clearContents();
    GridChar->clearSelection();
    GridChar->setRowCount(RowCount);
    GridChar->setColumnCount(columns);

    QFont font(u"仿宋_GB2312"_s);
    font.setPointSize(words ? 26 : 45);
    font.setBold(true);
    GridChar->setFont(font);

    // The grid lines lie inside Qt's sections, between cells of the stated size.
    for (int c = 0; c < columns; ++c)
        GridChar->setColumnWidth(c, columnWidth + 1);
    for (int r = 0; r < RowCount; ++r)
        GridChar->setRowHeight(r, RowHeight + 1);
    const int frame = 2 * GridChar->frameWidth();
    // The fixed size is the sections plus both frame edges: for characters, 6 × 81 wide and 7 × 81
    // high, each plus twice frameWidth.
    GridChar->setFixedSize(columns * (columnWidth + 1) + frame, RowCount * (RowHeight + 1) + frame);

    const QStringList items = DictationListOf(m_services.state, m_kind).items;
    const int shown = std::min<int>(int(items.size()), RowCount * columns);
    // Items fill row by row: for words, i = 12 lands in row 2, column 2.
    for (int i = 0; i < shown; ++i) {
        auto *cell = new QTableWidgetItem(items.at(i));
        cell->setTextAlignment(Qt::AlignCenter);
        GridChar->setItem(i / columns, i % columns, cell);
    }
    centreGrid();
}

void Tfrm_wnnx_list::GridCharSelectCell(int column, int row)
{
    const QTableWidgetItem *cell = GridChar->item(row, column);
    // A click on an empty cell plays nothing and frees the word sound channel.
    if (!cell || cell->text().isEmpty()) {
        m_services.wordSound.free();
        return;
    }
    // This reverses FormShow's placement: for characters, row 1, column 3 is item 3 + 1 × 6 = 9.
    const int item = column + row * columnsFor(m_kind);
    // The list reads the trimmed name; the dictation itself reads it as it is.
    playCharacterSound(m_services, DictationListOf(m_services.state, m_kind).soundName(item).trimmed());
}

void Tfrm_wnnx_list::done(int result)
{
    // done is reached through accept, reject and the close button alike, so the timer always stops
    // when the list goes away.
    m_readingTimer.stop();
    QDialog::done(result);
}
