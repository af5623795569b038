#pragma once
// The handwriting pad's start settings ("手写板启动设置"): whether the pad opens
// with the first test of every run.

#include <QDialog>

class QPushButton;
class SettingsStore;
struct ShellServices;

class Tfrm_showwrite final : public QDialog
{
    Q_OBJECT

public:
    // A failed write of the choice keeps quiet on screen, as the program
    // always has, but is written to the program's error output.
    Tfrm_showwrite(ShellServices &services, SettingsStore &settings);

    QPushButton *btn_no = nullptr;  // 我不用鼠标写字
    QPushButton *btn_yes = nullptr; // 开启鼠标写字

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void btn_noClick();  // writes "0" and closes the pad
    void btn_yesClick(); // writes "1" and starts the pad
    void writeChoice(const QString &mode);

    ShellServices &m_services;
    SettingsStore &m_settings;
};
