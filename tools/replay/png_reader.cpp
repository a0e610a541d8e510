// PNG: the signature, then chunks (length, type, data, CRC); IHDR gives the size and format,
// the IDAT chunks together are one zlib stream of filtered rows, IEND ends the file.
#include "png_reader.h"
#include "png_writer.h"

#include "platform/regular_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <zlib.h>

namespace {
const int COLOUR_RGB = 2, COLOUR_RGBA = 6;
const long MAX_FILE_BYTES = 256L * 1024 * 1024;
const size_t MAX_DEFLATE_GROWTH = 1032; // no deflate stream inflates to more than this many times its size

uint32_t BE32(const unsigned char* p)
{
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

struct strHeader
{
    int iWidth, iHeight, iChannels;
};

bool ReadHeader(const unsigned char* p, uint32_t uiLength, strHeader* pOut)
{
    if (uiLength != 13)
        return false;
    const uint32_t w = BE32(p), h = BE32(p + 4);
    const int iDepth = p[8], iColour = p[9], iCompression = p[10], iFilter = p[11], iInterlace = p[12];
    if (w < 1 || h < 1 || w > (uint32_t)PNG_READER_MAX_SIDE || h > (uint32_t)PNG_READER_MAX_SIDE ||
        (int64_t)w * h > PNG_READER_MAX_PIXELS)
        return false;
    if (iDepth != 8 || (iColour != COLOUR_RGB && iColour != COLOUR_RGBA) || iCompression || iFilter || iInterlace)
        return false;
    *pOut = {(int)w, (int)h, iColour == COLOUR_RGBA ? 4 : 3};
    return true;
}

// The IHDR and every IDAT's data, joined; false when a chunk runs past the end or the header
// is missing or not the first chunk.
bool ReadChunks(const unsigned char* pData, size_t uiSize, strHeader* pHeader, std::vector<unsigned char>* pPacked)
{
    if (uiSize < sizeof(PNG_SIGNATURE) || memcmp(pData, PNG_SIGNATURE, sizeof(PNG_SIGNATURE)) != 0)
        return false;
    bool bHeader = false;
    for (size_t p = sizeof(PNG_SIGNATURE); p + 12 <= uiSize;)
    {
        const uint32_t uiLength = BE32(pData + p);
        if (uiLength > uiSize - p - 12)
            return false;
        const unsigned char* pType = pData + p + 4;
        const unsigned char* pBody = pData + p + 8;
        if (memcmp(pType, "IHDR", 4) == 0)
        {
            if (bHeader || p != sizeof(PNG_SIGNATURE) || !ReadHeader(pBody, uiLength, pHeader))
                return false;
            bHeader = true;
        }
        else if (!bHeader)
            return false;
        else if (memcmp(pType, "IDAT", 4) == 0)
            pPacked->insert(pPacked->end(), pBody, pBody + uiLength);
        else if (memcmp(pType, "IEND", 4) == 0)
            return true;
        p += 12 + (size_t)uiLength;
    }
    return false; // no IEND
}

// Inflates exactly uiRaw bytes; false when the stream is broken, shorter or longer.
bool Inflate(const std::vector<unsigned char>& packed, std::vector<unsigned char>* pRaw)
{
    uLongf uiGot = (uLongf)pRaw->size();
    return uncompress(pRaw->data(), &uiGot, packed.data(), (uLong)packed.size()) == Z_OK && uiGot == pRaw->size();
}

int Paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

// Undoes row y's filter in place; prev is the row above already unfiltered (null for the first).
bool Unfilter(unsigned char* row, const unsigned char* prev, size_t uiBytes, int iChannels)
{
    const int iType = row[-1];
    for (size_t i = 0; i < uiBytes; i++)
    {
        const int a = i >= (size_t)iChannels ? row[i - iChannels] : 0;
        const int b = prev ? prev[i] : 0;
        const int c = prev && i >= (size_t)iChannels ? prev[i - iChannels] : 0;
        int iPredicted = 0;
        switch (iType)
        {
        case 0: iPredicted = 0; break;
        case 1: iPredicted = a; break;
        case 2: iPredicted = b; break;
        case 3: iPredicted = (a + b) / 2; break;
        case 4: iPredicted = Paeth(a, b, c); break;
        default: return false;
        }
        row[i] = (unsigned char)(row[i] + iPredicted);
    }
    return true;
}
} // namespace

void strPngPicture::Init()
{
    iWidth = iHeight = 0;
    pixels.clear();
}

bool PNG_READER___Read(const unsigned char* pData, size_t uiSize, strPngPicture* pOut)
{
    if (!pOut)
        return false;
    pOut->Init();
    strHeader h = {0, 0, 0};
    std::vector<unsigned char> packed;
    if (!pData || !ReadChunks(pData, uiSize, &h, &packed))
        return false;
    const size_t uiRowBytes = (size_t)h.iWidth * h.iChannels;
    const size_t uiRaw = (uiRowBytes + 1) * h.iHeight;
    if (uiRaw / MAX_DEFLATE_GROWTH > packed.size())
        return false; // too little data for the picture: not worth making room for it
    std::vector<unsigned char> raw(uiRaw);
    if (!Inflate(packed, &raw))
        return false;
    std::vector<uint32_t> pixels((size_t)h.iWidth * h.iHeight);
    for (int y = 0; y < h.iHeight; y++)
    {
        unsigned char* row = &raw[y * (uiRowBytes + 1) + 1];
        if (!Unfilter(row, y > 0 ? row - uiRowBytes - 1 : nullptr, uiRowBytes, h.iChannels))
            return false;
        for (int x = 0; x < h.iWidth; x++)
        {
            const unsigned char* px = row + (size_t)x * h.iChannels;
            const uint32_t dwAlpha = h.iChannels == 4 ? px[3] : 0xFF;
            pixels[(size_t)y * h.iWidth + x] = (dwAlpha << 24) | (px[0] << 16) | (px[1] << 8) | px[2];
        }
    }
    pOut->iWidth = h.iWidth;
    pOut->iHeight = h.iHeight;
    pOut->pixels.swap(pixels);
    return true;
}

bool PNG_READER___Load(const char* szPath, strPngPicture* pOut)
{
    if (pOut)
        pOut->Init();
    const long lSize = szPath ? PLATFORM_REGULAR_FILE___Size(szPath) : -1;
    if (lSize < 0 || lSize > MAX_FILE_BYTES)
        return false;
    FILE* f = PLATFORM_REGULAR_FILE___Open(szPath);
    if (!f)
        return false;
    std::vector<unsigned char> data((size_t)lSize);
    const bool bRead = fread(data.data(), 1, data.size(), f) == data.size();
    fclose(f);
    return bRead && PNG_READER___Read(data.data(), data.size(), pOut);
}
