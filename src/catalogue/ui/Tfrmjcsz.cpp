#include "catalogue/ui/Tfrmjcsz.h"

#include "platform/ui/ShellServices.h"

#include <QComboBox>
#include <QLabel>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

using namespace Qt::StringLiterals;

Tfrmjcsz::Tfrmjcsz(ShellServices &services)
    : QDialog(services.shell.window(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
{
    setObjectName(u"frmjcsz"_s);
    setWindowTitle(u"年级设置——设置好后，请点击开始学习"_s);
    setFixedSize(481, 292);
    setModal(true);

    auto *header = new QLabel(u"  欢迎来到晨读乐园！"_s, this);
    header->setObjectName(u"lblheader"_s);
    header->setGeometry(0, 0, 481, 44);
    header->setStyleSheet(u"background: rgb(64,128,128); color: yellow; font-family: '楷体'; font-size: 20px;"_s);

    auto *prompt = new QLabel(u"请选择孩子现在学习的年级："_s, this);
    prompt->setGeometry(40, 62, 400, 28);
    prompt->setStyleSheet(u"color: rgb(20,60,60); font-family: '楷体'; font-size: 20px; font-weight: bold;"_s);

    cmb_grade = new QComboBox(this);
    cmb_grade->setObjectName(u"cmb_grade"_s);
    cmb_grade->setGeometry(40, 98, 400, 44);
    cmb_grade->setEditable(false);
    cmb_grade->setView(new QListView(cmb_grade));
    cmb_grade->setStyleSheet(
        u"QComboBox { color: red; font-family: '宋体'; font-size: 17px; font-weight: bold; padding-left: 8px; }"
        "QComboBox QAbstractItemView::item { min-height: 36px; color: red; }"_s);
    cmb_grade->addItems({u"一年级（人教部编本）"_s, u"二年级（人教部编本）"_s, u"三年级（人教部编本）"_s,
                         u"四～六年级（人教版）"_s});
    cmb_grade->setCurrentIndex(0);

    btnnext = new QPushButton(u"开始学习"_s, this);
    btnnext->setObjectName(u"btnnext"_s);
    btnnext->setGeometry(150, 164, 180, 56);
    btnnext->setToolTip(u"点击直接进入软件"_s);
    btnnext->setCursor(Qt::PointingHandCursor);
    btnnext->setStyleSheet(
        u"QPushButton { color: white; background: rgb(0,128,192); font-family: '楷体'; font-size: 24px;"
        " font-weight: bold; border-radius: 10px; }"
        "QPushButton:hover { background: rgb(0,150,220); }"_s);
    connect(btnnext, &QPushButton::clicked, this, &Tfrmjcsz::btnnextClick);

    auto *note = new QLabel(u"【说明】：现在语文1～3年级用的已经是新的人教版教材：部编本"_s, this);
    note->setGeometry(10, 252, 461, 30);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(u"color: rgb(90,90,90); font-family: '宋体'; font-size: 13px;"_s);

    // Keeps the keyboard focus away from the list.
    m_focusSink = new QWidget(this);
    m_focusSink->setGeometry(0, 0, 1, 1);
    m_focusSink->setFocusPolicy(Qt::StrongFocus);
}

void Tfrmjcsz::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void Tfrmjcsz::FormShow()
{
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
    // The status line while the chooser is open.
    m_services.shell.setStatusLine(u"精心制作，无任何广告，纯净平台！"_s);
    m_book = 1;
    m_focusSink->setFocus();
}

void Tfrmjcsz::btnnextClick()
{
    m_book = cmb_grade->currentIndex() * 2 + 1;
    accept();
}

void Tfrmjcsz::paintEvent(QPaintEvent *)
{
    // The background picture: a soft sky with a few hills.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 44, 0, height());
    sky.setColorAt(0, QColor(225, 245, 255));
    sky.setColorAt(1, QColor(250, 255, 235));
    p.fillRect(rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 220, 140));
    p.drawEllipse(QPointF(60, 300), 160, 70);
    p.setBrush(QColor(140, 205, 120));
    p.drawEllipse(QPointF(430, 310), 190, 80);
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(440, 78), 18, 18);
}
