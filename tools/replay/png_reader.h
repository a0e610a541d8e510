// Reading PNG pictures back (the replay driver's screenshots, and any 8-bit RGB or RGBA PNG
// without interlacing), for the tests and the picture comparison.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The largest picture read, in pixels a side and in all.
const int PNG_READER_MAX_SIDE = 16384;
const int64_t PNG_READER_MAX_PIXELS = 64 * 1024 * 1024;

struct strPngPicture
{
    int iWidth, iHeight;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, top row first
    void Init();
    uint32_t At(int x, int y) const { return pixels[(size_t)y * iWidth + x]; }
};

// Reads the PNG in pData; false (pOut emptied) for anything else: a broken chunk, a picture
// too large, another bit depth or colour type, interlacing, or rows that do not inflate to the
// picture exactly.
bool PNG_READER___Read(const unsigned char* pData, size_t uiSize, strPngPicture* pOut);
// The same from a regular file (not a FIFO or a folder).
bool PNG_READER___Load(const char* szPath, strPngPicture* pOut);
