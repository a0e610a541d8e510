// A resource pack read a slice per frame, as the loading screen reads the last two packs. The
// first byte of the input chooses the slice size (1..256 bytes), the rest is the pack.
#include "fuzz/fuzz_harness.h"

#include <cstdio>

void FUZZ_TARGET___Setup()
{
}

void FUZZ_TARGET___WriteSeeds()
{
    const tFuzzBytes text = {'s', 'l', 'i', 'c', 'e', 'd', '\n'};
    for (uint8_t uiSlice : {0, 2, 7, 255})
    {
        tFuzzBytes seed = {uiSlice};
        tFuzzBytes pack = FUZZ_HARNESS___MakePack({{"menu.txt", text}, {"zero.bin", {}}, {"z.bin", {9, 8, 7}}});
        seed.insert(seed.end(), pack.begin(), pack.end());
        char szName[32];
        snprintf(szName, sizeof(szName), "slice_%d", uiSlice + 1);
        FUZZ_HARNESS___AddSeed(szName, seed);
    }
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 1)
        return;
    FUZZ_HARNESS___LoadPackBytes(pData + 1, uiSize - 1, 1 + pData[0]);
}
