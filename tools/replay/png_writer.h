// Writing pictures as PNG files (8-bit RGB, deflated with zlib).
#pragma once
#include <cstdint>

// Writes iWidth x iHeight 0xAARRGGBB pixels (top row first) as an opaque RGB PNG.
bool PNG_WRITER___Save(const char* szPath, const uint32_t* pPixels, int iWidth, int iHeight);
