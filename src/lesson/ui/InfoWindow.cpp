#include "lesson/ui/InfoWindow.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/ShellServices.h"
#include "catalogue/ProgramState.h"
#include "catalogue/ProgramState.h"
#include "content/DataPaths.h"
#include "lesson/LessonInfo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

InfoWindow::InfoWindow(const DataPaths &paths, Dialogs &dialogs, int textPixelSize, int screenShare, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_paths(paths)
    , m_dialogs(dialogs)
{
    setModal(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    lbltitle = new QLabel(this);
    lbltitle->setObjectName(u"lbltitle"_s);
    lbltitle->setFixedHeight(52);
    lbltitle->setStyleSheet(u"background: rgb(0,128,128); color: white; font-family: '宋体'; font-size: 19px;"
                            " font-weight: bold;"_s);
    column->addWidget(lbltitle);
    txt_LessonInfo = new QPlainTextEdit(this);
    txt_LessonInfo->setObjectName(u"txt_LessonInfo"_s);
    txt_LessonInfo->setReadOnly(true);
    txt_LessonInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_LessonInfo->setStyleSheet(u"QPlainTextEdit { background: rgb(244,255,255); color: black; font-family: '宋体';"
                                  " font-size: %1px; padding: 8px; }"_s.arg(textPixelSize));
    column->addWidget(txt_LessonInfo, 1);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        resize(size.width() * screenShare / 5, size.height() * screenShare / 5);
    }
}

void InfoWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
    loadText();
}

void InfoWindow::loadText()
{
    txt_LessonInfo->clear();
    beforeLoad();
    const std::optional<QString> text = ReadLessonInfo(m_cache, filePath(), elementName());
    if (!text) {
        m_dialogs.error(this, u"课文要点文件丢失或损坏"_s,
                        u"没有找到课文要点的文件（或者是结构已经损坏）！\r请重新安装软件，或与客服联系。"_s);
        return;
    }
    txt_LessonInfo->setPlainText(*text);
}

Tfrm_LessonInfo::Tfrm_LessonInfo(ShellServices &services)
    : InfoWindow(services.paths, services.dialogs, 24, 3, services.shell.window())
    , m_state(services.state)
{
    setObjectName(u"frm_LessonInfo"_s);
    setWindowTitle(u"本课要点"_s);
}

QString Tfrm_LessonInfo::filePath() const
{
    return m_paths.resolve(
        QString(u"Data\\" + m_state.editionCode + u"\\xml\\book" + QString::number(m_state.currentBook) + u".xml"));
}

QString Tfrm_LessonInfo::elementName() const
{
    return m_state.lessonKey;
}

void Tfrm_LessonInfo::beforeLoad()
{
    lbltitle->setText(u"　　　《"_s + m_state.lessonTitle + u"》课文要点"_s);
}

Tfrm_UnitInfo::Tfrm_UnitInfo(ShellServices &services)
    : InfoWindow(services.paths, services.dialogs, 32, 4, services.shell.window())
    , m_state(services.state)
{
    setObjectName(u"frm_UnitInfo"_s);
    setWindowTitle(u"单元基础知识点归纳"_s);
}

QString Tfrm_UnitInfo::filePath() const
{
    return m_paths.resolve(QString(u"Data\\" + m_state.editionCode + u"\\xml\\book" + SummaryBook + u"_dyzs.xml"));
}

QString Tfrm_UnitInfo::elementName() const
{
    return u"lesson"_s + SummaryUnit;
}
