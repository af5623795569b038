#pragma once
// The handwriting pad with which the child writes characters with the mouse
// for the tests. Where a pad program is installed (configured, or
// "Data\hand\HandWrite.exe"), the program only starts it and asks it to quit,
// and "is the pad open" means "the pad this program started is running".
// Where there is none, the program's own pad window stands in for it.

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

// The program's own pad, as the launcher sees it: a window that opens,
// closes, and may be closed by the child.
class BuiltInPad
{
public:
    virtual ~BuiltInPad() = default;
    // Shows the pad; false when it cannot work (no recognition model).
    virtual bool openPad() = 0;
    virtual void closePad() = 0;
    virtual bool isPadOpen() const = 0;
};

class HandwritingPad final : public QObject
{
    Q_OBJECT

public:
    using BuiltInPadFactory = std::function<std::unique_ptr<BuiltInPad>()>;

    // `program` and `arguments` come from the installation (the data directory
    // or the settings file), never from content. No program: no pad program
    // is installed.
    HandwritingPad(QString program, QStringList arguments, QObject *parent = nullptr);
    ~HandwritingPad() override;

    // The pad of a data directory: the command of "SoftBoot"/"HandWriteCommand"
    // when set (split like a command line, run without a shell), else the
    // resolved "Data\hand\HandWrite.exe" when that file is there, else none.
    static std::pair<QString, QStringList> command(const QString &handWriteCommand, const QString &defaultProgram);

    // The pad window used when there is no pad program; made on the first
    // start and kept for the run.
    void setBuiltInPad(BuiltInPadFactory factory);
    bool usesBuiltInPad() const { return m_program.isEmpty() && bool(m_builtInFactory); }

    // Starts the pad; false when it cannot be started. Starting an open pad
    // does nothing and succeeds.
    bool start();
    // Asks the pad to quit (a terminate request); harmless when it is closed.
    void close();
    // Closes an open pad, else starts it.
    void toggle();
    bool isRunning() const;

    const QString &program() const { return m_program; }

private:
    bool startProgram();

    QString m_program;
    QStringList m_arguments;
    QProcess *m_process = nullptr;
    BuiltInPadFactory m_builtInFactory;
    std::unique_ptr<BuiltInPad> m_builtIn;
};
