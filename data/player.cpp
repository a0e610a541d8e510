// Profiles and machine settings: the profile table, the working record `Player`, the profile
// files (checksum, scrambling, naming) and the three configuration files. Every write goes
// through the crash-safe file layer, so a file on disk is always the old or the new version.
#include "data/player.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "data/code_pages.h"
#include "data/localization.h"
#include "data/progress.h"
#include "data/savegame_file.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/interpolation.h"
#include "engine/memory_system.h"
#include "engine/random.h"
#include "engine/string_utils.h"
#include "platform/data_files.h"
#include "platform/paths.h"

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
// Every profile file has a twin with the same bytes, so a file damaged on disk can be restored.
const char* const BACKUP_SUFFIX = ".bak";
// A profile that cannot be read, and its save games, are kept under their names plus this.
const char* const DAMAGED_SUFFIX = ".damaged";
const int MAX_DAMAGED_COPIES = 99;
// Fresh random digits when a new file name is taken already (names that differ only in accents
// or case make the same file name within one minute).
const int MAX_NAME_TRIES = 20;
const int SAVE_SLOTS = 2;
const int NAME_IN_FILE_SIZE = PLAYER_NAME_CHARS * 2 + 1; // a letter is written with at most two

bool bInitted = false;
strProfileNotice Notices[PLAYER_MAX_PROFILES];
int iNotices = 0;

enum eReadResult { READ_MISSING, READ_BROKEN, READ_GOOD };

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
    p->iAdventureLevel = Clamp(p->iAdventureLevel, 1, PROGRESS_ADVENTURE_LEVELS);
    p->iSurvivalLevel = Clamp(p->iSurvivalLevel, 1, PROGRESS_SURVIVAL_LEVELS);
    p->iAdventureLevelsUnlocked = Clamp(p->iAdventureLevelsUnlocked, 1, PROGRESS_ADVENTURE_LEVELS);
    if (p->iGameType != GAME_TYPE_SURVIVAL)
        p->iGameType = GAME_TYPE_ADVENTURE;
    for (int32_t& a : p->tAwards)
        a = Clamp(a, 0, PLAYER_AWARD_NEW);
    unsigned char* pFlags[] = {reinterpret_cast<unsigned char*>(&p->bDontShowHelpScreen),
                               reinterpret_cast<unsigned char*>(&p->bIntroSeen),
                               reinterpret_cast<unsigned char*>(&p->bColourBlindMode),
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

// The name as a file name writes it: letters in plain small a..z, digits and '-' kept, '_' for
// spaces and anything else.
void NameInFile(const char* szName, char* szOut, size_t uiSize)
{
    size_t n = 0;
    for (const char* p = szName; *p && n + 1 < uiSize; p++)
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        const char* szPlain = CODE_PAGES___PlainLetters(CODE_PAGES___ToUnicode(iActiveWindowsCodePage, c));
        if ((c >= '0' && c <= '9') || c == '-')
            szOut[n++] = static_cast<char>(c);
        else if (!szPlain)
            szOut[n++] = '_';
        for (; szPlain && *szPlain && n + 1 < uiSize; szPlain++)
            szOut[n++] = *szPlain;
    }
    szOut[n] = 0;
}

// A file of the data folder with a suffix appended to its name.
bool DataPathWithSuffix(const char* szName, const char* szSuffix, char* szOut, size_t uiSize)
{
    char szFull[PLAYER_FILE_NAME_SIZE + 16];
    int n = snprintf(szFull, sizeof(szFull), "%s%s", szName, szSuffix);
    return n > 0 && static_cast<size_t>(n) < sizeof(szFull) && DataPath(szFull, szOut, uiSize);
}

// "<profile file>.bak".
void BackupName(const char* szFileName, char* szOut, size_t uiSize)
{
    snprintf(szOut, uiSize, "%s%s", szFileName, BACKUP_SUFFIX);
}

bool DataFileExists(const char* szName, const char* szSuffix)
{
    char szPath[ENGINE_PATH_SIZE];
    return DataPathWithSuffix(szName, szSuffix, szPath, sizeof(szPath)) && PLATFORM_PATHS___Exists(szPath);
}

// Another profile, its backup or its save games already use the file name.
bool FileNameTaken(const char* szFileName)
{
    for (const strPlayer* p : PlayersTab)
        if (p && rStricmp(p->szFileName, szFileName) == 0)
            return true;
    char szBackup[PLAYER_FILE_NAME_SIZE + 8];
    BackupName(szFileName, szBackup, sizeof(szBackup));
    if (DataFileExists(szFileName, "") || DataFileExists(szBackup, ""))
        return true;
    for (int iSlot = 1; iSlot <= SAVE_SLOTS; iSlot++)
    {
        char szSave[PLAYER_FILE_NAME_SIZE];
        if (SAVEGAME___FileName(szFileName, iSlot, szSave, sizeof(szSave)) && DataFileExists(szSave, ""))
            return true;
    }
    return false;
}

// "p_<name>_<12-digit UTC stamp><6 random digits>.dat", the name in plain small letters; other
// random digits while the name is taken.
void BuildFileName(const char* szName, char* szOut, size_t uiSize)
{
    char szStamp[STAMP_SIZE];
    PLATFORM_DATA_FILES___TimeStamp(szStamp, sizeof(szStamp));
    char szNameInFile[NAME_IN_FILE_SIZE];
    NameInFile(szName, szNameInFile, sizeof(szNameInFile));
    for (int iTry = 0; iTry < MAX_NAME_TRIES; iTry++)
    {
        char szDigits[RANDOM_DIGITS + 1];
        for (int i = 0; i < RANDOM_DIGITS; i++)
            szDigits[i] = static_cast<char>('0' + RANDOM___Next() % 10);
        szDigits[RANDOM_DIGITS] = 0;
        snprintf(szOut, uiSize, "%s%s_%s%s%s", PROFILE_PREFIX, szNameInFile, szStamp, szDigits, PROFILE_SUFFIX);
        if (!FileNameTaken(szOut))
            return;
    }
    Console.Printf("ERROR in BuildFileName(): no free file name for %s", szOut);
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
        p->iAdventureLevelsUnlocked = PROGRESS_ADVENTURE_LEVELS;
        Player.iAdventureLevelsUnlocked = PROGRESS_ADVENTURE_LEVELS;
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

// Reads a profile file (szDiskName) that must hold the profile named szFileName.
eReadResult ReadProfile(const char* szDiskName, const char* szFileName, strPlayer* pOut)
{
    char szPath[ENGINE_PATH_SIZE];
    if (!DataPath(szDiskName, szPath, sizeof(szPath)) || !PLATFORM_PATHS___Exists(szPath))
        return READ_MISSING;
    unsigned char* b = reinterpret_cast<unsigned char*>(pOut);
    if (!ReadExactly(szPath, pOut, sizeof(*pOut)))
        return READ_BROKEN;
    UnLockModifyData(sizeof(*pOut), b);
    const uint32_t uiStored = pOut->uiCRC;
    pOut->uiCRC = 0;
    const bool bValid = EvaluateCRC(sizeof(*pOut), b) == uiStored && pOut->iVersion == PLAYER_RECORD_VERSION &&
                        strncmp(pOut->szFileName, szFileName, PLAYER_FILE_NAME_SIZE) == 0;
    pOut->uiCRC = uiStored;
    return bValid ? READ_GOOD : READ_BROKEN;
}

void AddNotice(int iKind, const char* szName, const char* szFile)
{
    if (iNotices >= PLAYER_MAX_PROFILES)
        return;
    strProfileNotice& n = Notices[iNotices++];
    n.Init();
    n.iKind = iKind;
    snprintf(n.szName, sizeof(n.szName), "%s", szName);
    snprintf(n.szFile, sizeof(n.szFile), "%s", szFile);
}

// The name a profile file was made from, as far as its file name tells: "p_anna_maria_<18
// digits>.dat" gives "anna maria".
void NameOfFileName(const char* szFileName, char* szOut, size_t uiSize)
{
    snprintf(szOut, uiSize, "%s", szFileName + strlen(PROFILE_PREFIX));
    char* pEnd = strrchr(szOut, '.');
    if (pEnd)
        *pEnd = 0;
    char* pStamp = strrchr(szOut, '_');
    if (pStamp && pStamp[1] && strspn(pStamp + 1, "0123456789") == strlen(pStamp + 1))
        *pStamp = 0;
    for (char* p = szOut; *p; p++)
        if (*p == '_')
            *p = ' ';
}

// The suffix of the first set-aside copy: ".damaged", then ".2.damaged" ...
void DamagedSuffix(int iCopy, char* szOut, size_t uiSize)
{
    if (iCopy == 1)
        snprintf(szOut, uiSize, "%s", DAMAGED_SUFFIX);
    else
        snprintf(szOut, uiSize, ".%d%s", iCopy, DAMAGED_SUFFIX);
}

// Renames the files (those that exist) to their names plus one damaged suffix that none of them
// has taken yet, so a group stays together and an earlier copy is never replaced. The profile
// file's new name goes to szAsideOut; false when the first file stays.
bool SetAside(const char* const* pNames, int iCount, char* szAsideOut, size_t uiAsideSize)
{
    char szSuffix[24];
    int iCopy = 1;
    for (; iCopy <= MAX_DAMAGED_COPIES; iCopy++)
    {
        DamagedSuffix(iCopy, szSuffix, sizeof(szSuffix));
        bool bFree = true;
        for (int i = 0; i < iCount && bFree; i++)
            bFree = !pNames[i][0] || !DataFileExists(pNames[i], szSuffix);
        if (bFree)
            break;
    }
    bool bFirstMoved = false;
    for (int i = 0; i < iCount && iCopy <= MAX_DAMAGED_COPIES; i++)
    {
        char szFrom[ENGINE_PATH_SIZE], szTo[ENGINE_PATH_SIZE];
        if (!DataPath(pNames[i], szFrom, sizeof(szFrom)) || !PLATFORM_PATHS___Exists(szFrom))
            continue;
        if (!DataPathWithSuffix(pNames[i], szSuffix, szTo, sizeof(szTo)) || !PLATFORM_DATA_FILES___Rename(szFrom, szTo))
        {
            Console.Printf("ERROR in SetAside(): %s could not be set aside", pNames[i]);
            continue;
        }
        Console.Printf("%s has been set aside as %s%s", pNames[i], pNames[i], szSuffix);
        if (i == 0)
        {
            snprintf(szAsideOut, uiAsideSize, "%s%s", pNames[i], szSuffix);
            bFirstMoved = true;
        }
    }
    return bFirstMoved;
}

// A profile file that fails its checks: restored from its backup when that is good, else set
// aside with its backup and save games so that nothing is lost or left behind unnoticed.
bool RecoverProfile(const char* szName, strPlayer* pOut)
{
    char szBackup[PLAYER_FILE_NAME_SIZE + 8];
    BackupName(szName, szBackup, sizeof(szBackup));
    if (ReadProfile(szBackup, szName, pOut) == READ_GOOD)
    {
        ClampLoadedFields(pOut);
        Console.Printf("%s has been restored from its backup", szName);
        if (!PLAYER___SavePlayer(pOut))
            Console.Print("ERROR in RecoverProfile(): the restored profile could not be written yet");
        AddNotice(PLAYER_NOTICE_RESTORED, pOut->szName, szName);
        return true;
    }
    char szSaves[SAVE_SLOTS][PLAYER_FILE_NAME_SIZE] = {};
    for (int iSlot = 1; iSlot <= SAVE_SLOTS; iSlot++)
        SAVEGAME___FileName(szName, iSlot, szSaves[iSlot - 1], sizeof(szSaves[0]));
    const char* const pGroup[] = {szName, szBackup, szSaves[0], szSaves[1]};
    char szAside[PLAYER_FILE_NAME_SIZE + 16];
    if (!SetAside(pGroup, sizeof(pGroup) / sizeof(pGroup[0]), szAside, sizeof(szAside)))
        snprintf(szAside, sizeof(szAside), "%s", szName);
    char szShownName[PLAYER_FILE_NAME_SIZE];
    NameOfFileName(szName, szShownName, sizeof(szShownName));
    AddNotice(PLAYER_NOTICE_SET_ASIDE, szShownName, szAside);
    return false;
}

void LoadOneProfile(const char* szName, void*)
{
    int iSlot = FirstFreeSlot();
    if (iSlot < 0)
        return;
    strPlayer loaded;
    loaded.Init();
    const eReadResult r = ReadProfile(szName, szName, &loaded);
    if (r == READ_MISSING)
        return;
    if (r == READ_BROKEN)
    {
        PrintBroken(szName);
        if (!RecoverProfile(szName, &loaded))
            return;
    }
    else
        ClampLoadedFields(&loaded);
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
    iNotices = 0;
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
    strPlayer loaded;
    const eReadResult r = ReadProfile(szFileName, szFileName, &loaded);
    if (r == READ_BROKEN)
        PrintBroken(szFileName);
    if (r != READ_GOOD)
        return false;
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
    {
        // The twin is written second: whatever stops in between, the profile file itself is
        // the newest, and a backup one save older still restores a damaged one.
        char szBackup[PLAYER_FILE_NAME_SIZE + 8];
        BackupName(p->szFileName, szBackup, sizeof(szBackup));
        if (!WriteDataFile(szBackup, &copy, sizeof(copy)))
            Console.Printf("ERROR in PLAYER___SavePlayer(): the backup %s could not be written", szBackup);
        return true;
    }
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
    if (szOld[0] && !SAVEGAME___ChangeFileName(szOld, p->szFileName))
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
    // The backup goes first: a profile file left alone gets a new twin at its next save.
    char szBackup[PLAYER_FILE_NAME_SIZE + 8], szBackupPath[ENGINE_PATH_SIZE];
    BackupName(p->szFileName, szBackup, sizeof(szBackup));
    if (DataPath(szBackup, szBackupPath, sizeof(szBackupPath)) && !PLATFORM_DATA_FILES___Remove(szBackupPath))
        Console.Printf("ERROR in PLAYER___DeletePlayerFile(): the backup of %s could not be removed", p->szFileName);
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
    if (!SAVEGAME___ChangeFileName(old.szFileName, renamed.szFileName))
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

void strProfileNotice::Init()
{
    memset(this, 0, sizeof(*this));
}

bool PLAYER___TakeNotice(strProfileNotice* pOut)
{
    if (!pOut || iNotices == 0)
        return false;
    *pOut = Notices[0];
    for (int i = 1; i < iNotices; i++)
        Notices[i - 1] = Notices[i];
    iNotices--;
    return true;
}

bool PLAYER___IsNameCharacter(int iCodePage, int c)
{
    if ((c >= '0' && c <= '9') || c == ' ' || c == '-')
        return true;
    return CODE_PAGES___PlainLetters(CODE_PAGES___ToUnicode(iCodePage, c)) != nullptr;
}

int PLAYER___TypedNameCharacter(int iCodePage, uint32_t uUnicode)
{
    const int c = CODE_PAGES___FromUnicode(iCodePage, uUnicode);
    if (c >= 0)
        return PLAYER___IsNameCharacter(iCodePage, c) ? c : 0;
    const char* szPlain = CODE_PAGES___PlainLetters(uUnicode);
    if (!szPlain || szPlain[1])
        return 0;
    return CODE_PAGES___IsCapital(uUnicode) ? toupper(static_cast<unsigned char>(szPlain[0])) : szPlain[0];
}
