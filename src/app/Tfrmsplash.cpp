#include "app/Tfrmsplash.h"

#include "content/DataPaths.h"
#include "media/ui/MovieHost.h"
#include "settings/Settings.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

using namespace Qt::StringLiterals;

Tfrmsplash::Tfrmsplash(const DataPaths &paths, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"frmsplash"_s);
    setWindowTitle(u"欢迎使用【晨读乐园】"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    flashbg = new MovieHost(this);
    flashbg->setObjectName(u"flashbg"_s);
    flashbg->setBackgroundColor(Qt::black);
    progressBar = new QProgressBar(this);
    progressBar->setTextVisible(false);
    progressBar->setRange(0, 100);
    progressBar->setFixedHeight(23);
    progressBar->setStyleSheet(u"QProgressBar { background: rgb(30,30,30); border: none; }"
                               "QProgressBar::chunk { background: rgb(255,190,40); }"_s);

    // The splash's own size: the whole screen, or the work area with a frame.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 768, 480);
    const QRect work = screen ? screen->availableGeometry() : full;
    if (SettingsStore::splashFullScreen(paths))
        setGeometry(full);
    else
        setGeometry(0, 0, full.width(), work.height());
    flashbg->PutMovie(paths.resolve(u"Data\\systxt\\ST.txt"_s));
    flashbg->Play();
}

void Tfrmsplash::setProgress(int value)
{
    progressBar->setValue(value);
    progressBar->repaint();
}

int Tfrmsplash::progress() const
{
    return progressBar->value();
}

void Tfrmsplash::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    flashbg->setGeometry(0, -17, width(), height() + 17 - 23);
    progressBar->setGeometry(0, height() - 23, width(), 23);
}
