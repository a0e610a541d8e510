// Resident files and the data folder. Packs ("data00.dat".."data03.dat") are read into a table
// of named files; every file read of the game goes through the lookup here (table first, then
// the disk). Also owns the scrambling routines and checksum of the stored records. The game
// only reads packs; they are written by tools/pack_builder.
#pragma once
#include <cstdint>
#include <cstdio>

#include "engine/pack_limits.h"

const int FILE_SYSTEM_MAX_ELEMENTS = 320;

struct strFileSystemElement
{
    char szName[FILE_SYSTEM_NAME_SIZE];         // empty = free entry
    char szPackName[FILE_SYSTEM_PACK_NAME_SIZE]; // pack the entry came from; empty for loose files
    int iSize;
    unsigned char* data; // plain contents once the entry is complete; null for a file read on demand
    int iPackFile;       // on demand: which open pack its contents are read from, else -1
    int iPackOffset;     // on demand: where its contents begin in that pack
    uint64_t uiSum;      // a pack's file: the hash the checksum table lists for it
    void Init();
};

struct strFragmentLoadingState
{
    bool bActive;
    bool bDone;
    FILE* pFile;
    char szPackName[FILE_SYSTEM_PACK_NAME_SIZE];
    int iPackSize;
    int iLoadedBytes; // content bytes read so far (entry headers not counted)
    int iActSlot;     // entry receiving the current contents, -1 when none
    int iDataStart;   // file position where the current entry's contents begin
    int iOnDemandPack; // the open pack its entries are read from on demand, -1 when they are read in whole
    int iSums;         // the pack's lines of the checksum table (engine/pack_sums), -1 when it has none
    void Init();
};

extern strFileSystemElement FileSystem_Elements[FILE_SYSTEM_MAX_ELEMENTS];
extern strFragmentLoadingState FragmentLoadingS;

// Clears the table, chooses the writable data folder g_szAppDataPath and starts a fresh log there.
void rFileSystem___Init();
// Frees every resident file.
void rFileSystem___DeInit();
// Sets g_szAppDataPath (the user's folder, created, or "./app_data") without touching the log;
// false when the user's folder was unusable, whose name then goes to szFailed (may be empty).
// The engine needs the folder before the log moves there, for the single-instance lock.
bool rFileSystem___ChooseDataFolder(char* szFailed, size_t uiFailedSize);

// Where the log and the single-instance lock go: g_szAppDataPath when it can be written, else a
// private per-user runtime folder (then false), else g_szAppDataPath anyway.
bool rFileSystem___LogFolder(char* szOut, size_t uiSize);

// Size of a resident file, else of the disk file (0 when missing); the one size query of the game.
int Oblicz_Wielkosc_Pliku(const char* szName);
// Copies min(n, size) bytes of a resident file (reading them from its pack when it is kept there),
// else reads exactly n bytes from disk.
bool Laduj_Plik(const char* szName, void* pBuffer, int n);
// Disk-only versions of the two above (loose-file loading and the pack tools). Both read
// regular files only: anything else in the path's place is logged once and taken as missing.
int rFileSystem___Oblicz_Wielkosc_Pliku(const char* szPath);
// The disk-only size, for files the game itself stores (saves, high scores): an empty one is
// never written by the game, so it is logged (one line naming the reader) before it is taken
// as missing.
int rFileSystem___StoredFileSize(const char* szPath, const char* szReader);
bool rFileSystem___Laduj_Plik(const char* szPath, void* pBuffer, int n);
// Index of the resident file of that name (case-insensitive), -1 when none.
int rFileSystem___FindResource(const char* szName);

// Every file read from a pack is checked against the checksum table beside the packs
// (engine/pack_sums): a file read in whole when its last byte is in, a file read on demand each
// time it is read. A file that is not listed or does not match is logged and left out of the
// table, so it counts as missing. True when the last pack load found no usable checksum table
// (then none of that pack's files was kept).
bool rFileSystem___ChecksumTableDamaged();
// Reads the checksum table beside the pack and keeps that pack's lines (engine/pack_sums); the
// handle to look them up with, or -1 when the table is missing or damaged (logged).
int rFileSystem___LoadPackSums(const char* szPackName);

// Incremental pack loading, so the loading screen keeps moving while a pack is read.
void rFileSystem___StartFragmentLoadingFromPackFile(const char* szPackName, strFragmentLoadingState* s);
// The same walk through the pack, slice for slice with the same progress, but the table learns
// only each file's name, size and place: its contents are read from the pack (kept open until
// its last file is freed) whenever it is asked for. For a pack whose files are read once while
// the game's modules are made and then let go of, so its bytes are never all in memory.
void rFileSystem___StartFragmentLoadingFromPackFileOnDemand(const char* szPackName, strFragmentLoadingState* s);
void rFileSystem___FragmentLoadingFromPackFile(strFragmentLoadingState* s, int iMaxBytes);
bool rFileSystem___IsFragmentLoadingDone(const strFragmentLoadingState* s);
double rFileSystem___FragmentLoadingCoef(const strFragmentLoadingState* s);
void rFileSystem___FinishFragmentLoadingFromPackFile(strFragmentLoadingState* s);
// Loads a whole pack in one call (nothing drawn meanwhile).
void rFileSystem___LoadResourcesFromPackFile(const char* szPackName);
// Makes loose disk files resident under their own names.
void rFileSystem___LoadResources(int iCount, const char* const* pNames);
void rFileSystem___FreeResourceSlot(int i);
// Frees every file a pack brought in; same-named files of other packs stay.
void rFileSystem___FreeAllResourcesFromPackFile(const char* szPackName);

// Scrambling of the stored records and packs; all in place, nothing happens for null or n < 1.
void LockModifyData(int n, unsigned char* b);
void UnLockModifyData(int n, unsigned char* b);
void LockSimpleModifyData(int n, unsigned char* b);
void UnLockSimpleModifyData(int n, unsigned char* b);
// Running sum of (byte + 1), restarted when it passes 0x3FFFFFFE; 0 for null or n < 1.
uint32_t EvaluateCRC(int n, const unsigned char* b);
