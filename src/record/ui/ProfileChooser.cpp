/*
 * Asks which child is learning with one big tool button per profile, laid out in a grid at most
 * four wide. Each button draws the profile's emoji picture over its name, and the preselected one
 * has a blue border instead of green. A click stores that profile's id and accepts the dialog.
 * m_chosen starts as the preselected id, so chosenProfile() still returns that id when the dialog
 * is closed without a click. paintEvent fills the whole window with a pale sky gradient.
 */
#include "record/ui/ProfileChooser.h"

#include "record/ui/ProfilePictures.h"

#include "platform/ui/Look.h"
#include "platform/ui/ShellServices.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A profile's picture, drawn large from its emoji.
QIcon pictureIcon(int index)
{
    // The 80-pixel emoji is centred on a 96-pixel transparent square; the button shows it at 80 by
    // 80.
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(ProfilePictureFont(80));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, ProfilePicture(index));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

// Only the title and close hints are kept, so the window has no minimise or maximise buttons.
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
    // For example, six profiles give four columns: four buttons in row 0 and two in row 1. With no
    // profiles the loop never runs, so the zero column count is never divided by.
    const int columns = profiles.size() <= 4 ? int(profiles.size()) : 4;
    for (int i = 0; i < profiles.size(); ++i) {
        const RecordProfile &profile = profiles.at(i);
        auto *button = new QToolButton(this);
        button->setText(profile.name);
        button->setIcon(pictureIcon(profile.picture));
        button->setIconSize(QSize(80, 80));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Object names count from one: btn_profile1, btn_profile2 and on.
        button->setObjectName(u"btn_profile"_s + QString::number(i + 1));
        button->setAccessibleName(profile.name);
        button->setMinimumSize(160, 170);
        button->setFont(Look::pixelFont(u"楷体"_s, 26, true));
        button->setCursor(Qt::PointingHandCursor);
        // The preselected child's button gets the blue border; the rest get green.
        const bool last = profile.id == preselected;
        button->setStyleSheet(u"QToolButton { color: rgb(20,60,60); background: rgb(255,253,231); border-radius: 16px;"
                              " border: 4px solid %1; padding: 8px; } QToolButton:hover { background: rgb(255,249,196);"
                              " border-color: rgb(255,193,7); }"_s.arg(last ? u"rgb(0,128,192)"_s
                                                                              : u"rgb(124,179,66)"_s));
        // The id is copied into the lambda because the profiles list is only a reference for the
        // length of the constructor, while the click can come much later.
        const qint64 id = profile.id;
        connect(button, &QToolButton::clicked, this, [this, id] {
            m_chosen = id;
            accept();
        });
        grid->addWidget(button, i / columns, i % columns);
        m_buttons.append(button);
    }
    layout->addLayout(grid);
    // Shrinks or grows the dialog to fit the grid of buttons.
    adjustSize();
}

void ProfileChooser::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The gradient runs from the top edge to the bottom edge, light blue down to pale green.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(225, 245, 255));
    sky.setColorAt(1, QColor(250, 255, 235));
    p.fillRect(rect(), sky);
}
