// Writing pictures as PNG files (8-bit RGB, deflated with zlib).
#pragma once
#include <cstdint>
#include <vector>

// Every PNG file's first bytes.
const unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Appends x as four bytes, highest first (PNG's byte order).
void PNG_WRITER___PutBE32(std::vector<unsigned char>* pOut, uint32_t x);
// Appends a chunk: its length, type, data and CRC.
void PNG_WRITER___PutChunk(std::vector<unsigned char>* pFile, const char* szType, const std::vector<unsigned char>& data);
// Writes iWidth x iHeight 0xAARRGGBB pixels (top row first) as an opaque RGB PNG.
bool PNG_WRITER___Save(const char* szPath, const uint32_t* pPixels, int iWidth, int iHeight);
