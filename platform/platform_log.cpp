// Hands platform messages to the sink the engine registered, or to stderr before that.
#include "platform/platform_log.h"

#include <cstdarg>
#include <cstdio>

namespace {
void (*g_pfnSink)(const char*) = nullptr;
const int LINE_SIZE = 1024;
} // namespace

void PLATFORM_LOG___SetSink(void (*pfnSink)(const char* szLine))
{
    g_pfnSink = pfnSink;
}

void PLATFORM_LOG___Print(const char* szLine)
{
    if (!szLine)
        return;
    if (g_pfnSink)
        g_pfnSink(szLine);
    else
        fprintf(stderr, "%s\n", szLine);
}

void PLATFORM_LOG___Printf(const char* szFormat, ...)
{
    char szLine[LINE_SIZE];
    va_list args;
    va_start(args, szFormat);
    vsnprintf(szLine, sizeof(szLine), szFormat, args);
    va_end(args);
    PLATFORM_LOG___Print(szLine);
}
