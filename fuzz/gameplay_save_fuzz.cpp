// The gameplay block of a save game, checked and read into a freshly started level as the game
// resumes a save, followed by a few updated and drawn frames with the player dropping balls. The
// input's first byte picks the level (odd: survival), the rest is the block (zero-filled when
// short). A block the check refuses is not loaded, as in the game; the frames still run.
#include "fuzz/fuzz_harness.h"

#include "data/savegame.h"
#include "gameplay/gameplay_save.h"
#include "gameplay_test_util.h"

#include <cstring>

namespace {
const int SEED_DROP_EVERY = 25;

std::vector<char> g_Block(SAVEGAME_BUFOR);

int BlockSize()
{
    std::vector<char> buf(SAVEGAME_BUFOR);
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_ZAPIS, buf.data(), &pos, SAVEGAME_BUFOR);
    return pos;
}

void AddBlockSeed(const char* szName, uint8_t uiChoice, int iFrames)
{
    FUZZ_HARNESS___StartLevel(uiChoice);
    FUZZ_HARNESS___PlayFrames(iFrames, SEED_DROP_EVERY, false);
    tFuzzBytes seed(1 + (size_t)BlockSize());
    seed[0] = uiChoice;
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_ZAPIS, reinterpret_cast<char*>(seed.data() + 1), &pos, (int)seed.size() - 1);
    FUZZ_HARNESS___AddSeed(szName, seed);
    GAMEPLAY_TEST___EndLevel();
}
} // namespace

void FUZZ_TARGET___Setup()
{
    FUZZ_HARNESS___LoadGameplay();
}

void FUZZ_TARGET___WriteSeeds()
{
    FUZZ_TARGET___Setup();
    AddBlockSeed("adventure_1_start", 0, 1);
    AddBlockSeed("adventure_5_played", 8, 400);
    AddBlockSeed("survival_3_played", 5, 900);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 1)
        return;
    FUZZ_HARNESS___StartLevel(pData[0]);
    size_t uiBlock = uiSize - 1 < g_Block.size() ? uiSize - 1 : g_Block.size();
    memset(g_Block.data(), 0, g_Block.size());
    memcpy(g_Block.data(), pData + 1, uiBlock);
    int iCheckPos = 0;
    if (GAMEPLAY_SAVE___Check(g_Block.data(), &iCheckPos, SAVEGAME_BUFOR))
    {
        int pos = 0;
        RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_ODCZYT, g_Block.data(), &pos, SAVEGAME_BUFOR);
    }
    FUZZ_HARNESS___PlayAfterLoadAndEnd();
}
