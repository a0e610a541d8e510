// A picture file read by the texture loader as a BMP (8, 24 or 32 bit).
#include "fuzz/fuzz_harness.h"

#include "engine/image_codec.h"
#include "engine/texture.h"

void FUZZ_TARGET___Setup()
{
    rInitTextures();
}

void FUZZ_TARGET___WriteSeeds()
{
    for (int iSide : {1, 3, 8})
    {
        // Each seed is iSide wide and iSide + 1 high. It is written once as 24-bit colour and once
        // through the alpha-mask writer in its loader form, which gives six seeds in all.
        std::vector<uint32_t> px = FUZZ_HARNESS___Picture(iSide, iSide + 1);
        tFuzzBytes colour((size_t)IMAGE_CODEC___BMP24Size(iSide, iSide + 1));
        IMAGE_CODEC___WriteBMP24(px.data(), iSide, iSide + 1, colour.data(), (int)colour.size());
        tFuzzBytes grey((size_t)IMAGE_CODEC___AlphaBMPSize(iSide, iSide + 1));
        IMAGE_CODEC___WriteAlphaBMP(px.data(), iSide, iSide + 1, true, grey.data(), (int)grey.size());
        char szName[32];
        snprintf(szName, sizeof(szName), "bmp24_%d", iSide);
        FUZZ_HARNESS___AddSeed(szName, colour);
        snprintf(szName, sizeof(szName), "bmp8_%d", iSide);
        FUZZ_HARNESS___AddSeed(szName, grey);
    }
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    std::string sPath = FUZZ_HARNESS___WriteTempFile("picture.bmp", pData, uiSize);
    // Whatever texture the load made is destroyed before Run returns. This way the harness's
    // allocator check after the input sees the blocks it saw before.
    strTexture* t = rLoadTextureBMP(sPath.c_str());
    rDestroyTexture(&t);
}
