// The shared side of the two language-choice targets: the seven language files, each a single
// text naming its language, in "lang/" of the temporary folder (which is also the data folder,
// and the working folder while a choice is read), and the check after a choice file was read: whatever the file held, the
// game runs in one of the seven languages, with that language's code page and its own texts.
#pragma once
#include "fuzz/fuzz_harness.h"

#include "data/localization.h"

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

inline tFuzzBytes LANG_CHOICE_FUZZ___Utf16(const std::string& sText)
{
    tFuzzBytes out;
    for (char c : sText)
    {
        out.push_back(static_cast<uint8_t>(c));
        out.push_back(0);
    }
    return out;
}

inline void LANG_CHOICE_FUZZ___Setup()
{
    const std::string sLang = std::string(FUZZ_HARNESS___TempFolder()) + "/lang";
    mkdir(sLang.c_str(), 0755);
    for (int i = 0; i < LANGUAGE_COUNT; i++)
    {
        const tFuzzBytes file = LANG_CHOICE_FUZZ___Utf16(std::string("\r\n####id which\r\n%%%txt ") +
                                                         LOCALIZATION___LanguageLabel(i) + "\r\n");
        FUZZ_HARNESS___WriteTempFile((std::string("lang/") + LOCALIZATION___LanguageFile(i)).c_str(), file.data(),
                                     file.size());
    }
    LOCALIZATION___Init();
}

// The seeds: every language's file name alone and as the game writes it (with CR LF), and a few
// near misses (capitals, a path, text after a NUL, nothing).
inline void LANG_CHOICE_FUZZ___WriteSeeds()
{
    std::vector<std::string> seeds;
    for (int i = 0; i < LANGUAGE_COUNT; i++)
    {
        seeds.push_back(LOCALIZATION___LanguageFile(i));
        seeds.push_back(seeds.back() + "\r\n");
    }
    for (const std::string& s : {std::string("UNICODE_FRENCH.TXT\r\n"), std::string("../lang/unicode_polish.txt\n"),
                                 std::string("unicode_german.txt\0junk", 23), std::string("lang/unicode_spanish.txt"),
                                 std::string()})
        seeds.push_back(s);
    for (size_t i = 0; i < seeds.size(); i++)
        FUZZ_HARNESS___AddSeed(("choice_" + std::to_string(i)).c_str(), tFuzzBytes(seeds[i].begin(), seeds[i].end()));
}

// Writes the input as the choice file, chooses the language, checks the outcome and removes it.
inline void LANG_CHOICE_FUZZ___Run(const char* szChoiceFile, const uint8_t* pData, size_t uiSize, bool bFixes)
{
    const std::string sPath = FUZZ_HARNESS___WriteTempFile(szChoiceFile, pData, uiSize);
    bDisableLanguageChange = false;
    // The game reads these files from its working folder; libFuzzer's own paths (the corpus) may
    // be relative to the real one, so the temporary folder is the working folder only meanwhile.
    char szCwd[4096];
    if (!getcwd(szCwd, sizeof(szCwd)) || chdir(FUZZ_HARNESS___TempFolder()) != 0)
        FUZZ_HARNESS___Fail("cannot enter the temporary folder");
    LOCALIZATION___LoadActiveLanguage();
    if (chdir(szCwd) != 0)
        FUZZ_HARNESS___Fail("cannot go back to the working folder");
    const char* szLabel = LOCALIZATION___LanguageLabel(iActiveLanguage);
    if (!szLabel)
        FUZZ_HARNESS___Fail("the chosen language is none of the seven");
    if (iActiveWindowsCodePage != LOCALIZATION___LanguageCodePage(iActiveLanguage))
        FUZZ_HARNESS___Fail("the code page is not the chosen language's");
    if (strcmp(LOCALIZATION___GetText("which"), szLabel) != 0)
        FUZZ_HARNESS___Fail("the texts loaded are not the chosen language's");
    if (bDisableLanguageChange != bFixes)
        FUZZ_HARNESS___Fail("the language menu is offered or hidden against the choice file");
    unlink(sPath.c_str());
    LOCALIZATION___ClearAllTexts();
    bDisableLanguageChange = false;
}
