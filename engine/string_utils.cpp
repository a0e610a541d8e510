// Small text helpers shared by every module that compares file names, identifiers and keywords.
#include "engine/string_utils.h"

// Only A-Z are folded. Every other byte keeps its signed value, so bytes above 127 become negative
// and sort below every ASCII character.
static signed char LowerAscii(char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<signed char>(c - 'A' + 'a');
    return static_cast<signed char>(c);
}

int rStricmp(const char* a, const char* b)
{
    if (!a)
        return -1;
    if (!b)
        return 1;
    for (;; a++, b++)
    {
        signed char ca = LowerAscii(*a);
        signed char cb = LowerAscii(*b);
        if (ca < cb)
            return -1;
        if (ca > cb)
            return 1;
        // Here ca equals cb, so a zero means both texts ended at the same place after matching
        // throughout.
        if (ca == 0)
            return 0;
    }
}

int IleStringowWStringu(const char* szText, const char* szPattern)
{
    if (!szText || !szPattern || !szText[0] || !szPattern[0])
        return 0;
    int iCount = 0;
    int j = 0;
    for (const char* p = szText; *p; p++)
    {
        if (*p != szPattern[j])
        {
            j = 0;
            continue;
        }
        j++;
        // A complete match is counted and the pattern starts again at the next character, so
        // matches never overlap: "aaa" holds "aa" once.
        if (!szPattern[j])
        {
            iCount++;
            j = 0;
        }
    }
    return iCount;
}
