#pragma once
// Tfrm_zhuanti_choice (zhuanti = 专题, the special topics), "选择学习类型": the
// entry screen of the synonym and antonym topics in the main window's content
// panel. Two rows of three tiles, antonyms ("反义词") above and synonyms
// ("近义词") below: the list of the book's word pairs, the generated exercise
// "综合训练" and the match-pairs game "对对碰". The book label at the top right
// names the book whose words are used and, where the settings allow, opens
// the book menu. The chooser owns the topic state and the two clocks the
// exercise (Timer2) and the game (Timer1) show in the main window's time panel.

#include "topics/TopicState.h"
#include "topics/ui/TopicClock.h"
#include "topics/ui/Tfrm_jinfanci_study.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QMenu;
class QScrollArea;
struct ShellServices;

class Tfrm_zhuanti_choice final : public QWidget
{
    Q_OBJECT

public:
    Tfrm_zhuanti_choice(ShellServices &services, QWidget *contentPanel);
    ~Tfrm_zhuanti_choice() override;

    // Whether the book label opens the book menu (the setting "GBegin" is "0").
    void setBookMenus(bool enabled) { m_bookMenus = enabled; }

    TopicState &topic() { return m_topic; }
    // The exercise and the game while they are open.
    Tfrm_jinfanci_study *study() const { return m_study; }
    QWidget *game() const { return m_game; }

    static constexpr int GameTimeLimit = 900; // seconds

    // The tiles (the upper row antonyms, the lower synonyms) and their captions.
    QLabel *img1_1 = nullptr; // 反义词列表
    QLabel *img1_2 = nullptr; // 综合训练
    QLabel *img1_3 = nullptr; // 对对碰
    QLabel *img2_1 = nullptr; // 近义词列表
    QLabel *img2_2 = nullptr; // 综合训练
    QLabel *img2_3 = nullptr; // 对对碰
    QList<QLabel *> captions; // under the tiles, in the same order
    QLabel *img_focus = nullptr; // the hover highlight
    QLabel *lbl_antonyms = nullptr; // "反义词", the upper row's title
    QLabel *lbl_synonyms = nullptr; // "近义词", the lower row's title
    QWidget *shp_line1 = nullptr;   // the rules under the two row titles
    QWidget *shp_line2 = nullptr;
    QLabel *lbltopic1 = nullptr; // the book label
    QMenu *pop_book = nullptr; // the book menu of lbltopic1

    // The word list.
    QScrollArea *pnl_list = nullptr; // the word list page
    QLabel *lbl_listtitle = nullptr; // its title, e.g. 一年级上册·近义词
    QLabel *img_return = nullptr;    // "返回"
    QLabel *img_print = nullptr;     // "打印"
    // The word and partner cells of the list, row by row.
    QList<QList<QLabel *>> listRows() const { return m_listRows; }

    TopicClock Timer1; // the game clock
    TopicClock Timer2; // the study clock

    void FormShow();
    // A tile of either row, for its kind: the word list, the exercise, the game.
    void img2_1Click(const QString &kind);
    void img2_2Click(const QString &kind);
    void img2_3Click(const QString &kind);
    void lbltopic1Click(); // the book label: the book menu
    void bookMenuClick(int book); // a book chosen from pop_book
    void img_returnClick(); // the list's 返回
    void img_printClick();  // the list's 打印
    void Timer1Timer(int seconds); // the game clock's second; the game ends at GameTimeLimit
    void Timer2Timer(int seconds); // the study clock's second

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createTiles();
    void createList();
    void createBookMenu();
    void FormResize();
    void layOutList();
    void tileClicked(QLabel *tile);
    void showFocus(QLabel *tile);
    QLabel *tileOf(QObject *watched) const;
    QString hintOf(QLabel *tile) const;

    ShellServices &m_services;
    TopicState m_topic;
    QList<QLabel *> m_tiles;
    QList<QList<QLabel *>> m_listRows;
    QWidget *m_listPage = nullptr;
    QPointer<Tfrm_jinfanci_study> m_study;
    QPointer<QWidget> m_game;
    QLabel *m_pressed = nullptr;
    bool m_bookMenus = false;
    bool m_bookChosen = false; // the child chose a book from the menu
};
