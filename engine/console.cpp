// The log file. Lines are appended with CR LF and the file is reopened per line on purpose:
// a crash never loses what was written before it. A line the file does not take (a full disk, a
// folder that went away) goes to stderr instead, announced once, so it is never lost unseen.
// An error that repeats would fill the disk, so repeats are held back and only counted, and
// the counts are written once a second, at the next frame and at exit:
// - within one frame, an error line already written in that frame is held back, together with
//   those of its detail lines that repeat too and the blank lines around it (a flood of the same
//   block in one loop becomes one block and a count); new details are still written;
// - across frames, once the same error line has been written in REPEAT_FREE_FRAMES different
//   frames, later copies of that line alone are held back (its details are written as they
//   come).
// Lines that are not part of an error message are never held back.
#include "engine/console.h"

#include "engine/engine.h"
#include "platform/data_files.h"
#include "platform/display.h"
#include "platform/platform_log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

CConsole Console;

namespace {
const int REPEAT_FREE_FRAMES = 10;
const int REPEAT_TABLE_SIZE = 64;
const int REPEAT_TEXT_SIZE = 200;
const int FRAME_TABLE_SIZE = 256;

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

// A line written in the current frame, and its copies held back since.
struct strFrameLine
{
    uint32_t uiHash;
    int iHeld;
    char szText[REPEAT_TEXT_SIZE];
};

strFrameLine g_FrameLines[FRAME_TABLE_SIZE];
int g_iFrameLines = 0;
uint32_t g_uiFrame = 0;

// Where the last lines stand within an error message (a blank line, the error line, details).
enum eBlock
{
    BLOCK_NONE,          // not in an error message, or the details of one have ended
    BLOCK_WRITTEN_ERROR, // the details of an error line that was written
    BLOCK_HELD_ERROR     // the details of an error line that was held back
};
eBlock g_eBlock = BLOCK_NONE;
bool g_bLastWrittenBlank = false;
bool g_bOnStderr = false; // the file refused a line: lines go to stderr until it takes one again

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

bool IsBlankLine(const char* sz)
{
    return sz[0] == 0 || (sz[0] == ' ' && sz[1] == 0);
}

bool SameText(uint32_t uiHash, const char* szStored, const char* szText)
{
    return HashText(szText) == uiHash && strncmp(szStored, szText, REPEAT_TEXT_SIZE - 1) == 0;
}

// The entry of a line already written in this frame, or null.
strFrameLine* FindFrameLine(const char* szText)
{
    const uint32_t h = HashText(szText);
    for (int i = 0; i < g_iFrameLines; i++)
        if (SameText(h, g_FrameLines[i].szText, szText))
            return &g_FrameLines[i];
    return nullptr;
}

// Remembers a line written in this frame (a full table forgets it: it is then written again).
void AddFrameLine(const char* szText)
{
    if (g_iFrameLines == FRAME_TABLE_SIZE)
        return;
    strFrameLine& l = g_FrameLines[g_iFrameLines++];
    l.uiHash = HashText(szText);
    l.iHeld = 0;
    snprintf(l.szText, sizeof(l.szText), "%s", szText);
}

// True when a copy of a line written earlier in this frame is to be held back (and counted).
bool HoldWithinFrame(const char* szText)
{
    strFrameLine* l = FindFrameLine(szText);
    if (!l)
        return false;
    l->iHeld++;
    return true;
}

// True when this line is not to be written now; keeps the place within an error message.
bool HoldLine(const char* szText)
{
    if (IsBlankLine(szText))
    {
        if (g_eBlock == BLOCK_HELD_ERROR)
            return g_bLastWrittenBlank;
        g_eBlock = BLOCK_NONE;
        return false;
    }
    if (IsErrorLine(szText))
    {
        if (HoldWithinFrame(szText))
        {
            g_eBlock = BLOCK_HELD_ERROR;
            return true;
        }
        AddFrameLine(szText);
        if (HoldErrorLine(szText))
        {
            g_eBlock = BLOCK_NONE;
            return true;
        }
        g_eBlock = BLOCK_WRITTEN_ERROR;
        return false;
    }
    if (g_eBlock == BLOCK_NONE)
        return false;
    if (g_eBlock == BLOCK_HELD_ERROR && HoldWithinFrame(szText))
        return true;
    // A detail written: the rest of this message is written, and its copies can be held later.
    AddFrameLine(szText);
    g_eBlock = BLOCK_WRITTEN_ERROR;
    return false;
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
    if (GameState.iIteration != g_uiFrame)
    {
        FlushFrameCounts();
        g_uiFrame = GameState.iIteration;
    }
    if (HoldLine(szText))
        return;
    WriteLine(szText);
}

// Appends the line to the file; false when any of it did not get there.
static bool AppendToFile(const char* szPath, const char* szText)
{
    FILE* f = fopen(szPath, "ab");
    if (!f)
        return false;
    const size_t uiLen = strlen(szText);
    static const char CRLF[2] = {13, 10};
    bool bOk = fwrite(szText, 1, uiLen, f) == uiLen && fwrite(CRLF, 1, 2, f) == 2;
    bOk = fclose(f) == 0 && bOk; // a full disk often shows only when the buffer is written out
    return bOk;
}

void CConsole::WriteLine(const char* szText)
{
    g_bLastWrittenBlank = IsBlankLine(szText);
    char szPath[300];
    BuildRaportPath(szDirectory, szPath, sizeof(szPath));
    errno = 0;
    if (AppendToFile(szPath, szText))
    {
        g_bOnStderr = false;
        return;
    }
    const int iErrno = errno ? errno : EIO;
    if (!g_bOnStderr)
    {
        char szNotice[400];
        snprintf(szNotice, sizeof(szNotice), "the log %s cannot be written (%s); its lines follow here", szPath,
                 strerror(iErrno));
        PLATFORM_DISPLAY___PrintError(szNotice);
    }
    fprintf(stderr, "%s\n", szText);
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

void CConsole::FlushFrameCounts()
{
    bool bAny = false;
    for (int i = 0; i < g_iFrameLines; i++)
        bAny = WriteCount(g_FrameLines[i].iHeld, g_FrameLines[i].szText) || bAny;
    g_iFrameLines = 0;
    if (g_eBlock == BLOCK_HELD_ERROR)
        g_eBlock = BLOCK_NONE;
    if (bAny)
        WriteLine(" ");
}

bool CConsole::WriteCount(int iHeld, const char* szText)
{
    if (iHeld == 0)
        return false;
    char szLine[REPEAT_TEXT_SIZE + 64];
    snprintf(szLine, sizeof(szLine), "Repeated %d more times: %s", iHeld, szText);
    WriteLine(szLine);
    return true;
}

void CConsole::FlushRepeatCounts()
{
    FlushFrameCounts();
    bool bAny = false;
    for (int i = 0; i < g_iRepeats; i++)
    {
        strRepeatedLine& r = g_Repeats[i];
        bAny = WriteCount(r.iHeld, r.szText) || bAny;
        r.iHeld = 0;
    }
    if (bAny)
        WriteLine(" ");
}

void CConsole::ResetRepeatCounts()
{
    g_iRepeats = 0;
    g_iFrameLines = 0;
    g_eBlock = BLOCK_NONE;
    g_bLastWrittenBlank = false;
    g_bOnStderr = false;
}
