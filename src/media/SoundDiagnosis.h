#pragma once
// Why the program may stay silent on this machine, found once after start and
// said in one line for the status bar: no sound output at all (no sound
// server), or MP3 that cannot be decoded (a decoder plugin missing), or the
// program's own sound module missing (a broken install). The line names the
// Debian packages to install, and is empty when all is well.
//
// The checks run after start() has returned, while the program goes on:
// finished() follows once, with the line. A decoder that neither decodes nor
// fails within the time limit is not reported: a slow first start of the
// media framework is no reason to send a family off installing packages.

#include "SoundEngine.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

class SoundDiagnosis : public QObject
{
    Q_OBJECT

public:
    // What is examined. The program uses the defaults; a test says there is
    // no output, or hands in a file that does not decode.
    struct Probes
    {
        std::function<bool()> hasOutput; // empty: whether the system has an output
        QString mp3;                     // empty: a tiny MP3 built into the program
        int timeoutMs = 30000;
    };

    explicit SoundDiagnosis(QObject *parent = nullptr);
    explicit SoundDiagnosis(Probes probes, QObject *parent = nullptr);
    ~SoundDiagnosis() override;

    // Starts the checks; later calls do nothing.
    void start();
    bool isDone() const { return m_done; }
    // The line finished() gave; empty before it and when all is well.
    QString message() const { return m_message; }

Q_SIGNALS:
    void finished(const QString &message);

private:
    void check();
    void decoded(bool ok);
    void finish();

    Probes m_probes;
    std::unique_ptr<SoundEngine::Check> m_check;
    QTimer *m_timeout = nullptr;
    bool m_started = false;
    bool m_done = false;
    bool m_hasModule = true;
    bool m_hasOutput = true;
    bool m_decodesMp3 = true;
    QString m_message;
};
