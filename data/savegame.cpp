// Save games: the copy rule every module block uses, the file container (header, checksum,
// scrambling), the registered module blocks walked in their order, and load / clear / move. A
// save is written through the crash-safe file layer and checked as a whole before a loaded byte
// reaches a module.
#include "data/savegame.h"

#include <cstdio>
#include <cstring>

#include "data/progress.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/memory_system.h"
#include "engine/string_utils.h"
#include "platform/data_files.h"

namespace {

const int OFFSET_NAZWY = 4;
const int OFFSET_LEVELU = 70;
const int OFFSET_CRC = 74;
const int ROZSZERZENIE = 4; // ".dat", ".sv1", ".sv2"
const int SLOT_PRZYGODY = 1;
const int SLOT_PRZETRWANIA = 2;

// Set when the copy routine refuses a block, so a save or a load that lost a block fails.
bool g_bOdmowa = false;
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
    return p->iGameType == GAME_TYPE_SURVIVAL ? SLOT_PRZETRWANIA : SLOT_PRZYGODY;
}

bool SciezkaDanych(const char* szName, char* szOut, size_t uiSize)
{
    if (g_szAppDataPath[0] == 0)
        return false;
    int n = snprintf(szOut, uiSize, "%s/%s", g_szAppDataPath, szName);
    return n > 0 && static_cast<size_t>(n) < uiSize;
}

// Name and path of a profile's save in slot 1 or 2.
bool NazwaISciezka(const char* szProfil, int iSlot, char* szName, char* szPath)
{
    return SAVEGAME___FileName(szProfil, iSlot, szName, SAVEGAME_NAZWA) &&
           SciezkaDanych(szName, szPath, ENGINE_PATH_SIZE);
}

void Zapisz32(char* buf, int iOffset, int32_t v)
{
    memcpy(buf + iOffset, &v, sizeof(v));
}

int32_t Czytaj32(const char* buf, int iOffset)
{
    int32_t v;
    memcpy(&v, buf + iOffset, sizeof(v));
    return v;
}

// Checksum and scrambling over the used length, the checksum field counted as 0.
void Zabezpiecz(char* buf, int n)
{
    Zapisz32(buf, OFFSET_CRC, 0);
    const uint32_t uiCRC = EvaluateCRC(n, reinterpret_cast<unsigned char*>(buf));
    memcpy(buf + OFFSET_CRC, &uiCRC, sizeof(uiCRC));
    LockModifyData(n, reinterpret_cast<unsigned char*>(buf));
}

// A read save file: the bytes (one spare byte after them, as the copy rule never uses the last)
// and their count.
struct strPlikSave
{
    char* pDane;
    int iRozmiar;
    void Init()
    {
        pDane = nullptr;
        iRozmiar = 0;
    }
};

// Frees what Wczytaj took; a file read as broken before a buffer was taken has none.
void Zwolnij(strPlikSave* f)
{
    if (f->pDane)
        rMEMORY_SYSTEM___delete(&f->pDane);
}

// Reads a save file; false (nothing allocated) when it is missing. A file too short for the
// header or too long for the buffer is read as broken (iRozmiar < 0).
bool Wczytaj(const char* szPath, strPlikSave* f)
{
    f->Init();
    const int n = rFileSystem___StoredFileSize(szPath, "SAVEGAME___Load()");
    if (n <= 0)
        return false;
    if (n < SAVEGAME_NAGLOWEK || n >= SAVEGAME_BUFOR)
    {
        f->iRozmiar = -1;
        return true;
    }
    f->pDane = static_cast<char*>(rMEMORY_SYSTEM___new(n + 1, "pSaveData"));
    if (!f->pDane || !rFileSystem___Laduj_Plik(szPath, f->pDane, n))
    {
        Zwolnij(f);
        f->iRozmiar = -1;
        return true;
    }
    f->iRozmiar = n;
    UnLockModifyData(n, reinterpret_cast<unsigned char*>(f->pDane));
    return true;
}

// Checksum, version and the stored name (ASCII case ignored) of an unscrambled save.
bool NaglowekPoprawny(strPlikSave* f, const char* szNazwa)
{
    if (!f->pDane || f->iRozmiar < SAVEGAME_NAGLOWEK)
        return false;
    uint32_t uiZapisany;
    memcpy(&uiZapisany, f->pDane + OFFSET_CRC, sizeof(uiZapisany));
    Zapisz32(f->pDane, OFFSET_CRC, 0);
    const uint32_t uiObliczony = EvaluateCRC(f->iRozmiar, reinterpret_cast<unsigned char*>(f->pDane));
    memcpy(f->pDane + OFFSET_CRC, &uiZapisany, sizeof(uiZapisany));
    char szZapisana[SAVEGAME_NAZWA + 1] = {};
    memcpy(szZapisana, f->pDane + OFFSET_NAZWY, SAVEGAME_NAZWA);
    return uiZapisany == uiObliczony && Czytaj32(f->pDane, 0) == SAVEGAME_WERSJA &&
           rStricmp(szZapisana, szNazwa) == 0;
}

// Copies every block out in order; false when one of them refused.
bool ZapiszBloki(char* buf, int* pos, int cap)
{
    g_bOdmowa = false;
    bool bOk = true;
    for (int i = 0; i < g_iBlokow; i++)
        bOk = g_tBloki[i].pfnCopy(SAVEGAME_ZAPIS, buf, pos, cap) && bOk;
    return bOk && !g_bOdmowa;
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
    g_bOdmowa = false;
    for (int i = 0; i < g_iBlokow && bOk; i++)
    {
        tPozycje[i] = pos;
        if (g_tBloki[i].pfnCheck)
            bOk = g_tBloki[i].pfnCheck(pDane, &pos, iCap);
        else
            bOk = (bWczytany[i] = g_tBloki[i].pfnCopy(SAVEGAME_ODCZYT, pDane, &pos, iCap)) && !g_bOdmowa;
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
    return bOk && !g_bOdmowa;
}

bool LevelZapisuPoprawny(const strPlayer* p, int iLevel)
{
    const int iOstatni = p->iGameType == GAME_TYPE_SURVIVAL ? PROGRESS_SURVIVAL_LEVELS : PROGRESS_ADVENTURE_LEVELS;
    return iLevel >= 1 && iLevel <= iOstatni;
}

void WypiszZlyPlik(const char* szFunkcja)
{
    Console.Print(" ");
    Console.Printf("ERROR in %s: Save File Broken!", szFunkcja);
    Console.Print(" ");
}

// Moves the save of one slot; true when there was nothing to move or it moved.
bool PrzeniesSlot(const char* szStaryProfil, strPlayer* p, int iSlot)
{
    char szStaraNazwa[SAVEGAME_NAZWA], szStaraSciezka[ENGINE_PATH_SIZE];
    char szNowaNazwa[SAVEGAME_NAZWA], szNowaSciezka[ENGINE_PATH_SIZE];
    if (!NazwaISciezka(szStaryProfil, iSlot, szStaraNazwa, szStaraSciezka))
        return true; // a profile name without ".dat" never had a save
    if (!NazwaISciezka(p->szFileName, iSlot, szNowaNazwa, szNowaSciezka))
        return false;
    strPlikSave f;
    if (!Wczytaj(szStaraSciezka, &f))
        return true;
    bool bOk = NaglowekPoprawny(&f, szStaraNazwa);
    if (!bOk)
        WypiszZlyPlik("SAVEGAME___ChangeFileName()");
    if (bOk)
    {
        memset(f.pDane + OFFSET_NAZWY, 0, SAVEGAME_NAZWA);
        memcpy(f.pDane + OFFSET_NAZWY, szNowaNazwa, strnlen(szNowaNazwa, SAVEGAME_NAZWA - 1));
        Zabezpiecz(f.pDane, f.iRozmiar);
        bOk = PLATFORM_DATA_FILES___Write(szNowaSciezka, f.pDane, static_cast<size_t>(f.iRozmiar));
        if (!bOk)
            Console.Printf("ERROR in SAVEGAME___ChangeFileName(): %s could not be written", szNowaNazwa);
    }
    Zwolnij(&f);
    if (bOk && !PLATFORM_DATA_FILES___Remove(szStaraSciezka))
        Console.Printf("ERROR in SAVEGAME___ChangeFileName(): %s could not be removed", szStaraNazwa);
    return bOk;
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

void KopiujDaneSaveGame(int mode, char* data, int size, char* buffer, int* position, int capacity)
{
    if (!data || !buffer || !position || size <= 0 || (mode != SAVEGAME_ZAPIS && mode != SAVEGAME_ODCZYT))
        return;
    // The last byte of the buffer is never used; a negative position is as full as it gets.
    if (*position < 0 || static_cast<long long>(*position) + size >= capacity)
    {
        Console.Print("INTERNAL ERROR in DodajDaneDoSave(): za malo miejsca na save_game!");
        g_bOdmowa = true;
        return;
    }
    if (mode == SAVEGAME_ZAPIS)
        memcpy(buffer + *position, data, static_cast<size_t>(size));
    else
        memcpy(data, buffer + *position, static_cast<size_t>(size));
    *position += size;
}

bool SAVEGAME___FileName(const char* szProfileFile, int iSlot, char* szOut, int iSize)
{
    if (!szProfileFile || !szOut || iSize <= 0 || (iSlot != SLOT_PRZYGODY && iSlot != SLOT_PRZETRWANIA))
        return false;
    const size_t n = strnlen(szProfileFile, PLAYER_FILE_NAME_SIZE);
    if (n < ROZSZERZENIE + 1 || n >= PLAYER_FILE_NAME_SIZE || rStricmp(szProfileFile + n - ROZSZERZENIE, ".dat") != 0)
        return false;
    int iLen = snprintf(szOut, iSize, "%.*s.sv%d", static_cast<int>(n - ROZSZERZENIE), szProfileFile, iSlot);
    return iLen > 0 && iLen < iSize;
}

bool SAVEGAME___Save(strPlayer* pPlayer)
{
    if (!pPlayer || (pPlayer == &Player && iActivePlayer < 0) || !BlokiZarejestrowane("SAVEGAME___Save()"))
        return false;
    char szNazwa[SAVEGAME_NAZWA], szSciezka[ENGINE_PATH_SIZE];
    if (!NazwaISciezka(pPlayer->szFileName, Slot(pPlayer), szNazwa, szSciezka))
        return false;
    char* buf = static_cast<char*>(rMEMORY_SYSTEM___new(SAVEGAME_BUFOR, "pSaveData"));
    if (!buf)
        return false;
    memset(buf, 0, SAVEGAME_NAGLOWEK);
    Zapisz32(buf, 0, SAVEGAME_WERSJA);
    memcpy(buf + OFFSET_NAZWY, szNazwa, strnlen(szNazwa, SAVEGAME_NAZWA - 1));
    Zapisz32(buf, OFFSET_LEVELU,
             pPlayer->iGameType == GAME_TYPE_SURVIVAL ? pPlayer->iSurvivalLevel : pPlayer->iAdventureLevel);
    int pos = SAVEGAME_NAGLOWEK;
    g_pGracz = pPlayer;
    bool bOk = ZapiszBloki(buf, &pos, SAVEGAME_BUFOR);
    g_pGracz = nullptr;
    if (bOk)
    {
        Zabezpiecz(buf, pos);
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
    strPlikSave f;
    if (!NazwaISciezka(pPlayer->szFileName, Slot(pPlayer), szNazwa, szSciezka) || !Wczytaj(szSciezka, &f))
        return false;
    const int iLevel = f.pDane ? Czytaj32(f.pDane, OFFSET_LEVELU) : 0;
    bool bOk = NaglowekPoprawny(&f, szNazwa) && LevelZapisuPoprawny(pPlayer, iLevel);
    if (bOk && !bHeaderOnly)
    {
        g_pGracz = pPlayer;
        bOk = g_pfnLevelUstawiony(pPlayer, iLevel) && WczytajBloki(f.pDane, SAVEGAME_NAGLOWEK, f.iRozmiar);
        g_pGracz = nullptr;
    }
    Zwolnij(&f);
    if (!bOk)
    {
        WypiszZlyPlik("SAVEGAME___Load()");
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
    if (!pPlayer || !NazwaISciezka(pPlayer->szFileName, Slot(pPlayer), szNazwa, szSciezka))
        return false;
    if (PLATFORM_DATA_FILES___Remove(szSciezka))
        return true;
    Console.Print(" ");
    Console.Printf("ERROR in SAVEGAME___Clear(): %s could not be removed", szNazwa);
    Console.Print(" ");
    return false;
}

bool SAVEGAME___ChangeFileName(const char* szOldFileName, strPlayer* pPlayer)
{
    if (!szOldFileName || !pPlayer)
        return false;
    bool bOk = PrzeniesSlot(szOldFileName, pPlayer, SLOT_PRZYGODY);
    bOk = PrzeniesSlot(szOldFileName, pPlayer, SLOT_PRZETRWANIA) && bOk;
    return bOk;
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
