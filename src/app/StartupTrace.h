#pragma once
// With CHENDU_STARTUP_TRACE set, the start prints how long each of its steps
// took (milliseconds since main()) on the error output, for measuring.

void startupTraceBegin();
void startupMark(const char *step);
