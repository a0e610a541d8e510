// The gameplay block of a save game, checked and read into the level as the game resumes a save
// (the level as it was the moment it started), followed by a few updated and drawn frames with
// the player dropping balls. The input's first byte picks the level (odd: survival), the rest is
// the block (zero-filled when short). A block the check refuses is not loaded, as in the game;
// the frames still run. The seeds are the blocks of saves the game wrote after play.
#include "fuzz/fuzz_harness.h"

#include "data/savegame.h"
#include "gameplay/gameplay_save.h"
#include "gameplay_test_util.h"

#include <cstring>
#include <string>

namespace {
const int SEED_FRAMES = 400;
const int SEED_DROP_EVERY = 25;

// The block's bytes, and the one spare byte the copy rule never uses.
std::vector<char> g_Block;

int BlockSize()
{
    std::vector<char> buf(SAVEGAME_BUFFER);
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, buf.data(), &pos, SAVEGAME_BUFFER);
    return pos;
}

// The input's block in place of the level's; whether the check let it in.
bool LoadBlock(const uint8_t* pData, size_t uiSize)
{
    FUZZ_HARNESS___FreshLevel(pData[0]);
    const size_t uiBlock = uiSize - 1 < g_Block.size() ? uiSize - 1 : g_Block.size();
    memcpy(g_Block.data(), pData + 1, uiBlock);
    memset(g_Block.data() + uiBlock, 0, g_Block.size() - uiBlock);
    const int iCap = static_cast<int>(g_Block.size());
    int iCheckPos = 0;
    if (!GAMEPLAY_SAVE___Check(g_Block.data(), &iCheckPos, iCap))
        return false;
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_READ, g_Block.data(), &pos, iCap);
    return true;
}

// The gameplay block of a save the game writes after play, and the check that it loads.
void AddBlockSeed(const char* szName, uint8_t uiChoice)
{
    FUZZ_HARNESS___StartLevel(uiChoice);
    FUZZ_HARNESS___PlayFrames(SEED_FRAMES, SEED_DROP_EVERY, false);
    tFuzzBytes seed(1 + SAVEGAME_BUFFER);
    seed[0] = uiChoice;
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, reinterpret_cast<char*>(seed.data() + 1), &pos, SAVEGAME_BUFFER);
    seed.resize(1 + static_cast<size_t>(pos));
    if (!LoadBlock(seed.data(), seed.size()))
        FUZZ_HARNESS___Fail((std::string("the seed ") + szName + " is refused:\n" + FUZZ_HARNESS___Log()).c_str());
    FUZZ_HARNESS___AddSeed(szName, seed);
}
} // namespace

void FUZZ_TARGET___Setup()
{
    FUZZ_HARNESS___LoadGameplay();
    g_Block.resize(static_cast<size_t>(BlockSize()) + 1);
}

void FUZZ_TARGET___WriteSeeds()
{
    FUZZ_TARGET___Setup();
    AddBlockSeed("adventure_1_played", 0);
    AddBlockSeed("adventure_9_played", 16);
    AddBlockSeed("adventure_60_played", 118);
    AddBlockSeed("survival_3_played", 5);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 1)
        return;
    LoadBlock(pData, uiSize);
    FUZZ_HARNESS___PlayAfterLoad();
}
