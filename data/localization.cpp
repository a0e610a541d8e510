// The texts of the chosen language: language choice, the UTF-16LE line reader with its
// code-page conversion, the "####id" / "%%%txt" parser and the lookup by identifier.
#include "data/localization.h"

#include <cstring>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/string_utils.h"
#include "platform/data_files.h"
#include "platform/regular_file.h"

strLocalizationText LocalizationTexts[MAX_LOCALIZATION_TEXTS];
int iActiveLanguage = LANGUAGE_ENGLISH;
int iActiveWindowsCodePage = CODE_PAGE_1252;
bool bDisableLanguageChange = false;
bool TEXTFILES___bUnicodeInput = true;

namespace
{
bool bInitted = false;
const char* const szErrorNotFound = "ERROR: Text not found!";
const char* const szErrorNotInitted = "ERROR: Localizations not initted!";

struct strLanguage
{
    const char* szFile;
    const char* szLabel;
    int iCodePage;
};

const strLanguage LANGUAGES[LANGUAGE_COUNT] = {
    {"unicode_english.txt", "English", CODE_PAGE_1252},
    {"unicode_french.txt", "French", CODE_PAGE_1252},
    {"unicode_german.txt", "German", CODE_PAGE_1252},
    {"unicode_italian.txt", "Italian", CODE_PAGE_1252},
    {"unicode_polish.txt", "Polish", CODE_PAGE_1250},
    {"unicode_portuguese.txt", "Portuguese", CODE_PAGE_1252},
    {"unicode_spanish.txt", "Spanish", CODE_PAGE_1252},
};

const char* const LANG_FOLDER = "lang";
const char* const ONE_LANG_FILE = "one_lang.cfg";
const char* const ACTIVE_LANG_FILE = "active_lang.cfg";
const int CHOICE_FILE_BYTES = 260;
const int PATH_SIZE = 512;
const char* const ID_KEYWORD = "####id";
const char* const TEXT_KEYWORD = "%%%txt";
// A text line's text starts after the keyword and one separator character.
const size_t TEXT_OFFSET = 7;
const int CR = 13;
// A language file holds 200 short texts (about 13 KB each of ours); one past this size, or with
// more characters the fonts cannot show than a stray few, is not a language file at all, and
// reading it through would only stall the start and flood the log.
const long MAX_LANGUAGE_FILE_BYTES = 1024 * 1024;
const int MAX_UNKNOWN_CHARACTERS = 32;
// Unknown characters met by the running load, -1 outside a load (then every one is logged).
int g_iUnknownInLoad = -1;
strLocalizationText g_TextsBeforeLoad[MAX_LOCALIZATION_TEXTS];

int Unknown(int iUnicode)
{
    if (g_iUnknownInLoad >= 0 && ++g_iUnknownInLoad > MAX_UNKNOWN_CHARACTERS)
        return UNKNOWN_CHARACTER; // the load refuses the file; the first ones are in the log
    Console.Print(" ");
    Console.Print("ERROR in UnicodeToCodePage(): unknown unicode_sign ?");
    Console.Printf("unicode_sign: %d", iUnicode);
    Console.Print(" ");
    return UNKNOWN_CHARACTER;
}

// One UTF-16LE unit (first byte low); -1 at the end of the file (an odd last byte is dropped).
int ReadUnit(FILE* f)
{
    int lo = fgetc(f);
    if (lo == EOF)
        return -1;
    int hi = fgetc(f);
    if (hi == EOF)
        return -1;
    return lo | (hi << 8);
}

// Reads the language name from a choice file: its first line, at most 260 bytes.
bool ReadChoiceFile(const char* szPath, char* szName, size_t uiSize)
{
    FILE* f = PLATFORM_REGULAR_FILE___Open(szPath);
    if (!f)
        return false;
    char buf[CHOICE_FILE_BYTES + 1] = {0};
    size_t n = fread(buf, 1, CHOICE_FILE_BYTES, f);
    fclose(f);
    buf[n] = 0;
    buf[strcspn(buf, "\r\n")] = 0;
    snprintf(szName, uiSize, "%s", buf);
    return true;
}

bool LoadLanguage(int iLanguage)
{
    iActiveLanguage = iLanguage;
    iActiveWindowsCodePage = LANGUAGES[iLanguage].iCodePage;
    char szPath[PATH_SIZE];
    snprintf(szPath, sizeof(szPath), "%s/%s", LANG_FOLDER, LANGUAGES[iLanguage].szFile);
    return LOCALIZATION___Load(szPath);
}

// Handles one line of a language file; iCurrent is the entry receiving text lines (-1 none).
void ParseLine(const char* szLine, int* iCurrent)
{
    if (TEXTFILES___LiniaZaczynaSieOd(szLine, ID_KEYWORD))
    {
        *iCurrent = LOCALIZATION___FindFirstFreeSlot();
        if (*iCurrent < 0)
            return;
        strLocalizationText& e = LocalizationTexts[*iCurrent];
        e.bUsed = true;
        char szId[TEXTFILES_LINE_SIZE];
        TEXTFILES___ParametrLinii(szLine, 1, szId, sizeof(szId));
        snprintf(e.szId, sizeof(e.szId), "%.*s", LOCALIZATION_ID_SIZE - 1, szId);
        return;
    }
    if (TEXTFILES___LiniaZaczynaSieOd(szLine, TEXT_KEYWORD) && *iCurrent >= 0)
    {
        const char* szText = strlen(szLine) > TEXT_OFFSET ? szLine + TEXT_OFFSET : "";
        snprintf(LocalizationTexts[*iCurrent].szText, LOCALIZATION_TEXT_SIZE, "%.*s", LOCALIZATION_TEXT_SIZE - 1, szText);
    }
}
} // namespace

void strLocalizationText::Init()
{
    bUsed = false;
    szId[0] = 0;
    szText[0] = 0;
}

const char* LOCALIZATION___LanguageFile(int i) { return i >= 0 && i < LANGUAGE_COUNT ? LANGUAGES[i].szFile : nullptr; }
const char* LOCALIZATION___LanguageLabel(int i) { return i >= 0 && i < LANGUAGE_COUNT ? LANGUAGES[i].szLabel : nullptr; }

int LOCALIZATION___LanguageCodePage(int i)
{
    return i >= 0 && i < LANGUAGE_COUNT ? LANGUAGES[i].iCodePage : CODE_PAGE_1252;
}

int LOCALIZATION___FindLanguage(const char* szFileName)
{
    if (!szFileName || strchr(szFileName, '/') || strchr(szFileName, '\\'))
        return -1;
    for (int i = 0; i < LANGUAGE_COUNT; i++)
        if (rStricmp(szFileName, LANGUAGES[i].szFile) == 0)
            return i;
    return -1;
}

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
        int iByte = CODE_PAGES___FromUnicode(CODE_PAGE_1250, static_cast<uint32_t>(iUnicode));
        return iByte >= 0 ? iByte : Unknown(iUnicode);
    }
    return Unknown(iUnicode);
}

bool TEXTFILES___CzytajLinie(FILE* f, char* szBuffer, unsigned uiSize)
{
    if (!f || !szBuffer || uiSize < 1)
        return false;
    unsigned n = 0;
    bool bAny = false;
    for (int c = ReadUnit(f); c >= 0; c = ReadUnit(f))
    {
        bAny = true;
        if (c == CR)
        {
            ReadUnit(f); // the LF of CR LF
            break;
        }
        int b = UnicodeToCodePage(iActiveWindowsCodePage, c);
        if (n + 1 < uiSize)
            szBuffer[n++] = static_cast<char>(b);
    }
    szBuffer[n] = 0;
    return bAny;
}

bool TEXTFILES___LiniaZaczynaSieOd(const char* szLine, const char* szWord)
{
    if (!szLine || !szWord)
        return false;
    char szFirst[TEXTFILES_LINE_SIZE];
    TEXTFILES___ParametrLinii(szLine, 0, szFirst, sizeof(szFirst));
    return rStricmp(szFirst, szWord) == 0;
}

char* TEXTFILES___ParametrLinii(const char* szLine, int n, char* szOut, size_t uiOutSize)
{
    if (!szOut || uiOutSize < 1)
        return szOut;
    szOut[0] = 0;
    if (!szLine)
        return szOut;
    const char* p = szLine;
    while (*p == ' ')
        p++;
    const char* pEnd = p + strlen(p);
    while (pEnd > p && pEnd[-1] == ' ')
        pEnd--;
    for (int i = 0; i < n && p < pEnd; i++)
    {
        while (p < pEnd && *p != ' ')
            p++;
        while (p < pEnd && *p == ' ')
            p++;
    }
    size_t uiLen = 0;
    while (p + uiLen < pEnd && p[uiLen] != ' ')
        uiLen++;
    snprintf(szOut, uiOutSize, "%.*s", static_cast<int>(uiLen), p);
    return szOut;
}

void LOCALIZATION___Init()
{
    if (bInitted)
        return;
    LOCALIZATION___ClearAllTexts();
    bInitted = true;
}

void LOCALIZATION___DeInit() { bInitted = false; }

void LOCALIZATION___ClearAllTexts()
{
    for (strLocalizationText& e : LocalizationTexts)
        e.Init();
}

int LOCALIZATION___FindFirstFreeSlot()
{
    if (!bInitted)
    {
        Console.Print("FATAL INTERNAL ERROR in LOCALIZATION___FindFirstFreeSlot(): not initted!");
        return -1;
    }
    for (int i = 0; i < MAX_LOCALIZATION_TEXTS; i++)
        if (!LocalizationTexts[i].bUsed)
            return i;
    Console.Print("FATAL INTERNAL ERROR in LOCALIZATION___FindFirstFreeSlot(): no more place!");
    return -1;
}

// Size of an open file in bytes (-1 when it cannot be told); the file is read from its start.
static long FileSize(FILE* f)
{
    const long lSize = fseek(f, 0, SEEK_END) == 0 ? ftell(f) : -1;
    rewind(f);
    return lSize;
}

static void RefuseLanguageFile(const char* szPath, const char* szWhy)
{
    Console.Printf("ERROR in LOCALIZATION___Load(): %s is not used: %s", szPath, szWhy);
}

bool LOCALIZATION___Load(const char* szPath)
{
    FILE* f = PLATFORM_REGULAR_FILE___Open(szPath);
    if (!f)
        return false;
    if (FileSize(f) > MAX_LANGUAGE_FILE_BYTES)
    {
        fclose(f);
        RefuseLanguageFile(szPath, "it is too large for a language file");
        return false;
    }
    memcpy(g_TextsBeforeLoad, LocalizationTexts, sizeof(LocalizationTexts));
    LOCALIZATION___ClearAllTexts();
    char szLine[TEXTFILES_LINE_SIZE];
    int iCurrent = -1;
    g_iUnknownInLoad = 0;
    while (g_iUnknownInLoad <= MAX_UNKNOWN_CHARACTERS && TEXTFILES___CzytajLinie(f, szLine, sizeof(szLine)))
        ParseLine(szLine, &iCurrent);
    const bool bRefused = g_iUnknownInLoad > MAX_UNKNOWN_CHARACTERS;
    g_iUnknownInLoad = -1;
    fclose(f);
    if (!bRefused)
        return true;
    memcpy(LocalizationTexts, g_TextsBeforeLoad, sizeof(LocalizationTexts));
    RefuseLanguageFile(szPath, "it holds more characters than a few that no font can show");
    return false;
}

void LOCALIZATION___LoadActiveLanguage()
{
    if (!bInitted)
        return;
    char szName[CHOICE_FILE_BYTES + 1] = {0};
    char szUserChoice[PATH_SIZE];
    snprintf(szUserChoice, sizeof(szUserChoice), "%s/%s", g_szAppDataPath, ACTIVE_LANG_FILE);
    bool bChosen = false;
    if (ReadChoiceFile(ONE_LANG_FILE, szName, sizeof(szName)))
    {
        bDisableLanguageChange = true;
        bChosen = true;
    }
    else
        bChosen = ReadChoiceFile(szUserChoice, szName, sizeof(szName)) ||
                  ReadChoiceFile(ACTIVE_LANG_FILE, szName, sizeof(szName));
    // Only the seven known files are opened, under their own spelling: a choice file can never
    // point the reader elsewhere, and a name typed in other capitals still finds its file.
    int iLanguage = bChosen ? LOCALIZATION___FindLanguage(szName) : LANGUAGE_ENGLISH;
    if (iLanguage < 0)
        iLanguage = LANGUAGE_ENGLISH;
    bool bLoaded = LoadLanguage(iLanguage) || (iLanguage != LANGUAGE_ENGLISH && LoadLanguage(LANGUAGE_ENGLISH));
    if (bLoaded)
    {
        Console.Printf("Language: %s", LANGUAGES[iActiveLanguage].szFile);
        return;
    }
    Console.Print(" ");
    Console.Print("ERROR in LOCALIZATION___LoadActiveLanguage(): no language file could be read");
    Console.Printf("file: %s/%s", LANG_FOLDER, LANGUAGES[LANGUAGE_ENGLISH].szFile);
    Console.Print(" ");
}

const char* LOCALIZATION___GetText(const char* szId)
{
    if (!bInitted)
        return szErrorNotInitted;
    for (const strLocalizationText& e : LocalizationTexts)
        if (e.bUsed && rStricmp(e.szId, szId) == 0)
            return e.szText;
    Console.Print(" ");
    Console.Print("FATAL INTERNAL ERROR in LOCALIZATION___GetText(): id not found!");
    Console.Print(szId ? szId : "(null)");
    Console.Print(" ");
    return szErrorNotFound;
}

bool LOCALIZATION___CHANGE_LANGUAGE(int iLanguage)
{
    if (iLanguage < 0 || iLanguage >= LANGUAGE_COUNT)
        return false;
    char szPath[PATH_SIZE];
    snprintf(szPath, sizeof(szPath), "%s/%s", g_szAppDataPath, ACTIVE_LANG_FILE);
    // Replaced whole, so a crash never leaves a half-written choice behind.
    char szLine[PATH_SIZE];
    const int n = snprintf(szLine, sizeof(szLine), "%s\r\n", LANGUAGES[iLanguage].szFile);
    const bool bOk = n > 0 && n < static_cast<int>(sizeof(szLine)) &&
                     PLATFORM_DATA_FILES___Write(szPath, szLine, static_cast<size_t>(n));
    if (!bOk)
    {
        Console.Print(" ");
        Console.Print("ERROR in LOCALIZATION___CHANGE_LANGUAGE(): can't write the language choice");
        Console.Print(szPath);
        Console.Print(" ");
    }
    return bOk;
}
