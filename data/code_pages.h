// The two 8-bit Windows code pages the game's texts and fonts use: which Unicode letter each
// byte stands for. The font generator draws every cell of a font image from this table, and the
// game converts typed and loaded text with it, so the two can never disagree.
#pragma once
#include <cstdint>

const int CODE_PAGE_1252 = 0; // western European
const int CODE_PAGE_1250 = 1; // central European (Polish)

// Unicode code point of byte c, or 0 for a control code or a byte the code page leaves undefined.
uint32_t CODE_PAGES___ToUnicode(int iCodePage, int c);
// The byte of the code page that stands for the character (ASCII stands for itself), or -1.
int CODE_PAGES___FromUnicode(int iCodePage, uint32_t uUnicode);
// How a Latin letter is written with the plain small letters a..z: "e" for e acute, "z" for Z
// with a dot, "ss" for sharp s, "a" for A. Null for anything that is not a Latin letter.
const char* CODE_PAGES___PlainLetters(uint32_t uUnicode);
// True for a capital Latin letter (A..Z and the accented capitals of the two code pages).
bool CODE_PAGES___IsCapital(uint32_t uUnicode);
