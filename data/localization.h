// The texts of the chosen language: which of the seven language files is active, reading the
// UTF-16LE files line by line into the 8-bit code page the bitmap fonts are drawn for (western
// 1252 or central European 1250), the table of 200 texts found by identifier, and storing the
// player's choice for the next start.
#pragma once
#include <cstddef>
#include <cstdio>

#include "data/code_pages.h"

// The character code that stands for anything the code page cannot show.
const int UNKNOWN_CHARACTER = 127;

const int MAX_LOCALIZATION_TEXTS = 200;
const int LOCALIZATION_ID_SIZE = 65;    // 64 characters and the terminator
const int LOCALIZATION_TEXT_SIZE = 513; // 512 characters and the terminator
const int TEXTFILES_LINE_SIZE = 1501;   // a line keeps its first 1500 characters

const int LANGUAGE_COUNT = 7;
const int LANGUAGE_ENGLISH = 0;
const int LANGUAGE_FRENCH = 1;
const int LANGUAGE_GERMAN = 2;
const int LANGUAGE_ITALIAN = 3;
const int LANGUAGE_POLISH = 4;
const int LANGUAGE_PORTUGUESE = 5;
const int LANGUAGE_SPANISH = 6;

struct strLocalizationText
{
    bool bUsed;
    char szId[LOCALIZATION_ID_SIZE];
    char szText[LOCALIZATION_TEXT_SIZE];
    void Init();
};

extern strLocalizationText LocalizationTexts[MAX_LOCALIZATION_TEXTS];
// 0 English, 1 French, 2 German, 3 Italian, 4 Polish, 5 Portuguese, 6 Spanish.
extern int iActiveLanguage;
// CODE_PAGE_1252 or CODE_PAGE_1250 (the fonts are chosen by it).
extern int iActiveWindowsCodePage;
// The language is fixed by "one_lang.cfg": the menus offer no change.
extern bool bDisableLanguageChange;
// Text files are always read as UTF-16.
extern bool TEXTFILES___bUnicodeInput;

// "unicode_english.txt" ... for 0..6; null outside.
const char* LOCALIZATION___LanguageFile(int iLanguage);
// "English" ... as the language menu names them; null outside 0..6.
const char* LOCALIZATION___LanguageLabel(int iLanguage);
// CODE_PAGE_1250 for Polish, else CODE_PAGE_1252.
int LOCALIZATION___LanguageCodePage(int iLanguage);
// Index of the language whose file name this is (ASCII case ignored), -1 when none is, or when
// the name holds a path separator.
int LOCALIZATION___FindLanguage(const char* szFileName);

void LOCALIZATION___Init();
void LOCALIZATION___DeInit();
void LOCALIZATION___ClearAllTexts();
// Chooses the language ("one_lang.cfg" beside the program, else "active_lang.cfg" in the data
// folder, else beside the program, else English) and loads its file from "lang/".
void LOCALIZATION___LoadActiveLanguage();
// Loads one language file in the active code page; false (table untouched) when it cannot be
// opened, or is refused with one log line: larger than any language file, or holding more than
// a stray few characters the code page cannot show (garbage, or a file of another encoding).
bool LOCALIZATION___Load(const char* szPath);
// The text of an identifier (ASCII case ignored); never null. Unknown identifiers are logged
// and answer "ERROR: Text not found!".
const char* LOCALIZATION___GetText(const char* szId);
int LOCALIZATION___FindFirstFreeSlot();
// Stores the choice in the data folder's "active_lang.cfg" for the next start (nothing is
// reloaded); false, with a log line, when the language is out of range or the file cannot be
// written.
bool LOCALIZATION___CHANGE_LANGUAGE(int iLanguage);

// The 8-bit character for a Unicode character in the code page; unknown ones are logged and
// become 127.
int UnicodeToCodePage(int iCodePage, int iUnicode);

// Reads one UTF-16LE line, converted to the active code page, into the buffer (at most
// uiSize - 1 characters kept, the rest of the line dropped). A CR ends the line and the
// character after it is skipped. False at the end of the file when nothing was read.
bool TEXTFILES___CzytajLinie(FILE* f, char* szBuffer, unsigned uiSize);
// The line's first word (after leading spaces, up to a space) equals the word, ASCII case ignored.
bool TEXTFILES___LiniaZaczynaSieOd(const char* szLine, const char* szWord);
// The n-th space-separated word of the line (0 = first) into szOut (bounded, terminated);
// returns szOut.
char* TEXTFILES___ParametrLinii(const char* szLine, int n, char* szOut, size_t uiOutSize);
