#pragma once
// The grade chooser (jcsz = 教材设置, grade settings): asked once after start,
// it decides which book's catalogue the program loads.

#include <QDialog>

class QComboBox;
class QPushButton;
struct ShellServices;

class Tfrmjcsz final : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrmjcsz(ShellServices &services);

    // 1, 3, 5 or 7 (7 stands for the grades 4 to 6 catalogue).
    int chosenBook() const { return m_book; }

    QComboBox *cmb_grade = nullptr; // the grade, 一年级 … (人教部编本)
    QPushButton *btnnext = nullptr; // "开始学习"

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FormShow();
    void btnnextClick(); // 开始学习: the chosen grade's book

    ShellServices &m_services;
    int m_book = 1;
    QWidget *m_focusSink = nullptr;
};
