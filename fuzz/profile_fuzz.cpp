// A player profile "p_*.dat" and the three configuration files in the data folder, read the way
// the game starts (the table of profiles, the active player, full screen and volumes; a profile
// that fails its checks is set aside) and then stored again at exit. The input's first byte: bit 0 set takes the profile bytes as a plain
// record and stores them with a valid checksum, so the fuzzer reaches the clamping of fields
// that passed the checks. Then 252 profile bytes, 66 bytes of "active_player.cfg", 1 of
// "fullscreen.cfg" and 8 of "volume.cfg" follow (missing ones are absent files).
#include "fuzz/fuzz_harness.h"

#include "data/player.h"
#include "engine/file_system.h"

#include <cstring>

namespace {
const char* const PROFILE_NAME = "p_fuzz_202612130405123456.dat";
const size_t ACTIVE_SIZE = PLAYER_FILE_NAME_SIZE;
const size_t FULLSCREEN_SIZE = 1;
const size_t VOLUME_SIZE = 8;

tFuzzBytes Protected(const strPlayer& p)
{
    strPlayer copy = p;
    copy.uiCRC = 0;
    unsigned char* b = reinterpret_cast<unsigned char*>(&copy);
    copy.uiCRC = EvaluateCRC(sizeof(copy), b);
    LockModifyData(sizeof(copy), b);
    return tFuzzBytes(b, b + sizeof(copy));
}

// The next n bytes of the input as a file (fewer when the input ends; none: no file).
void NextFile(const uint8_t** pp, const uint8_t* pEnd, size_t n, const char* szName)
{
    size_t uiLeft = static_cast<size_t>(pEnd - *pp);
    size_t uiTake = uiLeft < n ? uiLeft : n;
    if (uiTake > 0)
        FUZZ_HARNESS___WriteTempFile(szName, *pp, uiTake);
    *pp += uiTake;
}

// The inputs, and what the run made of them: the profile's backup, or the profile set aside.
void RemoveFiles()
{
    const std::string sProfile = PROFILE_NAME;
    for (const std::string& s : {sProfile, sProfile + ".bak", sProfile + ".damaged", sProfile + ".bak.damaged",
                                 std::string("active_player.cfg"), std::string("fullscreen.cfg"),
                                 std::string("volume.cfg")})
        remove((std::string(FUZZ_HARNESS___TempFolder()) + "/" + s).c_str());
}
} // namespace

void FUZZ_TARGET___Setup()
{
}

void FUZZ_TARGET___WriteSeeds()
{
    strPlayer p;
    p.Init();
    snprintf(p.szName, sizeof(p.szName), "Fuzz");
    snprintf(p.szFileName, sizeof(p.szFileName), "%s", PROFILE_NAME);
    tFuzzBytes seed = Protected(p);
    seed.insert(seed.begin(), 0);
    tFuzzBytes active(ACTIVE_SIZE, 0);
    memcpy(active.data(), PROFILE_NAME, strlen(PROFILE_NAME));
    seed.insert(seed.end(), active.begin(), active.end());
    seed.push_back('1');
    for (uint8_t b : {40, 0, 0, 0, 80, 0, 0, 0})
        seed.push_back(b);
    FUZZ_HARNESS___AddSeed("stored_profile_and_settings", seed);
    const uint8_t* pPlain = reinterpret_cast<const uint8_t*>(&p);
    tFuzzBytes plain(pPlain, pPlain + sizeof(p));
    plain.insert(plain.begin(), 1);
    FUZZ_HARNESS___AddSeed("plain_profile", plain);
    p.bColourBlindMode = true;
    tFuzzBytes colourBlind = Protected(p);
    colourBlind.insert(colourBlind.begin(), 0);
    FUZZ_HARNESS___AddSeed("stored_profile_colour_blind", colourBlind);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 1)
        return;
    const uint8_t* p = pData + 1;
    const uint8_t* pEnd = pData + uiSize;
    if ((pData[0] & 1) && uiSize - 1 >= sizeof(strPlayer))
    {
        strPlayer plain;
        memcpy(&plain, p, sizeof(plain));
        snprintf(plain.szFileName, sizeof(plain.szFileName), "%s", PROFILE_NAME);
        tFuzzBytes stored = Protected(plain);
        FUZZ_HARNESS___WriteTempFile(PROFILE_NAME, stored.data(), stored.size());
        p += sizeof(strPlayer);
    }
    else
        NextFile(&p, pEnd, sizeof(strPlayer), PROFILE_NAME);
    NextFile(&p, pEnd, ACTIVE_SIZE, "active_player.cfg");
    NextFile(&p, pEnd, FULLSCREEN_SIZE, "fullscreen.cfg");
    NextFile(&p, pEnd, VOLUME_SIZE, "volume.cfg");
    PLAYER___InitProfiles();
    PLAYER___SavePlayer(&Player);
    PLAYER___DeInitProfiles();
    RemoveFiles();
}
