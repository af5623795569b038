#include "record/ui/ReportWindow.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/PagedPrint.h"
#include "record/RecordStore.h"
#include "record/ReportChart.h"
#include "record/ui/RecordDialogLook.h"
#include "record/ui/ReportCanvas.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReportWindow::ReportWindow(RecordStore &store, qint64 profile, const QString &childName, Dialogs &dialogs,
                           QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_dialogs(dialogs)
    , m_profile(profile)
    , m_childName(childName)
{
    setObjectName(u"ReportWindow"_s);
    setWindowTitle(u"学习报告 — "_s + childName);
    resize(980, 700);
    SetRecordDialogLook(this);
    createLayers();
    showDays(7);
}

void ReportWindow::createLayers()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    m_canvas = new ReportCanvas(this);
    layout->addWidget(m_canvas, 1);
    createButtons(layout);
}

void ReportWindow::createButtons(QVBoxLayout *layout)
{
    auto *bar = new QHBoxLayout;
    bar->setSpacing(10);
    m_weekButton = RecordButton(this, u"btn_week"_s, u"最近7天"_s);
    m_monthButton = RecordButton(this, u"btn_month"_s, u"最近30天"_s);
    auto *period = new QButtonGroup(this);
    for (QPushButton *button : {m_weekButton, m_monthButton}) {
        button->setCheckable(true);
        period->addButton(button);
        bar->addWidget(button);
    }
    connect(m_weekButton, &QPushButton::clicked, this, [this] { showDays(7); });
    connect(m_monthButton, &QPushButton::clicked, this, [this] { showDays(30); });
    bar->addStretch(1);
    auto *print = RecordButton(this, u"btn_print"_s, u"打印"_s);
    auto *pdf = RecordButton(this, u"btn_pdf"_s, u"保存为PDF"_s);
    auto *close = RecordButton(this, u"btn_close"_s, u"关闭"_s);
    connect(print, &QPushButton::clicked, this, &ReportWindow::printReport);
    connect(pdf, &QPushButton::clicked, this, &ReportWindow::saveReportAsPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *button : {print, pdf, close})
        bar->addWidget(button);
    layout->addLayout(bar);
}

void ReportWindow::showDays(int days)
{
    m_days = days;
    m_weekButton->setChecked(days == 7);
    m_monthButton->setChecked(days == 30);
    m_canvas->setReport(m_childName, BuildReportChart(m_store.report(m_profile, days)));
}

QString ReportWindow::documentName() const
{
    return u"学习报告-%1-%2"_s.arg(m_childName, m_canvas->chart().to.toString(Qt::ISODate));
}

void ReportWindow::printReport()
{
    m_preview = OpenPrintPreview(this, u"打印学习报告"_s, documentName(),
                                 [this](QPainter &painter, const QRectF &page, const std::function<bool()> &) {
                                     m_canvas->paint(painter, page.toRect());
                                     return 1;
                                 });
}

bool ReportWindow::savePdf(const QString &file)
{
    QSaveFile out(file);
    bool painted = false;
    if (out.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&out);
        // The page of the printed report: A4 landscape.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setTitle(documentName());
        writer.setCreator(u"晨读乐园"_s);
        QPainter painter;
        if (painter.begin(&writer)) {
            // The painter starts at the top left corner inside the margins.
            m_canvas->paint(painter,
                            QRect(QPoint(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size()));
            painted = painter.end();
        }
    }
    if (painted && out.commit())
        return true;
    m_dialogs.error(this, u"保存为PDF"_s, u"无法写入 %1。"_s.arg(QDir::toNativeSeparators(file)));
    return false;
}

void ReportWindow::saveReportAsPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString file = m_dialogs.saveFileName(this, u"保存为PDF"_s, QDir(folder).filePath(documentName() + u".pdf"_s),
                                          u"PDF 文件|*.pdf"_s);
    if (file.isEmpty())
        return;
    if (!file.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        file += u".pdf"_s;
    if (QFileInfo::exists(file)
        && m_dialogs.question(this, u"保存为PDF"_s,
                              u"“%1”已经有了，要换成这份报告吗？"_s.arg(QFileInfo(file).fileName()),
                              Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
               != Dialogs::Answer::Yes)
        return;
    if (savePdf(file))
        m_dialogs.information(this, u"保存为PDF"_s, u"学习报告已经保存在：\r"_s + QDir::toNativeSeparators(file));
}
