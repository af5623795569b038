#pragma once
// The new-character table (生字表, `shengzi` = 生字, new characters): a window of
// its own that shows every new character of one book in a grid, ten to a row,
// with the book's units on the left to narrow it to one unit. Reached from the
// toolbar button " 生字表 " for the current book and from the twelve-book menu
// for any book. Closing it says so (`closed`), so that what it paused resumes.
// For parents it prints the characters on show as a practice sheet.

#include "words/NewCharacterTable.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QVBoxLayout;
struct ShellServices;

class Tfrm_shengzi final : public QWidget
{
    Q_OBJECT

public:
    // A window of its own over the shell's window, sized like it on creation.
    explicit Tfrm_shengzi(ShellServices &services);

    // An entry: the table of book `tableBook` ("1" … "12"), from item 0.
    void showBook(const QString &tableBook);

    // Choosing item `item` of the unit list refills the grid.
    void Rb_danyuanClick(int item);
    // The print preview of the practice sheet of the characters on show.
    void btn_printClick();

    QStringList charactersOnShow() const { return m_characters; }
    // The practice sheet's heading: the book, and the unit when one is chosen.
    QString sheetHeading() const;
    int selectedItem() const { return m_item; }
    QString statusText() const;

    QString TableBook;      // "1" … "12"
    QString TableFile;      // the book's characters file
    QStringList TableUnits; // the unit list; item 0 is the whole book

    QWidget *pnlmain = nullptr;       // the left column: unit list and "打印"
    QWidget *Rb_danyuan = nullptr;    // the unit list (单元)
    QWidget *pnl_main = nullptr;      // the grid's panel
    QTableWidget *GridChar = nullptr; // the characters, ten to a row
    QStatusBar *sb_state = nullptr;   // the count of characters on show
    QPushButton *btn_print = nullptr; // "打印"

Q_SIGNALS:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void FormResize();
    void fillUnitList();
    void fillGrid(const QStringList &characters);
    void applySize(const TableGridSize &size);
    QStringList readCharacters(int item);

    ShellServices &m_services;
    QButtonGroup *m_units = nullptr;
    QVBoxLayout *m_unitColumn = nullptr;
    QLabel *m_statusPanel = nullptr;
    QStringList m_characters;
    int m_item = 0;
    bool m_failureReported = false;
};
