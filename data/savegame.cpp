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

static_assert(PLAYER_FILE_NAME_SIZE == SAVEGAME_NAZWA, "a save's name is as long as its profile's");

// The profile whose block is being copied (the player block takes no record of its own).
strPlayer* g_pGracz = nullptr;

// The registered blocks in file order (none until the game hands them over) and the question
// whether the saved level is the one set up.
strSaveGameBlock g_tBloki[SAVEGAME_MAX_BLOKOW];
int g_iBlokow = 0;
tSaveGameLevelSetUp g_pfnLevelUstawiony = nullptr;

// Whether there is a list to walk; logs the caller's name when not.
bool BlokiZarejestrowane(const char* szFunkcja)
{
    if (g_iBlokow > 0)
        return true;
    Console.Printf("ERROR in %s: no save blocks registered", szFunkcja);
    return false;
}

bool ListaPoprawna(const strSaveGameBlock* pBloki, int iIle, tSaveGameLevelSetUp pfnLevel)
{
    if (iIle < 1 || iIle > SAVEGAME_MAX_BLOKOW || !pfnLevel)
        return false;
    for (int i = 0; i < iIle; i++)
        if (!pBloki[i].pfnCopy)
            return false;
    return true;
}

int Slot(const strPlayer* p)
{
    return p->iGameType == GAME_TYPE_SURVIVAL ? SAVEGAME_SLOT_SURVIVAL : SAVEGAME_SLOT_ADVENTURE;
}

// Copies every block out in order; false when one of them refused.
bool ZapiszBloki(char* buf, int* pos, int cap)
{
    SAVEGAME_FILE___ClearRefusal();
    bool bOk = true;
    for (int i = 0; i < g_iBlokow; i++)
        bOk = g_tBloki[i].pfnCopy(SAVEGAME_ZAPIS, buf, pos, cap) && bOk;
    return bOk && !SAVEGAME_FILE___Refused();
}

// Gives the self-checking blocks that were read (bWczytany) back what they held before.
void PrzywrocBloki(char* pKopia, const int* tPozycjeKopii, const bool* bWczytany)
{
    for (int i = 0; i < g_iBlokow; i++)
        if (bWczytany[i])
        {
            int pos = tPozycjeKopii[i];
            g_tBloki[i].pfnCopy(SAVEGAME_ODCZYT, pKopia, &pos, SAVEGAME_BUFOR);
        }
}

// Reads every block from iOd to iKoniec (the end of the last block). The blocks the save-game
// module checks itself are only checked on the way and read once everything passed; the others
// check themselves as they are read and are given their old state back if anything is refused.
bool WczytajBloki(char* pDane, int iOd, int iKoniec)
{
    char* pKopia = static_cast<char*>(rMEMORY_SYSTEM___new(SAVEGAME_BUFOR, "pSaveData"));
    if (!pKopia)
        return false;
    int tPozycjeKopii[SAVEGAME_MAX_BLOKOW], tPozycje[SAVEGAME_MAX_BLOKOW];
    bool bWczytany[SAVEGAME_MAX_BLOKOW] = {};
    int iKopia = 0;
    for (int i = 0; i < g_iBlokow; i++)
    {
        tPozycjeKopii[i] = iKopia;
        if (!g_tBloki[i].pfnCheck)
            g_tBloki[i].pfnCopy(SAVEGAME_ZAPIS, pKopia, &iKopia, SAVEGAME_BUFOR);
    }
    const int iCap = iKoniec + 1;
    int pos = iOd;
    bool bOk = true;
    SAVEGAME_FILE___ClearRefusal();
    for (int i = 0; i < g_iBlokow && bOk; i++)
    {
        tPozycje[i] = pos;
        if (g_tBloki[i].pfnCheck)
            bOk = g_tBloki[i].pfnCheck(pDane, &pos, iCap);
        else
            bOk = (bWczytany[i] = g_tBloki[i].pfnCopy(SAVEGAME_ODCZYT, pDane, &pos, iCap)) && !SAVEGAME_FILE___Refused();
    }
    bOk = bOk && pos == iKoniec;
    if (bOk)
        for (int i = 0; i < g_iBlokow; i++)
            if (g_tBloki[i].pfnCheck)
            {
                int p = tPozycje[i];
                g_tBloki[i].pfnCopy(SAVEGAME_ODCZYT, pDane, &p, iCap);
            }
    if (!bOk)
        PrzywrocBloki(pKopia, tPozycjeKopii, bWczytany);
    rMEMORY_SYSTEM___delete(&pKopia);
    return bOk && !SAVEGAME_FILE___Refused();
}

bool LevelZapisuPoprawny(const strPlayer* p, int iLevel)
{
    const int iOstatni = p->iGameType == GAME_TYPE_SURVIVAL ? PROGRESS_SURVIVAL_LEVELS : PROGRESS_ADVENTURE_LEVELS;
    return iLevel >= 1 && iLevel <= iOstatni;
}

} // namespace

bool SAVEGAME___SetBlocks(const strSaveGameBlock* pBlocks, int iCount, tSaveGameLevelSetUp pfnLevelSetUp)
{
    g_iBlokow = 0;
    g_pfnLevelUstawiony = nullptr;
    if (!pBlocks)
        return true;
    if (!ListaPoprawna(pBlocks, iCount, pfnLevelSetUp))
    {
        Console.Printf("ERROR in SAVEGAME___SetBlocks(): a list of %d blocks refused", iCount);
        return false;
    }
    memcpy(g_tBloki, pBlocks, sizeof(strSaveGameBlock) * static_cast<size_t>(iCount));
    g_iBlokow = iCount;
    g_pfnLevelUstawiony = pfnLevelSetUp;
    return true;
}

bool SAVEGAME___PlayerBlock(int mode, char* buf, int* pos, int cap)
{
    if (!g_pGracz)
        return false;
    PLAYER___SaveGame(g_pGracz, mode, buf, pos, cap);
    return true;
}

bool SAVEGAME___Save(strPlayer* pPlayer)
{
    if (!pPlayer || (pPlayer == &Player && iActivePlayer < 0) || !BlokiZarejestrowane("SAVEGAME___Save()"))
        return false;
    char szNazwa[SAVEGAME_NAZWA], szSciezka[ENGINE_PATH_SIZE];
    if (!SAVEGAME_FILE___NameAndPath(pPlayer->szFileName, Slot(pPlayer), szNazwa, szSciezka))
        return false;
    char* buf = static_cast<char*>(rMEMORY_SYSTEM___new(SAVEGAME_BUFOR, "pSaveData"));
    if (!buf)
        return false;
    SAVEGAME_FILE___WriteHeader(buf, szNazwa,
                                pPlayer->iGameType == GAME_TYPE_SURVIVAL ? pPlayer->iSurvivalLevel
                                                                         : pPlayer->iAdventureLevel);
    int pos = SAVEGAME_NAGLOWEK;
    g_pGracz = pPlayer;
    bool bOk = ZapiszBloki(buf, &pos, SAVEGAME_BUFOR);
    g_pGracz = nullptr;
    if (bOk)
    {
        SAVEGAME_FILE___Protect(buf, pos);
        bOk = PLATFORM_DATA_FILES___Write(szSciezka, buf, static_cast<size_t>(pos));
    }
    rMEMORY_SYSTEM___delete(&buf);
    if (!bOk)
    {
        Console.Print(" ");
        Console.Printf("ERROR in SAVEGAME___Save(): %s could not be written", szNazwa);
        Console.Print(" ");
    }
    return bOk;
}

bool SAVEGAME___Load(strPlayer* pPlayer, bool bHeaderOnly, bool bSetLevel)
{
    if (!pPlayer || (!bHeaderOnly && !BlokiZarejestrowane("SAVEGAME___Load()")))
        return false;
    char szNazwa[SAVEGAME_NAZWA], szSciezka[ENGINE_PATH_SIZE];
    strSaveFile f;
    if (!SAVEGAME_FILE___NameAndPath(pPlayer->szFileName, Slot(pPlayer), szNazwa, szSciezka) ||
        !SAVEGAME_FILE___Read(szSciezka, &f))
        return false;
    const int iLevel = SAVEGAME_FILE___Level(&f);
    bool bOk = SAVEGAME_FILE___HeaderValid(&f, szNazwa) && LevelZapisuPoprawny(pPlayer, iLevel);
    if (bOk && !bHeaderOnly)
    {
        g_pGracz = pPlayer;
        bOk = g_pfnLevelUstawiony(pPlayer, iLevel) && WczytajBloki(f.pData, SAVEGAME_NAGLOWEK, f.iSize);
        g_pGracz = nullptr;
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
    strPlayer kopia = *pPlayer;
    return SAVEGAME___Load(&kopia, true, false);
}

bool SAVEGAME___Clear(strPlayer* pPlayer)
{
    char szNazwa[SAVEGAME_NAZWA], szSciezka[ENGINE_PATH_SIZE];
    if (!pPlayer || !SAVEGAME_FILE___NameAndPath(pPlayer->szFileName, Slot(pPlayer), szNazwa, szSciezka))
        return false;
    if (PLATFORM_DATA_FILES___Remove(szSciezka))
        return true;
    Console.Print(" ");
    Console.Printf("ERROR in SAVEGAME___Clear(): %s could not be removed", szNazwa);
    Console.Print(" ");
    return false;
}

int SAVEGAME___WriteBlocks(strPlayer* pPlayer, char* buf, int cap)
{
    if (!pPlayer || !buf || !BlokiZarejestrowane("SAVEGAME___WriteBlocks()"))
        return 0;
    int pos = 0;
    g_pGracz = pPlayer;
    const bool bOk = ZapiszBloki(buf, &pos, cap);
    g_pGracz = nullptr;
    return bOk ? pos : 0;
}

bool SAVEGAME___ReadBlocks(strPlayer* pPlayer, char* buf, int n)
{
    if (!pPlayer || !buf || n <= 0 || !BlokiZarejestrowane("SAVEGAME___ReadBlocks()"))
        return false;
    g_pGracz = pPlayer;
    const bool bOk = WczytajBloki(buf, 0, n);
    g_pGracz = nullptr;
    return bOk;
}
