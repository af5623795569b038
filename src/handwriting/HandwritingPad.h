#pragma once
// The handwriting pad: a separate program with which the child writes
// characters with the mouse for the tests. The program only starts it and asks
// it to quit; "is the pad open" means "the pad this program started is running".

#include <QObject>
#include <QStringList>

class QProcess;

class HandwritingPad final : public QObject
{
    Q_OBJECT

public:
    // `program` and `arguments` come from the installation (the data directory
    // or the settings file), never from content.
    HandwritingPad(QString program, QStringList arguments, QObject *parent = nullptr);
    ~HandwritingPad() override;

    // The pad of a data directory: the command of "SoftBoot"/"HandWriteCommand"
    // when set (split like a command line, run without a shell), else the
    // resolved "Data\hand\HandWrite.exe".
    static std::pair<QString, QStringList> command(const QString &handWriteCommand, const QString &defaultProgram);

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
    QString m_program;
    QStringList m_arguments;
    QProcess *m_process = nullptr;
};
