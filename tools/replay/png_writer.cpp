// PNG: signature, IHDR, one IDAT with the filtered rows deflated, IEND; each chunk with its CRC.
#include "png_writer.h"

#include <cstdio>
#include <vector>
#include <zlib.h>

static void PutBE32(std::vector<unsigned char>& v, uint32_t x)
{
    v.push_back((unsigned char)(x >> 24));
    v.push_back((unsigned char)(x >> 16));
    v.push_back((unsigned char)(x >> 8));
    v.push_back((unsigned char)x);
}

static void PutChunk(std::vector<unsigned char>& file, const char* szType, const std::vector<unsigned char>& data)
{
    PutBE32(file, (uint32_t)data.size());
    size_t uiStart = file.size();
    file.insert(file.end(), szType, szType + 4);
    file.insert(file.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, file.data() + uiStart, (uInt)(file.size() - uiStart));
    PutBE32(file, (uint32_t)crc);
}

bool PNG_WRITER___Save(const char* szPath, const uint32_t* pPixels, int iWidth, int iHeight)
{
    if (!szPath || !pPixels || iWidth < 1 || iHeight < 1)
        return false;
    // Every row starts with filter type 0 (none).
    std::vector<unsigned char> raw;
    raw.reserve((size_t)iHeight * (1 + 3 * (size_t)iWidth));
    for (int y = 0; y < iHeight; y++)
    {
        raw.push_back(0);
        for (int x = 0; x < iWidth; x++)
        {
            uint32_t c = pPixels[(size_t)y * iWidth + x];
            raw.push_back((unsigned char)(c >> 16));
            raw.push_back((unsigned char)(c >> 8));
            raw.push_back((unsigned char)c);
        }
    }
    uLongf uiPacked = compressBound((uLong)raw.size());
    std::vector<unsigned char> packed(uiPacked);
    if (compress2(packed.data(), &uiPacked, raw.data(), (uLong)raw.size(), Z_BEST_SPEED) != Z_OK)
        return false;
    packed.resize(uiPacked);

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutBE32(header, (uint32_t)iWidth);
    PutBE32(header, (uint32_t)iHeight);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit, RGB, deflate, adaptive filters, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    FILE* f = fopen(szPath, "wb");
    if (!f)
        return false;
    bool bOk = fwrite(file.data(), 1, file.size(), f) == file.size();
    return fclose(f) == 0 && bOk;
}
