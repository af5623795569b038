#pragma once
// The handwriting pad's start settings ("手写板启动设置"): whether the pad opens
// with the first test of every run.

#include <QDialog>

class HandwritingPad;
class QPushButton;
class SettingsStore;

class Tfrm_showwrite final : public QDialog
{
    Q_OBJECT

public:
    Tfrm_showwrite(SettingsStore &settings, HandwritingPad &pad, QWidget *parent = nullptr);

    QPushButton *btn_no = nullptr;  // 我不用鼠标写字
    QPushButton *btn_yes = nullptr; // 开启鼠标写字

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void btn_noClick();
    void btn_yesClick();

    SettingsStore &m_settings;
    HandwritingPad &m_pad;
};
