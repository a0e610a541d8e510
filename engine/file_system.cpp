// Resident files and the data folder: the pack table, lookup, incremental loading, and the
// scrambling and checksum routines of the stored records.
//
// The data folder. Everything the game writes (profiles, settings, high scores, save games and
// the log "raport.txt") goes into one folder, g_szAppDataPath, chosen once per start by
// platform/data_folder: "$XDG_DATA_HOME/Velmora", else "~/.local/share/Velmora", made when
// missing and tried with a throwaway file; when that cannot be written, "./app_data" beside
// the program. The game only reads from the program's own folder (packs, languages, default
// high scores), never writes there, except in that fallback. If even "./app_data" cannot be
// written the log and the single-instance lock go to a private runtime folder and the player
// is told that nothing will be kept.
//
// The packs. "data00.dat".."data03.dat" are plain runs of entries up to the end of the file; no
// header, no count, no padding. One entry is:
//
//     name length N   4 bytes, little-endian, plain: the name's bytes including its zero
//     name            N bytes, every byte inverted (bitwise NOT), zero-terminated once inverted
//     size S          4 bytes, little-endian, all four bytes inverted
//     contents        S bytes, every byte inverted
//
// Inverting is its own inverse, so reading is "read, then NOT every byte". A reader never
// trusts a header: a name length outside 1..256, a name that is empty or not terminated, or a
// size that is negative or runs past the end of the pack ends the load there (logged with the
// offset); the entries read before stay usable, a half-read entry is dropped. Entries of size 0
// are not stored. Each complete entry becomes one slot of FileSystem_Elements (320 slots,
// named as stored, tagged with its pack so a pack can be freed as a whole); a full table skips
// the entry's contents. Lookups compare names ignoring ASCII case, first slot wins, and fall
// back to the disk, relative to the working folder, which the entry makes the program's own.
// Packs load in slices (a cursor in strFragmentLoadingState) so the loading screen moves while
// data02 and data03 are read; the contents of an entry are inverted when its last byte is in.
// A pack can also be loaded on demand: the same walk, slice for slice with the same progress,
// records each entry's place in the pack instead of reading its contents, and a lookup reads
// the file from the pack each time. The pack stays open (a second handle, beside the walk's)
// until its last entry is freed, so a pack replaced on disk meanwhile is read as it was loaded.
// The loading screen reads data02 this way: its files are read once or twice while the modules
// are made and then let go of, so its 27 MB never sit in memory beside data03.
// Damage inside a file's contents passes every header check, so the build writes a checksum
// table beside the packs (engine/pack_sums, "data_sums.txt") and every file read from a pack is
// checked against it: a file read in whole once its last byte is in, a file read on demand each
// time it is read. A file the table does not list, or whose bytes do not match, is logged and left
// out, so it is missing like a file the pack never had (and the start-up check of game/ stops
// the game, naming the pack). Without a usable table no file of any pack is kept.
// The packs are written by the asset tools (tools/pack_builder), never by the game.
#include "engine/file_system.h"

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/memory_system.h"
#include "engine/pack_sums.h"
#include "engine/string_utils.h"
#include "platform/data_files.h"
#include "platform/data_folder.h"
#include "platform/display.h"
#include "platform/regular_file.h"
#include "platform/runtime_folder.h"

#include <climits>
#include <cstring>

char g_szAppDataPath[ENGINE_PATH_SIZE];
strFileSystemElement FileSystem_Elements[FILE_SYSTEM_MAX_ELEMENTS];
strFragmentLoadingState FragmentLoadingS;

static const char* const ELEMENT_DATA_LABEL = "FileSystem_Elements[i].data";
static bool g_bChecksumTableDamaged = false;

// A pack whose entries are read from disk when asked for. Its users are its entries in the
// table plus the load walking through it; the last one to go closes it.
struct strOnDemandPack
{
    FILE* pFile;
    int iUsers;
    void Init();
};
static const int ON_DEMAND_PACKS = 4;
static strOnDemandPack g_OnDemandPacks[ON_DEMAND_PACKS];

void strOnDemandPack::Init()
{
    pFile = nullptr;
    iUsers = 0;
}

void strFileSystemElement::Init()
{
    szName[0] = 0;
    szPackName[0] = 0;
    iSize = 0;
    data = nullptr;
    iPackFile = -1;
    iPackOffset = 0;
    uiSum = 0;
}

void strFragmentLoadingState::Init()
{
    bActive = false;
    bDone = false;
    pFile = nullptr;
    szPackName[0] = 0;
    iPackSize = 0;
    iLoadedBytes = 0;
    iActSlot = -1;
    iDataStart = 0;
    iOnDemandPack = -1;
    iSums = -1;
}

static void LogBlock(const char* szMessage, const char* szDetail1, const char* szDetail2)
{
    Console.Print(" ");
    Console.Print(szMessage);
    if (szDetail1)
        Console.Print(szDetail1);
    if (szDetail2)
        Console.Print(szDetail2);
    Console.Print(" ");
}

// ---------------------------------------------------------------- packs read on demand

static int OpenOnDemandPack(const char* szPackName)
{
    for (int i = 0; i < ON_DEMAND_PACKS; i++)
    {
        if (g_OnDemandPacks[i].pFile)
            continue;
        g_OnDemandPacks[i].pFile = PLATFORM_REGULAR_FILE___Open(szPackName);
        if (!g_OnDemandPacks[i].pFile)
            return -1;
        g_OnDemandPacks[i].iUsers = 1;
        return i;
    }
    return -1;
}

static void ReleaseOnDemandPack(int i)
{
    if (i < 0 || i >= ON_DEMAND_PACKS || !g_OnDemandPacks[i].pFile)
        return;
    if (--g_OnDemandPacks[i].iUsers > 0)
        return;
    fclose(g_OnDemandPacks[i].pFile);
    g_OnDemandPacks[i].Init();
}

static void CloseAllOnDemandPacks()
{
    for (strOnDemandPack& p : g_OnDemandPacks)
    {
        if (p.pFile)
            fclose(p.pFile);
        p.Init();
    }
}

// Eight bytes at a time: the packs' megabytes pass through here at every start.
static void InvertBytes(unsigned char* b, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        uint64_t w;
        memcpy(&w, b + i, sizeof(w));
        w = ~w;
        memcpy(b + i, &w, sizeof(w));
    }
    for (; i < n; i++)
        b[i] = (unsigned char)~b[i];
}

// A file of a pack whose bytes are not those the checksum table lists: damaged in the pack, or
// a pack that does not belong to the table. Left out like a missing file.
static void LogDamagedFile(const char* szPackName, const char* szName, const char* szWhy)
{
    Console.Print(" ");
    Console.Printf("ERROR in rFileSystem(): a file of the pack %s, it is left out!", szWhy);
    Console.Printf("pack: %s", szPackName);
    Console.Printf("file: %s", szName);
    Console.Print(" ");
}

static bool MatchesItsSum(const strFileSystemElement& e, const unsigned char* pData)
{
    if (PACK_SUMS___Hash(pData, e.iSize) == e.uiSum)
        return true;
    LogDamagedFile(e.szPackName, e.szName, "is damaged (its checksum does not match)");
    return false;
}

enum eOnDemandRead
{
    ON_DEMAND_READ,
    ON_DEMAND_FAILED,
    ON_DEMAND_DAMAGED
};

// The whole file, as the checksum covers it, into pWhole (e.iSize bytes).
static eOnDemandRead ReadWholeFromOnDemandPack(const strFileSystemElement& e, unsigned char* pWhole)
{
    FILE* f = (e.iPackFile >= 0 && e.iPackFile < ON_DEMAND_PACKS) ? g_OnDemandPacks[e.iPackFile].pFile : nullptr;
    if (!f || fseek(f, e.iPackOffset, SEEK_SET) != 0 || fread(pWhole, 1, (size_t)e.iSize, f) != (size_t)e.iSize)
    {
        LogBlock("ERROR in Laduj_Plik(): the file could not be read from its pack!", e.szPackName, e.szName);
        return ON_DEMAND_FAILED;
    }
    InvertBytes(pWhole, e.iSize);
    return MatchesItsSum(e, pWhole) ? ON_DEMAND_READ : ON_DEMAND_DAMAGED;
}

// The first n bytes of the file; a shorter request still reads and checks the whole file.
static eOnDemandRead ReadFromOnDemandPack(const strFileSystemElement& e, void* pBuffer, int n)
{
    if (n >= e.iSize)
        return ReadWholeFromOnDemandPack(e, static_cast<unsigned char*>(pBuffer));
    unsigned char* pWhole = static_cast<unsigned char*>(rMEMORY_SYSTEM___new(e.iSize, "Laduj_Plik.whole"));
    if (!pWhole)
        return ON_DEMAND_FAILED;
    eOnDemandRead eRead = ReadWholeFromOnDemandPack(e, pWhole);
    if (eRead == ON_DEMAND_READ)
        memcpy(pBuffer, pWhole, (size_t)n);
    rMEMORY_SYSTEM___delete(&pWhole);
    return eRead;
}

// ---------------------------------------------------------------- data folder

bool rFileSystem___ChooseDataFolder(char* szFailed, size_t uiFailedSize)
{
    return PLATFORM_DATA_FOLDER___Choose(g_szAppDataPath, sizeof(g_szAppDataPath), szFailed, uiFailedSize);
}

bool rFileSystem___LogFolder(char* szOut, size_t uiSize)
{
    if (PLATFORM_DATA_FOLDER___IsWritable(g_szAppDataPath) || !PLATFORM_RUNTIME_FOLDER___Get(szOut, uiSize))
    {
        snprintf(szOut, uiSize, "%s", g_szAppDataPath);
        return true;
    }
    return false;
}

// The log of the run before is kept as "raport.old.txt" (a crashed or killed run's last words),
// and the new one starts empty, so it is there even before its first line.
static void StartFreshLog(const char* szFolder)
{
    char szLog[ENGINE_PATH_SIZE + 16], szOld[ENGINE_PATH_SIZE + 16];
    snprintf(szLog, sizeof(szLog), "%s/raport.txt", szFolder);
    snprintf(szOld, sizeof(szOld), "%s/raport.old.txt", szFolder);
    Console.SetDirectoryForRaportFile(szFolder);
    PLATFORM_DATA_FILES___Rename(szLog, szOld);
    Console.DeleteRaportFile();
    if (FILE* f = fopen(szLog, "ab"))
        fclose(f);
}

void rFileSystem___Init()
{
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        FileSystem_Elements[i].Init();
    FragmentLoadingS.Init();
    CloseAllOnDemandPacks();

    char szFailed[ENGINE_PATH_SIZE];
    bool bUserFolder = rFileSystem___ChooseDataFolder(szFailed, sizeof(szFailed));
    char szLogFolder[ENGINE_PATH_SIZE];
    bool bLogInDataFolder = rFileSystem___LogFolder(szLogFolder, sizeof(szLogFolder));
    StartFreshLog(szLogFolder);
    if (!bUserFolder)
    {
        Console.Print(" ");
        Console.Printf("ERROR in rFileSystem___Init(): the user's data folder is not writable, using %s",
                       DATA_FOLDER_FALLBACK);
        if (szFailed[0])
            Console.Print(szFailed);
        Console.Print(" ");
    }
    if (!bLogInDataFolder)
    {
        char szText[2 * ENGINE_PATH_SIZE + 96];
        snprintf(szText, sizeof(szText), "%s cannot be written either: the log and the lock are in %s, "
                 "and nothing the game stores will be kept", g_szAppDataPath, szLogFolder);
        Console.Print(" ");
        Console.Printf("ERROR in rFileSystem___Init(): %s", szText);
        Console.Print(" ");
        PLATFORM_DISPLAY___PrintError(szText);
    }
}

void rFileSystem___DeInit()
{
    rFileSystem___FinishFragmentLoadingFromPackFile(&FragmentLoadingS);
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        rFileSystem___FreeResourceSlot(i);
    CloseAllOnDemandPacks(); // also those of loads left half-way
}

// ---------------------------------------------------------------- lookup

int rFileSystem___FindResource(const char* szName)
{
    if (!szName)
        return -1;
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        if (FileSystem_Elements[i].szName[0] && rStricmp(FileSystem_Elements[i].szName, szName) == 0)
            return i;
    return -1;
}

int rFileSystem___Oblicz_Wielkosc_Pliku(const char* szPath)
{
    if (!szPath)
        return 0;
    const long lSize = PLATFORM_REGULAR_FILE___Size(szPath);
    if (lSize < 0 || lSize > INT_MAX)
        return 0;
    return (int)lSize;
}

int rFileSystem___StoredFileSize(const char* szPath, const char* szReader)
{
    if (!szPath)
        return 0;
    const long lSize = PLATFORM_REGULAR_FILE___Size(szPath);
    if (lSize == 0)
        Console.Printf("ERROR in %s: %s is empty; it is taken as missing", szReader ? szReader : "?", szPath);
    if (lSize < 0 || lSize > INT_MAX)
        return 0;
    return (int)lSize;
}

bool rFileSystem___Laduj_Plik(const char* szPath, void* pBuffer, int n)
{
    if (!szPath || !pBuffer || n < 1)
        return false;
    FILE* f = PLATFORM_REGULAR_FILE___Open(szPath);
    if (!f)
        return false;
    size_t uiRead = fread(pBuffer, 1, (size_t)n, f);
    fclose(f);
    return uiRead == (size_t)n;
}

int Oblicz_Wielkosc_Pliku(const char* szName)
{
    if (!szName)
        return 0;
    int i = rFileSystem___FindResource(szName);
    if (i >= 0)
        return FileSystem_Elements[i].iSize;
    return rFileSystem___Oblicz_Wielkosc_Pliku(szName);
}

bool Laduj_Plik(const char* szName, void* pBuffer, int n)
{
    if (!szName || !pBuffer || n < 1)
        return false;
    int i = rFileSystem___FindResource(szName);
    if (i < 0)
        return rFileSystem___Laduj_Plik(szName, pBuffer, n);
    const strFileSystemElement& e = FileSystem_Elements[i];
    const int iCopied = n < e.iSize ? n : e.iSize;
    if (e.data)
    {
        memcpy(pBuffer, e.data, (size_t)iCopied);
        return true;
    }
    eOnDemandRead eRead = ReadFromOnDemandPack(e, pBuffer, iCopied);
    if (eRead == ON_DEMAND_DAMAGED)
        rFileSystem___FreeResourceSlot(i); // from now on it is missing, as the start-up checks see it
    return eRead == ON_DEMAND_READ;
}

bool rFileSystem___ChecksumTableDamaged()
{
    return g_bChecksumTableDamaged;
}

// ---------------------------------------------------------------- table slots

static int FindFreeSlot()
{
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        if (!FileSystem_Elements[i].szName[0])
            return i;
    LogBlock("INTERNAL ERROR: No empty slots in resources!", nullptr, nullptr);
    return -1;
}

void rFileSystem___FreeResourceSlot(int i)
{
    if (i < 0 || i >= FILE_SYSTEM_MAX_ELEMENTS)
        return;
    strFileSystemElement& e = FileSystem_Elements[i];
    if (e.data)
        rMEMORY_SYSTEM___delete(&e.data);
    const int iPackFile = e.iPackFile;
    e.Init();
    ReleaseOnDemandPack(iPackFile);
}

void rFileSystem___FreeAllResourcesFromPackFile(const char* szPackName)
{
    if (!szPackName)
        return;
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        if (FileSystem_Elements[i].szName[0] && rStricmp(FileSystem_Elements[i].szPackName, szPackName) == 0)
            rFileSystem___FreeResourceSlot(i);
}

// ---------------------------------------------------------------- pack reading

static bool ReadInt32(FILE* f, int32_t* pValue)
{
    unsigned char b[4];
    if (fread(b, 1, 4, f) != 4)
        return false;
    *pValue = (int32_t)((uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24));
    return true;
}

static long BytesLeftInFile(const strFragmentLoadingState* s)
{
    return (long)s->iPackSize - ftell(s->pFile);
}

enum eEntryHeader
{
    ENTRY_HEADER_READ,
    ENTRY_HEADER_END_OF_PACK,
    ENTRY_HEADER_DAMAGED
};

// Says where and why a pack stopped before its end; the entries read so far stay usable.
static void LogPackDamage(const strFragmentLoadingState* s, long lOffset, const char* szWhy)
{
    Console.Print(" ");
    Console.Print("ERROR in rFileSystem(): the pack ends early or is damaged, the rest of it is not loaded!");
    Console.Printf("pack: %s", s->szPackName);
    Console.Printf("offset: %ld of %d bytes", lOffset, s->iPackSize);
    Console.Print(szWhy);
    Console.Print(" ");
}

// Reads an entry header: name and size. The pack's end is expected only before a header; any
// other shortfall, a name length outside 1..256, an empty name (its table entry would count as
// free), a name without its terminator, or a size that is negative or runs past the end of the
// pack makes the header damaged, with the reason in *pszWhy.
static eEntryHeader ReadEntryHeader(strFragmentLoadingState* s, char* szName, int* piSize, const char** pszWhy)
{
    if (BytesLeftInFile(s) <= 0)
        return ENTRY_HEADER_END_OF_PACK;
    *pszWhy = "the entry's name length is cut off";
    int32_t iNameLen = 0;
    if (!ReadInt32(s->pFile, &iNameLen))
        return ENTRY_HEADER_DAMAGED;
    *pszWhy = "the entry's name length is impossible";
    if (iNameLen <= 0 || iNameLen > FILE_SYSTEM_NAME_SIZE)
        return ENTRY_HEADER_DAMAGED;
    *pszWhy = "the entry's name is cut off";
    if (fread(szName, 1, (size_t)iNameLen, s->pFile) != (size_t)iNameLen)
        return ENTRY_HEADER_DAMAGED;
    InvertBytes(reinterpret_cast<unsigned char*>(szName), iNameLen);
    *pszWhy = "the entry's name is empty or not terminated";
    if (szName[0] == 0 || szName[iNameLen - 1] != 0)
        return ENTRY_HEADER_DAMAGED;
    *pszWhy = "the entry's size is cut off";
    int32_t iSize = 0;
    if (!ReadInt32(s->pFile, &iSize))
        return ENTRY_HEADER_DAMAGED;
    iSize = ~iSize;
    *pszWhy = "the entry's size is negative or runs past the end of the pack";
    if (iSize < 0 || iSize > BytesLeftInFile(s))
        return ENTRY_HEADER_DAMAGED;
    *piSize = iSize;
    return ENTRY_HEADER_READ;
}

static void EndPackLoad(strFragmentLoadingState* s)
{
    if (s->iActSlot >= 0)
        rFileSystem___FreeResourceSlot(s->iActSlot); // an incomplete entry is never served
    s->iActSlot = -1;
    rFileSystem___FinishFragmentLoadingFromPackFile(s);
}

// Moves to the next entry that has contents to read; entries of size 0 are not stored and
// entries that find no free slot are skipped. Ends the load at the end of the pack.
static void BeginNextEntry(strFragmentLoadingState* s)
{
    s->iActSlot = -1;
    for (;;)
    {
        char szName[FILE_SYSTEM_NAME_SIZE];
        int iSize = 0;
        const char* szWhy = "";
        long lOffset = ftell(s->pFile);
        eEntryHeader eHeader = ReadEntryHeader(s, szName, &iSize, &szWhy);
        if (eHeader != ENTRY_HEADER_READ)
        {
            if (eHeader == ENTRY_HEADER_DAMAGED)
                LogPackDamage(s, lOffset, szWhy);
            EndPackLoad(s);
            return;
        }
        if (iSize == 0)
            continue;
        uint64_t uiSum = 0;
        if (!PACK_SUMS___Find(s->iSums, szName, iSize, &uiSum))
        {
            if (s->iSums >= 0) // without a table its own fault said it all
                LogDamagedFile(s->szPackName, szName, "is not in the checksum table");
            fseek(s->pFile, iSize, SEEK_CUR);
            continue;
        }
        const bool bOnDemand = s->iOnDemandPack >= 0;
        int iSlot = FindFreeSlot();
        unsigned char* pData = nullptr;
        if (iSlot >= 0 && !bOnDemand)
            pData = static_cast<unsigned char*>(rMEMORY_SYSTEM___new(iSize, ELEMENT_DATA_LABEL));
        if (iSlot < 0 || (!bOnDemand && !pData))
        {
            fseek(s->pFile, iSize, SEEK_CUR);
            continue;
        }
        strFileSystemElement& e = FileSystem_Elements[iSlot];
        e.Init();
        snprintf(e.szName, sizeof(e.szName), "%s", szName);
        snprintf(e.szPackName, sizeof(e.szPackName), "%s", s->szPackName);
        e.iSize = iSize;
        e.data = pData;
        e.uiSum = uiSum;
        s->iActSlot = iSlot;
        s->iDataStart = (int)ftell(s->pFile);
        if (bOnDemand)
        {
            e.iPackFile = s->iOnDemandPack;
            e.iPackOffset = s->iDataStart;
            g_OnDemandPacks[s->iOnDemandPack].iUsers++;
        }
        return;
    }
}

int rFileSystem___LoadPackSums(const char* szPackName)
{
    if (!szPackName)
        return -1;
    char szTable[FILE_SYSTEM_NAME_SIZE + FILE_SYSTEM_PACK_NAME_SIZE];
    PACK_SUMS___TablePath(szPackName, szTable, sizeof(szTable));
    const int iSize = rFileSystem___Oblicz_Wielkosc_Pliku(szTable);
    char* pText = nullptr;
    if (iSize >= 1 && iSize <= PACK_SUMS_MAX_BYTES)
    {
        pText = static_cast<char*>(rMEMORY_SYSTEM___new(iSize, "PACK_SUMS___Load.text"));
        if (pText && !rFileSystem___Laduj_Plik(szTable, pText, iSize))
            rMEMORY_SYSTEM___delete(&pText);
    }
    const int iHandle = PACK_SUMS___Load(szPackName, pText, iSize);
    if (pText)
        rMEMORY_SYSTEM___delete(&pText);
    return iHandle;
}

static void StartPackLoad(const char* szPackName, strFragmentLoadingState* s, bool bOnDemand)
{
    if (!s)
        return;
    s->Init();
    if (!szPackName)
        return;
    s->iPackSize = rFileSystem___Oblicz_Wielkosc_Pliku(szPackName);
    s->pFile = PLATFORM_REGULAR_FILE___Open(szPackName);
    if (!s->pFile)
    {
        LogBlock("ERROR in rFileSystem(): File doesn't exist!", "Problematic file name:", szPackName);
        return;
    }
    s->bActive = true;
    snprintf(s->szPackName, sizeof(s->szPackName), "%s", szPackName);
    s->iSums = rFileSystem___LoadPackSums(szPackName);
    g_bChecksumTableDamaged = s->iSums < 0;
    if (bOnDemand)
    {
        s->iOnDemandPack = OpenOnDemandPack(szPackName);
        if (s->iOnDemandPack < 0)
            LogBlock("INTERNAL ERROR in rFileSystem(): no room to keep the pack open, its files are read in whole!",
                     "Problematic file name:", szPackName);
    }
    if (s->iPackSize < 1)
        LogPackDamage(s, 0, "the pack is empty");
    BeginNextEntry(s);
}

void rFileSystem___StartFragmentLoadingFromPackFile(const char* szPackName, strFragmentLoadingState* s)
{
    StartPackLoad(szPackName, s, false);
}

void rFileSystem___StartFragmentLoadingFromPackFileOnDemand(const char* szPackName, strFragmentLoadingState* s)
{
    StartPackLoad(szPackName, s, true);
}

// Moves the walk over the next iWanted bytes of the current entry: into its contents, or past
// them when the entry is read on demand.
static bool TakeContents(strFragmentLoadingState* s, strFileSystemElement& e, int iOffset, int iWanted)
{
    if (s->iOnDemandPack >= 0)
        return fseek(s->pFile, iWanted, SEEK_CUR) == 0;
    return fread(e.data + iOffset, 1, (size_t)iWanted, s->pFile) == (size_t)iWanted;
}

void rFileSystem___FragmentLoadingFromPackFile(strFragmentLoadingState* s, int iMaxBytes)
{
    if (!s || !s->bActive || s->bDone || !s->pFile || s->iActSlot < 0)
        return;
    if (iMaxBytes < 1)
        iMaxBytes = 1;
    strFileSystemElement& e = FileSystem_Elements[s->iActSlot];
    int iOffset = (int)(ftell(s->pFile) - s->iDataStart);
    int iRemaining = e.iSize - iOffset;
    int iWanted = iRemaining > iMaxBytes ? iMaxBytes : iRemaining;
    if (iOffset < 0 || iWanted < 0 || !TakeContents(s, e, iOffset, iWanted))
    {
        LogPackDamage(s, s->iDataStart + (iOffset > 0 ? iOffset : 0), "an entry's contents are cut off");
        EndPackLoad(s);
        return;
    }
    s->iLoadedBytes += iWanted;
    if (iWanted == iRemaining)
    {
        if (e.data)
        {
            InvertBytes(e.data, e.iSize);
            if (!MatchesItsSum(e, e.data))
                rFileSystem___FreeResourceSlot(s->iActSlot);
        }
        BeginNextEntry(s);
    }
}

bool rFileSystem___IsFragmentLoadingDone(const strFragmentLoadingState* s)
{
    if (!s || !s->bActive || !s->pFile)
        return true;
    return s->bDone;
}

double rFileSystem___FragmentLoadingCoef(const strFragmentLoadingState* s)
{
    if (!s || !s->bActive)
        return 0.0;
    if (s->bDone)
        return 1.0;
    if (s->iPackSize <= 0)
        return 0.0;
    double dCoef = (double)s->iLoadedBytes / (double)s->iPackSize;
    return dCoef < 0.0 ? 0.0 : (dCoef > 1.0 ? 1.0 : dCoef);
}

void rFileSystem___FinishFragmentLoadingFromPackFile(strFragmentLoadingState* s)
{
    if (!s)
        return;
    if (s->pFile)
        fclose(s->pFile);
    s->pFile = nullptr;
    s->bDone = true;
    ReleaseOnDemandPack(s->iOnDemandPack); // the walk's hold on it; its entries keep it open
    s->iOnDemandPack = -1;
}

void rFileSystem___LoadResourcesFromPackFile(const char* szPackName)
{
    strFragmentLoadingState s;
    rFileSystem___StartFragmentLoadingFromPackFile(szPackName, &s);
    while (!rFileSystem___IsFragmentLoadingDone(&s))
        rFileSystem___FragmentLoadingFromPackFile(&s, INT_MAX);
    rFileSystem___FinishFragmentLoadingFromPackFile(&s);
}

void rFileSystem___LoadResources(int iCount, const char* const* pNames)
{
    if (!pNames)
        return;
    for (int n = 0; n < iCount; n++)
    {
        const char* szName = pNames[n];
        if (!szName)
            continue;
        int iSlot = FindFreeSlot();
        if (iSlot < 0)
            continue;
        int iSize = rFileSystem___Oblicz_Wielkosc_Pliku(szName);
        if (iSize < 1)
        {
            LogBlock("ERROR during Loading Resources! File is zero length or doesn't exist!", "Problematic file name:", szName);
            continue;
        }
        strFileSystemElement& e = FileSystem_Elements[iSlot];
        e.Init();
        e.data = static_cast<unsigned char*>(rMEMORY_SYSTEM___new(iSize, ELEMENT_DATA_LABEL));
        if (!e.data || !rFileSystem___Laduj_Plik(szName, e.data, iSize))
        {
            LogBlock("ERROR during Loading Resources! Strange file!", "Problematic file name:", szName);
            rFileSystem___FreeResourceSlot(iSlot);
            continue;
        }
        e.iSize = iSize;
        snprintf(e.szName, sizeof(e.szName), "%s", szName);
    }
}

// ---------------------------------------------------------------- scrambling and checksum

static const int LOCK_STEP = 11;

void LockSimpleModifyData(int n, unsigned char* b)
{
    if (!b || n < 1)
        return;
    InvertBytes(b, n);
}

void UnLockSimpleModifyData(int n, unsigned char* b)
{
    LockSimpleModifyData(n, b);
}

void LockModifyData(int n, unsigned char* b)
{
    if (!b || n < 1)
        return;
    for (int i = 0; i < n; i++)
    {
        unsigned t = (unsigned)(b[i] + LOCK_STEP * (unsigned)i) & 0xFF;
        b[i] = (unsigned char)((t >> 1) | ((t & 1) << 7));
    }
}

void UnLockModifyData(int n, unsigned char* b)
{
    if (!b || n < 1)
        return;
    for (int i = 0; i < n; i++)
    {
        unsigned t = ((unsigned)(b[i] << 1) | (b[i] >> 7)) & 0xFF;
        b[i] = (unsigned char)((t - LOCK_STEP * (unsigned)i) & 0xFF);
    }
}

uint32_t EvaluateCRC(int n, const unsigned char* b)
{
    if (!b || n < 1)
        return 0;
    const uint32_t RESTART_ABOVE = 0x3FFFFFFE;
    uint32_t s = 0;
    for (int i = 0; i < n; i++)
    {
        if (s > RESTART_ABOVE)
            s = b[i];
        else
            s += b[i];
        s += 1;
    }
    return s;
}
