#pragma once
// Tfrm_shijuan2: the comprehensive test paper of books 3 and 5, its questions
// numbered by table B. Its title stands in a second label laid over the
// emptied first one and narrows with the result panel; its clock is red;
// "  打   印  " prints a copy of the paper at a size chosen from its menu,
// also after hand-in.

#include "exams/ui/PaperTestWindow.h"

class QMenu;

class Tfrm_shijuan2 final : public PaperTestWindow
{
    Q_OBJECT

public:
    explicit Tfrm_shijuan2(ShellServices &services, QWidget *parent = nullptr);

    // Into lblbiaoti_show, made visible; lblbiaoti is emptied.
    void setTitleText(const QString &text) override;

    QLabel *lblbiaoti_show = nullptr;
    QMenu *pop_print = nullptr; // the print sizes under "  打   印  "

    // The button itself prints nothing: its menu does.
    void btn_printClick() override {}

protected:
    void paperBuilt() override;
    void frameLaidOut() override;
};
