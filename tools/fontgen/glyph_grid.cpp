// Font image rasteriser: FreeType draws each letter with light (vertical-only) hinting, the
// coverage is cut at a fixed level so the outline filter of the font-image tool sees clean
// shapes, and the ink is centred in its cell on a common baseline.
#include "glyph_grid.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>

namespace
{
// Coverage at or above this level counts as ink; below it the pixel stays black. Halfway keeps
// the strokes at the weight the font was drawn with.
const int INK_THRESHOLD = 128;
// Ink keeps this many pixels away from the cell border, room for the outline and its blur.
const int CELL_MARGIN = 3;
// Codes that must stay without ink: the space and the percent sign (the game draws both as
// gaps of the default width).
const int SPACE_CODE = 32;
const int PERCENT_CODE = 37;
const int NO_BREAK_SPACE_CODE = 0xA0;
// Default glyph columns of an inkless cell, as fractions of the cell width (the game uses the
// same split for glyphs without a box).
const double BLANK_LEFT = 0.4, BLANK_RIGHT = 0.6;
const int FREETYPE_ONE = 0x10000; // 1.0 in FreeType's 16.16 fixed point

struct strInkBox
{
    int x0, y0, x1, y1; // inclusive; x1 < x0 when empty
};

strInkBox InkBoxOfBitmap(const FT_Bitmap& bm)
{
    strInkBox box = {1 << 30, 1 << 30, -1, -1};
    for (unsigned y = 0; y < bm.rows; y++)
        for (unsigned x = 0; x < bm.width; x++)
            if (bm.buffer[y * bm.pitch + x] >= INK_THRESHOLD)
            {
                if ((int)x < box.x0) box.x0 = x;
                if ((int)x > box.x1) box.x1 = x;
                if ((int)y < box.y0) box.y0 = y;
                if ((int)y > box.y1) box.y1 = y;
            }
    return box;
}

bool LoadGlyph(FT_Face face, uint32_t code, double squeeze)
{
    FT_Matrix m = {(FT_Fixed)(squeeze * FREETYPE_ONE), 0, 0, FREETYPE_ONE};
    FT_Set_Transform(face, &m, nullptr);
    FT_UInt index = FT_Get_Char_Index(face, code);
    bool ok = index != 0 && FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0 &&
              face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    FT_Set_Transform(face, nullptr, nullptr);
    return ok;
}

// Chooses the largest size at which a capital H is capHeight pixels tall (hinting moves the
// height in steps, so a font may only offer one pixel more or less).
bool FitCapHeight(FT_Face face, int capHeight)
{
    int best = 0, bestMiss = 1 << 30;
    for (int size26 = 4 * 64; size26 <= 96 * 64; size26 += 8)
    {
        FT_Set_Char_Size(face, 0, size26, 72, 72);
        if (!LoadGlyph(face, 'H', 1.0)) return false;
        strInkBox box = InkBoxOfBitmap(face->glyph->bitmap);
        int miss = box.y1 - box.y0 + 1 - capHeight;
        if (miss > 1) break;
        if ((miss < 0 ? -miss : miss) <= bestMiss)
        {
            best = size26;
            bestMiss = miss < 0 ? -miss : miss;
        }
    }
    if (best == 0 || bestMiss > 1) return false;
    FT_Set_Char_Size(face, 0, best, 72, 72);
    return true;
}

void SetTableRow(strGlyphGrid* grid, int c, int x0, int y0, int x1, int y1)
{
    grid->table[c][0] = x0;
    grid->table[c][1] = y0;
    grid->table[c][2] = x1;
    grid->table[c][3] = y1;
}

void PutPixel(strGlyphGrid* grid, int x, int y)
{
    grid->pixels[(size_t)y * grid->iSize + x] = 255;
}

// A hollow square with a dot for codes that have no letter, so every control and undefined byte
// stays visible without passing for a letter or a zero.
void DrawPlaceholderBox(const strGlyphGridLayout& layout, int c, strGlyphGrid* grid)
{
    const int stroke = 2;
    int side = (layout.iBaseline - layout.iCapTop) * 3 / 4;
    int cellX = (c % GLYPH_GRID_CELLS_PER_ROW) * layout.iCell, cellY = (c / GLYPH_GRID_CELLS_PER_ROW) * layout.iCell;
    int x0 = cellX + (layout.iCell - side) / 2, y0 = cellY + layout.iBaseline - side;
    int dot0 = side / 2 - 1;
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
        {
            bool border = x < stroke || y < stroke || x >= side - stroke || y >= side - stroke;
            bool dot = x >= dot0 && x < dot0 + 2 && y >= dot0 && y < dot0 + 2;
            if (border || dot) PutPixel(grid, x0 + x, y0 + y);
        }
    SetTableRow(grid, c, x0, y0, x0 + side - 1, y0 + side - 1);
}

// The no-break space has no ink but must not read as "no glyph" (the game would then use the
// default width anyway): its box is the default blank box, the cell stays black.
void SetBlankBox(const strGlyphGridLayout& layout, int c, strGlyphGrid* grid)
{
    int cellX = (c % GLYPH_GRID_CELLS_PER_ROW) * layout.iCell, cellY = (c / GLYPH_GRID_CELLS_PER_ROW) * layout.iCell;
    SetTableRow(grid, c, cellX + (int)(layout.iCell * BLANK_LEFT), cellY + layout.iCapTop,
                cellX + (int)(layout.iCell * BLANK_RIGHT) - 1, cellY + layout.iBaseline - 1);
}

// Draws one letter centred in its cell; false when it does not fit even squeezed.
bool DrawLetter(FT_Face face, const strGlyphGridLayout& layout, int c, uint32_t code, strGlyphGrid* grid)
{
    const int maxWidth = layout.iCell - 2 * CELL_MARGIN;
    if (!LoadGlyph(face, code, 1.0)) return false;
    strInkBox box = InkBoxOfBitmap(face->glyph->bitmap);
    if (box.x1 < box.x0) return false;
    int inkW = box.x1 - box.x0 + 1;
    if (inkW > maxWidth)
    {
        if (!LoadGlyph(face, code, (double)(maxWidth - 1) / inkW)) return false;
        box = InkBoxOfBitmap(face->glyph->bitmap);
        inkW = box.x1 - box.x0 + 1;
    }
    const FT_GlyphSlot g = face->glyph;
    int cellX = (c % GLYPH_GRID_CELLS_PER_ROW) * layout.iCell, cellY = (c / GLYPH_GRID_CELLS_PER_ROW) * layout.iCell;
    int left = (layout.iCell - inkW) / 2;
    int top = layout.iBaseline - g->bitmap_top + box.y0;
    int bottom = top + (box.y1 - box.y0);
    if (inkW > maxWidth || top < CELL_MARGIN || bottom >= layout.iCell - CELL_MARGIN)
    {
        fprintf(stderr, "%s: glyph 0x%02X (U+%04X) leaves its cell (rows %d..%d, width %d)\n", layout.szName, c,
                code, top, bottom, inkW);
        return false;
    }
    for (int y = box.y0; y <= box.y1; y++)
        for (int x = box.x0; x <= box.x1; x++)
            if (g->bitmap.buffer[y * g->bitmap.pitch + x] >= INK_THRESHOLD)
                PutPixel(grid, cellX + left + x - box.x0, cellY + top + y - box.y0);
    SetTableRow(grid, c, cellX + left, cellY + top, cellX + left + inkW - 1, cellY + bottom);
    return true;
}
} // namespace

void strGlyphGrid::Init()
{
    iSize = 0;
    pixels.clear();
    memset(table, 0, sizeof(table));
}

bool GLYPH_GRID___Render(FT_Face face, const strGlyphGridLayout& layout, strGlyphGrid* grid)
{
    grid->Init();
    grid->iSize = layout.iCell * GLYPH_GRID_CELLS_PER_ROW;
    grid->pixels.assign((size_t)grid->iSize * grid->iSize, 0);
    if (!FitCapHeight(face, layout.iBaseline - layout.iCapTop))
    {
        fprintf(stderr, "%s: no size gives capitals %d pixels tall\n", layout.szName, layout.iBaseline - layout.iCapTop);
        return false;
    }
    for (int c = 0; c < GLYPH_GRID_CODES; c++)
    {
        if (c == SPACE_CODE || c == PERCENT_CODE)
            continue;
        if (c == NO_BREAK_SPACE_CODE)
        {
            SetBlankBox(layout, c, grid);
            continue;
        }
        uint32_t code = CODE_PAGES___ToUnicode(layout.codePage, c);
        if (code == 0)
        {
            DrawPlaceholderBox(layout, c, grid);
            continue;
        }
        if (!DrawLetter(face, layout, c, code, grid))
        {
            fprintf(stderr, "%s: cannot draw glyph 0x%02X (U+%04X)\n", layout.szName, c, code);
            return false;
        }
    }
    return true;
}
