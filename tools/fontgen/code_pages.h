// The two 8-bit Windows code pages the game's texts use, as Unicode code points, so the font
// rasteriser can draw each of the 256 cells of a font image with the right letter.
#pragma once
#include <cstdint>

enum eCodePage
{
    CODE_PAGE_1252 = 0, // western European
    CODE_PAGE_1250 = 1, // central European (Polish)
};

// Unicode code point of byte c, or 0 for a control code or a byte the code page leaves undefined.
uint32_t CODE_PAGES___ToUnicode(eCodePage cp, int c);
