// The log file. Lines are appended with CR LF and the file is reopened per line on purpose:
// a crash never loses what was written before it.
// An error that repeats frame after frame would fill the disk: once the same error line has
// been written in REPEAT_FREE_FRAMES different frames, later copies of that line are held back
// and only counted; the counts are written once a second and at exit. Only the repeated line
// itself is held back: every other line (details, blank lines, other messages) is written as it
// comes, and so are lines repeated within one frame (a batch of load errors).
#include "engine/console.h"

#include "engine/engine.h"
#include "platform/data_files.h"
#include "platform/platform_log.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

CConsole Console;

namespace {
const int REPEAT_FREE_FRAMES = 10;
const int REPEAT_TABLE_SIZE = 64;
const int REPEAT_TEXT_SIZE = 200;

struct strRepeatedLine
{
    uint32_t uiHash;
    uint32_t uiLastFrame; // frame of the last copy seen
    int iFrames;          // different frames in which the line was written
    int iHeld;            // copies held back since the last count
    char szText[REPEAT_TEXT_SIZE];
};

strRepeatedLine g_Repeats[REPEAT_TABLE_SIZE];
int g_iRepeats = 0;

uint32_t HashText(const char* sz)
{
    uint32_t h = 2166136261u;
    for (; *sz; sz++)
        h = (h ^ static_cast<unsigned char>(*sz)) * 16777619u;
    return h;
}

bool IsErrorLine(const char* sz)
{
    return strstr(sz, "ERROR") != nullptr;
}

strRepeatedLine* FindOrAddRepeat(const char* szText)
{
    uint32_t h = HashText(szText);
    for (int i = 0; i < g_iRepeats; i++)
        if (g_Repeats[i].uiHash == h && strncmp(g_Repeats[i].szText, szText, REPEAT_TEXT_SIZE - 1) == 0)
            return &g_Repeats[i];
    if (g_iRepeats == REPEAT_TABLE_SIZE)
        return nullptr; // table full: such lines are simply written
    strRepeatedLine& r = g_Repeats[g_iRepeats++];
    r.uiHash = h;
    r.uiLastFrame = GameState.iIteration;
    r.iFrames = 0;
    r.iHeld = 0;
    snprintf(r.szText, sizeof(r.szText), "%s", szText);
    return &r;
}

// True when this copy of an error line is to be held back.
bool HoldErrorLine(const char* szText)
{
    strRepeatedLine* r = FindOrAddRepeat(szText);
    if (!r)
        return false;
    bool bNewFrame = r->iFrames == 0 || r->uiLastFrame != GameState.iIteration;
    r->uiLastFrame = GameState.iIteration;
    if (bNewFrame && r->iFrames <= REPEAT_FREE_FRAMES)
        r->iFrames++;
    if (r->iFrames <= REPEAT_FREE_FRAMES)
        return false;
    r->iHeld++;
    return true;
}

void PrintPlatformLine(const char* szLine)
{
    Console.Print(szLine);
}
} // namespace

CConsole::CConsole()
{
    snprintf(szDirectory, sizeof(szDirectory), ".");
    // The platform layer cannot include the log; from now on its messages come here.
    PLATFORM_LOG___SetSink(PrintPlatformLine);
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
    if (IsErrorLine(szText) && HoldErrorLine(szText))
        return;
    WriteLine(szText);
}

void CConsole::WriteLine(const char* szText)
{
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
    PLATFORM_DATA_FILES___Remove(szPath);
    ResetRepeatCounts();
}

void CConsole::FlushRepeatCounts()
{
    bool bAny = false;
    for (int i = 0; i < g_iRepeats; i++)
    {
        strRepeatedLine& r = g_Repeats[i];
        if (r.iHeld == 0)
            continue;
        char szLine[REPEAT_TEXT_SIZE + 64];
        snprintf(szLine, sizeof(szLine), "Repeated %d more times: %s", r.iHeld, r.szText);
        WriteLine(szLine);
        r.iHeld = 0;
        bAny = true;
    }
    if (bAny)
        WriteLine(" ");
}

void CConsole::ResetRepeatCounts()
{
    g_iRepeats = 0;
}
