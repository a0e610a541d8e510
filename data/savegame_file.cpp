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

// Header layout: int32 version at 0, the name field in bytes 4..69, int32 level at 70, int32
// checksum at 74, ending at byte 78 (SAVEGAME_HEADER).
const int OFFSET_NAME = 4;
const int OFFSET_LEVEL = 70;
const int OFFSET_CRC = 74;
const int EXTENSION = 4; // ".dat", ".sv1", ".sv2"

// Set when the copy routine refuses a block, so a save or a load that lost a block fails.
bool g_bRefusal = false;

// False when no data folder is set or the joined path would be cut short; snprintf reports the
// full length, so n >= uiSize means truncation.
bool DataPath(const char* szName, char* szOut, size_t uiSize)
{
    if (g_szAppDataPath[0] == 0)
        return false;
    int n = snprintf(szOut, uiSize, "%s/%s", g_szAppDataPath, szName);
    return n > 0 && static_cast<size_t>(n) < uiSize;
}

void Save32(char* buf, int iOffset, int32_t v)
{
    memcpy(buf + iOffset, &v, sizeof(v));
}

int32_t Read32(const char* buf, int iOffset)
{
    int32_t v;
    memcpy(&v, buf + iOffset, sizeof(v));
    return v;
}

// The whole field is zeroed first and at most SAVEGAME_NAME - 1 bytes are copied, so the stored
// name always ends in at least one zero byte.
void WpiszNazwe(char* buf, const char* szName)
{
    memset(buf + OFFSET_NAME, 0, SAVEGAME_NAME);
    memcpy(buf + OFFSET_NAME, szName, strnlen(szName, SAVEGAME_NAME - 1));
}

// Moves the save of one slot; true when there was nothing to move or it moved.
bool MoveSlot(const char* szOldProfile, const char* szNowyProfil, int iSlot)
{
    char szOldName[SAVEGAME_NAME], szOldPath[ENGINE_PATH_SIZE];
    char szNewName[SAVEGAME_NAME], szNewPath[ENGINE_PATH_SIZE];
    if (!SAVEGAME_FILE___NameAndPath(szOldProfile, iSlot, szOldName, szOldPath))
        return true; // a profile name without ".dat" never had a save
    if (!SAVEGAME_FILE___NameAndPath(szNowyProfil, iSlot, szNewName, szNewPath))
        return false;
    strSaveFile f;
    // Read is false only for a missing file; a broken one comes back without data, fails
    // HeaderValid below and makes this slot's move fail.
    if (!SAVEGAME_FILE___Read(szOldPath, &f))
        return true;
    bool bOk = SAVEGAME_FILE___HeaderValid(&f, szOldName);
    if (!bOk)
        SAVEGAME_FILE___LogBroken("SAVEGAME___ChangeFileName()");
    if (bOk)
    {
        // The new name goes in before Protect, so the checksum is computed over it and the bytes
        // are scrambled again for writing.
        WpiszNazwe(f.pData, szNewName);
        SAVEGAME_FILE___Protect(f.pData, f.iSize);
        bOk = PLATFORM_DATA_FILES___Write(szNewPath, f.pData, static_cast<size_t>(f.iSize));
        if (!bOk)
            Console.Printf("ERROR in SAVEGAME___ChangeFileName(): %s could not be written", szNewName);
    }
    SAVEGAME_FILE___Free(&f);
    // A failed removal is only logged; bOk stays true because the new save already exists.
    if (bOk && !PLATFORM_DATA_FILES___Remove(szOldPath))
        Console.Printf("ERROR in SAVEGAME___ChangeFileName(): %s could not be removed", szOldName);
    return bOk;
}

} // namespace

void KopiujDaneSaveGame(int mode, char* data, int size, char* buffer, int* position, int capacity)
{
    // Bad arguments return without setting the refusal flag; only a block that does not fit sets
    // it.
    if (!data || !buffer || !position || size <= 0 || (mode != SAVEGAME_SAVE && mode != SAVEGAME_READ))
        return;
    // The last byte of the buffer is never used; a negative position is as full as it gets.
    if (*position < 0 || static_cast<long long>(*position) + size >= capacity)
    {
        Console.Print("INTERNAL ERROR in DodajDaneDoSave(): za malo miejsca na save_game!");
        // The flag stays set until ClearRefusal, so one overflow anywhere in a walk over the
        // blocks fails the whole save or load.
        g_bRefusal = true;
        return;
    }
    if (mode == SAVEGAME_SAVE)
        memcpy(buffer + *position, data, static_cast<size_t>(size));
    else
        memcpy(data, buffer + *position, static_cast<size_t>(size));
    *position += size;
}

void SAVEGAME_FILE___ClearRefusal()
{
    g_bRefusal = false;
}

bool SAVEGAME_FILE___Refused()
{
    return g_bRefusal;
}

bool SAVEGAME___FileName(const char* szProfileFile, int iSlot, char* szOut, int iSize)
{
    if (!szProfileFile || !szOut || iSize <= 0 || (iSlot != SAVEGAME_SLOT_ADVENTURE && iSlot != SAVEGAME_SLOT_SURVIVAL))
        return false;
    const size_t n = strnlen(szProfileFile, SAVEGAME_NAME);
    // n must be at least 5 so a name remains before ".dat"; strnlen stops at SAVEGAME_NAME, so n
    // equal to it means the name is too long.
    if (n < EXTENSION + 1 || n >= SAVEGAME_NAME || rStricmp(szProfileFile + n - EXTENSION, ".dat") != 0)
        return false;
    // The name without its last four characters gets ".sv" and the slot: "p1.dat" with slot 2
    // gives "p1.sv2".
    int iLen = snprintf(szOut, iSize, "%.*s.sv%d", static_cast<int>(n - EXTENSION), szProfileFile, iSlot);
    return iLen > 0 && iLen < iSize;
}

bool SAVEGAME_FILE___NameAndPath(const char* szProfileFile, int iSlot, char* szName, char* szPath)
{
    return SAVEGAME___FileName(szProfileFile, iSlot, szName, SAVEGAME_NAME) &&
           DataPath(szName, szPath, ENGINE_PATH_SIZE);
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
    // A count of -1 with true lets callers tell a broken file from a missing one; files of
    // SAVEGAME_BUFFER bytes or more are refused, keeping a loaded save within the buffer's room.
    if (n < SAVEGAME_HEADER || n >= SAVEGAME_BUFFER)
    {
        f->iSize = -1;
        return true;
    }
    // The spare byte lets the block walk use iSize + 1 as its capacity, since the copy rule never
    // touches the last byte.
    f->pData = static_cast<char*>(rMEMORY_SYSTEM___new(n + 1, "pSaveData"));
    if (!f->pData || !rFileSystem___Laduj_Plik(szPath, f->pData, n))
    {
        SAVEGAME_FILE___Free(f);
        f->iSize = -1;
        return true;
    }
    f->iSize = n;
    // The bytes are unscrambled in place before any header check reads them.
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
    if (!f->pData || f->iSize < SAVEGAME_HEADER)
        return false;
    uint32_t uiSaved;
    memcpy(&uiSaved, f->pData + OFFSET_CRC, sizeof(uiSaved));
    // Protect computed the checksum with this field at zero, so it is zeroed for the recomputation
    // and then given back its stored value.
    Save32(f->pData, OFFSET_CRC, 0);
    const uint32_t uiComputed = EvaluateCRC(f->iSize, reinterpret_cast<unsigned char*>(f->pData));
    memcpy(f->pData + OFFSET_CRC, &uiSaved, sizeof(uiSaved));
    // One byte longer than the field and zero-filled, so the comparison stops even when the stored
    // field holds no zero.
    char szSaved[SAVEGAME_NAME + 1] = {};
    memcpy(szSaved, f->pData + OFFSET_NAME, SAVEGAME_NAME);
    return uiSaved == uiComputed && Read32(f->pData, 0) == SAVEGAME_VERSION &&
           rStricmp(szSaved, szName) == 0;
}

int SAVEGAME_FILE___Level(const strSaveFile* f)
{
    return f->pData ? Read32(f->pData, OFFSET_LEVEL) : 0;
}

void SAVEGAME_FILE___WriteHeader(char* buf, const char* szName, int iLevel)
{
    memset(buf, 0, SAVEGAME_HEADER);
    Save32(buf, 0, SAVEGAME_VERSION);
    WpiszNazwe(buf, szName);
    Save32(buf, OFFSET_LEVEL, iLevel);
}

void SAVEGAME_FILE___Protect(char* buf, int n)
{
    // Checksum over all n bytes with its own field zeroed, stored, then the whole buffer
    // scrambled; Read and HeaderValid undo these steps in reverse.
    Save32(buf, OFFSET_CRC, 0);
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
    bool bOk = MoveSlot(szOldFileName, szNewFileName, SAVEGAME_SLOT_ADVENTURE);
    // The survival move runs before the && reads bOk, so a failed adventure move never skips it.
    bOk = MoveSlot(szOldFileName, szNewFileName, SAVEGAME_SLOT_SURVIVAL) && bOk;
    return bOk;
}
