#include "app/StartupTrace.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <cstdio>

namespace {

QElapsedTimer &startClock()
{
    static QElapsedTimer timer;
    return timer;
}

bool enabled()
{
    static const bool on = qEnvironmentVariableIsSet("CHENDU_STARTUP_TRACE");
    return on;
}

} // namespace

void startupTraceBegin()
{
    startClock().start();
}

void startupMark(const char *step)
{
    if (!enabled() || !startClock().isValid())
        return;
    std::fprintf(stderr, "startup: %7.2f ms  %s\n", double(startClock().nsecsElapsed()) / 1e6, step);
}
