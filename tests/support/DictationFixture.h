#pragma once
// The shell fixture with lessons made for dictation, and helpers to drive it:
// book 1 lesson "天地人" (3 characters, 2 of them required, 3 words), "一"
// (1 character), "秋天" (45 characters) and "小小的船" (2 characters, none
// required, no words); book 7 lesson "观潮" (2 characters).

#include "MainWindowProbe.h"
#include "ShellFixture.h"

#include "media/SoundChannel.h"
#include "media/ui/MovieHost.h"
#include "words/ui/Dictation.h"
#include "words/ui/Tfrm_wnnx_list.h"

#include <QApplication>
#include <QEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>

#include <functional>

inline QByteArray dictationEntry(const char *key, const QString &chinese, const QString &pinyin, bool required)
{
    return "<" + QByteArray(key) + " Chinese=\"" + EncodeField(chinese).toLatin1() + "\" PinYin1=\""
           + EncodeField(pinyin).toLatin1() + "\" bx_shengzi=\"" + (required ? "MQ==" : "MA==") + "\"/>\n";
}

// The 45 characters of the long lesson and their sound names.
inline QString longLessonChar(int i)
{
    return QString(QChar(char16_t(0x5927 + i)));
}
inline QString longLessonSound(int i)
{
    return QStringLiteral("zi%1").arg(i);
}

inline void writeDictationData(const QString &root)
{
    using namespace Qt::StringLiterals;
    QByteArray hanzi = "<hanzi>" + dictationEntry("lesson201", u"天"_s, u"tiān"_s, true)
                       + dictationEntry("lesson201", u"地"_s, u"dì"_s, false)
                       + dictationEntry("lesson201", u"人"_s, u"rén"_s, true)
                       + dictationEntry("lesson202", u"一"_s, u"yī"_s, true);
    for (int i = 0; i < 45; ++i)
        hanzi += dictationEntry("lesson301", longLessonChar(i), longLessonSound(i), true);
    hanzi += dictationEntry("lesson302", u"船"_s, u"chuán"_s, false) + dictationEntry("lesson302", u"小"_s, u"xiǎo"_s, false);
    writeFile(root, u"Data/rj/xml/hanzi1.xml"_s, hanzi + "</hanzi>");
    writeFile(root, u"Data/rj/xml/ciyu1.xml"_s,
              "<ciyu>" + encodedEntry("lesson201", u"天地"_s) + encodedEntry("lesson201", u"大人"_s)
                  + encodedEntry("lesson201", u" 人们 "_s) + encodedEntry("lesson301", u"秋天"_s) + "</ciyu>");
    writeFile(root, u"Data/rj/xml/hanzi7.xml"_s,
              "<hanzi>" + dictationEntry("lesson101", u"潮"_s, u"cháo"_s, true)
                  + dictationEntry("lesson101", u"观"_s, u"guān"_s, true) + "</hanzi>");
    writeFile(root, u"Data/rj/sound/readme.txt"_s, "the sounds of the fixture are missing on purpose");
}

struct DictationShell : Shell
{
    enum Lesson { TianDiRen, Yi, QiuTian, Chuan };

    explicit DictationShell(int book = 1)
    {
        writeDictationData(dir.path());
        // Precise, so that a kept countdown can be told from a restarted one.
        d().tim_tx.setTimerType(Qt::PreciseTimer);
        d().Timer4.setTimerType(Qt::PreciseTimer);
        window->show();
        chooseGrade(book);
        // The comprehensive-test menu is built now rather than inside a later modal loop.
        startSequence(*window).tim_menu.stop();
        startSequence(*window).buildPaperMenu();
        dialogs.shown.clear();
    }

    Tfrm_Main &w() { return *window; }
    Dictation &d() { return *dynamic_cast<Dictation *>(wordModes(*window)->dictation); }
    Tfrm_wnnx_list &list() { return *d().wnnxList(); }

    QModelIndex lesson(Lesson which) const
    {
        const QModelIndex book = window->catalogue().index(0, 0);
        const int unit = which == QiuTian || which == Chuan ? 2 : 1;
        const int row = which == Yi || which == Chuan ? 1 : 0;
        return window->catalogue().index(row, 0, window->catalogue().index(unit, 0, book));
    }

    // Chooses the lesson and presses " 我念你写 ".
    void enter(Lesson which)
    {
        ui(*window).tv_mulu->setCurrentIndex(lesson(which));
        ui(*window).TB_listenAndWrite->setChecked(true);
        window->TB_listenAndWriteClick();
    }

    QString soundPath(const QString &name) const { return dir.path() + QStringLiteral("/Data/rj/sound/") + name + QStringLiteral(".mp3"); }

    // Marks the word channel so that "nothing was asked to play" shows.
    void markSound() { window->services()->wordSound.open(QStringLiteral("(nothing played)")); }
    QString played() const
    {
        const QString source = window->services()->wordSound.currentSource();
        return source == QStringLiteral("(nothing played)") ? QString() : source;
    }

    void fire(QTimer &timer) { QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection); }
    void speaker(const QString &command) { Q_EMIT d().flash_laba->FSCommand(command, QString()); }
};

// Watches the word-list window: each time it shows, runs `whileShown` inside
// its modal loop, notes what the grid holds and closes it.
class ListWatcher final : public QObject
{
public:
    explicit ListWatcher(Tfrm_wnnx_list &list, std::function<void(Tfrm_wnnx_list &)> whileShown = {})
        : m_list(list)
        , m_whileShown(std::move(whileShown))
    {
        list.installEventFilter(this);
    }

    int shows = 0;
    bool wasModal = false;
    QStringList cells; // row by row, empty cells included
    int columns = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++shows;
            QMetaObject::invokeMethod(
                &m_list,
                [this] {
                    wasModal = QApplication::activeModalWidget() == &m_list;
                    columns = m_list.GridChar->columnCount();
                    cells.clear();
                    for (int r = 0; r < m_list.GridChar->rowCount(); ++r) {
                        for (int c = 0; c < columns; ++c) {
                            const QTableWidgetItem *item = m_list.GridChar->item(r, c);
                            cells.append(item ? item->text() : QString());
                        }
                    }
                    if (m_whileShown)
                        m_whileShown(m_list);
                    m_list.reject();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Tfrm_wnnx_list &m_list;
    std::function<void(Tfrm_wnnx_list &)> m_whileShown;
};
