#pragma once
// Every message box, question, colour dialog and save dialog of the program goes
// through one Dialogs object, handed to the windows that need it. Production
// shows Qt dialogs with Chinese buttons; tests install a scripted one.
// Message texts keep the system's exact words; a "\r" in a text is a line break.

#include <QColor>
#include <QString>

class QWidget;

class Dialogs
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Dialogs() = default;

    virtual void message(QWidget *parent, const QString &caption, const QString &text, Icon icon) = 0;
    virtual Answer question(QWidget *parent, const QString &caption, const QString &text,
                            Icon icon = Icon::Question, Buttons buttons = Buttons::OkCancel) = 0;
    // An invalid colour when the child cancels.
    virtual QColor chooseColor(QWidget *parent, const QColor &initial) = 0;
    // An empty path when the child cancels. `filter` is written the system's
    // way, description and pattern separated by "|" ("WAV files|*.wav|All
    // files|*.*"). Replacing an existing file is for the caller to confirm.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    // The file to open, an empty path when the child cancels; `filter` as
    // for saveFileName.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;

    void information(QWidget *parent, const QString &caption, const QString &text)
    {
        message(parent, caption, text, Icon::Information);
    }
    void warning(QWidget *parent, const QString &caption, const QString &text)
    {
        message(parent, caption, text, Icon::Warning);
    }
    void error(QWidget *parent, const QString &caption, const QString &text)
    {
        message(parent, caption, text, Icon::Error);
    }

    // The text as shown: every "\r" (and "\r\n") becomes a line break.
    static QString displayText(const QString &text);
};

class QtDialogs final : public Dialogs
{
public:
    void message(QWidget *parent, const QString &caption, const QString &text, Icon icon) override;
    Answer question(QWidget *parent, const QString &caption, const QString &text, Icon icon,
                    Buttons buttons) override;
    QColor chooseColor(QWidget *parent, const QColor &initial) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
};
