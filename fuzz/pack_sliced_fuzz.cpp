// A resource pack read a slice per frame, as the loading screen reads the last two packs. The
// first byte of the input chooses the slice size (1..256 bytes), the rest is the pack.
#include "fuzz/fuzz_harness.h"

void FUZZ_TARGET___Setup()
{
}

void FUZZ_TARGET___WriteSeeds()
{
    const tFuzzBytes text = {'s', 'l', 'i', 'c', 'e', 'd', '\n'};
    FUZZ_HARNESS___AddSlicedPackSeeds({0, 2, 7, 255}, {{"menu.txt", text}, {"zero.bin", {}}, {"z.bin", {9, 8, 7}}});
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 1)
        return;
    FUZZ_HARNESS___LoadPackBytes(pData + 1, uiSize - 1, 1 + pData[0]);
}
