// A picture file read by the texture loader as a JPEG.
#include "fuzz/fuzz_harness.h"

#include "engine/image_codec.h"
#include "engine/memory_system.h"
#include "engine/texture.h"

#include <cstdio>

void FUZZ_TARGET___Setup()
{
    rInitTextures();
}

// Encoder output of a few sizes and qualities, and a truncated one (a warning, not an error).
void FUZZ_TARGET___WriteSeeds()
{
    const int SIZES[][3] = {{1, 1, 90}, {16, 9, 90}, {33, 17, 40}, {8, 8, 100}};
    for (const auto& s : SIZES)
    {
        std::vector<uint32_t> px = FUZZ_HARNESS___Picture(s[0], s[1]);
        strImage img;
        img.Init();
        img.iWidth = s[0];
        img.iHeight = s[1];
        img.pixels = px.data();
        int iSize = 0;
        unsigned char* pJpeg = IMAGE_CODEC___EncodeJPEG(&img, s[2], &iSize);
        if (!pJpeg)
            continue;
        tFuzzBytes bytes(pJpeg, pJpeg + iSize);
        rMEMORY_SYSTEM___delete(&pJpeg);
        char szName[32];
        snprintf(szName, sizeof(szName), "jpeg_%dx%d_q%d", s[0], s[1], s[2]);
        FUZZ_HARNESS___AddSeed(szName, bytes);
        if (s[0] == 33)
        {
            bytes.resize(bytes.size() * 2 / 3);
            FUZZ_HARNESS___AddSeed("jpeg_truncated", bytes);
        }
    }
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    std::string sPath = FUZZ_HARNESS___WriteTempFile("picture.jpg", pData, uiSize);
    strTexture* t = rLoadTextureJPG(sPath.c_str());
    rDestroyTexture(&t);
}
