// PNG: signature, IHDR, one IDAT with the filtered rows deflated, IEND; each chunk with its CRC.
#include "png_writer.h"

#include <cstdio>
#include <vector>
#include <zlib.h>

// Builds a whole PNG in memory, then writes it in one go. Each row of 0xAARRGGBB pixels becomes a
// filter byte 0 followed by three bytes R, G and B, and all rows are deflated together at zlib's
// fastest level. The file is the signature, then IHDR, one IDAT and IEND, each chunk given its
// big-endian length and CRC by PutChunk.
void PNG_WRITER___PutBE32(std::vector<unsigned char>* pOut, uint32_t x)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        pOut->push_back((unsigned char)(x >> shift));
}

void PNG_WRITER___PutChunk(std::vector<unsigned char>* pFile, const char* szType, const std::vector<unsigned char>& data)
{
    PNG_WRITER___PutBE32(pFile, (uint32_t)data.size());
    // The CRC covers the type and data but not the length, so its start is taken after the length
    // is written.
    const size_t uiStart = pFile->size();
    pFile->insert(pFile->end(), szType, szType + 4);
    pFile->insert(pFile->end(), data.begin(), data.end());
    PNG_WRITER___PutBE32(pFile, (uint32_t)crc32(0L, pFile->data() + uiStart, (uInt)(pFile->size() - uiStart)));
}

bool PNG_WRITER___Save(const char* szPath, const uint32_t* pPixels, int iWidth, int iHeight)
{
    if (!szPath || !pPixels || iWidth < 1 || iHeight < 1)
        return false;
    // Every row starts with filter type 0 (none).
    std::vector<unsigned char> raw;
    // A row is one filter byte plus three per pixel, so 800 pixels wide gives 2401 bytes.
    raw.reserve((size_t)iHeight * (1 + 3 * (size_t)iWidth));
    for (int y = 0; y < iHeight; y++)
    {
        raw.push_back(0);
        for (int x = 0; x < iWidth; x++)
        {
            uint32_t c = pPixels[(size_t)y * iWidth + x];
            // The alpha byte (bits 24 to 31) is dropped, which makes the picture opaque RGB.
            raw.push_back((unsigned char)(c >> 16));
            raw.push_back((unsigned char)(c >> 8));
            raw.push_back((unsigned char)c);
        }
    }
    // compressBound is zlib's worst case, so the output fits; packed is trimmed to the real size
    // afterwards.
    uLongf uiPacked = compressBound((uLong)raw.size());
    std::vector<unsigned char> packed(uiPacked);
    if (compress2(packed.data(), &uiPacked, raw.data(), (uLong)raw.size(), Z_BEST_SPEED) != Z_OK)
        return false;
    packed.resize(uiPacked);

    std::vector<unsigned char> file(PNG_SIGNATURE, PNG_SIGNATURE + sizeof(PNG_SIGNATURE));
    std::vector<unsigned char> header;
    PNG_WRITER___PutBE32(&header, (uint32_t)iWidth);
    PNG_WRITER___PutBE32(&header, (uint32_t)iHeight);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit, RGB, deflate, adaptive filters, no interlace
    PNG_WRITER___PutChunk(&file, "IHDR", header);
    PNG_WRITER___PutChunk(&file, "IDAT", packed);
    PNG_WRITER___PutChunk(&file, "IEND", {});

    FILE* f = fopen(szPath, "wb");
    if (!f)
        return false;
    bool bOk = fwrite(file.data(), 1, file.size(), f) == file.size();
    // Buffered data may fail to reach the file only at fclose, so its result counts as well as
    // fwrite's.
    return fclose(f) == 0 && bOk;
}
