// Glyph tables of the four font images: for each of the 256 character codes the ink box of its
// glyph in absolute pixels of the whole image (x-min, y-min, x-max, y-max). A row whose x-min
// and x-max are both 0 has no ink (the space and the percent sign). The tables are written at
// build time by velmora-fontgen together with the images, so the two always agree.
#pragma once

const int FONT_GLYPH_TABLE_ROWS = 256;
const int FONT_GLYPH_TABLE_SIZE = FONT_GLYPH_TABLE_ROWS * 4;

// 48 x 48 cells: code page 1252 and code page 1250 images.
extern const int font_last_ninja_140___sizes[FONT_GLYPH_TABLE_SIZE];
extern const int font_last_ninja_cp1250_140___sizes[FONT_GLYPH_TABLE_SIZE];
// 32 x 32 cells.
extern const int font_last_ninja_100___sizes[FONT_GLYPH_TABLE_SIZE];
extern const int font_last_ninja_cp1250_100___sizes[FONT_GLYPH_TABLE_SIZE];
