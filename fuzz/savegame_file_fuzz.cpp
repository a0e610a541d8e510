// A whole save file ".sv1"/".sv2" read into a freshly started level the way the frame loop
// resumes a save, followed by a few updated and drawn frames. The input's first byte picks the
// level (odd: survival); bit 1 of the second byte set takes the rest as plain save bytes and
// stores them with a valid version, own name, level and checksum, so the fuzzer reaches the
// checks of every block.
#include "fuzz/fuzz_harness.h"

#include "data/savegame.h"
#include "engine/file_system.h"
#include "gameplay_test_util.h"

#include <cstring>

namespace {
const char* const PROFILE_NAME = "p_fuzz_202612130405123456.dat";
const int SEED_DROP_EVERY = 25;
const int CRC_OFFSET = 74;
const int LEVEL_OFFSET = 70;
const int NAME_OFFSET = 4;

// The level, and the profile the save belongs to.
int StartLevel(uint8_t uiChoice)
{
    int iLevel = FUZZ_HARNESS___StartLevel(uiChoice);
    snprintf(Player.szFileName, sizeof(Player.szFileName), "%s", PROFILE_NAME);
    iActivePlayer = 0;
    return iLevel;
}

std::string SaveName()
{
    char sz[SAVEGAME_NAZWA];
    SAVEGAME___FileName(PROFILE_NAME, Player.iGameType == GAME_TYPE_SURVIVAL ? 2 : 1, sz, sizeof(sz));
    return sz;
}

// Plain save bytes made valid in the header and protected as the game stores them.
tFuzzBytes Protect(tFuzzBytes b, int iLevel)
{
    if (b.size() < static_cast<size_t>(SAVEGAME_NAGLOWEK))
        return b;
    const int32_t iVersion = SAVEGAME_WERSJA;
    memcpy(b.data(), &iVersion, sizeof(iVersion));
    memset(b.data() + NAME_OFFSET, 0, SAVEGAME_NAZWA);
    const std::string sName = SaveName();
    memcpy(b.data() + NAME_OFFSET, sName.c_str(), sName.size());
    memcpy(b.data() + LEVEL_OFFSET, &iLevel, sizeof(iLevel));
    memset(b.data() + CRC_OFFSET, 0, 4);
    uint32_t uiCRC = EvaluateCRC(static_cast<int>(b.size()), b.data());
    memcpy(b.data() + CRC_OFFSET, &uiCRC, 4);
    LockModifyData(static_cast<int>(b.size()), b.data());
    return b;
}

void AddSeed(const char* szName, uint8_t uiChoice, int iFrames)
{
    StartLevel(uiChoice);
    FUZZ_HARNESS___PlayFrames(iFrames, SEED_DROP_EVERY, false);
    SAVEGAME___Save(&Player);
    tFuzzBytes file = FUZZ_HARNESS___ReadFile(std::string(FUZZ_HARNESS___TempFolder()) + "/" + SaveName());
    UnLockModifyData(static_cast<int>(file.size()), file.data());
    file.insert(file.begin(), {uiChoice, 2});
    FUZZ_HARNESS___AddSeed(szName, file);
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
    AddSeed("adventure_5_played", 8, 400);
    AddSeed("survival_3_played", 5, 900);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 2)
        return;
    const int iLevel = StartLevel(pData[0]);
    tFuzzBytes file(pData + 2, pData + uiSize);
    if (pData[1] & 2)
        file = Protect(file, iLevel);
    FUZZ_HARNESS___WriteTempFile(SaveName().c_str(), file.data(), file.size());
    SAVEGAME___Load(&Player, false, false);
    FUZZ_HARNESS___PlayAfterLoadAndEnd();
    iActivePlayer = -1;
    remove((std::string(FUZZ_HARNESS___TempFolder()) + "/" + SaveName()).c_str());
}
