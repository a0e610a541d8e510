// PNG files made in memory for the reader's tests and fuzz seeds: 8-bit RGB or RGBA, each row
// filtered with the type asked for (the replay driver writes type 0 only), and pieces to spoil.
#pragma once
#include "tools/replay/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

typedef std::vector<uint8_t> tPngBytes;

inline tPngBytes PNG_BYTES___Header(uint32_t w, uint32_t h, int iColour, int iDepth = 8, int iInterlace = 0)
{
    tPngBytes header;
    PNG_WRITER___PutBE32(&header, w);
    PNG_WRITER___PutBE32(&header, h);
    header.insert(header.end(), {(uint8_t)iDepth, (uint8_t)iColour, 0, 0, (uint8_t)iInterlace});
    return header;
}

// The predictor a filter type adds back: a to the left, b above, c above-left. Written apart
// from the reader's own, so a wrong predictor there cannot agree with itself here.
inline int PNG_BYTES___Predict(int iType, int a, int b, int c)
{
    const int p = a + b - c, pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
    switch (iType)
    {
    case 1: return a;
    case 2: return b;
    case 3: return (a + b) / 2;
    case 4: return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
    default: return 0;
    }
}

// A whole file of w x h 0xAARRGGBB pixels (alpha kept when bAlpha), row y filtered with type
// filters[y % filters.size()].
inline tPngBytes PNG_BYTES___Make(int w, int h, const std::vector<uint32_t>& pixels, bool bAlpha,
                                  const std::vector<int>& filters)
{
    const int n = bAlpha ? 4 : 3;
    const size_t uiRow = (size_t)w * n;
    std::vector<uint8_t> plain(uiRow * h), raw;
    for (int i = 0; i < w * h; i++)
    {
        const uint32_t px = pixels[i];
        const uint8_t bytes[4] = {(uint8_t)(px >> 16), (uint8_t)(px >> 8), (uint8_t)px, (uint8_t)(px >> 24)};
        for (int k = 0; k < n; k++)
            plain[(size_t)i * n + k] = bytes[k];
    }
    for (int y = 0; y < h; y++)
    {
        const int iType = filters[y % filters.size()];
        raw.push_back((uint8_t)iType);
        for (size_t i = 0; i < uiRow; i++)
        {
            const int a = i >= (size_t)n ? plain[y * uiRow + i - n] : 0;
            const int b = y > 0 ? plain[(y - 1) * uiRow + i] : 0;
            const int c = y > 0 && i >= (size_t)n ? plain[(y - 1) * uiRow + i - n] : 0;
            raw.push_back((uint8_t)(plain[y * uiRow + i] - PNG_BYTES___Predict(iType, a, b, c)));
        }
    }
    uLongf uiPacked = compressBound((uLong)raw.size());
    tPngBytes packed(uiPacked);
    compress2(packed.data(), &uiPacked, raw.data(), (uLong)raw.size(), Z_BEST_SPEED);
    packed.resize(uiPacked);
    tPngBytes file(PNG_SIGNATURE, PNG_SIGNATURE + sizeof(PNG_SIGNATURE));
    PNG_WRITER___PutChunk(&file, "IHDR", PNG_BYTES___Header((uint32_t)w, (uint32_t)h, bAlpha ? 6 : 2));
    PNG_WRITER___PutChunk(&file, "IDAT", packed);
    PNG_WRITER___PutChunk(&file, "IEND", {});
    return file;
}

// Pixels of every kind of neighbour for the filters to predict from.
inline std::vector<uint32_t> PNG_BYTES___Pixels(int w, int h)
{
    std::vector<uint32_t> px((size_t)w * h);
    for (int i = 0; i < w * h; i++)
        px[i] = ((uint32_t)(i * 37 + 11) << 24) ^ ((uint32_t)(i * 2654435761u) >> 8);
    return px;
}
