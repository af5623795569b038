#pragma once
// Tfrm_shijuan2: the comprehensive test paper of books 3 and 5, its questions
// numbered by table B and laid out as their lesson tests are (wrapped texts,
// measured blanks, listening buttons on WordSoundStream). Its title stands in
// a second label laid over the emptied first one and narrows with the result
// panel; its clock is red; the menu under "  打   印  " prints a copy of the
// paper at a chosen size, also after hand-in.

#include "exams/ui/PaperTestWindow.h"

class PrintCopy;
class QMenu;
class QPrintPreviewDialog;

class Tfrm_shijuan2 final : public PaperTestWindow
{
    Q_OBJECT

public:
    explicit Tfrm_shijuan2(ShellServices &services, QWidget *parent = nullptr);

    // The paper's pictures and listening files are in the folder's book.
    void setPaperFolder(const QString &folder) override;
    // Into lblbiaoti_show, made visible; lblbiaoti is emptied.
    void setTitleText(const QString &text) override;

    QLabel *lblbiaoti_show = nullptr; // the title as shown
    QMenu *pop_print = nullptr; // the print sizes under "  打   印  "

    // The button itself prints nothing: its menu does.
    void btn_printClick() override {}
    // Builds the print copy at `fontSize` and opens its preview.
    void printWithFontSize(int fontSize);
    // The copy in the open preview, if one is open.
    PrintCopy *printCopy() const;

protected:
    void frameLaidOut() override;

private:
    QPrintPreviewDialog *m_preview = nullptr;
};
