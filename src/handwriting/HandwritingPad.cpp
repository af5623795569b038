#include "handwriting/HandwritingPad.h"

#include <QFileInfo>
#include <QProcess>

HandwritingPad::HandwritingPad(QString program, QStringList arguments, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
}

HandwritingPad::~HandwritingPad()
{
    close();
}

void HandwritingPad::setBuiltInPad(BuiltInPadFactory factory)
{
    m_builtInFactory = std::move(factory);
}

std::pair<QString, QStringList> HandwritingPad::command(const QString &handWriteCommand, const QString &defaultProgram)
{
    QStringList parts = QProcess::splitCommand(handWriteCommand);
    if (parts.isEmpty()) {
        if (!QFileInfo(defaultProgram).isFile())
            return {};
        return {defaultProgram, {}};
    }
    const QString program = parts.takeFirst();
    return {program, parts};
}

bool HandwritingPad::start()
{
    if (isRunning())
        return true;
    if (usesBuiltInPad()) {
        if (!m_builtIn)
            m_builtIn = m_builtInFactory();
        return m_builtIn && m_builtIn->openPad();
    }
    return startProgram();
}

bool HandwritingPad::startProgram()
{
    if (m_program.isEmpty())
        return false;
    if (!m_process) {
        m_process = new QProcess(this);
        m_process->setProcessChannelMode(QProcess::ForwardedChannels);
        m_process->setInputChannelMode(QProcess::ForwardedInputChannel);
    }
    m_process->setProgram(m_program);
    m_process->setArguments(m_arguments);
    m_process->start(QIODevice::NotOpen);
    return m_process->waitForStarted(5000);
}

void HandwritingPad::close()
{
    if (m_builtIn)
        m_builtIn->closePad();
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void HandwritingPad::toggle()
{
    if (isRunning())
        close();
    else
        start();
}

bool HandwritingPad::isRunning() const
{
    return (m_process && m_process->state() != QProcess::NotRunning) || (m_builtIn && m_builtIn->isPadOpen());
}
