// The log file. Lines are appended with CR LF and the file is reopened per line on purpose:
// a crash never loses what was written before it.
#include "engine/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

CConsole Console;

CConsole::CConsole()
{
    snprintf(szDirectory, sizeof(szDirectory), ".");
}

void CConsole::SetDirectoryForRaportFile(const char* szDir)
{
    if (!szDir)
        return;
    snprintf(szDirectory, sizeof(szDirectory), "%s", szDir);
}

static void BuildRaportPath(const char* szDir, char* szOut, size_t uiSize)
{
    snprintf(szOut, uiSize, "%s/raport.txt", szDir);
}

void CConsole::Print(const char* szText)
{
    if (!szText)
        return;
    char szPath[300];
    BuildRaportPath(szDirectory, szPath, sizeof(szPath));
    FILE* f = fopen(szPath, "ab");
    if (!f)
        return;
    size_t uiLen = strlen(szText);
    if (uiLen > 0)
        fwrite(szText, 1, uiLen, f);
    static const char CRLF[2] = {13, 10};
    fwrite(CRLF, 1, 2, f);
    fclose(f);
}

void CConsole::Printf(const char* szFormat, ...)
{
    char szLine[1024];
    va_list args;
    va_start(args, szFormat);
    vsnprintf(szLine, sizeof(szLine), szFormat, args);
    va_end(args);
    Print(szLine);
}

void CConsole::DeleteRaportFile()
{
    char szPath[300];
    BuildRaportPath(szDirectory, szPath, sizeof(szPath));
    remove(szPath);
}

void CConsole::FlushRepeatCounts()
{
}
