#pragma once
// "学习报告": one child's report over the last 7 or 30 days (最近7天 /
// 最近30天), painted by a ReportCanvas, with "打印" (the print preview of an
// A4 landscape page), "保存为PDF" and "关闭".

#include <QDialog>
#include <QPointer>
#include <QPrintPreviewDialog>

class Dialogs;
class QPushButton;
class QVBoxLayout;
class RecordStore;
class ReportCanvas;

class ReportWindow final : public QDialog
{
    Q_OBJECT

public:
    ReportWindow(RecordStore &store, qint64 profile, const QString &childName, Dialogs &dialogs, QWidget *parent);

    // The period shown: 7 or 30 days.
    int days() const { return m_days; }
    // Reads the report of the last `days` days anew and shows it.
    void showDays(int days);
    ReportCanvas *canvas() const { return m_canvas; }
    // The report on an A4 page as a PDF file; false, after saying why, when
    // the file cannot be written.
    bool savePdf(const QString &file);
    QPrintPreviewDialog *printPreview() const { return m_preview; }

private:
    void createLayers();
    void createButtons(QVBoxLayout *layout);
    void printReport();
    void saveReportAsPdf();
    QString documentName() const;

    RecordStore &m_store;
    Dialogs &m_dialogs;
    qint64 m_profile;
    QString m_childName;
    int m_days = 7;
    ReportCanvas *m_canvas = nullptr;
    QPushButton *m_weekButton = nullptr;
    QPushButton *m_monthButton = nullptr;
    QPointer<QPrintPreviewDialog> m_preview;
};
