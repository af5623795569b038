#pragma once
// The pinyin animation window (Tfrmpinyin, "汉语拼音的动画学习"): a list of the
// 63 elements of Hanyu Pinyin on the right, the lesson movie of the chosen
// element in the large player on the left. It covers the main window, which
// comes back when it closes.

#include "media/SoundChannel.h"

#include <QWidget>

class MovieHost;
class QLabel;
class QListWidget;
class QPushButton;
struct ShellServices;

class Tfrmpinyin final : public QWidget
{
    Q_OBJECT

public:
    explicit Tfrmpinyin(ShellServices &services, QWidget *parent = nullptr);
    ~Tfrmpinyin() override;

    // The movie of an element: "Data\Res\pinyin\" + element + ".swf".
    QString moviePath(const QString &element) const;

    // Controls under their system names.
    QWidget *pnltop = nullptr;      // the title bar
    QLabel *lbltitle = nullptr;     // its text
    QPushButton *btnexit = nullptr; // "关 闭"
    QWidget *pnlright = nullptr;    // the right-hand panel
    QLabel *lblhead = nullptr;      // its heading
    QListWidget *lbList = nullptr;  // the 63 elements
    MovieHost *Flashmain = nullptr; // the movie of the chosen element
    // The sound the lesson movies play.
    SoundChannel MovieSound;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void FormResize();
    void lbListClick();  // an element chosen: its movie
    void btnexitClick(); // 关 闭

    ShellServices &m_services;
    bool m_shown = false;
};
