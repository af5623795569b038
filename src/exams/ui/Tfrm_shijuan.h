#pragma once
// Tfrm_shijuan (试卷, test paper): a comprehensive test paper of every book
// but 3 and 5, its questions numbered by table A (types 1 to 16). The paper
// prints as it stands on screen, but only before it is handed in.

#include "exams/ui/PaperTestWindow.h"

#include <QPointer>
#include <QPrintPreviewDialog>

#include <functional>

class QPainter;

class Tfrm_shijuan final : public PaperTestWindow
{
    Q_OBJECT

public:
    explicit Tfrm_shijuan(ShellServices &services, QWidget *parent = nullptr);

    // Paints the paper as it stands onto pages of `page` (the painter's
    // coordinates), scaled to the page width; returns the pages painted.
    int paintPaper(QPainter &painter, const QRectF &page, const std::function<bool()> &newPage);
    // The print preview while it is open.
    QPrintPreviewDialog *printPreview() const { return m_preview; }

    void btn_printClick() override;

private:
    QPointer<QPrintPreviewDialog> m_preview;
};
