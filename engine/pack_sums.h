// The checksum table beside the packs. The pack format has no room for a checksum, so the build
// writes one text file next to the packs, "data_sums.txt", with a line for every file it stored:
//
//     <pack> <size> <hash> <name>
//
// pack: the pack's file name ("data02.dat"); size: the file's size in decimal; hash: the 64-bit
// PACK_SUMS___Hash of the file's plain bytes as 16 lower-case hex digits; name: the name stored in
// the pack, the rest of the line. Lines starting with '#' are remarks. The reader is strict: a
// line of any other shape, a file over PACK_SUMS_MAX_BYTES or without its last newline makes the
// whole table damaged, and then no file of any pack is trusted.
#pragma once
#include <cstddef>
#include <cstdint>

extern const char* const PACK_SUMS_FILE_NAME;
const int PACK_SUMS_MAX_BYTES = 1 << 20;
// One pack's lines that a table may hold; the packs hold a few hundred files at most.
const int PACK_SUMS_MAX_FILES = 512;

// A 64-bit hash over the bytes at memory speed: eight bytes at a time, each step a bijection of
// the running value, so a change confined to one eight-byte word always changes the hash.
uint64_t PACK_SUMS___Hash(const unsigned char* p, int n);
// One line of the table, newline included; false when it does not fit.
bool PACK_SUMS___FormatLine(char* szOut, size_t uiSize, const char* szPack, const char* szName, int iSize,
                            uint64_t uiHash);
// The pack's file name without its folder.
const char* PACK_SUMS___PackName(const char* szPackPath);
// The table's path beside a pack ("data_sums.txt" for a pack in the working folder).
void PACK_SUMS___TablePath(const char* szPackPath, char* szOut, size_t uiSize);

// Keeps the lines of the pack at szPackPath from the table read beside it: iSize is the table
// file's size (below 1 when it is missing), pText its bytes (null when they could not be read).
// The handle to look them up with, or -1 when the table is missing or damaged (logged with the
// reason). A few packs can be loading at once; the oldest handle is reused after that, and
// lookups through it then find nothing.
int PACK_SUMS___Load(const char* szPackPath, const char* pText, int iSize);
// The hash listed for a file of that name and size in the handle's pack; false when none is.
bool PACK_SUMS___Find(int iHandle, const char* szName, int iSize, uint64_t* puiHash);
