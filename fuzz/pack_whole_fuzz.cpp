// A resource pack read in one call, as the first two packs are before the window shows.
#include "fuzz/fuzz_harness.h"

void FUZZ_TARGET___Setup()
{
}

// Small packs of the game's own kinds of entries, plus the smallest real pack.
void FUZZ_TARGET___WriteSeeds()
{
    const tFuzzBytes text = {'v', 'e', 'l', 'm', 'o', 'r', 'a', '\n'};
    const tFuzzBytes one = {42};
    FUZZ_HARNESS___AddSeed("three_entries", FUZZ_HARNESS___MakePack({{"a.txt", text}, {"Empty.bmp", {}}, {"b.bin", one}}));
    tFuzzBytes cut = FUZZ_HARNESS___MakePack({{"a.txt", text}, {"b.bin", text}});
    cut.resize(cut.size() - 3);
    FUZZ_HARNESS___AddSeed("truncated", cut);
    FUZZ_HARNESS___AddSeed("same_name_twice", FUZZ_HARNESS___MakePack({{"x.ogg", one}, {"X.OGG", text}}));
    tFuzzBytes real = FUZZ_HARNESS___ReadFile(FUZZ_HARNESS___PackPath(0));
    if (!real.empty() && real.size() < 4 * 1024 * 1024)
        FUZZ_HARNESS___AddSeed("data00", real);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    FUZZ_HARNESS___LoadPackBytes(pData, uiSize, 0);
}
