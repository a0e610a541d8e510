// Where the platform code's messages go. The platform layer knows no log file of its own: the
// engine's log registers itself as the sink, and until it does the lines go to stderr.
#pragma once

// pfnSink receives every line, without a line end; null sends lines to stderr again.
void PLATFORM_LOG___SetSink(void (*pfnSink)(const char* szLine));
void PLATFORM_LOG___Print(const char* szLine);
// printf-style; the line is bounded to 1024 characters.
void PLATFORM_LOG___Printf(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));
