// The window's place between runs: "window.cfg" in the data folder.
#include "engine/window_place.h"

#include "engine/console.h"
#include "engine/engine.h"
#include "platform/data_files.h"
#include "platform/regular_file.h"

#include <cstdio>

namespace {
const char* const WINDOW_PLACE_FILE = "window.cfg";
// A place is a short line; anything longer is not one, and is not read whole.
const size_t MAX_FILE_SIZE = 64;
// Sizes may be 1..16384 and edges -65536..65536. ReadNumber checks the limit after every digit, so
// a long of any size stays far from overflow.
const long MAX_SIZE = 16384;
const long MAX_EDGE = 65536;
const int NUMBERS = 4;

// This is false when the data folder is not known yet or the joined path was cut short. A snprintf
// result equal to or larger than uiSize means it did not fit.
bool FilePath(char* szOut, size_t uiSize)
{
    if (g_szAppDataPath[0] == 0)
        return false;
    const int n = snprintf(szOut, uiSize, "%s/%s", g_szAppDataPath, WINDOW_PLACE_FILE);
    return n > 0 && static_cast<size_t>(n) < uiSize;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(const char* p, const char* pEnd)
{
    // The text may end right after the last number, or after one "\n", or after one "\r\n". A
    // trailing blank, a second line or any other byte after the numbers makes the file not a
    // place.
    return p == pEnd || (*p == '\n' && p + 1 == pEnd) || (*p == '\r' && p + 2 == pEnd && p[1] == '\n');
}

// One number at p (an optional minus, then digits) within +-lLimit; p moves past it.
bool ReadNumber(const char** p, const char* pEnd, long lLimit, long* pOut)
{
    const char* q = *p;
    const bool bNegative = q < pEnd && *q == '-';
    if (bNegative)
        q++;
    long lValue = 0;
    const char* pDigits = q;
    for (; q < pEnd && *q >= '0' && *q <= '9'; q++)
    {
        lValue = lValue * 10 + (*q - '0');
        // Stopping as soon as the limit is passed keeps lValue at or below lLimit * 10 + 9. For
        // example, "65537" fails at its fifth digit when it is an edge.
        if (lValue > lLimit)
            return false;
    }
    // A lone "-" or a non-digit gives no digits. The result is false, and *p stays where it was.
    if (q == pDigits)
        return false;
    *pOut = bNegative ? -lValue : lValue;
    *p = q;
    return true;
}
} // namespace

bool WINDOW_PLACE___Parse(const char* pText, size_t uiSize, strWindowPlace* pOut)
{
    if (!pText || !pOut)
        return false;
    const char* p = pText;
    const char* pEnd = pText + uiSize;
    long tValues[NUMBERS];
    for (int i = 0; i < NUMBERS; i++)
    {
        // Each number after the first needs at least one blank before it. Blanks before the first
        // number are skipped by the loop below, so "  1 2 3 4" still parses.
        if (i > 0 && (p == pEnd || !IsBlank(*p)))
            return false;
        while (p < pEnd && IsBlank(*p))
            p++;
        if (!ReadNumber(&p, pEnd, i < 2 ? MAX_EDGE : MAX_SIZE, &tValues[i]))
            return false;
    }
    // ReadNumber lets sizes through as low as -16384, so zero and negative widths and heights are
    // refused here. Edges may stay negative.
    if (!IsLineEnd(p, pEnd) || tValues[2] < 1 || tValues[3] < 1)
        return false;
    pOut->iX = static_cast<int32_t>(tValues[0]);
    pOut->iY = static_cast<int32_t>(tValues[1]);
    pOut->iW = static_cast<int32_t>(tValues[2]);
    pOut->iH = static_cast<int32_t>(tValues[3]);
    return true;
}

bool WINDOW_PLACE___Load(strWindowPlace* pOut)
{
    char szPath[ENGINE_PATH_SIZE + 16];
    if (!pOut || !FilePath(szPath, sizeof(szPath)))
        return false;
    FILE* f = PLATFORM_REGULAR_FILE___Open(szPath);
    if (!f)
        return false;
    char szText[MAX_FILE_SIZE + 1];
    // This reads one byte more than a place may hold. A longer file then shows as uiRead >
    // MAX_FILE_SIZE and is refused without reading the rest of it.
    const size_t uiRead = fread(szText, 1, sizeof(szText), f);
    fclose(f);
    if (uiRead <= MAX_FILE_SIZE && WINDOW_PLACE___Parse(szText, uiRead, pOut))
        return true;
    Console.Printf("ERROR in WINDOW_PLACE___Load(): %s is not a window place, the window opens in the middle", szPath);
    return false;
}

bool WINDOW_PLACE___Store(const strWindowPlace& place)
{
    char szPath[ENGINE_PATH_SIZE + 16];
    if (!FilePath(szPath, sizeof(szPath)))
        return false;
    char szText[MAX_FILE_SIZE];
    // This writes the same form Parse reads, so a stored place within the limits loads back
    // unchanged.
    const int n = snprintf(szText, sizeof(szText), "%d %d %d %d\n", place.iX, place.iY, place.iW, place.iH);
    if (n > 0 && static_cast<size_t>(n) < sizeof(szText) && PLATFORM_DATA_FILES___Write(szPath, szText, static_cast<size_t>(n)))
        return true;
    Console.Printf("ERROR in WINDOW_PLACE___Store(): %s could not be written", szPath);
    return false;
}
