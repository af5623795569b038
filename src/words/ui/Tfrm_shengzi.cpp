/*
 * Builds a top-level window that lists one book's new characters in a table with a fixed column
 * count, a radio-button list of units on the left, a count in a status bar and a print button.
 * showBook stores the book, its characters file and its unit names, then either shows the window,
 * whose non-spontaneous showEvent runs FormShow, or calls FormShow directly when the window is
 * already visible. FormShow rebuilds the unit buttons, loads item 0 through Rb_danyuanClick,
 * readCharacters and fillGrid, and then lays out the panels and sizes the cells; resizeEvent
 * repeats the layout and sizing. m_characters holds the characters on show and feeds the sizing,
 * the status text and printing.
 */
#include "words/ui/Tfrm_shengzi.h"

#include "catalogue/ProgramState.h"
#include "content/ContentReaders.h"
#include "content/DataPaths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"
#include "words/ui/PracticeSheet.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The system gives these as Windows colour values (0x00BBGGRR).
const QColor kUnitPanelColour(0xA3, 0xC1, 0xEB); // 0xEBC1A3
const QColor kGridColour(0xB0, 0xB9, 0xDD);      // 0xDDB9B0

} // namespace

// The Qt::Window flag with the shell's window as parent makes this a separate top-level window
// owned by that window. None of the panels sit in a layout of this widget; FormResize places them
// by hand.
Tfrm_shengzi::Tfrm_shengzi(ShellServices &services)
    : QWidget(services.shell.window(), Qt::Window)
    , m_services(services)
{
    setObjectName(u"frm_shengzi"_s);
    setWindowTitle(u"生字表"_s);
    setMinimumSize(768, 480);

    pnlmain = new QWidget(this);
    pnlmain->setObjectName(u"pnlmain"_s);
    // Without autoFillBackground the palette's Window colour would not be painted behind the unit
    // list.
    pnlmain->setAutoFillBackground(true);
    QPalette unitPalette = pnlmain->palette();
    unitPalette.setColor(QPalette::Window, kUnitPanelColour);
    unitPalette.setColor(QPalette::WindowText, Qt::black);
    pnlmain->setPalette(unitPalette);
    auto *leftColumn = new QVBoxLayout(pnlmain);
    leftColumn->setContentsMargins(10, 10, 10, 10);

    Rb_danyuan = new QWidget(pnlmain);
    Rb_danyuan->setObjectName(u"Rb_danyuan"_s);
    // The same bold font is given to the print button further down.
    QFont unitFont(u"仿宋_GB2312"_s);
    unitFont.setPixelSize(20);
    unitFont.setBold(true);
    Rb_danyuan->setFont(unitFont);
    m_unitColumn = new QVBoxLayout(Rb_danyuan);
    m_unitColumn->setContentsMargins(4, 4, 4, 4);
    m_unitColumn->setSpacing(6);
    // The group's ids are indexes into TableUnits, so idClicked hands Rb_danyuanClick the unit
    // item directly.
    m_units = new QButtonGroup(this);
    connect(m_units, &QButtonGroup::idClicked, this, &Tfrm_shengzi::Rb_danyuanClick);
    leftColumn->addWidget(Rb_danyuan);
    leftColumn->addStretch(1);

    btn_print = new QPushButton(u"打印"_s, pnlmain);
    btn_print->setObjectName(u"btn_print"_s);
    btn_print->setToolTip(u"把表中的生字打印成田字格练习纸"_s);
    btn_print->setCursor(Qt::PointingHandCursor);
    btn_print->setMinimumHeight(40);
    btn_print->setFont(unitFont);
    connect(btn_print, &QPushButton::clicked, this, &Tfrm_shengzi::btn_printClick);
    leftColumn->addWidget(btn_print);

    pnl_main = new QWidget(this);
    pnl_main->setObjectName(u"pnl_main"_s);
    // The grid starts with no rows; fillGrid and applySize set the row count once characters and a
    // width are known.
    GridChar = new QTableWidget(pnl_main);
    GridChar->setObjectName(u"GridChar"_s);
    GridChar->setColumnCount(TableColumns);
    GridChar->horizontalHeader()->hide();
    GridChar->verticalHeader()->hide();
    GridChar->setShowGrid(true);
    GridChar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GridChar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridChar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridChar->setSelectionMode(QAbstractItemView::SingleSelection);
    GridChar->setStyleSheet(
        u"QTableWidget { background: rgb(176,185,221); color: rgb(128,0,0); gridline-color: rgb(120,120,160); }"
        "QTableWidget::item:selected { color: rgb(128,0,0); background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 rgb(255,250,220), stop:1 rgb(250,210,140)); }"_s);
    QFont gridFont(u"宋体"_s);
    GridChar->setFont(gridFont);

    sb_state = new QStatusBar(this);
    sb_state->setObjectName(u"sb_state"_s);
    sb_state->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(sb_state);
    m_statusPanel->setAlignment(Qt::AlignCenter);
    m_statusPanel->setMinimumWidth(185);
    QFont statusFont(u"宋体"_s);
    statusFont.setPixelSize(15);
    m_statusPanel->setFont(statusFont);
    // One panel across the bar, so that the whole sentence shows.
    sb_state->addWidget(m_statusPanel, 1);

    // On first creation the table takes the main window's size, at the screen's centre.
    const QWidget *shellWindow = m_services.shell.window();
    // std::max keeps the window at least 768×480 even when the shell window is smaller.
    resize(std::max(minimumWidth(), shellWindow->width()), std::max(minimumHeight(), shellWindow->height()));
    // window() may report no screen, hence the check; subtracting rect().center() puts the
    // window's centre, not its corner, on the screen's centre.
    if (const QScreen *screen = shellWindow->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tfrm_shengzi::showBook(const QString &tableBook)
{
    TableBook = tableBook;
    // The leading :: picks the free functions TableFile and TableUnits, which the members of the
    // same names would otherwise hide.
    TableFile = m_services.paths.resolve(::TableFile(m_services.state.editionCode, TableBook));
    TableUnits = ::TableUnits(TableBook);
    // show() on a visible widget sends no new show event, so FormShow must be called here to load
    // the new book.
    if (isVisible()) {
        // Already open: an entry still starts it over on the new book.
        FormShow();
        raise();
        activateWindow();
    } else {
        show();
    }
}

void Tfrm_shengzi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restore after
    // minimising; only the program's own show reloads, so restoring keeps the chosen unit.
    if (!event->spontaneous())
        FormShow();
}

void Tfrm_shengzi::FormShow()
{
    // Cleared on every showing so that a missing file is reported again for the new book, but only
    // once per showing.
    m_failureReported = false;
    // The unit list takes no clicks while its buttons are rebuilt and item 0 is loaded; it is
    // enabled again at the end.
    Rb_danyuan->setEnabled(false);
    fillUnitList();
    // Checking button 0 in fillUnitList does not emit idClicked, so item 0 is loaded by a direct
    // call.
    Rb_danyuanClick(0);
    // FormResize runs first so that GridChar->width() is the current width when the cells are
    // sized.
    FormResize();
    applySize(TableSizeOnShow(GridChar->width(), int(m_characters.size())));
    Rb_danyuan->setEnabled(true);
}

void Tfrm_shengzi::fillUnitList()
{
    // Each old button is removed from the group before it is deleted, so the group keeps no
    // dangling pointer.
    const QList<QAbstractButton *> old = m_units->buttons();
    for (QAbstractButton *button : old) {
        m_units->removeButton(button);
        delete button;
    }
    // The button's id is its index in TableUnits, which Rb_danyuanClick and sheetHeading later use
    // as m_item.
    for (int item = 0; item < TableUnits.size(); ++item) {
        auto *button = new QRadioButton(TableUnits[item], Rb_danyuan);
        button->setCursor(Qt::PointingHandCursor);
        m_units->addButton(button, item);
        m_unitColumn->addWidget(button);
        button->show(); // the list is refilled while the window shows
    }
    // button(0) is null when TableUnits is empty, and then nothing is checked.
    if (QAbstractButton *first = m_units->button(0))
        first->setChecked(true);
    // Place the new buttons now rather than on the next pass of the event loop.
    pnlmain->layout()->activate();
    m_unitColumn->activate();
}

QStringList Tfrm_shengzi::readCharacters(int item)
{
    // Reads the "Chinese" attribute of the children under TableKey(item); an empty optional means
    // the file or its structure could not be read.
    const std::optional<QStringList> characters =
        ListChildAttribute(m_services.documents, TableFile, TableKey(item), u"Chinese"_s);
    if (characters)
        return *characters;
    // After the first failure, later unit clicks in the same showing return an empty list without
    // another message.
    if (!m_failureReported) {
        m_failureReported = true;
        m_services.dialogs.information(this, u"生字表说明！"_s,
                                     u"没有找到本册的生字表文件（或者是结构已经损坏）！\r"_s
                                         + QDir::toNativeSeparators(TableFile)
                                         + u"\r\r请重新安装软件，或与客服联系。"_s);
    }
    // An empty list empties the grid, shows a zero count and disables printing.
    return {};
}

void Tfrm_shengzi::Rb_danyuanClick(int item)
{
    // m_item is kept so that sheetHeading can name the chosen unit.
    m_item = item;
    fillGrid(readCharacters(item));
}

void Tfrm_shengzi::fillGrid(const QStringList &characters)
{
    m_characters = characters;
    GridChar->clearContents();
    m_statusPanel->setText(TableStatusText(int(characters.size())));
    // The row count comes from TableSizeOnShow even for unit clicks; a later resize may change it
    // through applySize.
    GridChar->setRowCount(TableSizeOnShow(GridChar->width(), int(characters.size())).rowCount);
    for (int i = 0; i < characters.size(); ++i) {
        auto *cell = new QTableWidgetItem(characters[i]);
        cell->setTextAlignment(Qt::AlignCenter);
        // Characters fill row by row: with 10 columns, i = 23 goes to row 2, column 3.
        GridChar->setItem(i / TableColumns, i % TableColumns, cell);
    }
    GridChar->setCurrentCell(0, 0);
    // There is nothing to print when the unit has no characters.
    btn_print->setEnabled(!characters.isEmpty());
}

void Tfrm_shengzi::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The panels are placed before the cells are sized, because the sizing reads the grid's new
    // width.
    FormResize();
    applySize(TableSizeOnResize(GridChar->width(), int(m_characters.size())));
}

void Tfrm_shengzi::FormResize()
{
    const int statusHeight = sb_state->sizeHint().height();
    // The clamp keeps the unit list between 0 and the window width, so pnl_main never gets a
    // negative width.
    const int listWidth = std::clamp(TableUnitListWidth(width()), 0, width());
    const int body = height() - statusHeight;
    pnlmain->setGeometry(0, 0, listWidth, body);
    pnl_main->setGeometry(listWidth, 0, width() - listWidth, body);
    GridChar->setGeometry(pnl_main->rect());
    sb_state->setGeometry(0, body, width(), statusHeight);
}

void Tfrm_shengzi::applySize(const TableGridSize &size)
{
    // The column count is set again before widths are applied, so every one of the TableColumns
    // columns gets a width.
    GridChar->setColumnCount(TableColumns);
    GridChar->setRowCount(size.rowCount);
    for (int column = 0; column < TableColumns; ++column)
        GridChar->setColumnWidth(column, size.columnWidth);
    // Setting the default section size too makes rows that fillGrid adds later start as square as
    // the existing ones.
    GridChar->verticalHeader()->setDefaultSectionSize(size.columnWidth);
    for (int row = 0; row < size.rowCount; ++row)
        GridChar->setRowHeight(row, size.columnWidth);
    QFont font = GridChar->font();
    font.setPointSize(size.fontPoints);
    GridChar->setFont(font);
}

void Tfrm_shengzi::closeEvent(QCloseEvent *event)
{
    // The shell window is brought forward before closed is emitted, so whatever listens to closed
    // finds it active.
    QWidget::closeEvent(event);
    QWidget *shellWindow = m_services.shell.window();
    shellWindow->raise();
    shellWindow->activateWindow();
    Q_EMIT closed();
}

QString Tfrm_shengzi::statusText() const
{
    return m_statusPanel->text();
}

QString Tfrm_shengzi::sheetHeading() const
{
    // value(0) gives an empty string when there are no units. For m_item 2 the heading is unit 0,
    // a full-width space and unit 2; for item 0 it is unit 0 alone.
    QString heading = TableUnits.value(0);
    if (m_item > 0 && m_item < TableUnits.size())
        heading += u"　"_s + TableUnits[m_item];
    // With no heading at all, the sheet is titled just 生字练习.
    return heading.isEmpty() ? u"生字练习"_s : heading + u"　生字练习"_s;
}

void Tfrm_shengzi::btn_printClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(u"打印生字练习"_s);
    // The characters and heading are copied before exec, so the lambda, which captures these
    // locals by reference, always paints the set from the time of the click; the locals outlive
    // exec.
    const QStringList characters = m_characters;
    const QString heading = sheetHeading();
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *target) {
        QPainter painter(target);
        PaintPracticeSheet(painter, *target, characters, heading);
    });
    // exec blocks until the preview closes; the preview asks for a fresh paint through
    // paintRequested whenever it redraws or prints.
    preview.exec();
}
