#include "record/ui/ProfileChooser.h"

#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QStringList ProfilePictures()
{
    return {u"🐼"_s, u"🐯"_s, u"🐰"_s, u"🐱"_s, u"🐶"_s, u"🐸"_s, u"🦊"_s, u"🐵"_s};
}

QString ProfilePicture(int index)
{
    const QStringList pictures = ProfilePictures();
    return pictures.at(qBound(0, index, int(pictures.size()) - 1));
}

ProfileChooser::ProfileChooser(ShellServices &services, const QList<RecordProfile> &profiles, qint64 preselected)
    : QDialog(services.shell.window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                           | Qt::WindowCloseButtonHint)
    , m_chosen(preselected)
{
    setObjectName(u"ProfileChooser"_s);
    setWindowTitle(u"谁在学习？"_s);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 24);
    layout->setSpacing(16);
    auto *question = new QLabel(u"谁在学习？"_s, this);
    question->setObjectName(u"lbl_question"_s);
    question->setAlignment(Qt::AlignCenter);
    question->setFont(Look::pixelFont(u"楷体"_s, 32, true));
    Look::setTextColour(question, QColor(20, 60, 60));
    layout->addWidget(question);

    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    const int columns = profiles.size() <= 4 ? int(profiles.size()) : 4;
    for (int i = 0; i < profiles.size(); ++i) {
        const RecordProfile &profile = profiles.at(i);
        auto *button = new QPushButton(ProfilePicture(profile.picture) + u'\n' + profile.name, this);
        button->setObjectName(u"btn_profile"_s + QString::number(i + 1));
        button->setAccessibleName(profile.name);
        button->setMinimumSize(150, 150);
        button->setFont(Look::pixelFont(u"楷体"_s, 26, true));
        button->setCursor(Qt::PointingHandCursor);
        const bool last = profile.id == preselected;
        button->setStyleSheet(u"QPushButton { color: rgb(20,60,60); background: rgb(255,253,231); border-radius: 16px;"
                              " border: 4px solid %1; } QPushButton:hover { background: rgb(255,249,196);"
                              " border-color: rgb(255,193,7); }"_s.arg(last ? u"rgb(0,128,192)"_s
                                                                              : u"rgb(124,179,66)"_s));
        const qint64 id = profile.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
            m_chosen = id;
            accept();
        });
        grid->addWidget(button, i / columns, i % columns);
        m_buttons.append(button);
    }
    layout->addLayout(grid);
    adjustSize();
}

void ProfileChooser::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(225, 245, 255));
    sky.setColorAt(1, QColor(250, 255, 235));
    p.fillRect(rect(), sky);
}
