// The language texts' 8-bit code pages: typed characters and language files are converted to
// the code page the bitmap fonts are drawn for (western 1252 or central European 1250).
#pragma once
#include "data/code_pages.h"

// The character code that stands for anything the code page cannot show.
const int UNKNOWN_CHARACTER = 127;

// 0 = code page 1252, 1 = code page 1250 (the fonts are chosen by it).
extern int iActiveWindowsCodePage;

// The 8-bit character for a Unicode character in the code page; unknown ones are logged and
// become 127.
int UnicodeToCodePage(int iCodePage, int iUnicode);

// The text of an identifier in the active language (never null). Until the language files are
// loaded every lookup answers "ERROR: Localizations not initted!".
const char* LOCALIZATION___GetText(const char* szId);
