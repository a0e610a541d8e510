// Profiles and machine settings: the profile table, the working record `Player`, the profile
// files (checksum, scrambling, naming) and the three configuration files. Every write goes
// through the crash-safe file layer, so a file on disk is always the old or the new version.
#include "data/player.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "data/savegame.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/interpolation.h"
#include "engine/memory_system.h"
#include "engine/random.h"
#include "engine/string_utils.h"
#include "platform/data_files.h"

strPlayer Player;
strAllPlayersConfig AllPlayersConfig;
strPlayer* PlayersTab[PLAYER_MAX_PROFILES];
int iActivePlayer = -1;

namespace {

const char* const ACTIVE_PLAYER_CFG = "active_player.cfg";
const char* const FULLSCREEN_CFG = "fullscreen.cfg";
const char* const VOLUME_CFG = "volume.cfg";
const char* const PROFILE_PREFIX = "p_";
const char* const PROFILE_SUFFIX = ".dat";
const int RANDOM_DIGITS = 6;
const int STAMP_SIZE = 16;
const char* const SPECIAL_NAMES[] = {"brisk", "brisk-glider"};

bool bInitted = false;

// A file of the data folder; false when the folder is unknown or the name does not fit.
bool DataPath(const char* szName, char* szOut, size_t uiSize)
{
    if (g_szAppDataPath[0] == 0 || !szName || !szName[0])
        return false;
    int n = snprintf(szOut, uiSize, "%s/%s", g_szAppDataPath, szName);
    return n > 0 && static_cast<size_t>(n) < uiSize;
}

// Reads exactly n bytes of a disk file; false when it is missing or shorter.
bool ReadExactly(const char* szPath, void* pOut, int n)
{
    return rFileSystem___Oblicz_Wielkosc_Pliku(szPath) >= n && rFileSystem___Laduj_Plik(szPath, pOut, n);
}

bool WriteDataFile(const char* szName, const void* pData, size_t uiSize)
{
    char szPath[ENGINE_PATH_SIZE];
    return DataPath(szName, szPath, sizeof(szPath)) && PLATFORM_DATA_FILES___Write(szPath, pData, uiSize);
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// A record that passed its checksum may still hold values the game would index with.
void ClampLoadedFields(strPlayer* p)
{
    p->iAdventureLevel = Clamp(p->iAdventureLevel, 1, PLAYER_LAST_ADVENTURE_LEVEL);
    p->iSurvivalLevel = Clamp(p->iSurvivalLevel, 1, PLAYER_LAST_SURVIVAL_LEVEL);
    p->iAdventureLevelsUnlocked = Clamp(p->iAdventureLevelsUnlocked, 1, PLAYER_LAST_ADVENTURE_LEVEL);
    if (p->iGameType != GAME_TYPE_SURVIVAL)
        p->iGameType = GAME_TYPE_ADVENTURE;
    for (int32_t& a : p->tAwards)
        a = Clamp(a, 0, PLAYER_AWARD_NEW);
    unsigned char* pFlags[] = {reinterpret_cast<unsigned char*>(&p->bDontShowHelpScreen),
                               reinterpret_cast<unsigned char*>(&p->bIntroSeen),
                               reinterpret_cast<unsigned char*>(&p->bContinueFromSave)};
    for (unsigned char* f : pFlags)
        *f = *f != 0 ? 1 : 0;
    p->szName[PLAYER_NAME_SIZE - 1] = 0;
    p->szFileName[PLAYER_FILE_NAME_SIZE - 1] = 0;
}

void PrintBroken(const char* szFileName)
{
    Console.Print(" ");
    Console.Print(" ");
    Console.Print("ERROR: File Broken!");
    Console.Print(szFileName);
    Console.Print(" ");
    Console.Print(" ");
}

bool IsSpecialName(const char* szName)
{
    for (const char* s : SPECIAL_NAMES)
        if (rStricmp(szName, s) == 0)
            return true;
    return false;
}

// "p_<name>_<12-digit UTC stamp><6 random digits>.dat", small letters, '_' for anything a file
// name should not carry.
void BuildFileName(const char* szName, char* szOut, size_t uiSize)
{
    char szStamp[STAMP_SIZE];
    PLATFORM_DATA_FILES___TimeStamp(szStamp, sizeof(szStamp));
    char szDigits[RANDOM_DIGITS + 1];
    for (int i = 0; i < RANDOM_DIGITS; i++)
        szDigits[i] = static_cast<char>('0' + RANDOM___Next() % 10);
    szDigits[RANDOM_DIGITS] = 0;
    snprintf(szOut, uiSize, "%s%s_%s%s%s", PROFILE_PREFIX, szName, szStamp, szDigits, PROFILE_SUFFIX);
    const size_t uiNameEnd = strlen(PROFILE_PREFIX) + strlen(szName);
    for (size_t i = strlen(PROFILE_PREFIX); i < uiNameEnd && szOut[i]; i++)
    {
        unsigned char c = static_cast<unsigned char>(szOut[i]);
        if (c >= 'A' && c <= 'Z')
            szOut[i] = static_cast<char>(c - 'A' + 'a');
        else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            szOut[i] = '_';
    }
}

// Name, file name and special names; the save games are not touched.
void GiveName(strPlayer* p, const char* szName)
{
    memset(p->szName, 0, sizeof(p->szName));
    if (szName)
        memcpy(p->szName, szName, strnlen(szName, PLAYER_NAME_CHARS));
    BuildFileName(p->szName, p->szFileName, sizeof(p->szFileName));
    if (IsSpecialName(p->szName))
    {
        p->iAdventureLevelsUnlocked = PLAYER_LAST_ADVENTURE_LEVEL;
        Player.iAdventureLevelsUnlocked = PLAYER_LAST_ADVENTURE_LEVEL;
    }
}

int FirstFreeSlot()
{
    for (int i = 0; i < PLAYER_MAX_PROFILES; i++)
        if (!PlayersTab[i])
            return i;
    return -1;
}

strPlayer* AllocRecord()
{
    strPlayer* p = static_cast<strPlayer*>(rMEMORY_SYSTEM___new(sizeof(strPlayer), "strPlayer"));
    if (p)
        p->Init();
    return p;
}

void LoadOneProfile(const char* szName, void*)
{
    int iSlot = FirstFreeSlot();
    if (iSlot < 0)
        return;
    strPlayer loaded;
    if (!PLAYER___LoadPlayer(&loaded, szName))
        return;
    PlayersTab[iSlot] = AllocRecord();
    if (PlayersTab[iSlot])
        *PlayersTab[iSlot] = loaded;
}

bool IsUsedSlot(int i)
{
    return i >= 0 && i < PLAYER_MAX_PROFILES && PlayersTab[i];
}

// The profile of slot i as it is now: the working record for the active one.
strPlayer* CurrentRecord(int i)
{
    return i == iActivePlayer ? &Player : PlayersTab[i];
}

} // namespace

void strPlayer::Init()
{
    memset(this, 0, sizeof(*this));
    iVersion = PLAYER_RECORD_VERSION;
    iLives = 2;
    iAdventureLevel = 1;
    iSurvivalLevel = 1;
    iAdventureLevelsUnlocked = 1;
}

void strAllPlayersConfig::Init()
{
    bFullscreen = false;
    iMusicVolume = PLAYER_MAX_VOLUME;
    iSoundsVolume = PLAYER_MAX_VOLUME;
    memset(szActivePlayerFile, 0, sizeof(szActivePlayerFile));
}

void PLAYER___InitProfiles()
{
    if (bInitted)
        return;
    for (strPlayer*& p : PlayersTab)
        p = nullptr;
    iActivePlayer = -1;
    Player.Init();
    AllPlayersConfig.Init();
    // Writes a crash cut short left their temporary files; the finished files are intact.
    PLATFORM_DATA_FILES___RemoveLeftovers(g_szAppDataPath);
    PLAYER___LoadAllPlayersConfig();
    PLAYER___LoadPlayers();
    if (iActivePlayer >= 0)
        Player = *PlayersTab[iActivePlayer];
    bInitted = true;
}

void PLAYER___DeInitProfiles()
{
    if (!bInitted)
        return;
    PLAYER___SaveAllPlayersConfig();
    for (strPlayer*& p : PlayersTab)
        PLAYER___FreePlayer(&p);
    Player.Init();
    iActivePlayer = -1;
    bInitted = false;
}

void PLAYER___LoadAllPlayersConfig()
{
    char szPath[ENGINE_PATH_SIZE];
    char szActive[PLAYER_FILE_NAME_SIZE];
    if (DataPath(ACTIVE_PLAYER_CFG, szPath, sizeof(szPath)) && ReadExactly(szPath, szActive, sizeof(szActive)))
    {
        szActive[PLAYER_FILE_NAME_SIZE - 1] = 0;
        memcpy(AllPlayersConfig.szActivePlayerFile, szActive, sizeof(szActive));
    }
    // The two machine settings fall back to the installation's defaults beside the program.
    char cFullscreen = 0;
    if ((DataPath(FULLSCREEN_CFG, szPath, sizeof(szPath)) && ReadExactly(szPath, &cFullscreen, 1)) ||
        ReadExactly(FULLSCREEN_CFG, &cFullscreen, 1))
        AllPlayersConfig.bFullscreen = cFullscreen == '1';
    int32_t tVolumes[2];
    if ((DataPath(VOLUME_CFG, szPath, sizeof(szPath)) && ReadExactly(szPath, tVolumes, sizeof(tVolumes))) ||
        ReadExactly(VOLUME_CFG, tVolumes, sizeof(tVolumes)))
    {
        AllPlayersConfig.iMusicVolume = Clamp(tVolumes[0], 0, PLAYER_MAX_VOLUME);
        AllPlayersConfig.iSoundsVolume = Clamp(tVolumes[1], 0, PLAYER_MAX_VOLUME);
    }
}

bool PLAYER___SaveAllPlayersConfig()
{
    if (IsUsedSlot(iActivePlayer))
        snprintf(AllPlayersConfig.szActivePlayerFile, sizeof(AllPlayersConfig.szActivePlayerFile), "%s",
                 PlayersTab[iActivePlayer]->szFileName);
    // Zeros after the name, whatever the record held there before (a longer name, a read file).
    char szActive[PLAYER_FILE_NAME_SIZE] = {};
    memcpy(szActive, AllPlayersConfig.szActivePlayerFile,
           strnlen(AllPlayersConfig.szActivePlayerFile, sizeof(szActive) - 1));
    const char cFullscreen = AllPlayersConfig.bFullscreen ? '1' : '0';
    const int32_t tVolumes[2] = {AllPlayersConfig.iMusicVolume, AllPlayersConfig.iSoundsVolume};
    bool bOk = WriteDataFile(ACTIVE_PLAYER_CFG, szActive, sizeof(szActive));
    bOk = WriteDataFile(FULLSCREEN_CFG, &cFullscreen, 1) && bOk;
    bOk = WriteDataFile(VOLUME_CFG, tVolumes, sizeof(tVolumes)) && bOk;
    if (!bOk)
        Console.Print("ERROR in PLAYER___SaveAllPlayersConfig(): a configuration file could not be written");
    return bOk;
}

void PLAYER___LoadPlayers()
{
    if (g_szAppDataPath[0] == 0)
        return;
    PLATFORM_DATA_FILES___List(g_szAppDataPath, PROFILE_PREFIX, PROFILE_SUFFIX, LoadOneProfile, nullptr);
    iActivePlayer = -1;
    for (int i = 0; i < PLAYER_MAX_PROFILES; i++)
        if (PlayersTab[i] && rStricmp(PlayersTab[i]->szFileName, AllPlayersConfig.szActivePlayerFile) == 0)
            iActivePlayer = i;
    if (iActivePlayer < 0 && PlayersTab[0])
    {
        iActivePlayer = 0;
        snprintf(AllPlayersConfig.szActivePlayerFile, sizeof(AllPlayersConfig.szActivePlayerFile), "%s",
                 PlayersTab[0]->szFileName);
    }
}

bool PLAYER___SavePlayers()
{
    bool bOk = true;
    for (int i = 0; i < PLAYER_MAX_PROFILES; i++)
        if (PlayersTab[i])
            bOk = PLAYER___SavePlayer(CurrentRecord(i)) && bOk;
    return bOk;
}

bool PLAYER___LoadPlayer(strPlayer* p, const char* szFileName)
{
    if (!p)
        return false;
    p->Init();
    char szPath[ENGINE_PATH_SIZE];
    if (!DataPath(szFileName, szPath, sizeof(szPath)) || rFileSystem___Oblicz_Wielkosc_Pliku(szPath) <= 0)
        return false;
    strPlayer loaded;
    unsigned char* b = reinterpret_cast<unsigned char*>(&loaded);
    bool bValid = ReadExactly(szPath, &loaded, sizeof(loaded));
    if (bValid)
    {
        UnLockModifyData(sizeof(loaded), b);
        const uint32_t uiStored = loaded.uiCRC;
        loaded.uiCRC = 0;
        bValid = EvaluateCRC(sizeof(loaded), b) == uiStored && loaded.iVersion == PLAYER_RECORD_VERSION &&
                 strncmp(loaded.szFileName, szFileName, PLAYER_FILE_NAME_SIZE) == 0;
        loaded.uiCRC = uiStored;
    }
    if (!bValid)
    {
        PrintBroken(szFileName);
        return false;
    }
    ClampLoadedFields(&loaded);
    *p = loaded;
    return true;
}

bool PLAYER___SavePlayer(strPlayer* p)
{
    if (!p || !p->szFileName[0])
        return false;
    if (p == &Player && iActivePlayer < 0)
        return false; // a deleted or never chosen profile must not come back at exit
    strPlayer copy = *p;
    unsigned char* b = reinterpret_cast<unsigned char*>(&copy);
    copy.uiCRC = 0;
    copy.uiCRC = EvaluateCRC(sizeof(copy), b);
    LockModifyData(sizeof(copy), b);
    if (WriteDataFile(p->szFileName, &copy, sizeof(copy)))
        return true;
    Console.Print(" ");
    Console.Printf("ERROR in PLAYER___SavePlayer(): %s could not be written", p->szFileName);
    Console.Print(" ");
    return false;
}

strPlayer* PLAYER___CreateNewPlayer()
{
    strPlayer* p = AllocRecord();
    if (p)
        PLAYER___UpdatePlayerName(p, p->szName);
    return p;
}

void PLAYER___FreePlayer(strPlayer** pp)
{
    if (pp && *pp)
        rMEMORY_SYSTEM___delete(pp);
}

void PLAYER___UpdatePlayerName(strPlayer* p, const char* szName)
{
    if (!p)
        return;
    char szOld[PLAYER_FILE_NAME_SIZE];
    memcpy(szOld, p->szFileName, sizeof(szOld));
    char szCopy[PLAYER_NAME_SIZE] = {};
    if (szName)
        memcpy(szCopy, szName, strnlen(szName, PLAYER_NAME_CHARS)); // szName may be p->szName
    GiveName(p, szCopy);
    if (szOld[0] && !SAVEGAME___ChangeFileName(szOld, p))
        Console.Print("ERROR: SAVEGAME___ChangeFileName() failed...");
}

void PLAYER___ChangeActivePlayer(int i)
{
    if (!bInitted)
        return;
    if (i < 0 || i >= PLAYER_MAX_PROFILES)
    {
        iActivePlayer = -1;
        return;
    }
    if (!PlayersTab[i])
    {
        Console.Print(" ");
        Console.Print("FATAL INTERNAL ERROR in player: PlayersTab[iNewActivePlayer] is null...");
        Console.Print(" ");
        return;
    }
    if (IsUsedSlot(iActivePlayer))
    {
        *PlayersTab[iActivePlayer] = Player;
        PLAYER___SavePlayer(PlayersTab[iActivePlayer]);
    }
    iActivePlayer = i;
    Player = *PlayersTab[i];
    snprintf(AllPlayersConfig.szActivePlayerFile, sizeof(AllPlayersConfig.szActivePlayerFile), "%s",
             Player.szFileName);
}

bool PLAYER___DeletePlayerFile(strPlayer* p)
{
    char szPath[ENGINE_PATH_SIZE];
    if (!p || !DataPath(p->szFileName, szPath, sizeof(szPath)))
        return false;
    if (PLATFORM_DATA_FILES___Remove(szPath))
        return true;
    Console.Printf("ERROR in PLAYER___DeletePlayerFile(): %s could not be removed", p->szFileName);
    return false;
}

bool PLAYER___DeleteSaveFiles(strPlayer* p)
{
    if (!p)
        return false;
    bool bOk = true;
    for (int iSlot = 1; iSlot <= 2; iSlot++)
    {
        char szName[PLAYER_FILE_NAME_SIZE], szPath[ENGINE_PATH_SIZE];
        if (!SAVEGAME___FileName(p->szFileName, iSlot, szName, sizeof(szName)) ||
            !DataPath(szName, szPath, sizeof(szPath)))
            continue;
        if (!PLATFORM_DATA_FILES___Remove(szPath))
        {
            Console.Printf("ERROR in PLAYER___DeleteSaveFiles(): %s could not be removed", szName);
            bOk = false;
        }
    }
    return bOk;
}

int PLAYER___AddPlayer(const char* szName)
{
    int iSlot = FirstFreeSlot();
    if (iSlot < 0)
    {
        Console.Print("INTERNAL ERROR in PLAYER___AddPlayer(): no free profile slot");
        return -1;
    }
    strPlayer* p = PLAYER___CreateNewPlayer();
    if (!p)
        return -1;
    PLAYER___UpdatePlayerName(p, szName);
    if (!PLAYER___SavePlayer(p))
    {
        PLAYER___FreePlayer(&p);
        return -1;
    }
    PlayersTab[iSlot] = p;
    return iSlot;
}

bool PLAYER___RenamePlayer(int i, const char* szName)
{
    if (!IsUsedSlot(i))
        return false;
    strPlayer renamed = *CurrentRecord(i);
    const strPlayer old = renamed;
    const int iUnlockedBefore = Player.iAdventureLevelsUnlocked;
    GiveName(&renamed, szName);
    if (!PLAYER___SavePlayer(&renamed))
    {
        Player.iAdventureLevelsUnlocked = iUnlockedBefore; // a special name must not stick
        return false;
    }
    if (!SAVEGAME___ChangeFileName(old.szFileName, &renamed))
        Console.Print("ERROR: SAVEGAME___ChangeFileName() failed...");
    strPlayer oldCopy = old;
    PLAYER___DeletePlayerFile(&oldCopy);
    *PlayersTab[i] = renamed;
    if (i == iActivePlayer)
    {
        Player = renamed;
        snprintf(AllPlayersConfig.szActivePlayerFile, sizeof(AllPlayersConfig.szActivePlayerFile), "%s",
                 renamed.szFileName);
    }
    return true;
}

bool PLAYER___DeletePlayer(int i)
{
    if (!IsUsedSlot(i))
        return false;
    // A profile file that cannot go would come back at the next start: keep the slot then.
    if (!PLAYER___DeletePlayerFile(PlayersTab[i]))
        return false;
    const bool bOk = PLAYER___DeleteSaveFiles(PlayersTab[i]);
    PLAYER___FreePlayer(&PlayersTab[i]);
    for (int j = i; j + 1 < PLAYER_MAX_PROFILES; j++)
        PlayersTab[j] = PlayersTab[j + 1];
    PlayersTab[PLAYER_MAX_PROFILES - 1] = nullptr;
    if (iActivePlayer == i)
    {
        iActivePlayer = -1;
        Player.Init();
        AllPlayersConfig.szActivePlayerFile[0] = 0;
    }
    else if (iActivePlayer > i)
        iActivePlayer--;
    return bOk;
}

int PLAYER___CountPlayers()
{
    int n = 0;
    while (n < PLAYER_MAX_PROFILES && PlayersTab[n])
        n++;
    return n;
}

void PLAYER___InitLevel()
{
    Player.iLevelScore = 0;
    Player.iLevelTime = 0;
}

void PLAYER___AddPlayerScore(int iPoints)
{
    Player.iScore += iPoints;
    Player.iLevelScore += iPoints;
}

void PLAYER___SetActLevelTime(double dSeconds)
{
    Player.iLevelTime = rClampToInt(floor(dSeconds * 100.0), 0, INT32_MAX);
}

void PLAYER___SaveGame(strPlayer* p, int mode, char* buffer, int* position, int capacity)
{
    if (!p)
        return;
    for (int32_t* pField : {&p->iLives, &p->iScore, &p->iLevelScore, &p->iLevelTime})
        KopiujDaneSaveGame(mode, reinterpret_cast<char*>(pField), sizeof(int32_t), buffer, position, capacity);
}
