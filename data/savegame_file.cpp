// The save game's file: names, the header with its checksum and scrambling, reading, moving,
// and the copy rule of the blocks.
#include "data/savegame_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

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

// Set when the copy routine refuses a block, so a save or a load that lost a block fails.
bool g_bOdmowa = false;

bool SciezkaDanych(const char* szName, char* szOut, size_t uiSize)
{
    if (g_szAppDataPath[0] == 0)
        return false;
    int n = snprintf(szOut, uiSize, "%s/%s", g_szAppDataPath, szName);
    return n > 0 && static_cast<size_t>(n) < uiSize;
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

void WpiszNazwe(char* buf, const char* szName)
{
    memset(buf + OFFSET_NAZWY, 0, SAVEGAME_NAZWA);
    memcpy(buf + OFFSET_NAZWY, szName, strnlen(szName, SAVEGAME_NAZWA - 1));
}

// Moves the save of one slot; true when there was nothing to move or it moved.
bool PrzeniesSlot(const char* szStaryProfil, const char* szNowyProfil, int iSlot)
{
    char szStaraNazwa[SAVEGAME_NAZWA], szStaraSciezka[ENGINE_PATH_SIZE];
    char szNowaNazwa[SAVEGAME_NAZWA], szNowaSciezka[ENGINE_PATH_SIZE];
    if (!SAVEGAME_FILE___NameAndPath(szStaryProfil, iSlot, szStaraNazwa, szStaraSciezka))
        return true; // a profile name without ".dat" never had a save
    if (!SAVEGAME_FILE___NameAndPath(szNowyProfil, iSlot, szNowaNazwa, szNowaSciezka))
        return false;
    strSaveFile f;
    if (!SAVEGAME_FILE___Read(szStaraSciezka, &f))
        return true;
    bool bOk = SAVEGAME_FILE___HeaderValid(&f, szStaraNazwa);
    if (!bOk)
        SAVEGAME_FILE___LogBroken("SAVEGAME___ChangeFileName()");
    if (bOk)
    {
        WpiszNazwe(f.pData, szNowaNazwa);
        SAVEGAME_FILE___Protect(f.pData, f.iSize);
        bOk = PLATFORM_DATA_FILES___Write(szNowaSciezka, f.pData, static_cast<size_t>(f.iSize));
        if (!bOk)
            Console.Printf("ERROR in SAVEGAME___ChangeFileName(): %s could not be written", szNowaNazwa);
    }
    SAVEGAME_FILE___Free(&f);
    if (bOk && !PLATFORM_DATA_FILES___Remove(szStaraSciezka))
        Console.Printf("ERROR in SAVEGAME___ChangeFileName(): %s could not be removed", szStaraNazwa);
    return bOk;
}

} // namespace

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

void SAVEGAME_FILE___ClearRefusal()
{
    g_bOdmowa = false;
}

bool SAVEGAME_FILE___Refused()
{
    return g_bOdmowa;
}

bool SAVEGAME___FileName(const char* szProfileFile, int iSlot, char* szOut, int iSize)
{
    if (!szProfileFile || !szOut || iSize <= 0 || (iSlot != SAVEGAME_SLOT_ADVENTURE && iSlot != SAVEGAME_SLOT_SURVIVAL))
        return false;
    const size_t n = strnlen(szProfileFile, SAVEGAME_NAZWA);
    if (n < ROZSZERZENIE + 1 || n >= SAVEGAME_NAZWA || rStricmp(szProfileFile + n - ROZSZERZENIE, ".dat") != 0)
        return false;
    int iLen = snprintf(szOut, iSize, "%.*s.sv%d", static_cast<int>(n - ROZSZERZENIE), szProfileFile, iSlot);
    return iLen > 0 && iLen < iSize;
}

bool SAVEGAME_FILE___NameAndPath(const char* szProfileFile, int iSlot, char* szName, char* szPath)
{
    return SAVEGAME___FileName(szProfileFile, iSlot, szName, SAVEGAME_NAZWA) &&
           SciezkaDanych(szName, szPath, ENGINE_PATH_SIZE);
}

void strSaveFile::Init()
{
    pData = nullptr;
    iSize = 0;
}

bool SAVEGAME_FILE___Read(const char* szPath, strSaveFile* f)
{
    f->Init();
    const int n = rFileSystem___StoredFileSize(szPath, "SAVEGAME___Load()");
    if (n <= 0)
        return false;
    if (n < SAVEGAME_NAGLOWEK || n >= SAVEGAME_BUFOR)
    {
        f->iSize = -1;
        return true;
    }
    f->pData = static_cast<char*>(rMEMORY_SYSTEM___new(n + 1, "pSaveData"));
    if (!f->pData || !rFileSystem___Laduj_Plik(szPath, f->pData, n))
    {
        SAVEGAME_FILE___Free(f);
        f->iSize = -1;
        return true;
    }
    f->iSize = n;
    UnLockModifyData(n, reinterpret_cast<unsigned char*>(f->pData));
    return true;
}

void SAVEGAME_FILE___Free(strSaveFile* f)
{
    if (f->pData)
        rMEMORY_SYSTEM___delete(&f->pData);
}

bool SAVEGAME_FILE___HeaderValid(strSaveFile* f, const char* szName)
{
    if (!f->pData || f->iSize < SAVEGAME_NAGLOWEK)
        return false;
    uint32_t uiZapisany;
    memcpy(&uiZapisany, f->pData + OFFSET_CRC, sizeof(uiZapisany));
    Zapisz32(f->pData, OFFSET_CRC, 0);
    const uint32_t uiObliczony = EvaluateCRC(f->iSize, reinterpret_cast<unsigned char*>(f->pData));
    memcpy(f->pData + OFFSET_CRC, &uiZapisany, sizeof(uiZapisany));
    char szZapisana[SAVEGAME_NAZWA + 1] = {};
    memcpy(szZapisana, f->pData + OFFSET_NAZWY, SAVEGAME_NAZWA);
    return uiZapisany == uiObliczony && Czytaj32(f->pData, 0) == SAVEGAME_WERSJA &&
           rStricmp(szZapisana, szName) == 0;
}

int SAVEGAME_FILE___Level(const strSaveFile* f)
{
    return f->pData ? Czytaj32(f->pData, OFFSET_LEVELU) : 0;
}

void SAVEGAME_FILE___WriteHeader(char* buf, const char* szName, int iLevel)
{
    memset(buf, 0, SAVEGAME_NAGLOWEK);
    Zapisz32(buf, 0, SAVEGAME_WERSJA);
    WpiszNazwe(buf, szName);
    Zapisz32(buf, OFFSET_LEVELU, iLevel);
}

void SAVEGAME_FILE___Protect(char* buf, int n)
{
    Zapisz32(buf, OFFSET_CRC, 0);
    const uint32_t uiCRC = EvaluateCRC(n, reinterpret_cast<unsigned char*>(buf));
    memcpy(buf + OFFSET_CRC, &uiCRC, sizeof(uiCRC));
    LockModifyData(n, reinterpret_cast<unsigned char*>(buf));
}

void SAVEGAME_FILE___LogBroken(const char* szFunction)
{
    Console.Print(" ");
    Console.Printf("ERROR in %s: Save File Broken!", szFunction);
    Console.Print(" ");
}

bool SAVEGAME___ChangeFileName(const char* szOldFileName, const char* szNewFileName)
{
    if (!szOldFileName || !szNewFileName)
        return false;
    bool bOk = PrzeniesSlot(szOldFileName, szNewFileName, SAVEGAME_SLOT_ADVENTURE);
    bOk = PrzeniesSlot(szOldFileName, szNewFileName, SAVEGAME_SLOT_SURVIVAL) && bOk;
    return bOk;
}
