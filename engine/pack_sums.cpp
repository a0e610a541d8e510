// The checksum table beside the packs: the hash, the line format, and the strict reader.
#include "engine/pack_sums.h"

#include "engine/console.h"
#include "engine/pack_limits.h"

#include <climits>
#include <cstdio>
#include <cstring>

const char* const PACK_SUMS_FILE_NAME = "data_sums.txt";

namespace {
// FNV-1a's 64-bit offset basis and prime; the fold after each multiply carries the high bits,
// which a multiply never moves down, back into the low ones.
const uint64_t HASH_SEED = 0xcbf29ce484222325ull;
const uint64_t HASH_PRIME = 0x100000001b3ull;
const int HASH_LANES = 4;
const int HASH_DIGITS = 16;
const int SIZE_DIGITS_MAX = 10;
// Packs whose lines are held at once: the game loads one or two at a time.
const int HELD_PACKS = 4;

struct strPackSum
{
    char szName[FILE_SYSTEM_NAME_SIZE];
    int iSize;
    uint64_t uiHash;
};

struct strHeldSums
{
    int iHandle; // -1 when free
    int iCount;
    strPackSum Files[PACK_SUMS_MAX_FILES];
};

strHeldSums g_Held[HELD_PACKS];
int g_iNextHandle = 1; // held slots start zeroed: handle 0 is never given out

uint64_t Mix(uint64_t h, uint64_t w)
{
    h = (h ^ w) * HASH_PRIME;
    return h ^ (h >> 32);
}

// Words are read little-endian whatever the machine, so the table means the same everywhere.
uint64_t LoadTail(const unsigned char* p, int n)
{
    uint64_t w = 0;
    for (int i = n - 1; i >= 0; i--)
        w = (w << 8) | p[i];
    return w;
}

uint64_t LoadWord(const unsigned char* p)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint64_t w;
    memcpy(&w, p, sizeof(w)); // one load where the machine's order is already the table's
    return w;
#else
    return LoadTail(p, 8);
#endif
}

void LogTableFault(const char* szTable, const char* szWhy, int iLine)
{
    Console.Print(" ");
    Console.Print("ERROR in rFileSystem(): the checksum table is missing or damaged, no file of the packs is trusted!");
    Console.Printf("table: %s", szTable);
    if (iLine > 0)
        Console.Printf("line %d: %s", iLine, szWhy);
    else
        Console.Print(szWhy);
    Console.Print(" ");
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// A run of characters up to the next space; false when empty or longer than iMax.
bool TakeField(const char** pp, const char* pEnd, char* szOut, int iMax)
{
    const char* p = *pp;
    int n = 0;
    while (p + n < pEnd && p[n] != ' ')
        n++;
    if (n == 0 || n > iMax || p + n >= pEnd)
        return false;
    memcpy(szOut, p, (size_t)n);
    szOut[n] = 0;
    *pp = p + n + 1;
    return true;
}

bool ParseSize(const char* sz, int* piSize)
{
    long long v = 0;
    for (const char* p = sz; *p; p++)
    {
        if (*p < '0' || *p > '9')
            return false;
        v = v * 10 + (*p - '0');
    }
    if (strlen(sz) > (size_t)SIZE_DIGITS_MAX || v < 1 || v > INT_MAX)
        return false;
    *piSize = (int)v;
    return true;
}

bool ParseHash(const char* sz, uint64_t* puiHash)
{
    if (strlen(sz) != (size_t)HASH_DIGITS)
        return false;
    uint64_t v = 0;
    for (const char* p = sz; *p; p++)
    {
        if (!IsHexDigit(*p))
            return false;
        v = (v << 4) | (uint64_t)(*p <= '9' ? *p - '0' : *p - 'a' + 10);
    }
    *puiHash = v;
    return true;
}

// One line without its newline: its pack and file, or the reason it is malformed.
const char* ParseLine(const char* p, const char* pEnd, char* szPack, strPackSum* pOut)
{
    char szSize[SIZE_DIGITS_MAX + 2], szHash[HASH_DIGITS + 2];
    if (!TakeField(&p, pEnd, szPack, FILE_SYSTEM_PACK_NAME_SIZE - 1) ||
        !TakeField(&p, pEnd, szSize, SIZE_DIGITS_MAX + 1) || !TakeField(&p, pEnd, szHash, HASH_DIGITS + 1))
        return "a line has too few fields or an overlong one";
    if (!ParseSize(szSize, &pOut->iSize))
        return "a size is not a number from 1 up";
    if (!ParseHash(szHash, &pOut->uiHash))
        return "a hash is not 16 lower-case hex digits";
    const int iNameLen = (int)(pEnd - p);
    if (iNameLen < 1 || iNameLen >= FILE_SYSTEM_NAME_SIZE)
        return "a file name is empty or too long";
    for (const char* q = p; q < pEnd; q++)
        if ((unsigned char)*q < ' ')
            return "a file name holds a control character";
    memcpy(pOut->szName, p, (size_t)iNameLen);
    pOut->szName[iNameLen] = 0;
    return nullptr;
}

// Keeps the lines of szPackName; false (logged) at the first malformed line.
bool ParseTable(const char* pText, int n, const char* szTable, const char* szPackName, strHeldSums* pHeld)
{
    if (n < 1 || pText[n - 1] != '\n')
    {
        LogTableFault(szTable, "it is empty or its last line is cut off", 0);
        return false;
    }
    int iLine = 0;
    for (const char* p = pText; p < pText + n;)
    {
        const char* pEnd = static_cast<const char*>(memchr(p, '\n', (size_t)(pText + n - p)));
        iLine++;
        if (*p != '#')
        {
            char szPack[FILE_SYSTEM_PACK_NAME_SIZE];
            strPackSum sum;
            const char* szWhy = ParseLine(p, pEnd, szPack, &sum);
            if (!szWhy && strcmp(szPack, szPackName) == 0 && pHeld->iCount >= PACK_SUMS_MAX_FILES)
                szWhy = "it lists too many files for one pack";
            if (szWhy)
            {
                LogTableFault(szTable, szWhy, iLine);
                return false;
            }
            if (strcmp(szPack, szPackName) == 0)
                pHeld->Files[pHeld->iCount++] = sum;
        }
        p = pEnd + 1;
    }
    return true;
}
} // namespace

uint64_t PACK_SUMS___Hash(const unsigned char* p, int n)
{
    if (!p || n < 1)
        return HASH_SEED;
    // Four lanes take every fourth word, so four multiplies run side by side instead of waiting
    // on one another; each lane is still a chain of bijections, and so is their combination.
    uint64_t lanes[HASH_LANES];
    for (int k = 0; k < HASH_LANES; k++)
        lanes[k] = Mix(HASH_SEED, (uint64_t)n + (uint64_t)k);
    const int iBlocks = n / (8 * HASH_LANES);
    for (int i = 0; i < iBlocks; i++)
        for (int k = 0; k < HASH_LANES; k++)
            lanes[k] = Mix(lanes[k], LoadWord(p + 8 * (HASH_LANES * i + k)));
    uint64_t h = lanes[0];
    for (int k = 1; k < HASH_LANES; k++)
        h = Mix(h, lanes[k]);
    int iDone = iBlocks * 8 * HASH_LANES;
    for (; iDone + 8 <= n; iDone += 8)
        h = Mix(h, LoadWord(p + iDone));
    if (iDone < n)
        h = Mix(h, LoadTail(p + iDone, n - iDone));
    return Mix(h, h >> 29);
}

bool PACK_SUMS___FormatLine(char* szOut, size_t uiSize, const char* szPack, const char* szName, int iSize,
                            uint64_t uiHash)
{
    int n = snprintf(szOut, uiSize, "%s %d %016llx %s\n", szPack, iSize, (unsigned long long)uiHash, szName);
    return n > 0 && (size_t)n < uiSize;
}

const char* PACK_SUMS___PackName(const char* szPackPath)
{
    const char* p = strrchr(szPackPath, '/');
    return p ? p + 1 : szPackPath;
}

void PACK_SUMS___TablePath(const char* szPackPath, char* szOut, size_t uiSize)
{
    const char* szName = PACK_SUMS___PackName(szPackPath);
    snprintf(szOut, uiSize, "%.*s%s", (int)(szName - szPackPath), szPackPath, PACK_SUMS_FILE_NAME);
}

int PACK_SUMS___Load(const char* szPackPath, const char* pText, int iSize)
{
    if (!szPackPath)
        return -1;
    char szTable[FILE_SYSTEM_NAME_SIZE + FILE_SYSTEM_PACK_NAME_SIZE];
    PACK_SUMS___TablePath(szPackPath, szTable, sizeof(szTable));
    if (iSize < 1 || iSize > PACK_SUMS_MAX_BYTES)
    {
        LogTableFault(szTable, iSize < 1 ? "it is missing or empty" : "it is too large", 0);
        return -1;
    }
    if (!pText)
        LogTableFault(szTable, "it cannot be read", 0);
    const int iHandle = g_iNextHandle;
    g_iNextHandle = g_iNextHandle == INT_MAX ? 1 : g_iNextHandle + 1;
    strHeldSums& held = g_Held[iHandle % HELD_PACKS];
    held.iHandle = -1;
    held.iCount = 0;
    if (pText && ParseTable(pText, iSize, szTable, PACK_SUMS___PackName(szPackPath), &held))
        held.iHandle = iHandle;
    return held.iHandle;
}

bool PACK_SUMS___Find(int iHandle, const char* szName, int iSize, uint64_t* puiHash)
{
    if (iHandle < 0 || !szName)
        return false;
    const strHeldSums& held = g_Held[iHandle % HELD_PACKS];
    if (held.iHandle != iHandle)
        return false;
    for (int i = 0; i < held.iCount; i++)
        if (held.Files[i].iSize == iSize && strcmp(held.Files[i].szName, szName) == 0)
        {
            *puiHash = held.Files[i].uiHash;
            return true;
        }
    return false;
}
