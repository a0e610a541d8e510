// The game's four font images: the plain glyph grids drawn by velmora-fontgen (white letters on
// black) turned into outlined letters — white body, black rim, soft dark edge — with the alpha
// mask the game cuts the glyphs with. The glyph tables come from the same grids.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct strTexture;

// Size classes of the font-image tool: 1 = 48-pixel cells, 2 = 32-pixel cells (0 = a large font).
const int FONT_SIZE_CLASS_LARGE = 0, FONT_SIZE_CLASS_SMALL = 1, FONT_SIZE_CLASS_TINY = 2;

// A grey grid as velmora-fontgen writes it (binary PGM); false when the file is not one.
bool FONT_IMAGES___ReadGrid(const std::string& path, int* piWidth, int* piHeight, std::vector<uint8_t>& grey);
// Outlines a plain white-on-black font texture in place: alpha from the brightness, a one-pixel
// black rim around every letter, a light blur of the whole picture and a wider one of its alpha.
// The caller saves the result (colour picture plus "_alpha.bmp" mask).
void Generate_Edges_Font_Texture(strTexture* pFont, int iSizeClass);
