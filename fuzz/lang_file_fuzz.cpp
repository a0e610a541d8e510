// A language file read through the game's loader, in the code page the first input byte picks,
// then lookups of a known, a missing and an empty identifier.
#include "fuzz/fuzz_harness.h"

#include "data/localization.h"

#include <string>

namespace {
const char* const FUZZ_FILE_NAME = "unicode_fuzz.txt";

tFuzzBytes Utf16(const std::u16string& text)
{
    tFuzzBytes out;
    for (char16_t c : text)
    {
        out.push_back(c & 0xFF);
        out.push_back(c >> 8);
    }
    return out;
}
} // namespace

void FUZZ_TARGET___Setup() { LOCALIZATION___Init(); }

void FUZZ_TARGET___WriteSeeds()
{
    tFuzzBytes western = {0};
    tFuzzBytes file = Utf16(u"header\r\n####id back\r\n%%%txt Back\r\n####id l\r\n%%%txt \u00e9\u0142\r\n");
    western.insert(western.end(), file.begin(), file.end());
    FUZZ_HARNESS___AddSeed("western", western);
    tFuzzBytes central = western;
    central[0] = 1;
    FUZZ_HARNESS___AddSeed("central", central);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 1)
        return;
    iActiveWindowsCodePage = (pData[0] & 1) ? CODE_PAGE_1250 : CODE_PAGE_1252;
    std::string path = FUZZ_HARNESS___WriteTempFile(FUZZ_FILE_NAME, pData + 1, uiSize - 1);
    LOCALIZATION___Load(path.c_str());
    LOCALIZATION___GetText("back");
    LOCALIZATION___GetText("not_there");
    LOCALIZATION___GetText("");
    LOCALIZATION___ClearAllTexts();
}
