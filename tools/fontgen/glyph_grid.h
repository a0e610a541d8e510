// Draws one font image: a 16 x 16 grid of square cells, one per byte of a code page, white
// letters on black with every capital sitting on the same baseline, and records each glyph's
// ink box in absolute image coordinates (the game's glyph table for that image).
#pragma once
#include <cstdint>
#include <vector>

#include "data/code_pages.h"

typedef struct FT_FaceRec_* FT_Face;

const int GLYPH_GRID_CELLS_PER_ROW = 16;
const int GLYPH_GRID_CODES = 256;

struct strGlyphGridLayout
{
    const char* szName; // base name of the image and its table, e.g. "font_last_ninja_140"
    int codePage; // CODE_PAGE_1252 or CODE_PAGE_1250
    int iCell;          // cell width and height in pixels
    int iCapTop;        // first ink row of a capital letter inside its cell
    int iBaseline;      // first row below a capital letter's ink
};

struct strGlyphGrid
{
    int iSize;                   // image width and height (16 cells)
    std::vector<uint8_t> pixels; // coverage 0 or 255, row 0 at the top
    int table[GLYPH_GRID_CODES][4]; // x-min, y-min, x-max, y-max; all 0 = no ink
    void Init();
};

// Renders the grid of one layout with the face; false (and a message on stderr) when a glyph
// cannot be placed inside its cell.
bool GLYPH_GRID___Render(FT_Face face, const strGlyphGridLayout& layout, strGlyphGrid* grid);
