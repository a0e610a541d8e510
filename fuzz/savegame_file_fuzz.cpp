// A whole save file ".sv1"/".sv2" read into the level the way the frame loop resumes a save (the
// level as it was the moment it started), followed by a few updated and drawn frames. The input's
// first byte picks the level (odd: survival); bit 1 of the second byte set takes the rest as plain
// save bytes and stores them with a valid version, own name, level and checksum, so the fuzzer
// reaches the checks of every block; clear, the rest is the file as it lies on disk. The seeds
// are saves the game wrote after play, in both forms.
#include "fuzz/fuzz_harness.h"

#include "data/savegame.h"
#include "engine/file_system.h"
#include "gameplay_test_util.h"

#include <cstring>

namespace {
const char* const PROFILE_NAME = "p_fuzz_202612130405123456.dat";
const int SEED_FRAMES = 400;
const int SEED_DROP_EVERY = 25;
const int CRC_OFFSET = 74;
const int LEVEL_OFFSET = 70;
const int NAME_OFFSET = 4;
const uint8_t AS_STORED = 0;
const uint8_t PLAIN = 2;

std::string SaveName()
{
    char sz[SAVEGAME_NAME];
    SAVEGAME___FileName(PROFILE_NAME, Player.iGameType == GAME_TYPE_SURVIVAL ? 2 : 1, sz, sizeof(sz));
    return sz;
}

std::string SavePath()
{
    return std::string(FUZZ_HARNESS___TempFolder()) + "/" + SaveName();
}

void UseProfile()
{
    snprintf(Player.szFileName, sizeof(Player.szFileName), "%s", PROFILE_NAME);
    iActivePlayer = 0;
}

// Plain save bytes made valid in the header and protected as the game stores them.
tFuzzBytes Protect(tFuzzBytes b, int iLevel)
{
    if (b.size() < static_cast<size_t>(SAVEGAME_HEADER))
        return b;
    const int32_t iVersion = SAVEGAME_VERSION;
    memcpy(b.data(), &iVersion, sizeof(iVersion));
    memset(b.data() + NAME_OFFSET, 0, SAVEGAME_NAME);
    const std::string sName = SaveName();
    memcpy(b.data() + NAME_OFFSET, sName.c_str(), sName.size());
    memcpy(b.data() + LEVEL_OFFSET, &iLevel, sizeof(iLevel));
    memset(b.data() + CRC_OFFSET, 0, 4);
    uint32_t uiCRC = EvaluateCRC(static_cast<int>(b.size()), b.data());
    memcpy(b.data() + CRC_OFFSET, &uiCRC, 4);
    LockModifyData(static_cast<int>(b.size()), b.data());
    return b;
}

// The input as the player's save file, loaded into its level; whether the load took it.
bool LoadSave(const uint8_t* pData, size_t uiSize)
{
    const int iLevel = FUZZ_HARNESS___FreshLevel(pData[0]);
    UseProfile();
    tFuzzBytes file(pData + 2, pData + uiSize);
    if (pData[1] & PLAIN)
        file = Protect(file, iLevel);
    FUZZ_HARNESS___WriteTempFile(SaveName().c_str(), file.data(), file.size());
    return SAVEGAME___Load(&Player, false, false);
}

void AddSeed(const std::string& sName, const tFuzzBytes& seed)
{
    if (!LoadSave(seed.data(), seed.size()))
        FUZZ_HARNESS___Fail(("the seed " + sName + " does not load:\n" + FUZZ_HARNESS___Log()).c_str());
    FUZZ_HARNESS___AddSeed(sName.c_str(), seed);
}

// A save the game writes after play, as it lies on disk and as plain bytes.
void AddSeeds(const char* szName, uint8_t uiChoice)
{
    FUZZ_HARNESS___StartLevel(uiChoice);
    UseProfile();
    FUZZ_HARNESS___PlayFrames(SEED_FRAMES, SEED_DROP_EVERY, false);
    if (!SAVEGAME___Save(&Player))
        FUZZ_HARNESS___Fail((std::string("the game did not write the seed ") + szName + ":\n" + FUZZ_HARNESS___Log()).c_str());
    const tFuzzBytes stored = FUZZ_HARNESS___ReadFile(SavePath());
    tFuzzBytes seed = {uiChoice, AS_STORED};
    seed.insert(seed.end(), stored.begin(), stored.end());
    AddSeed(std::string(szName) + "_as_stored", seed);
    seed[1] = PLAIN;
    UnLockModifyData(static_cast<int>(seed.size()) - 2, seed.data() + 2);
    AddSeed(std::string(szName) + "_plain", seed);
}
} // namespace

void FUZZ_TARGET___Setup()
{
    FUZZ_HARNESS___LoadGameplay();
}

void FUZZ_TARGET___WriteSeeds()
{
    FUZZ_TARGET___Setup();
    AddSeeds("adventure_1_played", 0);
    AddSeeds("adventure_9_played", 16);
    AddSeeds("adventure_60_played", 118);
    AddSeeds("survival_3_played", 5);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 2)
        return;
    LoadSave(pData, uiSize);
    FUZZ_HARNESS___PlayAfterLoad();
    remove(SavePath().c_str());
}
