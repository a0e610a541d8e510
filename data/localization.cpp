// Code-page conversion for the two font sets, over the shared code-page table the fonts are
// drawn from.
#include "data/localization.h"

#include "engine/console.h"

int iActiveWindowsCodePage = CODE_PAGE_1252;

namespace {
// The byte of code page 1250 that stands for the letter, or -1.
int FindIn1250(int iUnicode)
{
    for (int iByte = 0x80; iByte <= 0xFF; iByte++)
        if (CODE_PAGES___ToUnicode(CODE_PAGE_1250, iByte) == static_cast<uint32_t>(iUnicode))
            return iByte;
    return -1;
}

int Unknown(int iUnicode)
{
    Console.Print(" ");
    Console.Print("ERROR in UnicodeToCodePage(): unknown unicode_sign ?");
    Console.Printf("unicode_sign: %d", iUnicode);
    Console.Print(" ");
    return UNKNOWN_CHARACTER;
}
} // namespace

int UnicodeToCodePage(int iCodePage, int iUnicode)
{
    if (iUnicode >= 0 && iUnicode <= 127)
        return iUnicode;
    if (iCodePage == CODE_PAGE_1252)
    {
        // C1 control characters borrow the row of the Latin-1 signs above them.
        if (iUnicode >= 128 && iUnicode <= 159)
            return iUnicode + 32;
        if (iUnicode >= 160 && iUnicode <= 255)
            return iUnicode;
        return Unknown(iUnicode);
    }
    if (iCodePage == CODE_PAGE_1250)
    {
        int iByte = FindIn1250(iUnicode);
        return iByte >= 0 ? iByte : Unknown(iUnicode);
    }
    return Unknown(iUnicode);
}

const char* LOCALIZATION___GetText(const char*)
{
    return "ERROR: Localizations not initted!";
}
