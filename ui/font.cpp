// Bitmap fonts and pre-rendered texts: cutting the font images into glyph blocks, measuring and
// laying out a line once into its own texture, aligned drawing, and the one-frame debug texts.
#include "ui/font.h"

#include <cstdio>
#include <cstring>

#include "data/localization.h"
#include "engine/console.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/font_glyph_tables.h"

// Set by GAMEFONTS___Init from FONT_SLOTS and freed by GAMEFONTS___DeInit. Each stays null if its
// image failed to load.
strGameFont* hRodedizeFontSmall = nullptr;
strGameFont* hRodedizeFontTiny = nullptr;
strGameFont* hRodedizeFontBig = nullptr;

namespace
{
bool bInitted = false;
// A slot is free while pText is null. GAMEFONTS___UpdateDebugTexts also runs Init on each slot
// once, before its first clear.
strDebugText DebugTextTable[MAX_DEBUG_TEXTS];
bool bDebugTextInitted = false;

// Outline halo around every glyph's ink, and the extra column that separates letters.
const int FONT_EDGE = 6;
const int FONT_EXTRA = 1;
// A glyph without ink (space, percent) takes the middle fifth of its cell.
const double EMPTY_GLYPH_LEFT = 4.0 / 10;
const double EMPTY_GLYPH_RIGHT = 6.0 / 10;
// Gap the layout leaves after each letter body.
const int GLYPH_SPACING = 2;
const int TEXT_LABEL_SIZE = 64;
const int TEXT_LABEL_TEXT_BYTES = 51;

// One loaded font: where to store it, the image and glyph table for each code page, the square
// cell size, and the text band copied into iTextTop and iTextBottom.
struct strFontSlot
{
    strGameFont** pp;
    const char* szImage1250;
    const char* szImage1252;
    const int* pSizes1250;
    const int* pSizes1252;
    int iCell;
    int iTextTop, iTextBottom;
};

const strFontSlot FONT_SLOTS[] = {
    {&hRodedizeFontSmall, "generated_edges_font_last_ninja_cp1250_140.bmp", "generated_edges_font_last_ninja_140.bmp",
     font_last_ninja_cp1250_140___sizes, font_last_ninja_140___sizes, 48, 12, 35},
    {&hRodedizeFontTiny, "generated_edges_font_last_ninja_cp1250_100.bmp", "generated_edges_font_last_ninja_100.bmp",
     font_last_ninja_cp1250_100___sizes, font_last_ninja_100___sizes, 32, 7, 23},
};

void LogError(const char* szLine)
{
    Console.Print(" ");
    Console.Print(szLine);
    Console.Print(" ");
}

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Walks a text glyph by glyph as the layout places it: onGlyph(c, iHaloStart) gets each byte
// and the texture column where its halo begins. Each body starts where the previous advance
// ended, and each left halo is drawn back over the previous glyph. Returns the width.
template <typename OnGlyph>
int WalkText(const strGameFont* f, const char* szText, const char* szNegativeMessage, OnGlyph onGlyph)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(szText);
    int iPen = 0;
    for (int i = 0; s[i]; i++)
    {
        int c = s[i];
        int iLead = f->iLeft[c] - f->iLeftEdge[c];
        if (iLead < 0)
            iLead = 0;
        // iLead is the width of the left halo. The first glyph's halo starts at iLead; each later
        // halo starts iLead before the pen, so it overlaps the previous letter. With two glyphs of
        // iLeftEdge 4, iLeft 10, iRight 20 and iRightEdge 26: the pen goes 6, then 6+6+10+2 = 24;
        // the second halo starts at 18 and the pen reaches 36; the trailing halo of 6 gives a
        // width of 42.
        iPen = (i == 0) ? iLead : iPen - iLead;
        if (iPen < 0)
        {
            LogError(szNegativeMessage);
            iPen = 0;
        }
        onGlyph(c, iPen);
        iPen += iLead + (f->iRight[c] - f->iLeft[c]) + GLYPH_SPACING;
        int iTrail = f->iRightEdge[c] - f->iRight[c];
        if (!s[i + 1] && iTrail > 0)
            iPen += iTrail;
    }
    return iPen;
}

// Table rows hold absolute image columns, so subtracting the cell's x gives columns inside the
// cell, and the halo is clamped into 0..W-1. An inkless row instead gets a body in the middle
// fifth (columns 19 to 28 of a 48 wide cell) and no halo.
void SetGlyphColumns(strGameFont* f, int c, int iCellX, const int* row, int iEdge, int iExtra)
{
    int W = f->iCellWidth;
    if (row[0] != 0 || row[2] != 0)
    {
        f->iLeft[c] = row[0] - iCellX;
        f->iRight[c] = row[2] - iCellX + iExtra;
        f->iLeftEdge[c] = f->iLeft[c] - iEdge < 0 ? 0 : f->iLeft[c] - iEdge;
        f->iRightEdge[c] = f->iRight[c] + iEdge >= W ? W - 1 : f->iRight[c] + iEdge;
        return;
    }
    f->iLeft[c] = static_cast<int>(W * EMPTY_GLYPH_LEFT);
    f->iRight[c] = static_cast<int>(W * EMPTY_GLYPH_RIGHT);
    f->iLeftEdge[c] = f->iLeft[c];
    f->iRightEdge[c] = f->iRight[c];
}

// Copies the glyph's cell: every column within the ink's span plus the halo, full cell height.
void CutGlyph(strGameFont* f, const strTexture* pImage, int c, int iCellX, int iCellY, const int* row, int iEdge)
{
    int W = f->iCellWidth, H = f->iCellHeight;
    uint32_t* pDst = f->bitmaps + static_cast<size_t>(c) * W * H;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
        {
            int sx = iCellX + x, sy = iCellY + y;
            if (sx < row[0] - iEdge || sx > row[2] + iEdge)
                continue;
            // Source coordinates are clamped into the image, so a cell at the image's edge repeats
            // its last pixel instead of reading outside.
            sx = ClampInt(sx, 0, pImage->iWidth - 1);
            sy = ClampInt(sy, 0, pImage->iHeight - 1);
            pDst[y * W + x] = pImage->data[sy * pImage->iWidth + sx];
        }
}

uint32_t BlendChannel(uint32_t d, uint32_t s, uint32_t a)
{
    // Every channel, alpha included, is weighted by the source alpha. With a = 255, d = 100 and s
    // = 200 the result is 0 + 199 = 199.
    uint32_t v = ((255 - a) * d) / 256 + (s * a) / 256;
    return v > 255 ? 255 : v;
}

// Blends glyph c of the font into the text's pixels with its halo starting at column iHaloStart.
void DrawGlyph(const strGameFont* f, uint32_t* pPixels, int iWidth, int c, int iHaloStart)
{
    int W = f->iCellWidth, H = f->iCellHeight;
    const uint32_t* pGlyph = f->bitmaps + static_cast<size_t>(c) * W * H;
    for (int x = f->iLeftEdge[c]; x <= f->iRightEdge[c]; x++)
    {
        // d is the destination column, so the glyph's first halo column lands on iHaloStart.
        // Columns past the text width are skipped. Rows need no check because the text texture is
        // exactly one cell high.
        int d = x - f->iLeftEdge[c] + iHaloStart;
        if (d >= iWidth)
            continue;
        for (int y = 0; y < H; y++)
        {
            uint32_t dwSrc = (x >= 0 && x < W) ? pGlyph[y * W + x] : 0;
            uint32_t& dwDst = pPixels[y * iWidth + d];
            dwDst = GAMEFONTS___BlendPixel(dwDst, dwSrc);
        }
    }
}

void DestroyAllDebugTexts()
{
    for (strDebugText& t : DebugTextTable)
    {
        GAMEFONTS___DestroyText(&t.pText);
        t.Init();
    }
}
} // namespace

void strGameFont::Init()
{
    // Zeroes every width table and leaves bitmaps null until CreateNewBitmapGameFont allocates it.
    memset(this, 0, sizeof(*this));
}

void strRenderTextParams::Init()
{
    pText = nullptr;
    iX = 0;
    iY = 0;
    dwColor = 0xFFFFFFFF;
    iAlign = TEXT_ALIGN_LEFT;
}

void strDebugText::Init()
{
    pText = nullptr;
    Params.Init();
}

uint32_t GAMEFONTS___BlendPixel(uint32_t dwDst, uint32_t dwSrc)
{
    uint32_t a = dwSrc >> 24;
    uint32_t dwOut = 0;
    for (int iShift = 0; iShift < 32; iShift += 8)
        dwOut |= BlendChannel((dwDst >> iShift) & 0xFF, (dwSrc >> iShift) & 0xFF, a) << iShift;
    return dwOut;
}

strGameFont* CreateNewBitmapGameFont(const char* szFileName, int iCellWidth, int iCellHeight, const int* pSizes,
                                     int iEdge, int iExtra)
{
    if (!szFileName || !pSizes || iCellWidth < 1 || iCellHeight < 1)
        return nullptr;
    strGameFont* f = static_cast<strGameFont*>(rMEMORY_SYSTEM___new(sizeof(strGameFont), "struct strGameFont"));
    if (!f)
    {
        Console.Print("INTERNAL ERROR in CreateNewFont(): not enough RAM?");
        return nullptr;
    }
    f->Init();
    strTexture* pImage = rLoadTexture(szFileName);
    if (!pImage || !pImage->data || !rAddAlphaMaskToTextureBMP(pImage))
    {
        Console.Print("INTERNAL ERROR in CreateNewFont(): can't load font texture");
        rDestroyTexture(&pImage);
        rMEMORY_SYSTEM___delete(&f);
        return nullptr;
    }
    f->iCellWidth = iCellWidth;
    f->iCellHeight = iCellHeight;
    // Four bytes per ARGB pixel for all 256 cells, so a 48 x 48 font takes 48 * 48 * 256 * 4 =
    // 2,359,296 bytes. The block is zeroed because CutGlyph writes only the ink columns and their
    // halo.
    int iBytes = iCellWidth * iCellHeight * FONT_GLYPHS * 4;
    f->bitmaps = static_cast<uint32_t*>(rMEMORY_SYSTEM___new(iBytes, "hFont->bitmaps"));
    if (!f->bitmaps)
    {
        Console.Print("INTERNAL ERROR in CreateNewFont(): not enough RAM for table?");
        rDestroyTexture(&pImage);
        rMEMORY_SYSTEM___delete(&f);
        return nullptr;
    }
    memset(f->bitmaps, 0, iBytes);
    for (int c = 0; c < FONT_GLYPHS; c++)
    {
        // Cells are read row by row from the 16-column grid. Code 65 in a 48 pixel font is column
        // 1, row 4, at image pixels (48, 192), and its table row starts at entry 65 * 4.
        int iCellX = (c % FONT_GRID_COLUMNS) * iCellWidth;
        int iCellY = (c / FONT_GRID_COLUMNS) * iCellHeight;
        const int* row = pSizes + c * 4;
        SetGlyphColumns(f, c, iCellX, row, iEdge, iExtra);
        CutGlyph(f, pImage, c, iCellX, iCellY, row, iEdge);
    }
    // The image is only needed while cutting, because the font keeps its own copy of every cell.
    rDestroyTexture(&pImage);
    return f;
}

void DestroyGameFont(strGameFont** pp)
{
    if (!pp || !*pp)
        return;
    rMEMORY_SYSTEM___delete(&(*pp)->bitmaps);
    rMEMORY_SYSTEM___delete(pp);
}

void GAMEFONTS___Init()
{
    if (bInitted)
        return;
    // The code page is read only here. Because bInitted makes later calls return at once, a change
    // of code page has no effect until DeInit and Init run again.
    bool b1250 = iActiveWindowsCodePage == CODE_PAGE_1250;
    for (const strFontSlot& s : FONT_SLOTS)
    {
        *s.pp = CreateNewBitmapGameFont(b1250 ? s.szImage1250 : s.szImage1252, s.iCell, s.iCell,
                                        b1250 ? s.pSizes1250 : s.pSizes1252, FONT_EDGE, FONT_EXTRA);
        // The text band is stored only when the font loaded; a failed font stays null.
        if (*s.pp)
        {
            (*s.pp)->iTextTop = s.iTextTop;
            (*s.pp)->iTextBottom = s.iTextBottom;
        }
    }
    hRodedizeFontBig = nullptr;
    bInitted = true;
}

void GAMEFONTS___DeInit()
{
    if (!bInitted)
        return;
    // Debug texts are made with the tiny font, so they are freed before the fonts they point at.
    DestroyAllDebugTexts();
    for (const strFontSlot& s : FONT_SLOTS)
        DestroyGameFont(s.pp);
    DestroyGameFont(&hRodedizeFontBig);
    bInitted = false;
}

bool GAMEFONTS___IsInitted() { return bInitted; }

int GAMEFONTS___CalculateTextLength(strGameFont* pFont, const char* szText)
{
    if (!bInitted || !pFont || !szText)
        return 0;
    // The empty lambda makes WalkText only measure. CreateText runs the same walk with a drawing
    // lambda, so the measured width and the drawn layout agree.
    return WalkText(pFont, szText, "FATAL INTERNAL ERROR in GAMEFONTS___CalculateTextLength(): akt_length<0",
                    [](int, int) {});
}

void GAMEFONTS___FitText(strGameFont* pFont, const char* szText, int iMaxWidth, char* szOut, int iOutSize)
{
    static const char ELLIPSIS[] = "...";
    if (!szOut || iOutSize <= 0)
        return;
    snprintf(szOut, iOutSize, "%s", szText ? szText : "");
    if (GAMEFONTS___CalculateTextLength(pFont, szOut) <= iMaxWidth)
        return;
    // Drop letters from the end until the shortened text and its ellipsis fit.
    for (int iKept = (int)strlen(szOut) - 1; iKept >= 0; iKept--)
    {
        // Keeps the first iKept bytes of the original text and appends the ellipsis. If "Warrior"
        // is too wide, "Warrio..." is tried first, then "Warri..." and so on; if even "..." alone
        // is too wide, szOut ends empty.
        snprintf(szOut, iOutSize, "%.*s%s", iKept, szText, ELLIPSIS);
        if (GAMEFONTS___CalculateTextLength(pFont, szOut) <= iMaxWidth)
            return;
    }
    szOut[0] = 0;
}

strGameText* GAMEFONTS___CreateText(strGameFont* pFont, const char* szText)
{
    if (!bInitted || !pFont || !szText || !szText[0])
        return nullptr;
    int iWidth = GAMEFONTS___CalculateTextLength(pFont, szText);
    char szLabel[TEXT_LABEL_SIZE];
    // The prefix takes 12 bytes; with at most 51 text bytes and the terminator it fills the 64
    // byte label.
    snprintf(szLabel, sizeof(szLabel), "strGameText_%.*s", TEXT_LABEL_TEXT_BYTES, szText);
    strGameText* t = static_cast<strGameText*>(rMEMORY_SYSTEM___new(sizeof(strGameText), szLabel));
    if (!t)
        return nullptr;
    t->pFont = pFont;
    t->pTexture = rCreateBlankTexture(iWidth, pFont->iCellHeight);
    if (!t->pTexture)
    {
        rMEMORY_SYSTEM___delete(&t);
        return nullptr;
    }
    uint32_t* pPixels = t->pTexture->data;
    // Cleared first because DrawGlyph blends into whatever is already there, and each halo blends
    // over the letter before it.
    memset(pPixels, 0, static_cast<size_t>(iWidth) * pFont->iCellHeight * 4);
    WalkText(pFont, szText, "FATAL INTERNAL ERROR in GAMEFONTS___CreateText(): akt_length<0",
             [&](int c, int iHaloStart) { DrawGlyph(pFont, pPixels, iWidth, c, iHaloStart); });
    rUpdateTexture(t->pTexture);
    return t;
}

void GAMEFONTS___DestroyText(strGameText** pp)
{
    if (!pp || !*pp)
        return;
    rDestroyTexture(&(*pp)->pTexture);
    rMEMORY_SYSTEM___delete(pp);
}

void GAMEFONTS___RenderText(const strRenderTextParams* p)
{
    if (!bInitted || !p || !p->pText || !p->pText->pTexture)
        return;
    int iWidth = p->pText->pTexture->iWidth;
    int x = p->iX;
    // Alignment moves the left edge. A 101 pixel text centred at 400 starts at 400 - 50 = 350;
    // right-aligned at 400, it starts at 299.
    if (p->iAlign == TEXT_ALIGN_CENTER)
        x -= iWidth >> 1;
    else if (p->iAlign == TEXT_ALIGN_RIGHT)
        x -= iWidth;
    rDrawSpriteAt(p->pText->pTexture, x, p->iY, p->dwColor);
}

void GAMEFONTS___RenderTextAt(strGameText* pText, int iX, int iY, uint32_t dwColor, int iAlign)
{
    strRenderTextParams p;
    p.Init();
    p.pText = pText;
    p.iX = iX;
    p.iY = iY;
    p.dwColor = dwColor;
    p.iAlign = iAlign;
    GAMEFONTS___RenderText(&p);
}

void GAMEFONTS___DisplayDebugText(const char* szText, int iX, int iY)
{
    strDebugText* pSlot = nullptr;
    // The scan keeps the last free slot it meets, not the first.
    for (strDebugText& t : DebugTextTable)
        if (!t.pText)
            pSlot = &t;
    if (!pSlot)
    {
        Console.Print("ERROR in GAMEFONTS___DisplayDebugText(): no place for more debug texts!");
        return;
    }
    pSlot->pText = GAMEFONTS___CreateText(hRodedizeFontTiny, szText);
    if (!pSlot->pText)
    {
        Console.Print("ERROR in GAMEFONTS___DisplayDebugText(): CreateText() failed...");
        return;
    }
    // Params get the default white colour and left alignment. The slot already counts as used once
    // pText is set.
    pSlot->Params.Init();
    pSlot->Params.pText = pSlot->pText;
    pSlot->Params.iX = iX;
    pSlot->Params.iY = iY;
}

// Every call destroys all debug texts. A frame must call this before its DisplayDebugText calls
// and call RenderDebugTexts after them, or the texts are gone before they are drawn.
void GAMEFONTS___UpdateDebugTexts()
{
    if (!bDebugTextInitted)
    {
        for (strDebugText& t : DebugTextTable)
            t.Init();
        bDebugTextInitted = true;
    }
    DestroyAllDebugTexts();
}

void GAMEFONTS___RenderDebugTexts()
{
    for (const strDebugText& t : DebugTextTable)
        if (t.pText)
            GAMEFONTS___RenderText(&t.Params);
}
