// An "_alpha.bmp" mask merged into a loaded picture. The picture is made the size the mask's
// header claims (1 x 1 when the header is unreadable), so the merge itself is reached.
#include "fuzz/fuzz_harness.h"

#include "engine/image_codec.h"
#include "engine/texture.h"

#include <cstdio>

void FUZZ_TARGET___Setup()
{
    rInitTextures();
}

void FUZZ_TARGET___WriteSeeds()
{
    for (int iSide : {1, 5, 16})
    {
        std::vector<uint32_t> px = FUZZ_HARNESS___Picture(iSide, 2 * iSide);
        for (bool bForLoader : {false, true})
        {
            tFuzzBytes mask((size_t)IMAGE_CODEC___AlphaBMPSize(iSide, 2 * iSide));
            IMAGE_CODEC___WriteAlphaBMP(px.data(), iSide, 2 * iSide, bForLoader, mask.data(), (int)mask.size());
            char szName[32];
            snprintf(szName, sizeof(szName), "mask_%d_%d", iSide, bForLoader ? 1 : 0);
            FUZZ_HARNESS___AddSeed(szName, mask);
        }
    }
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    std::string sMask = FUZZ_HARNESS___WriteTempFile("picture_alpha.bmp", pData, uiSize);
    strBmpInfo info;
    info.Init();
    bool bHeader = IMAGE_CODEC___ReadBMPInfo(pData, (int)uiSize, &info);
    strTexture* t = rCreateBlankTexture(bHeader ? info.iWidth : 1, bHeader ? info.iHeight : 1);
    if (!t)
        FUZZ_HARNESS___Fail("a picture of the size a valid mask header names cannot be made");
    std::string sPicture = std::string(FUZZ_HARNESS___TempFolder()) + "/picture.bmp";
    snprintf(t->szName, sizeof(t->szName), "%s", sPicture.c_str());
    rAddAlphaMaskToTextureBMP(t);
    rDestroyTexture(&t);
}
