#include "handwriting/ui/Tfrm_showwrite.h"

#include "handwriting/HandwritingPad.h"
#include "platform/ui/PadToggle.h"
#include "platform/ui/ShellServices.h"
#include "settings/Settings.h"

#include <QDebug>

#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

Tfrm_showwrite::Tfrm_showwrite(ShellServices &services, SettingsStore &settings)
    : QDialog(services.shell.window(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_settings(settings)
{
    setObjectName(u"frm_showwrite"_s);
    setWindowTitle(u"手写板启动设置"_s);
    setFixedSize(507, 289);
    setModal(true);

    auto *badge = new QLabel(u"手写板"_s, this);
    badge->setGeometry(28, 28, 96, 40);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(u"color: yellow; background: rgb(230,120,30); border-radius: 8px;"
                         " font-family: '微软雅黑'; font-size: 21px; font-weight: bold;"_s);
    auto *where = new QLabel(u"软件的“设置”中也可以打开手写板。"_s, this);
    where->setGeometry(136, 34, 350, 28);
    where->setStyleSheet(u"color: black; font-size: 16px; font-weight: bold;"_s);
    auto *question = new QLabel(u"每次运行软件，是否开启“鼠标手写识字”的功能？"_s, this);
    question->setObjectName(u"lbl_question"_s);
    question->setGeometry(10, 110, 487, 40);
    question->setAlignment(Qt::AlignCenter);
    question->setStyleSheet(u"color: green; font-size: 19px; font-weight: bold;"_s);

    const QString buttonStyle =
        u"QPushButton { font-family: '微软雅黑'; font-size: 16px; border-radius: 8px; color: white; background: %1; }"
        "QPushButton:hover { background: %2; }"_s;
    btn_no = new QPushButton(u"我不用鼠标写字"_s, this);
    btn_no->setObjectName(u"btn_no"_s);
    btn_no->setGeometry(64, 200, 164, 43);
    btn_no->setStyleSheet(buttonStyle.arg(u"rgb(120,130,150)"_s, u"rgb(140,150,170)"_s));
    btn_yes = new QPushButton(u"开启鼠标写字"_s, this);
    btn_yes->setObjectName(u"btn_yes"_s);
    btn_yes->setGeometry(279, 200, 164, 43);
    btn_yes->setStyleSheet(buttonStyle.arg(u"rgb(0,150,80)"_s, u"rgb(20,175,100)"_s));
    connect(btn_no, &QPushButton::clicked, this, &Tfrm_showwrite::btn_noClick);
    connect(btn_yes, &QPushButton::clicked, this, &Tfrm_showwrite::btn_yesClick);
}

void Tfrm_showwrite::writeChoice(const QString &mode)
{
    QStringList failures;
    m_settings.writeHandWriteMode(mode, &failures);
    for (const QString &failure : std::as_const(failures))
        qWarning().noquote() << u"chendu: the handwriting choice was not written to"_s << failure;
}

void Tfrm_showwrite::btn_noClick()
{
    writeChoice(u"0"_s);
    m_services.pad.close();
    accept();
}

void Tfrm_showwrite::btn_yesClick()
{
    writeChoice(u"1"_s);
    // Said as "打开手写板" says it, once the choice window is gone.
    accept();
    if (!m_services.pad.start()) {
        qWarning().noquote() << u"chendu: the handwriting pad could not be started"_s;
        ShowPadStartFailure(m_services.dialogs, m_services.shell.window());
    }
}

void Tfrm_showwrite::paintEvent(QPaintEvent *)
{
    // White, with a dotted rule under the heading and a soft pencil in the corner.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    p.drawLine(20, 88, width() - 20, 88);
    p.translate(452, 40);
    p.rotate(35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 205, 60));
    p.drawRect(-6, -24, 12, 40);
    p.setBrush(QColor(240, 170, 150));
    p.drawRect(-6, -30, 12, 6);
    p.setBrush(QColor(90, 70, 50));
    p.drawPolygon(QPolygonF({QPointF(-6, 16), QPointF(6, 16), QPointF(0, 28)}));
}
