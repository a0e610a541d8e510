// Save games of a player: the registered module blocks walked in their order, and save / load /
// clear. A save is written through the crash-safe file layer and checked as a whole before a
// loaded byte reaches a module.
#include "data/savegame.h"

#include <cstdio>
#include <cstring>

#include "data/progress.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/memory_system.h"
#include "platform/data_files.h"

namespace {

static_assert(PLAYER_FILE_NAME_SIZE == SAVEGAME_NAME, "a save's name is as long as its profile's");

// The profile whose block is being copied (the player block takes no record of its own).
strPlayer* g_pPlayer = nullptr;

// The registered blocks in file order (none until the game hands them over) and the question
// whether the saved level is the one set up.
strSaveGameBlock g_tBlocks[SAVEGAME_MAX_BLOCKS];
int g_iBlocks = 0;
tSaveGameLevelSetUp g_pfnLevelSet = nullptr;

// Whether there is a list to walk; logs the caller's name when not.
bool BlocksRegistered(const char* szFunction)
{
    if (g_iBlocks > 0)
        return true;
    Console.Printf("ERROR in %s: no save blocks registered", szFunction);
    return false;
}

bool ListValid(const strSaveGameBlock* pBlocks, int iCount, tSaveGameLevelSetUp pfnLevel)
{
    if (iCount < 1 || iCount > SAVEGAME_MAX_BLOCKS || !pfnLevel)
        return false;
    for (int i = 0; i < iCount; i++)
        if (!pBlocks[i].pfnCopy)
            return false;
    return true;
}

int Slot(const strPlayer* p)
{
    return p->iGameType == GAME_TYPE_SURVIVAL ? SAVEGAME_SLOT_SURVIVAL : SAVEGAME_SLOT_ADVENTURE;
}

// Copies every block out in order; false when one of them refused.
bool SaveBlocks(char* buf, int* pos, int cap)
{
    SAVEGAME_FILE___ClearRefusal();
    bool bOk = true;
    for (int i = 0; i < g_iBlocks; i++)
        bOk = g_tBlocks[i].pfnCopy(SAVEGAME_SAVE, buf, pos, cap) && bOk;
    return bOk && !SAVEGAME_FILE___Refused();
}

// Gives the self-checking blocks that were read (bLoaded) back what they held before.
void RestoreBlocks(char* pCopy, const int* tCopyPositions, const bool* bLoaded)
{
    for (int i = 0; i < g_iBlocks; i++)
        if (bLoaded[i])
        {
            int pos = tCopyPositions[i];
            g_tBlocks[i].pfnCopy(SAVEGAME_READ, pCopy, &pos, SAVEGAME_BUFFER);
        }
}

// Reads every block from iFrom to iEnd (the end of the last block). The blocks the save-game
// module checks itself are only checked on the way and read once everything passed; the others
// check themselves as they are read and are given their old state back if anything is refused.
bool LoadBlocks(char* pDane, int iFrom, int iEnd)
{
    char* pCopy = static_cast<char*>(rMEMORY_SYSTEM___new(SAVEGAME_BUFFER, "pSaveData"));
    if (!pCopy)
        return false;
    int tCopyPositions[SAVEGAME_MAX_BLOCKS], tPositions[SAVEGAME_MAX_BLOCKS];
    bool bLoaded[SAVEGAME_MAX_BLOCKS] = {};
    int iCopy = 0;
    for (int i = 0; i < g_iBlocks; i++)
    {
        tCopyPositions[i] = iCopy;
        if (!g_tBlocks[i].pfnCheck)
            g_tBlocks[i].pfnCopy(SAVEGAME_SAVE, pCopy, &iCopy, SAVEGAME_BUFFER);
    }
    const int iCap = iEnd + 1;
    int pos = iFrom;
    bool bOk = true;
    SAVEGAME_FILE___ClearRefusal();
    for (int i = 0; i < g_iBlocks && bOk; i++)
    {
        tPositions[i] = pos;
        if (g_tBlocks[i].pfnCheck)
            bOk = g_tBlocks[i].pfnCheck(pDane, &pos, iCap);
        else
            bOk = (bLoaded[i] = g_tBlocks[i].pfnCopy(SAVEGAME_READ, pDane, &pos, iCap)) && !SAVEGAME_FILE___Refused();
    }
    bOk = bOk && pos == iEnd;
    if (bOk)
        for (int i = 0; i < g_iBlocks; i++)
            if (g_tBlocks[i].pfnCheck)
            {
                int p = tPositions[i];
                g_tBlocks[i].pfnCopy(SAVEGAME_READ, pDane, &p, iCap);
            }
    if (!bOk)
        RestoreBlocks(pCopy, tCopyPositions, bLoaded);
    rMEMORY_SYSTEM___delete(&pCopy);
    return bOk && !SAVEGAME_FILE___Refused();
}

bool SavedLevelValid(const strPlayer* p, int iLevel)
{
    const int iLast = p->iGameType == GAME_TYPE_SURVIVAL ? PROGRESS_SURVIVAL_LEVELS : PROGRESS_ADVENTURE_LEVELS;
    return iLevel >= 1 && iLevel <= iLast;
}

} // namespace

bool SAVEGAME___SetBlocks(const strSaveGameBlock* pBlocks, int iCount, tSaveGameLevelSetUp pfnLevelSetUp)
{
    g_iBlocks = 0;
    g_pfnLevelSet = nullptr;
    if (!pBlocks)
        return true;
    if (!ListValid(pBlocks, iCount, pfnLevelSetUp))
    {
        Console.Printf("ERROR in SAVEGAME___SetBlocks(): a list of %d blocks refused", iCount);
        return false;
    }
    memcpy(g_tBlocks, pBlocks, sizeof(strSaveGameBlock) * static_cast<size_t>(iCount));
    g_iBlocks = iCount;
    g_pfnLevelSet = pfnLevelSetUp;
    return true;
}

bool SAVEGAME___PlayerBlock(int mode, char* buf, int* pos, int cap)
{
    if (!g_pPlayer)
        return false;
    PLAYER___SaveGame(g_pPlayer, mode, buf, pos, cap);
    return true;
}

bool SAVEGAME___Save(strPlayer* pPlayer)
{
    if (!pPlayer || (pPlayer == &Player && iActivePlayer < 0) || !BlocksRegistered("SAVEGAME___Save()"))
        return false;
    char szName[SAVEGAME_NAME], szPath[ENGINE_PATH_SIZE];
    if (!SAVEGAME_FILE___NameAndPath(pPlayer->szFileName, Slot(pPlayer), szName, szPath))
        return false;
    char* buf = static_cast<char*>(rMEMORY_SYSTEM___new(SAVEGAME_BUFFER, "pSaveData"));
    if (!buf)
        return false;
    SAVEGAME_FILE___WriteHeader(buf, szName,
                                pPlayer->iGameType == GAME_TYPE_SURVIVAL ? pPlayer->iSurvivalLevel
                                                                         : pPlayer->iAdventureLevel);
    int pos = SAVEGAME_HEADER;
    g_pPlayer = pPlayer;
    bool bOk = SaveBlocks(buf, &pos, SAVEGAME_BUFFER);
    g_pPlayer = nullptr;
    if (bOk)
    {
        SAVEGAME_FILE___Protect(buf, pos);
        bOk = PLATFORM_DATA_FILES___Write(szPath, buf, static_cast<size_t>(pos));
    }
    rMEMORY_SYSTEM___delete(&buf);
    if (!bOk)
    {
        Console.Print(" ");
        Console.Printf("ERROR in SAVEGAME___Save(): %s could not be written", szName);
        Console.Print(" ");
    }
    return bOk;
}

bool SAVEGAME___Load(strPlayer* pPlayer, bool bHeaderOnly, bool bSetLevel)
{
    if (!pPlayer || (!bHeaderOnly && !BlocksRegistered("SAVEGAME___Load()")))
        return false;
    char szName[SAVEGAME_NAME], szPath[ENGINE_PATH_SIZE];
    strSaveFile f;
    if (!SAVEGAME_FILE___NameAndPath(pPlayer->szFileName, Slot(pPlayer), szName, szPath) ||
        !SAVEGAME_FILE___Read(szPath, &f))
        return false;
    const int iLevel = SAVEGAME_FILE___Level(&f);
    bool bOk = SAVEGAME_FILE___HeaderValid(&f, szName) && SavedLevelValid(pPlayer, iLevel);
    if (bOk && !bHeaderOnly)
    {
        g_pPlayer = pPlayer;
        bOk = g_pfnLevelSet(pPlayer, iLevel) && LoadBlocks(f.pData, SAVEGAME_HEADER, f.iSize);
        g_pPlayer = nullptr;
    }
    SAVEGAME_FILE___Free(&f);
    if (!bOk)
    {
        SAVEGAME_FILE___LogBroken("SAVEGAME___Load()");
        return false;
    }
    if (bSetLevel)
        (pPlayer->iGameType == GAME_TYPE_SURVIVAL ? pPlayer->iSurvivalLevel : pPlayer->iAdventureLevel) = iLevel;
    return true;
}

bool SAVEGAME___Exists(strPlayer* pPlayer)
{
    if (!pPlayer)
        return false;
    strPlayer copy = *pPlayer;
    return SAVEGAME___Load(&copy, true, false);
}

bool SAVEGAME___Clear(strPlayer* pPlayer)
{
    char szName[SAVEGAME_NAME], szPath[ENGINE_PATH_SIZE];
    if (!pPlayer || !SAVEGAME_FILE___NameAndPath(pPlayer->szFileName, Slot(pPlayer), szName, szPath))
        return false;
    if (PLATFORM_DATA_FILES___Remove(szPath))
        return true;
    Console.Print(" ");
    Console.Printf("ERROR in SAVEGAME___Clear(): %s could not be removed", szName);
    Console.Print(" ");
    return false;
}

int SAVEGAME___WriteBlocks(strPlayer* pPlayer, char* buf, int cap)
{
    if (!pPlayer || !buf || !BlocksRegistered("SAVEGAME___WriteBlocks()"))
        return 0;
    int pos = 0;
    g_pPlayer = pPlayer;
    const bool bOk = SaveBlocks(buf, &pos, cap);
    g_pPlayer = nullptr;
    return bOk ? pos : 0;
}

bool SAVEGAME___ReadBlocks(strPlayer* pPlayer, char* buf, int n)
{
    if (!pPlayer || !buf || n <= 0 || !BlocksRegistered("SAVEGAME___ReadBlocks()"))
        return false;
    g_pPlayer = pPlayer;
    const bool bOk = LoadBlocks(buf, 0, n);
    g_pPlayer = nullptr;
    return bOk;
}
